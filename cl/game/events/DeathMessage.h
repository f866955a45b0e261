#pragma once

#include <cstdint>

class CClEntManager;
struct ServerEventRecord;

/// Tells who has killed whom and how, in one of the book's wordings.
void ShowDeathMessage(CClEntManager& game, const ServerEventRecord& event);

/// The name of a MeansOfDeath, as the book's keys spell it.
const char* GetModName(int32_t id);
