#pragma once

#include <cstdint>

#include "engine/ServerEventRecord.h"
#include "engine/Texture.h"

/// The fades of the whole picture: the one that the server runs, and the one with which a level begins. Times are the
/// client timer's milliseconds.
class ScreenFade {
public:
    /// EventCode::Fade.
    void OnFadeEvent(const ServerEventRecord& event);
    void FadeInLevel(uint32_t duration);
    void DrawFade();
    bool IsHoldingBlack() const { return m_nScreenFlags.Has(FadeFlag::Running | FadeFlag::Holding); }

    // The server's fade.
    FadeFlags m_nScreenFlags;
    uint32_t m_nStart = 0;  ///< Of the fade, or of the hold that follows it.
    uint32_t m_nDuration = 1000;
    uint32_t m_nHoldDuration = 1000;

    // The level's.
    uint32_t m_nFadeEnd = 0;
    uint32_t m_nFadeDuration = 100;

private:
    /// True in the frame in which the hold ends.
    bool DrawHold(uint32_t now);
    void DrawRamp(uint32_t now);
    /// From 0 for black to 255 for the picture as it is.
    void DrawBrightness(int level) const;

    Texture m_hFadeTexture{"textures/sfx/fade"};
};
