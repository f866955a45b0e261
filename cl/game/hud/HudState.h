#pragma once

#include <cstdint>

#include "base/FixedString.h"
#include "engine/WorldLimits.h"

/// What the level, the input and the server tell the drivers of the HUD. Times are the client timer's milliseconds.
struct HudState {
    static constexpr int32_t kNormalPlayMask = 1;

    int32_t m_nHudStateValue = kNormalPlayMask;  ///< The HUD's render mask in normal play.
    bool m_bWeaponSlotsEnabled = false;
    int32_t m_nControlledEntity = kNoEntity;  ///< The one that the player steers through the aim scale.
    XString m_CurrentTask;                    ///< A key of the book.
    float m_fHudFade = 0.0f;

    // The picture fades in at the start of a level.
    uint32_t m_nFadeEnd = 0;
    uint32_t m_nFadeDuration = 100;

    // The search for entities to frame runs less often while the player keeps still.
    uint32_t m_nHelpScanTime = 0;
    uint32_t m_nHelpScanFactor = 0;
};
