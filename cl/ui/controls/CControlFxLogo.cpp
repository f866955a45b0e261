#include "cl/ui/controls/CControlFxLogo.h"

#include <cmath>

#include "cl/core/ClientGlobals.h"

namespace {

constexpr float kPhaseSpeed = 0.3f;  // radians per second
constexpr float kDrop = 10.0f;
constexpr float kBob = 4.0f;
constexpr uint32_t kPictureColor = 0xff404040;

constexpr int kSlices = 100;
constexpr float kSliceStretch = 1.1f;
constexpr uint32_t kSliceColor = 0xff202020;

constexpr int kEchoes = 10;
constexpr float kEchoSwell = 0.25f;
constexpr uint32_t kEchoColor = 0xff0a0a0a;

constexpr int kStripes = 100;
constexpr XVec2 kStripeSize{kVirtualScreenSize.x, 4.0f};
constexpr uint32_t kStripeColor = 0xe8000000;

/// Each slice shows the column of the picture that lies where it has wandered to.
void DrawSlices(TextureHandle texture, XVec2 centre, XVec2 size, float phase) {
    // A logo without width has no column of its picture to show: the column would stretch over the texture without
    // end, and the renderer would be handed infinite coordinates.
    if (size.x == 0.0f) return;
    const float halfColumn = 0.5f / (kSliceStretch * size.x);
    for (int slice = 0; slice < kSlices; ++slice) {
        const auto i = static_cast<float>(slice);
        const float offset = (std::cos(0.1f * phase + 0.1f * i) + std::sin(0.5f * phase + i)) / 2;  // in widths
        const float u = 0.5f + offset;
        DrawFormQuad(texture, {centre.x + offset * size.x, centre.y}, {1.0f, kSliceStretch * size.y}, kSliceColor,
                     {.left = u - halfColumn, .right = u + halfColumn});
    }
}

void DrawEchoes(TextureHandle texture, XVec2 centre, XVec2 size, float phase) {
    for (int echo = 0; echo < kEchoes; ++echo) {
        const float swell = std::sin(8.0f * phase + 0.2f * static_cast<float>(echo)) * std::cos(5.0f * phase);
        DrawFormQuad(texture, centre, size * (1.0f + kEchoSwell * swell), kEchoColor);
    }
}

void DrawStripes(TextureHandle texture, float phase) {
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        const auto i = static_cast<float>(stripe);
        const float sweep = std::cos(0.1f * i + phase) + std::sin(phase + i);
        DrawFormQuad(texture, {kVirtualScreenCentre.x, kVirtualScreenCentre.y * (1.0f + sweep)}, kStripeSize,
                     kStripeColor);
    }
}

}  // namespace

void CControlFxLogo::Draw() {
    const float phase = kPhaseSpeed * g_pTimer->GetTime();
    const XVec2 size = GetRect().Size();
    const XVec2 centre = GetRect().Corner() + size / 2 + XVec2{0.0f, kDrop + kBob * std::sin(phase)};

    DrawFormQuad(image.Get(), centre, size, kPictureColor);
    DrawSlices(image2.Get(), centre, size, phase);
    DrawEchoes(image2.Get(), centre, size, phase);
    DrawStripes(stripe_image.Get(), phase);
}
