#include "cl/game/hud/DeathScreen.h"

#include <cmath>

#include "cl/core/LevelResult.h"
#include "cl/core/Variables.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/game/CClEntManager.h"
#include "engine/Draw.h"

namespace {

// When the picture is opaque, in milliseconds after the death.
constexpr int32_t kAfterDeath = 5000;
constexpr int32_t kAfterLevelEnd = 850;

constexpr XVec2 kCoverSize = {645.0f, 485.0f};
constexpr XVec2 kPictureSize = {1020.0f, 480.0f};
/// The cover lifts this many times as fast as the picture comes.
constexpr float kCoverSpeed = 5.0f;

float GetOpacity(int32_t opaqueAt, uint32_t sinceDeath) {
    const auto remaining = static_cast<float>(int64_t{opaqueAt} - static_cast<int32_t>(sinceDeath));
    const float fadeTime = cl_death_screen_fade_time->floatValue * 1000.0f;
    if (remaining <= 0.0f) return 1.0f;
    // Without a fade time the picture comes at once when it is due.
    if (fadeTime == 0.0f) return 0.0f;
    return Min(1.0f - remaining / fadeTime, 1.0f);
}

void DrawPicture(TextureHandle picture, float opacity) {
    if (opacity <= 0.0f) return;
    const float cover = 1.0f - std::sin(Min(kCoverSpeed * opacity, 1.0f) * kHalfPi);
    DrawOverlay({.texture = g_pCLFX->m_hBlackTexture, .size = kCoverSize, .color = WithAlpha(kColorWhite, cover)});
    DrawOverlay({.texture = picture, .size = kPictureSize, .color = WithAlpha(kColorWhite, opacity)});
}

}  // namespace

void DrawScreenImage(const CClEntManager& game) {
    const Texture& picture = game.m_Level.m_hScreenshot;
    if (!picture.IsLoaded()) return;

    const uint32_t sinceDeath = game.m_DeathCam.GetElapsedMs();
    if (game.m_DeathCam.IsThrown()) DrawPicture(picture, GetOpacity(kAfterDeath, sinceDeath));
    if (sv_levelresult->intValue == kLevelLost) DrawPicture(picture, GetOpacity(kAfterLevelEnd, sinceDeath));
}
