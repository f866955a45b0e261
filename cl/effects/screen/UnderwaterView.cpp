/*
 * Tints and distorts the picture while a trace straight up from the eye is blocked, and throws a
 * burst of drops once when it stops being so.
 */
#include "cl/effects/screen/UnderwaterView.h"

#include "cl/core/Variables.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/effects/kit/World.h"
#include "engine/Draw.h"

namespace {

constexpr int32_t kAlwaysUnderwater = 2;  // of "cl_fx_water"
constexpr float kGreatestDepth = 30000.0f;
constexpr uint32_t kWaterColor = 0xff3b6678;
constexpr uint32_t kRippleColor = 0xff030303;
constexpr int kDropsOnSurfacing = 70;

bool IsWaterAboveEye() {
    return TraceLine(EyeOrigin(), EyeOrigin() + kWorldUp * kGreatestDepth, TraceMask::WaterAndGlass).IsBlocked();
}

}  // namespace

void UnderwaterView::Update() {
    // With the variable at 0 nothing changes, m_bUnderwater included, so a surfacing missed
    // meanwhile gives its drops once the variable is back on.
    if (!cl_fx_water->intValue) return;

    if (IsWaterAboveEye() || cl_fx_water->intValue >= kAlwaysUnderwater) {
        m_bUnderwater = true;
        DrawQuad({.texture = m_Color, .color = kWaterColor});
        DrawOverlay({.texture = m_Ripples, .color = kRippleColor, .flags = QuadFlag::Distort});
    } else if (m_bUnderwater) {
        for (int drop = 0; drop < kDropsOnSurfacing; ++drop)
            g_pCLFX->SpawnEffect(EffectId::ScreenDrop, EventCode::None);
        m_bUnderwater = false;
    }
}
