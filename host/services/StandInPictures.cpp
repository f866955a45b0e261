/*
 * Paints small textures from nothing but their names. RowOf finds the table row whose word is in
 * the name, and the row gives a shape, two colours and whether the texture adds light.
 * PaintStandIn calls the shape for each texel with a Spot, its position and a seed drawn from the
 * name, and gets back an Ink that says how opaque the texel is and how far it leans to the second
 * colour. The same name gives the same picture each time, since the noise is computed from
 * coordinates and seed.
 */
#include "host/services/StandInPictures.h"

#include <cmath>

#include "base/Color.h"
#include "base/XVec2.h"

namespace host {
namespace {

constexpr std::string_view kStandInFolder = "<stand-in>/";

/// From 0 at `from` to 1 at `to`, smoothly; the two may be in either order.
float Ramp(float value, float from, float to) {
    // With `from` above `to` both differences change sign, so the ramp falls: Ramp(0.575, 1, 0.15)
    // is -0.425 / -0.85, or 0.5, and smoothing leaves it 0.5. The two must differ, or this divides
    // by zero.
    const float t = Saturate((value - from) / (to - from));
    return t * t * (3.0f - 2.0f * t);
}

// A fixed pseudo-random value from 0 to 1 for a whole-numbered grid point. The arithmetic is
// unsigned because it is meant to wrap around, which would be undefined for signed numbers.
float Hash(float x, float y) {
    uint32_t bits = static_cast<uint32_t>(Truncate(x)) * 374761393u + static_cast<uint32_t>(Truncate(y)) * 668265263u;
    bits = (bits ^ bits >> 13) * 1274126177u;
    return static_cast<float>((bits ^ bits >> 16) & 0xffff) / 0xffff;
}

/// Smooth, from 0 to 1, with about one bump to the unit.
float Noise(XVec2 point) {
    // Blends the values of the four grid points around the spot. Neighbouring cells share corners
    // and Ramp is level at its ends, so no seams show.
    const float x = std::floor(point.x);
    const float y = std::floor(point.y);
    const float across = Ramp(point.x, x, x + 1.0f);
    return Lerp(Lerp(Hash(x, y), Hash(x + 1.0f, y), across), Lerp(Hash(x, y + 1.0f), Hash(x + 1.0f, y + 1.0f), across),
                Ramp(point.y, y, y + 1.0f));
}

/// A point of a picture, from -1 to 1 each way.
struct Spot {
    // Up to 1.41 in the corners, so a shape that fades out by 1 leaves them empty.
    float Radius() const { return std::hypot(at.x, at.y); }
    float Billows() const {
        // Three sizes of noise, the finer the weaker. The weights add up to 1, which keeps the sum
        // from 0 to 1.
        return 0.55f * Noise(at * 2.5f + seed) + 0.3f * Noise(at * 5.0f + seed) + 0.15f * Noise(at * 11.0f + seed);
    }
    /// Noise that changes only around the centre.
    float Rays(float count) const { return Noise(at * (count / Max(Radius(), 0.001f)) + seed); }

