#include "cl/game/hud/ShieldColor.h"

#include <cmath>

#include "base/Color.h"
#include "base/Random.h"
#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "cl/hud/HudColors.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineScene.h"
#include "engine/PlayerState.h"

namespace {

/// A shield that is down to this many points flickers.
constexpr int32_t kFailingShield = 3;

float GetShieldOpacity(int32_t shield) {
    if (shield > kFailingShield) return 1.0f;
    const float rate = 0.8f + 0.2f * RandomFloat();
    return Square(std::sin(rate * g_pTimer->GetTime() * 3.0f * kPi));
}

uint32_t GetWornShieldColor(int32_t shield, int32_t threshold) {
    // A shield below zero would turn back towards the start colour, and below minus the threshold into channels that
    // overflow; a threshold of zero would be divided by. Both show the end colour.
    const float left = threshold > 0 ? Saturate(static_cast<float>(shield) / static_cast<float>(threshold)) : 0.0f;
    const uint32_t start = ParseColorVariable(*cl_shield_start_color);
    const uint32_t end = ParseColorVariable(*cl_shield_end_color);
    return WithAlpha(BlendColors(end, start, Square(left)), GetShieldOpacity(shield));
}

}  // namespace

void UpdateShieldColor(const PlayerState& player) {
    const SceneEffectMode mode = gm->pScene->GetEffectMode();
    if (mode == SceneEffectMode::Off) return;

    const bool isWhole = player.shield > player.psychicThreshold || mode == SceneEffectMode::Sphere;
    *gm->pScene->GetEffectColorSlot() =
        isWhole ? kColorWhite : GetWornShieldColor(player.shield, player.psychicThreshold);
}
