#pragma once

#include <cstdint>

/// What things are made of. The number is the surface id of traces and events; a surface manager that has no classes
/// of its own gives it as the impact class too, and so does the client when there is no surface manager.
enum class Surface : int32_t {
    Steel = 0,
    Sand = 1,
    Wood = 2,
    Concrete = 3,
    Metal = 4,
    Tile = 5,
    Glass = 6,
    Flesh = 7,
    Water = 13,
    Carpet = 14,
    Sky = 15,  ///< Keeps the player in, is not drawn, and lets all else through.
    Brittle = 16,
    Bullet = 18,  ///< What strikes, in the contact of a bullet's hit.
    Armor = 23,
};
