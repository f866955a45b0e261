#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The effects' textures are the engine's. Where the game has no file for one, a picture is made up from the words in
// its name: a cloud, a glow, a ring, a streak, a hole or a splash.

namespace host {

inline constexpr int kStandInSize = 128;

/// Whether a canonical texture name is one of the effects'.
bool HasStandIn(std::string_view name);
/// What a stand-in goes by in place of a file's path.
std::string StandInFile(std::string_view name);
bool IsStandInFile(std::string_view file);

/// kStandInSize rows of as many 0xAARRGGBB.
std::vector<uint32_t> PaintStandIn(std::string_view file);

/// Whether the texture of this file, real or made up, adds its light to the picture rather than covering it.
bool AddsLight(std::string_view file);

}  // namespace host
