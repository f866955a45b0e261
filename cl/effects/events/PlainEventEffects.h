#pragma once

class XCLFXManager;
struct ServerEventRecord;

/// Handles the server events that always start one effect, at their origin and with fields taken as they come. False
/// for every other code.
bool SpawnPlainEventEffect(XCLFXManager& effects, const ServerEventRecord& event);
