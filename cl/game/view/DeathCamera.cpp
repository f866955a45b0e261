/*
 * Plays the player's death as a state machine stepped once per frame: a picture is taken, the
 * camera is thrown, sound and picture fade, and the saved games are offered. Both update methods
 * share the clock and the saved volumes. BeginFade must record those volumes before anything
 * scales them, because each later step multiplies the record and not the value already faded.
 * EndDeathCamera undoes volumes and look from whichever state was reached and makes the next death
 * possible. The camera's place goes into the game's view, not straight to the scene.
 */
#include "cl/game/view/DeathCamera.h"

#include <cmath>
#include <utility>

#include "base/Color.h"
#include "base/Random.h"
#include "cl/core/ClientGlobals.h"
#include "cl/core/LevelResult.h"
#include "cl/core/Variables.h"
#include "cl/core/Volumes.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/effects/screen/VisionMode.h"
#include "cl/game/CClEntManager.h"
#include "cl/ui/CFormManager.h"
#include "engine/IEngineCvars.h"
#include "engine/IEngineRenderer.h"

namespace {

constexpr const char* kDeathSample = "waves/players/sfx/death";

// In milliseconds from the start.
constexpr uint32_t kFormTime = 4500;
constexpr uint32_t kMotionTime = 50000;
// The fade is full after 5000 ms, as 5000 * 0.0002 = 1, so the form at 4500 ms comes up at a fade
// of 0.9.
constexpr float kFadePerMs = 0.0002f;
// Passed after 3750 ms, which is before the form opens.
constexpr float kFadeOfPictureLoad = 0.75f;

// In units, degrees and seconds.
constexpr float kThrowSpeed = 5000.0f;
constexpr float kGravity = 10000.0f;
constexpr float kBounceDamping = 0.25f;
constexpr XVec3 kCameraExtent{100.0f, 100.0f, 100.0f};
constexpr float kEyeHeight = 200.0f;
constexpr float kLookDistance = 4000.0f;
constexpr float kLookRiseSpeed = 5000.0f;
constexpr float kMaxLookHeight = 100000.0f;
constexpr float kRollSpeed = 90.0f;
constexpr float kMaxRoll = 45.0f;

constexpr PostEffect kFirstLook{kVisionFilm, 0.0003f, 0.0f, 0.3f};
constexpr PostEffect kLastLook{kVisionFilm, 0.004f, 0.8f, 0.7f};

// The look is written straight into one form of each variable's value, and the engine derives no other form from it.

/// The look changes fast at first, and is complete halfway through the fade.
void ApplyDeathLook(float fade) {
    // A fade of 0.125, reached after 625 ms, gives sqrt(0.25) = 0.5, so the look is already half
    // there. From a fade of 0.5 on, Min holds it at 1.
    const float s = Min(std::sqrt(2.0f * fade), 1.0f);
    const float r = 1.0f - s;
    r_pe_param3->floatValue = kLastLook.param3 * s + kFirstLook.param3 * r;
    r_pe_param2->floatValue = kLastLook.param2 * s;
    r_pe_param1->floatValue = kLastLook.param1 * s + kFirstLook.param1 * r;
    r_vision_mode->intValue = kLastLook.visionMode;
}

/// The plain picture, with the parameters of the living.
void ApplyLivingLook() {
    r_pe_param3->intValue = 0;
    r_pe_param2->floatValue = 1.0f;
    r_pe_param1->floatValue = 0.003f;
    r_vision_mode->intValue = kVisionPlain;
}

}  // namespace

// The factor scales the saved values, so calling this in every frame does not compound, and a
// factor of 1 gives back exactly what was saved.
void DeathCamera::Volumes::Apply(float factor) const {
    gm->pCvars->SetFloat("cl_vol_snd", effects * factor);
    gm->pCvars->SetFloat("cl_vol_stream", stream * factor);
    gm->pCvars->SetFloat("cl_vol_ambient", ambient * factor);
    ApplyVolumes();
}

