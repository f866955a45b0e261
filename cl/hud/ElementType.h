#pragma once

#include <cstddef>
#include <cstdint>

/// The kinds of HUD element; see ElementKinds.h. Messages print the number.
enum class ElementType : uint8_t {
    None,
    Text,
    Sprite,
    Compass,
    GameItem,
    ProgressBar,
    RepSprite,
    WeaponSlots,
    Help,
    Crosshair,
    DamageDetector,
    AimScale,
    Scheme,  ///< Scripts may declare one, but no element comes of it.
    Group,
};

inline constexpr size_t kElementTypeLimit = static_cast<size_t>(ElementType::Group) + 1;