    XVec2 at;
    XVec2 seed;
};

/// How much a shape covers a spot, and how much of the second colour it has there.
struct Ink {
    float cover = 0.0f;
    float core = 0.0f;
};

Ink Cloud(const Spot& spot) {
    const float billows = spot.Billows();
    // The billows get up to 0.5 extra near the centre, so the middle is dense and the edge ragged:
    // billows of 0.45 cover fully at the centre, if the first ramp allows, but only partly further
    // out.
    return {Ramp(spot.Radius(), 1.0f, 0.15f) * Ramp(billows + 0.5f * (1.0f - spot.Radius()), 0.25f, 0.95f), billows};
}

Ink Flame(const Spot& spot) {
    const float cover = Cloud(spot).cover;
    // The cube keeps the second colour to the dense parts: a cover of 0.5 has 0.125 of it.
    return {cover, Square(cover) * cover};
}

Ink Glow(const Spot& spot) {
    // Saturate is needed before squaring: in a corner 1 - 2 is -1, whose even power would light
    // the corner up fully.
    return {Square(Square(Saturate(1.0f - Square(spot.Radius())))), Ramp(spot.Radius(), 0.4f, 0.0f)};
}

Ink Star(const Spot& spot) {
    // The length of the ray in this direction. Squaring the noise makes long rays rarer than short
    // ones.
    const float reach = Lerp(0.4f, 1.0f, Square(spot.Rays(2.5f)));
    return {Square(Saturate(1.0f - spot.Radius() / reach)), Ramp(spot.Radius(), 0.35f, 0.0f)};
}

Ink Dot(const Spot& spot) {
    return {Ramp(spot.Radius(), 0.95f, 0.5f), Ramp(spot.Radius(), 0.7f, 0.0f)};
}

Ink Ring(const Spot& spot) {
    // A rising and a falling ramp meet at radius 0.88, where the ring is full; it is gone at 0.55
    // and at 1.
    const float cover = Ramp(spot.Radius(), 0.55f, 0.88f) * Ramp(spot.Radius(), 1.0f, 0.88f);
    return {Square(cover) * Lerp(0.6f, 1.0f, spot.Billows()), Square(Square(cover))};
}

/// Runs from left to right, and can be repeated that way.
Ink Beam(const Spot& spot) {
    // Leaves x out altogether, which is what makes the left and right edges match.
    return {Square(1.0f - std::abs(spot.at.y)), Ramp(std::abs(spot.at.y), 0.3f, 0.0f)};
}

Ink Streak(const Spot& spot) {
    const Ink beam = Beam(spot);
    return {beam.cover * Ramp(std::abs(spot.at.x), 1.0f, 0.4f), beam.core};
}

Ink Rain(const Spot& spot) {
    return {Ramp(std::abs(spot.at.x), 0.9f, 0.3f) * Ramp(std::abs(spot.at.y), 1.0f, 0.5f), 1.0f};
}

Ink Grains(const Spot& spot) {
    // Only the peaks of the noise pass 0.62, which leaves separate grains; a fainter cloud lies
    // behind them.
    const float grains = Ramp(Noise(spot.at * 9.0f + spot.seed), 0.62f, 0.8f);
    return {Max(grains * Ramp(spot.Radius(), 1.0f, 0.6f), 0.6f * Cloud(spot).cover), spot.Billows()};
}

Ink Hole(const Spot& spot) {
    // How far the chipped rim reaches in this direction. The rim covers at most 0.7, so the hole
    // stands out from it.
    const float chipped = Lerp(0.45f, 0.8f, spot.Rays(2.0f));
    const float hole = Ramp(spot.Radius(), 0.27f, 0.17f);
    return {Max(hole, 0.7f * Ramp(spot.Radius(), chipped, 0.5f * chipped)), hole};
}

Ink Splash(const Spot& spot) {
    // The edge of the blot varies with direction and is 0.12 wide, while the drops come from
    // separate noise and may lie beyond it.
    const float edge = Lerp(0.3f, 0.75f, spot.Rays(2.0f));
    const float drops = Ramp(Noise(spot.at * 8.0f + spot.seed), 0.78f, 0.86f) * Ramp(spot.Radius(), 0.95f, 0.8f);
    return {Max(Ramp(spot.Radius(), edge, edge - 0.12f), drops), Ramp(spot.Radius(), 0.6f, 0.0f)};
}

Ink Scorch(const Spot& spot) {
    return {Ramp(spot.Radius(), Lerp(0.65f, 1.0f, spot.Rays(5.0f)), 0.15f), Ramp(spot.Radius(), 0.6f, 0.0f)};
}

Ink Lens(const Spot& spot) {
    // The highlight sits off the centre, towards the first row and column, and Max lets it show
    // over the faint disc and rim.
    const float glint = Ramp(std::hypot(spot.at.x + 0.3f, spot.at.y + 0.35f), 0.3f, 0.05f);
    return {Max(0.15f * Dot(spot).cover + 0.6f * Ring(spot).cover, glint), glint};
}

Ink Vignette(const Spot& spot) {
    // The reverse of the other round shapes: clear in the middle and nearly full in the corners,
    // at 1.41.
    return {Ramp(spot.Radius(), 0.6f, 1.45f), spot.Billows()};
}

Ink Fill(const Spot&) {
    return {1.0f, 0.0f};
}

constexpr bool kAdds = true;

// The second colour shows where the ink's core is 1. Both are 0xAARRGGBB, and the alpha is the
// most a covered texel can have.
struct PictureRow {
    std::string_view word;
    Ink (*shape)(const Spot&);
    uint32_t color;
    uint32_t coreColor;
    bool addsLight = false;
};

/// The first row whose word is in the name counts; the last fits any. What should bend the picture is only faint.
constexpr PictureRow kPictures[] = {
    {"particle_puff", Cloud, 0xffc8c8c8, kColorWhite},
    {"particle_glow", Flame, kColorWhite, kColorWhite, kAdds},
    {"particle_speck", Dot, kColorWhite, kColorWhite},
    {"particle_spark", Streak, kColorWhite, kColorWhite, kAdds},

    {"thermo", Cloud, 0x14ffffff, 0x14ffffff},
    {"_nm", Cloud, 0x14ffffff, 0x14ffffff},
    {"water_color", Fill, kColorWhite, kColorWhite},
    {"under_water", Vignette, 0x60ffffff, 0x60ffffff},
    {"zelt", Vignette, 0xc050c890, 0xc0a0f0c8},
    {"camera_water", Lens, 0xb0d0e4f0, kColorWhite},
    {"blood_pool", Fill, 0xe8600c0a, 0xe8600c0a},
    {"blood", Splash, 0xe0801410, 0xf0500808},
    {"bullet_metal", Hole, 0xffc8ccd0, 0xff141618},
    {"bullet_wood", Hole, 0xffd8b888, 0xff1c120a},
    {"bullet", Hole, 0xff6c6862, 0xff121212},
    {"marks/explosion", Scorch, 0xc0282420, 0xf0100e0c},
    {"burn", Scorch, 0xc0282420, 0xf0100e0c},

    {"etracer", Beam, 0xff6090ff, kColorWhite, kAdds},
    {"laser", Beam, 0xff6090ff, kColorWhite, kAdds},
    {"tracer", Streak, 0xffffb860, 0xfffff4d8, kAdds},
    {"firestream", Beam, 0xffff7020, 0xffffd890, kAdds},
    {"fire_trail", Flame, 0xffff6018, 0xffffd890, kAdds},
    {"trail", Beam, 0x80c0d8ff, kColorWhite, kAdds},
    {"swipe", Beam, 0xffff5040, 0xffffc0b0, kAdds},
    {"wpn/fire", Star, 0xffff9838, 0xfffff4d0, kAdds},
    {"flare", Star, 0xffffe8d0, kColorWhite, kAdds},
    {"spark", Glow, 0xffffa848, 0xfffff8e0, kAdds},
    {"envmap", Glow, kColorWhite, kColorWhite, kAdds},
    {"glasses", Star, 0xffc8e0ff, kColorWhite, kAdds},
    {"shockblue", Ring, 0xff4078ff, 0xffd0e4ff, kAdds},
    {"ring_color", Ring, 0xff70a8ff, kColorWhite, kAdds},
    {"shockwave", Ring, 0x50ffffff, 0x70ffffff},
    {"ring", Ring, 0x50ffffff, 0x70ffffff},
    {"rain_wave", Ring, 0x90e0ecf4, 0xb0ffffff},
    {"rain_fog", Cloud, 0x50ffffff, 0x50ffffff},
    {"rain", Rain, 0xffd8e4f0, kColorWhite},
    {"snow2", Grains, 0x70ffffff, 0x70ffffff},
    {"snow", Dot, kColorWhite, kColorWhite},
    {"pena", Grains, 0xc0e8f4f8, kColorWhite},
    {"wave", Cloud, 0xc0e8f4f8, kColorWhite},
    {"water", Grains, 0xc0d8ecf4, kColorWhite},
    {"earth", Grains, 0xff4e4030, 0xff8a7658},
    {"beton", Cloud, 0xff8c8880, 0xffc0bcb4},
    {"white_smoke", Cloud, 0xffd8d8d8, kColorWhite},
    {"smoke", Cloud, 0xff686868, 0xffb0b0b0},
    {"fthrower", Flame, 0xffff6018, 0xffffe0a0, kAdds},
    {"fire", Flame, 0xffff6018, 0xffffe0a0, kAdds},
    {"expl", Flame, 0xffff6018, 0xffffe0a0, kAdds},
    {"boom", Cloud, 0xff584c40, 0xff948470},
    {"", Cloud, 0xffc8c8c8, kColorWhite},
};

bool IsEffectTexture(std::string_view name) {
    return name.starts_with("textures/sfx/") || name.starts_with("textures/marks/");
}

// Special words must stand above the general ones they contain: "rain_wave" above "rain" and
// "wave", "bullet_wood" above "bullet". The whole path is searched, folders included, so a word
// that occurs in "textures/sfx/" would catch every effect there.
const PictureRow& RowOf(std::string_view file) {
    const PictureRow* row = kPictures;
    while (file.find(row->word) == std::string_view::npos) ++row;
    return *row;
}

}  // namespace

bool HasStandIn(std::string_view name) {
    return IsEffectTexture(name) || name.starts_with("textures/ui/zelt");
}

std::string StandInFile(std::string_view name) {
    return std::string(kStandInFolder).append(name).append(".tga");
}

bool IsStandInFile(std::string_view file) {
    return file.starts_with(kStandInFolder);
}

std::vector<uint32_t> PaintStandIn(std::string_view file) {
    const PictureRow& row = RowOf(file);
    // Names that differ only in a number still get pictures that differ.
    float seed = 0.0f;
    // The remainder keeps the seed small, so that the noise coordinates keep their fractions.
    // Names ending in 1.tga and 2.tga differ by 1 after the digit and by 73, modulo 97, at the
    // end.
    for (const char letter : file) seed = std::fmod(seed * 7.0f + static_cast<float>(letter), 97.0f);

    std::vector<uint32_t> pixels;
    // Texel 0 is at -1 and texel 127 at 1, so the outermost texels lie right on the border.
    const auto coordinate = [](int texel) { return 2.0f * static_cast<float>(texel) / (kStandInSize - 1) - 1.0f; };
    for (int y = 0; y < kStandInSize; ++y) {
        for (int x = 0; x < kStandInSize; ++x) {
            const Ink ink = row.shape({{coordinate(x), coordinate(y)}, {seed, 3.0f * seed}});
            const auto mix = [&](int (*channel)(uint32_t)) {
                return Lerp(ColorFraction(channel(row.color)), ColorFraction(channel(row.coreColor)), ink.core);
            };
            // Cover scales the alpha alone; the colours are not multiplied by it.
            pixels.push_back(PackFractions(mix(AlphaOf) * ink.cover, mix(RedOf), mix(GreenOf), mix(BlueOf)));
        }
    }
    return pixels;
}

bool AddsLight(std::string_view file) {
    return (IsStandInFile(file) || IsEffectTexture(file)) && RowOf(file).addsLight;
}

}  // namespace host