void DeathCamera::LoadSample() {
    m_hSample = gm->pSound->LoadSample(kDeathSample);
}

void DeathCamera::ReleaseSample() {
    gm->pSound->ReleaseSample(kDeathSample);
    // Without a handle, the later calls that play, stop or set the volume of the sample are
    // skipped.
    m_hSample = kNoHandle;
}

// Each state takes at least one frame: the picture in the first, the throw in the second, motion
// from the third. ThrowCamera can still read the living eye, since no earlier step here moves the
// view.
void DeathCamera::UpdateDeathCamera() {
    switch (m_nState) {
        case State::Idle:
            TakeFadePicture();
            m_nState = State::Started;
            break;
        case State::Started:
            BeginFade();
            if (m_hSample != kNoHandle) gm->pSound->PlaySample(m_hSample, false);
            ThrowCamera();
            break;
        case State::Running:
            Run();
            break;
        case State::Finished:
            break;
    }
}

// Takes no picture, plays no sample and throws no camera. It stays in Running, fully faded, until
// EndDeathCamera is called.
void DeathCamera::UpdateDeathFade() {
    if (m_nState == State::Idle) {
        m_nState = State::Started;
    } else if (m_nState == State::Started) {
        BeginFade();
    } else if (m_nState == State::Running) {
        ApplyDeathFade();
    }
}

// Also called while the player lives. The Idle check then keeps old saved volumes from overwriting
// settings changed since.
void DeathCamera::EndDeathCamera() {
    if (m_nState != State::Idle) {
        // A death that ends before its fade began has saved no volumes: those of an earlier death, or none, would
        // replace the player's own.
        if (m_nState != State::Started) m_SavedVolumes.Apply(1.0f);
        ApplyLivingLook();
        if (m_hSample != kNoHandle) gm->pSound->StopSample(m_hSample);
    }
    if (sv_levelresult->intValue == kLevelLost) m_Game.m_Level.m_hScreenshot.Release();
    m_nState = State::Idle;
    m_bFormOpened = false;
}

void DeathCamera::TakeFadePicture() {
    // The engine writes into a path's text, and the path's length follows what it wrote, which ends within the text
    // whatever the engine left there.
    char name[IEngineRenderer::kFadeNameSize] = {};
    gm->pRenderer->SetFade(name);
    name[IEngineRenderer::kFadeNameSize - 1] = '\0';
    m_Game.m_Level.m_ScreenshotPath.Assign(name);
}

void DeathCamera::BeginFade() {
    m_SavedVolumes = Volumes{cl_vol_snd->floatValue, cl_vol_stream->floatValue, cl_vol_ambient->floatValue};
    m_nStartTime = g_pTimer->GetTotalMs();
    m_nEndTime = m_nStartTime + kMotionTime;
    m_nState = State::Running;
}

void DeathCamera::ApplyDeathFade() const {
    m_SavedVolumes.Apply(1.0f - GetFade());
    ApplyDeathLook(GetFade());
}

void DeathCamera::RestartClock() {
    m_nStartTime = g_pTimer->GetTotalMs();
}

// The subtraction is unsigned, so the span stays right if the millisecond counter wraps in
// between.
uint32_t DeathCamera::GetElapsedMs() const {
    return g_pTimer->GetTotalMs() - m_nStartTime;
}

// 2000 ms give 0.4, which leaves the volumes at 60 percent. The cap keeps 1 - fade from going
// negative later on.
float DeathCamera::GetFade() const {
    return Min(static_cast<float>(GetElapsedMs()) * kFadePerMs, 1.0f);
}

