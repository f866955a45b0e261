#pragma once

class CClEntManager;
struct ServerEventRecord;

/// Gives each event that the effects have declined to its handler.
void DispatchServerEvent(CClEntManager& game, const ServerEventRecord& event);
