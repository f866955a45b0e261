#pragma once

#include <cstdint>

#include "engine/EventCode.h"
#include "engine/TWeaponId.h"

namespace host {

/// How a weapon of the sample game behaves on the server: what a shot sends, how fast it fires and reloads, and how far
/// its sights narrow the view.
struct Gun {
    TWeaponId weapon;
    /// The entity event of a shot; NoFire for a blade, which stabs instead.
    EventCode muzzle;
    EventCode shell;
    float interval;  ///< Seconds from one shot to the next.
    int32_t magazine;
    float reloadTime;  ///< Seconds.
    /// The field of view through the sights, in degrees; 0 for a weapon that has none.
    float zoomedFov;
    /// A launcher's round is a rocket that flies to burst where it lands, and leaves neither tracer nor shell.
    bool firesRockets = false;
    /// Degrees by which the weapon is held tipped up: a blade points ahead and up.
    float tip = 0.0f;

    bool IsBlade() const { return muzzle == EventCode::NoFire; }
};

/// Any weapon that the table lacks fires like the assault rifle.
const Gun& GunOf(TWeaponId weapon);

}  // namespace host
