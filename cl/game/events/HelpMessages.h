#pragma once

// The lines that go to the HUD's help list at once.

#include <string_view>

class CClEntManager;
struct ServerEventRecord;

/// With the sound that the book has for `soundKey`.
void AddHelpLine(const CClEntManager& game, std::u16string_view text, const char* soundKey);

void ShowHealthPickup(CClEntManager& game, const ServerEventRecord& event);
void ShowWeaponPickup(CClEntManager& game, const ServerEventRecord& event);
void ShowItemPickup(CClEntManager& game, const ServerEventRecord& event);
void ShowPowerupPickup(CClEntManager& game, const ServerEventRecord& event);
void ShowArmorPickup(CClEntManager& game, const ServerEventRecord& event);
void ShowDiaryUpdated(CClEntManager& game, const ServerEventRecord& event);
