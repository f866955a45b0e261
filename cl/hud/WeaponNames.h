#pragma once

#include "engine/TWeaponId.h"

/// The name by which the HUD's script and its pictures know a weapon.
const char* GetWeaponName(TWeaponId weapon);
