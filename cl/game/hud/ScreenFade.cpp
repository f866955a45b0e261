#include "cl/game/hud/ScreenFade.h"

#include "cl/core/ClientGlobals.h"
#include "engine/Draw.h"

namespace {

constexpr int kClear = 255;

}  // namespace

void ScreenFade::OnFadeEvent(const ServerEventRecord& event) {
    m_nScreenFlags = FadeFlags::FromBits(static_cast<uint32_t>(event.param));
    if (!m_nScreenFlags.Has(FadeFlag::KeepFadeLength)) m_nDuration = static_cast<uint32_t>(event.GetOtherLow());
    if (!m_nScreenFlags.Has(FadeFlag::KeepStartTime)) m_nStart = g_pTimer->GetTotalMs();
    if (!m_nScreenFlags.Has(FadeFlag::KeepHoldLength)) m_nHoldDuration = static_cast<uint32_t>(event.GetOtherHigh());
}

void ScreenFade::FadeInLevel(uint32_t duration) {
    m_nFadeDuration = duration;
    m_nFadeEnd = g_pTimer->GetTotalMs() + duration;
}

void ScreenFade::DrawFade() {
    const uint32_t now = g_pTimer->GetTotalMs();
    if (m_nScreenFlags.Has(FadeFlag::Running)) {
        if (!m_nScreenFlags.Has(FadeFlag::Holding)) {
            DrawRamp(now);
        } else if (m_nScreenFlags.Has(FadeFlag::HoldAndReturn) && DrawHold(now)) {
            return;
        }
    }

    if (now >= m_nFadeEnd || m_nFadeDuration == 0) return;
    const float progress = 1.0f - static_cast<float>(m_nFadeEnd - now) / static_cast<float>(m_nFadeDuration);
    DrawBrightness(ColorByte(Square(Saturate(progress))));
}

bool ScreenFade::DrawHold(uint32_t now) {
    DrawBrightness(0);
    if (now - m_nStart <= m_nHoldDuration) return false;

    // A fade in runs after its hold; a fade out has run before it.
    m_nScreenFlags.Clear(FadeFlag::Holding);
    m_nScreenFlags.Set(FadeFlag::Running, m_nScreenFlags.Has(FadeFlag::Direction));
    m_nStart = now;
    return true;
}

void ScreenFade::DrawRamp(uint32_t now) {
    const bool fadesIn = m_nScreenFlags.Has(FadeFlag::Direction);
    const uint32_t elapsed = now - m_nStart;
    if (elapsed > m_nDuration) {
        const bool holds = m_nScreenFlags.Has(FadeFlag::HoldAndReturn);
        if (holds) m_nStart = now;
        m_nScreenFlags.Set(FadeFlag::Holding, holds);
        m_nScreenFlags.Set(FadeFlag::Running, holds && !fadesIn);
    }

    const int level = elapsed >= m_nDuration ? kClear : static_cast<int>(uint64_t{elapsed} * kClear / m_nDuration);
    DrawBrightness(fadesIn ? level : kClear - level);
}

void ScreenFade::DrawBrightness(int level) const {
    DrawQuad({.texture = m_hFadeTexture, .color = PackGrey(0, level)});
}