void DeathCamera::ThrowCamera() {
    const ViewState& view = m_Game.m_View;
    m_vPosition = view.m_vViewOrigin;
    m_vLookAt = view.m_vViewOrigin + view.m_vViewForward * kLookDistance;
    // Only the level part of the gaze counts, so a steep look gives a weaker throw: forward (0.6,
    // -0.8, 0) yields (-3000, 0, 0).
    m_vVelocity = XVec3{view.m_vViewForward.x, 0.0f, view.m_vViewForward.z} * -kThrowSpeed;
    m_fRoll = 0.0f;
    m_fRollSpeed = Rand() > kRandMax / 2 ? kRollSpeed : -kRollSpeed;
}

void DeathCamera::Run() {
    if (g_pTimer->GetTotalMs() < m_nEndTime) MoveCamera();
    m_Game.m_View.m_vViewTarget = m_vLookAt;
    m_Game.m_View.m_vViewOrigin = m_vPosition + kWorldUp * kEyeHeight;

    // The death ends only when both the form time has passed and the cry is over: a cry of 3 s
    // ends it just after 4.5 s, one of 6 s at 6 s.
    if (GetElapsedMs() > kFormTime) {
        OfferSavedGames();
        if (!gm->pSound->IsSamplePlaying(m_hSample)) {
            gm->pSound->ResumeLevelSounds();
            EndDeathCamera();
            // Must follow EndDeathCamera, which sets Idle: from Idle the next frame would start
            // the whole death again while the player is still dead. The return keeps the fade
            // below from undoing the restored volumes.
            m_nState = State::Finished;
            return;
        }
    }
    LoadPictureOnceFaded();
    m_SavedVolumes.Apply(1.0f - GetFade());
    // The cry alone is heard to its end.
    if (m_hSample != kNoHandle) gm->pSound->SetSampleVolume(m_hSample, m_SavedVolumes.effects);
    if (g_pCLFX) g_pCLFX->m_TintQueue.Add(WithAlpha(kColorBlack, 1.0f - GetFade()));
    ApplyDeathLook(GetFade());
}

void DeathCamera::MoveCamera() {
    const float step = g_pTimer->GetFrameTime();
    if (std::abs(m_vPosition.y - m_vLookAt.y) < kMaxLookHeight) m_vLookAt.y += kLookRiseSpeed * step;

    const XVec3 next = m_vPosition + m_vVelocity * step;
    TraceResult way;
    // The player's own entity is ignored, since the camera starts out at its eye.
    m_Game.Trace(&way, &m_Game.m_CurState.playerEntity, m_vPosition, next, {-kCameraExtent, kCameraExtent},
                 TraceMask::Solid);
    if (way.IsBlocked() || way.IsInSolid()) {
        if (way.HitSurface()) {
            // Mirrors the velocity at the surface and keeps a quarter of it. On a floor with
            // normal (0, 1, 0), (-5000, -4000, 0) becomes (-1250, 1000, 0). The position is not
            // advanced in this frame.
            m_vVelocity = (m_vVelocity - way.normal * (2.0f * Dot(way.normal, m_vVelocity))) * kBounceDamping;
        }
        // Ends the roll for good, as only the next throw sets a speed again.
        m_fRollSpeed = 0.0f;
    } else {
        m_vPosition = next;
        m_vVelocity.y -= kGravity * step;
    }
    // Tested before the step is added, so the roll may pass the limit by up to one step.
    if (std::abs(m_fRoll) < kMaxRoll) m_fRoll += m_fRollSpeed * step;
}

void DeathCamera::OfferSavedGames() {
    // The flag is set even without a form manager. A form that the player closes is not opened
    // again during the same death.
    if (std::exchange(m_bFormOpened, true) || !g_pFormManager) return;
    if (!g_pFormManager->IsCurrentForm(FormName::LoadGame)) g_pFormManager->ActivateForm(FormName::LoadGame);
}

void DeathCamera::LoadPictureOnceFaded() {
    LevelInfo& level = m_Game.m_Level;
    if (GetFade() > kFadeOfPictureLoad && !level.m_hScreenshot.IsLoaded()) {
        level.m_hScreenshot.Load(level.m_ScreenshotPath.c_str());
    }
}
