#pragma once

#include <cstdint>

/// Entities are numbered from 0 to kMaxEntities - 1.
inline constexpr int32_t kMaxEntities = 4095;
inline constexpr int32_t kNoEntity = 4095;

/// Rooms are numbered from 0 to kMaxRooms - 1.
inline constexpr int32_t kMaxRooms = 128;
inline constexpr int32_t kNoRoom = -1;

/// The slots of a model in which items can hang.
inline constexpr int32_t kItemSlotCount = 32;

// The scene knows each model of a frame by a render id. An entity's own model has the entity's number.

inline constexpr int32_t kViewWeaponRenderId = 8190;
inline constexpr int32_t kViewHandsRenderId = 8191;

/// The weapon in an entity's hand, as others see it.
constexpr int32_t WeaponRenderId(int32_t entity) {
    return entity + kMaxEntities;
}

/// The item in one of an entity's slots.
constexpr int32_t ItemRenderId(int32_t entity, int32_t slot) {
    return 2 * kMaxEntities + kItemSlotCount * entity + slot;
}
