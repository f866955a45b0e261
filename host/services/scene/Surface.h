#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace host {

/// What things are made of. The number is the surface id of traces and events, and also the impact class.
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
};

/// "concrete". Empty for a number that is no surface's.
std::string_view NameOfSurface(Surface surface);
std::optional<Surface> SurfaceOfName(std::string_view name);

}  // namespace host
