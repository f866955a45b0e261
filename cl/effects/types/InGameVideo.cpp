// The state in which the game waits for a video.

#include "cl/core/ClientGlobals.h"
#include "cl/effects/EffectKit.h"
#include "engine/CSysTimer.h"
#include "engine/GameInterface.h"
#include "engine/IEngineCvars.h"
#include "engine/IEngineInput.h"
#include "engine/IEngineSound.h"

namespace {

/// A video's use of the node's saved fields.
struct Video {
    explicit Video(EffectNode& node)
        : startTime(node.m_vAux.x), clock(node.m_vAux.y), ambientVolume(node.m_nUser), streamVolume(node.m_vAux.z) {}

    float& startTime;  ///< On the client's timer.
    float& clock;      ///< The video's own time at the last update.
    // What the player had set.
    float& ambientVolume;
    float& streamVolume;
};

/// While it lives, game and sounds are paused and all effects run on the video's clock. Its event has opened the video.
class InGameVideo final : public EffectType {
    /// How long a video may take to report that it plays.
    static constexpr float kGraceSeconds = 0.5f;

    void Init(EffectNode& node, const FxSpawnParams&) override {
        node.m_fLifetime = g_demomode->intValue ? -1.0f : kUnlimitedLifetime;

        // A video that already runs has muted the volumes. Saving those would leave the player's own muted for good
        // when this video ends last, so the first video's saved volumes are handed on.
        Video video(node);
        video.startTime = g_pTimer->GetTime();
        video.ambientVolume = m_pNewest ? Video(*m_pNewest).ambientVolume : cl_vol_ambient->floatValue;
        video.streamVolume = m_pNewest ? Video(*m_pNewest).streamVolume : cl_vol_stream->floatValue;
        m_pNewest = &node;

        gm->pInput->SetCaptureMode(true);
        gm->PauseGame();
        gm->pSound->PauseAll(true);
        // The video's sound is a stream, but plays at the volume of the effects.
        SetVariables(true, 0.0f, cl_vol_snd->floatValue);
        gm->pSound->SetVolumes(0.0f, 0.0f);
        g_pEffectWorld->CancelMessagesExceptDialog();
    }

    bool Update(EffectNode& node) override {
        Video video(node);
        float time = 0.0f;
        const bool isPlaying = gm->pRenderer->GetVideoState(time);
        g_pCLFX->m_fVideoStep = time - video.clock;
        video.clock = time;

        if (gm->pInput->IsKeyDown(Key::Escape)) return false;
        const float waited = g_pTimer->GetTime() - video.startTime;
        return isPlaying || (waited >= 0.0f && waited < kGraceSeconds);
    }

    void Free(EffectNode& node) override {
        if (m_pNewest == &node) m_pNewest = nullptr;

        const Video video(node);
        gm->pRenderer->StopVideo();
        gm->pSound->PauseAll(false);
        SetVariables(false, video.ambientVolume, video.streamVolume);
        gm->pSound->SetVolumes(cl_vol_snd->floatValue, cl_vol_stream->floatValue);
        gm->GetGameInterface()->OnVideoEnd();
        if (!g_pEffectWorld->IsInGameMenuOpen()) gm->ResumeGame();
        g_pEffectWorld->CancelDialog();
    }

    void Restore(EffectNode& node) override { m_pNewest = &node; }

    static void SetVariables(bool isStarted, float ambientVolume, float streamVolume) {
        gm->pCvars->SetInt("g_video_started", isStarted);
        gm->pCvars->SetFloat("cl_vol_ambient", ambientVolume);
        gm->pCvars->SetFloat("cl_vol_stream", streamVolume);
    }

    EffectNode* m_pNewest = nullptr;
};

}  // namespace

void AddInGameVideo(EffectTable& table) {
    table.Add<InGameVideo>(EffectId::InGameVideo);
}
