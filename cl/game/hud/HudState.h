#pragma once

#include <cstdint>

#include "base/FixedString.h"
#include "cl/game/hud/HudControls.h"
#include "engine/ServerEventRecord.h"
#include "engine/WorldLimits.h"

/// How far a power-up has run, in the server's units of time.
struct PowerUpCountdown {
    bool IsRunning() const { return elapsed < total; }

    uint32_t elapsed = UINT32_MAX;
    uint32_t total = 0;
};

/// What the level, the input and the server tell the drivers of the HUD. Times in seconds are the client timer's.
struct HudState {
    static constexpr int32_t kNormalPlayMask = 1;
    static constexpr int32_t kNoTorpedo = -1;
    static constexpr int32_t kTorpedoReady = 100;  ///< Per cent.

    /// Looks up the elements, and measures those whose size in the script is the measure of later ones.
    void FindHudControls();
    /// Swaps the crosshair and the compass for the instruments of a periscope; kNoEntity swaps them back.
    void SetControlledEntity(int32_t entity);

    HudControls m_Controls;
    float m_fDialogBottom = 0.0f;  ///< Lines of dialogue grow upwards from here.
    float m_fHealthScale = 0.0f;   ///< These two are the width of a bar for each point of its maximum.
    float m_fEnergyScale = 0.0f;

    int32_t m_nHudStateValue = kNormalPlayMask;  ///< The HUD's render mask in normal play.
    bool m_bWeaponSlotsEnabled = false;
    int32_t m_nControlledEntity = kNoEntity;  ///< The one that the player steers through the aim scale.
    int32_t m_nTorpedoState = kNoTorpedo;     ///< The tube that is being loaded.
    XString m_CurrentTask;                    ///< A key of the book.
    float m_fHudFade = 0.0f;                  ///< When a cut-scene last kept the HUD away.
    float m_fTutorialShown = 0.0f;            ///< On the engine's timer.

    PowerUpCountdown m_Berserk;
    PowerUpCountdown m_Sniper;
    float m_fMissionTime = 0.0f;
    MissionTimerFlags m_nMissionTimerFlags;

    // The search for entities to frame runs less often while the player keeps still.
    uint32_t m_nHelpScanTime = 0;  ///< In milliseconds.
    uint32_t m_nHelpScanFactor = 0;
};
