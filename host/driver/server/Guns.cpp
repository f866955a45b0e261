/*
 * Holds the fixed table of weapon behaviour and looks rows up by weapon id. The lookup always
 * yields a row, so a caller cannot tell from it whether the weapon is listed.
 */
#include "host/driver/server/Guns.h"

namespace host {
namespace {

using enum TWeaponId;
using Code = EventCode;

// Below 60 degrees the client steadies the weapon; below 25 a scope hides it, and below 50 the iron sights of the two
// plain rifles hide the crosshair.
constexpr float kSights = 55.0f;
// Under 50, so the crosshair goes, but not under 25, where the weapon would go too.
constexpr float kIronSights = 45.0f;
constexpr float kScope = 20.0f;
// Above 60, so the view narrows without the client steadying the weapon.
constexpr float kPistolSights = 70.0f;
constexpr bool kRockets = true;
constexpr float kBladeTip = 30.0f;

constexpr Gun kGuns[] = {
    {Stg44, Code::FireStg44, Code::EjectRifleShell, 0.12f, 30, 2.3f, kSights},
    {Melee, Code::NoFire, Code::None, 0.5f, 0, 0.0f, 0.0f, false, kBladeTip},
    {Walter, Code::FireWalter, Code::EjectShell, 0.3f, 8, 1.5f, kPistolSights},
    {Luger, Code::FireLuger, Code::EjectShell, 0.35f, 8, 1.6f, kPistolSights},
    {Colt, Code::FireColt, Code::EjectShell, 0.35f, 7, 1.6f, kPistolSights},
    {K98, Code::FireK98, Code::EjectRifleShell, 1.1f, 5, 2.6f, kIronSights},
    {K98Sniper, Code::FireK98, Code::EjectRifleShell, 1.2f, 5, 2.8f, kScope},
    {Svt40, Code::FireSvt40, Code::EjectRifleShell, 0.3f, 10, 2.4f, kScope},
    {Svt40NoSniper, Code::FireSvt40, Code::EjectRifleShell, 0.3f, 10, 2.4f, kIronSights},
    {M1918, Code::FireM1918, Code::EjectRifleShell, 0.12f, 20, 2.5f, kSights},
    {Mp40, Code::FireMp40, Code::EjectShell, 0.1f, 32, 2.2f, kSights},
    {Fg42, Code::FireFg42, Code::EjectRifleShell, 0.08f, 20, 2.4f, kSights},
    {Ppsh, Code::FirePpsh, Code::EjectShell, 0.07f, 71, 2.8f, kSights},
    {Thompson, Code::FireThompson, Code::EjectShell, 0.09f, 30, 2.4f, kSights},
    {Mg42, Code::FireMg42, Code::EjectHeavyShell, 0.06f, 50, 4.0f, kSights},
    {Panzer, Code::LauncherBackBlast, Code::None, 1.0f, 1, 3.2f, 0.0f, kRockets},
};

}  // namespace

const Gun& GunOf(TWeaponId weapon) {
    for (const Gun& gun : kGuns) {
        if (gun.weapon == weapon) return gun;
    }
    // Keep the assault rifle in the first row, since this fallback goes by position.
    return kGuns[0];
}

}  // namespace host
