/*
 * Switches the film look on and off from the cut-scene flag and the player's setting. A cut-scene
 * takes precedence; when it ends, the earlier look is put back first and the setting is then
 * followed in the same update.
 */
#include "cl/effects/screen/FilmLook.h"

#include "cl/core/Variables.h"
#include "cl/effects/IEffectWorld.h"

namespace {

constexpr PostEffect kCutSceneLook{kVisionFilm, 0.005f, 0.5f, 0.0f};
constexpr PostEffect kPlayLook{kVisionFilm, 0.003f, 0.25f, 0.0f};

}  // namespace

void FilmLook::Update(bool inCutScene) {
    // LeaveCutScene reads this even when EnterCutScene saved nothing because film was already on.
    if (!m_BeforeCutScene) m_BeforeCutScene = PostEffect::Current();

    if (inCutScene) {
        EnterCutScene();
        return;
    }
    if (m_bInCutScene) LeaveCutScene();
    FollowSetting();
}

void FilmLook::EnterCutScene() {
    m_bInCutScene = true;
    if (r_vision_mode->intValue == kVisionFilm) return;

    m_BeforeCutScene = PostEffect::Current();
    kCutSceneLook.Apply();
}

void FilmLook::LeaveCutScene() {
    m_bInCutScene = false;
    if (r_vision_mode->intValue != m_BeforeCutScene->visionMode) m_BeforeCutScene->Apply();
}

void FilmLook::FollowSetting() {
    if (cl_fx_likefilm->intValue) {
        const bool isOtherLookOn = GetVisionLook() != kVisionPlain && GetVisionLook() != kVisionFilm;
        if (isOtherLookOn || g_pEffectWorld->IsDeathCameraRunning()) return;
        kPlayLook.Apply();
        m_bFilmApplied = true;
    } else if (m_bFilmApplied) {
        // Cleared so that plain is set only once, and a look that comes on later is left alone.
        m_bFilmApplied = false;
        r_vision_mode->SetInt(kVisionPlain);
    }
}
