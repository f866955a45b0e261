#include "cl/effects/pools/SpriteStrips.h"

#include "cl/core/ClientGlobals.h"
#include "cl/effects/EffectKit.h"

namespace {

constexpr uint32_t kStripColor = 0x8c3070b0;
constexpr float kHalfWidth = 35.0f;
constexpr float kWaver = 1800.0f;
constexpr float kTextureStep = 1.0f / 21.0f;

/// The point on a curve from `a` to `c` that is nearest to the corner `b`, (a + 6 b + c) / 8, found halfway between
/// the corner and the middle of the middles of its two sides.
XVec3 SmoothCorner(const XVec3& a, const XVec3& b, const XVec3& c) {
    const XVec3 intoCorner = (a + b) / 2.0f;
    const XVec3 outOfCorner = (b + c) / 2.0f;
    return ((intoCorner + outOfCorner) / 2.0f + b) / 2.0f;
}

/// Rounds off a line's corners, which nearly doubles its points and leaves out its last stretch.
template <size_t N>
std::array<XVec3, 2 * (N - 2)> Smooth(const std::array<XVec3, N>& points) {
    std::array<XVec3, 2 * (N - 2)> smooth;
    XVec3 from = points[0];
    for (size_t index = 0; index + 2 < N; ++index) {
        smooth[2 * index] = from;
        smooth[2 * index + 1] = (from + points[index + 1]) / 2.0f;
        from = SmoothCorner(from, points[index + 1], points[index + 2]);
    }
    return smooth;
}

void DrawSpriteStrip(const SpriteStrip& strip, float age) {
    const float progress = age / strip.m_fDuration;
    if (!(progress < 1.0f)) return;

    auto corners = strip.m_vPos;
    for (size_t index = 0; index < corners.size(); ++index) corners[index] += strip.m_vVel[index] * progress;
    const auto line = Smooth(Smooth(corners));

    const uint32_t color = ScaleAlpha(kStripColor, 1.0f - progress);
    std::array<RibbonPoint, line.size()> points;
    float u = 0.0f;
    for (size_t index = 0; index < line.size(); ++index) {
        points[index] = {line[index], kHalfWidth, u, color};
        u += kTextureStep;
    }
    DrawRibbon(strip.m_hTexture, points);
}

}  // namespace

void SpriteStrips::SpawnSpriteStrip(const char* texture, const XVec3& start, const XVec3& end, float duration) {
    SpriteStrip* strip = m_Pool.Take();
    if (!strip) return;

    strip->m_fStartTime = g_pTimer->GetTime();
    strip->m_fDuration = duration;
    strip->m_hTexture = LoadEffectTexture(texture);
    for (size_t index = 0; index < SpriteStrip::kPoints; ++index) {
        strip->m_vPos[index] = Lerp(start, end, static_cast<float>(index) / SpriteStrip::kPoints);
        strip->m_vVel[index] = RandomSignedVector() * kWaver;
    }
    strip->m_vVel.front() = strip->m_vVel.back() = kZeroVector;
}

void SpriteStrips::UpdateSpriteStrips() {
    for (SpriteStrip& strip : m_Pool) {
        const float age = g_pTimer->GetTime() - strip.m_fStartTime;
        DrawSpriteStrip(strip, age);
        if (strip.m_fDuration >= 0.0f && age > strip.m_fDuration) m_Pool.Release(&strip);
    }
}
