#pragma once

#include <cstdint>

#include "base/XVec3.h"
#include "engine/Handles.h"

class CClEntManager;

/// The player's death as the player sees and hears it. Alone, the camera is thrown back and falls while sound and
/// picture fade, and then the saved games are offered. In a network game there are only the fades.
class DeathCamera {
public:
    explicit DeathCamera(CClEntManager& game) : m_Game(game) {}

    // The sound of dying is held for the length of a level.
    void LoadSample();
    void ReleaseSample();

    /// One frame of a death in single player. Places the view's origin and target.
    void UpdateDeathCamera();
    /// One frame of a death in a network game.
    void UpdateDeathFade();
    /// Brings volumes and picture back. Safe to call at any time.
    void EndDeathCamera();
    /// Lets the time that GetElapsedMs tells begin now.
    void RestartClock();

    SampleHandle GetSample() const { return m_hSample; }
    float GetRoll() const { return m_fRoll; }
    bool IsIdle() const { return m_nState == State::Idle; }
    /// Whether the camera has left the player.
    bool IsThrown() const { return m_nState == State::Running || m_nState == State::Finished; }
    /// Since the fade began.
    uint32_t GetElapsedMs() const;

private:
    enum class State { Idle, Started, Running, Finished };

    struct Volumes {
        void Apply(float factor) const;

        float effects;
        float stream;
        float ambient;
    };

    /// The engine keeps the last frame and names it in the screenshot's path.
    void TakeFadePicture();
    void BeginFade();
    void ApplyDeathFade() const;
    /// From 0 to 1.
    float GetFade() const;

    void ThrowCamera();
    void Run();
    void MoveCamera();
    void OfferSavedGames();
    /// The last picture, which the HUD shows over a lost level, once the fade is far enough.
    void LoadPictureOnceFaded();

    CClEntManager& m_Game;
    State m_nState = State::Idle;
    // Client time, in milliseconds. A loaded game starts the fade again, but not the motion.
    uint32_t m_nStartTime = 0;
    uint32_t m_nEndTime = 0;  ///< The camera moves only before it.
    Volumes m_SavedVolumes{};
    bool m_bFormOpened = false;
    SampleHandle m_hSample = kNoHandle;

    XVec3 m_vLookAt{};
    XVec3 m_vPosition{};
    XVec3 m_vVelocity{};
    float m_fRoll = 0.0f;  ///< Degrees.
    float m_fRollSpeed = 0.0f;
};
