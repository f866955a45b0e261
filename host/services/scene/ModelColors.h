/*
 * Opaque 32-bit colours, each with alpha ff in the top byte and red, green and blue below it. They
 * are inline constants, so all files that include them share one definition of each.
 */
#pragma once

#include <cstdint>

/// The colours of the stand-in models.
namespace host::model_colors {

inline constexpr uint32_t kCloth = 0xff5f7f8c;
inline constexpr uint32_t kDarkCloth = 0xff3f4f5a;
inline constexpr uint32_t kSkin = 0xffd9b596;
inline constexpr uint32_t kGunmetal = 0xff4a5058;
inline constexpr uint32_t kDarkMetal = 0xff30343a;
inline constexpr uint32_t kSteel = 0xffaab2ba;
inline constexpr uint32_t kWood = 0xff9a6f48;
inline constexpr uint32_t kDarkWood = 0xff6e4a2e;
inline constexpr uint32_t kOlive = 0xff5c6a3c;
inline constexpr uint32_t kBrass = 0xffe0b450;
inline constexpr uint32_t kRust = 0xffa8553e;
inline constexpr uint32_t kStone = 0xff9c9a94;
inline constexpr uint32_t kEarth = 0xff6e5842;

}  // namespace host::model_colors
