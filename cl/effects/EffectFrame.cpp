// The manager's share of a frame, and the life of a node from its spawn to its end.

#include "cl/core/Variables.h"
#include "cl/effects/EffectTable.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/effects/credits/Credits.h"
#include "cl/effects/kit/Timing.h"
#include "cl/effects/kit/World.h"
#include "cl/effects/marks/Marks.h"
#include "cl/effects/pools/SidePools.h"
#include "cl/effects/weapons/ElectricArcs.h"
#include "cl/effects/weapons/FlameStreams.h"
#include "cl/effects/weather/Weather.h"
#include "cl/entity/CClEnt.h"
#include "engine/Draw.h"
#include "engine/PlayerState.h"
#include "engine/ProfileScope.h"

namespace {

constexpr uint32_t kClearFlashColor = 0x00000000;
constexpr uint32_t kGreyFlashColor = 0x80808080;

bool AreEffectsSuspended() {
    return r_vision_mode->intValue & kVisionNoEffectsBit;
}

/// How many times faster than the game the nodes age. A pass reads it once, as nothing in a pass sets it.
float GetAgeFactor() {
    // A speed of zero or below falls back to 1, so this variable can slow the ageing down but
    // neither stop it nor turn it back.
    const float speed = cl_debug_effectsspeed->floatValue;
    return speed > 0.0f ? speed : 1.0f;
}

/// Rocks the camera as in a railway carriage: a slow roll, bursts of rattling, and the beat of the rail joints.
void AddTrainSway(float clock) {
    const CClEnt* player = g_pEffectWorld->IsGameActive() ? FindPlayerEntity() : nullptr;
    if (!player) return;

    // A wave repeats every 2 / rate of the clock: rate 1.0 every 2, rate 0.2 every 10.
    const auto wave = [clock](float rate) { return std::sin(rate * (clock * kPi)); };
    // The squared wave sits in the divisor, so the rattle peaks at 30 where the slow wave crosses
    // zero, once every 5 of the clock, and sinks to 30 / 26, about 1.2, between the peaks.
    const float rattle = 30.0f / (1.0f + 25.0f * Square(wave(0.2f)));
    // The same shape with a faster wave: between 15 and 3, with a peak about every 0.45 of the
    // clock.
    const float beat = 15.0f / (1.0f + 4.0f * Square(wave(2.2f)));
    const float sideways = 10.0f * wave(1.0f) + rattle * wave(2.2f);
    const float upward = 10.0f * wave(2.0f) + rattle * wave(2.3f) + beat;
    const float forward = rattle * wave(2.5f);

    const XEuler& angles = player->m_vAngles;
    g_pEffectWorld->GetCameraShake(ShakeOf::Origin) +=
        angles.ToUp() * sideways + angles.ToSide() * upward + angles.ToForward() * forward;
}

}  // namespace

// Returns true when an effect of this type now runs for the owner, whether it is new or restarted,
// and false when effects are switched off or the pool is full.
bool XCLFXManager::SpawnEffect(EffectId type, EventCode code, const FxSpawnParams& params, bool unique) {
    if (!cl_effects->intValue) return false;

    if (unique) {
        for (EffectNode& running : m_Effects) {
            if (running.m_pOwner != params.m_pOwner || running.m_nType != type) continue;
            // Only the age starts over: the running node keeps its old origin, lifetime and event
            // code, and `params` and `code` are dropped.
            running.m_fAge = 0.0f;
            return true;
        }
    }

    EffectNode* node = m_Effects.Take();
    if (!node) {
        gm->DPrintf("[Warning] cl_maxeffects reached!");
        return false;
    }
    *node = {};
    node->m_nType = type;
    node->m_pType = &(*m_pTypes)[type];
    node->m_nEventCode = code;
    // Init comes last because it is handed a node with its type and code already set. The reset
    // left a lifetime of 0, which counts as dead, so a type that sets none is freed in the next
    // AfterScene pass.
    node->m_pType->Init(*node, params);
    return true;
}

// The type's Free needs the node's fields, so it runs before the slot goes back to the pool.
void XCLFXManager::FreeEffect(EffectNode& node) {
    node.m_pType->Free(node);
    m_Effects.Release(&node);
}

// Gives the first match in the pool's order, or null. Nodes that have lost their owner are passed
// over, as there is no number to compare.
EffectNode* XCLFXManager::FindEffectByEvent(EventCode code, int32_t entity, int32_t variant) {
    for (EffectNode& node : m_Effects) {
        if (!node.m_pOwner || node.m_pOwner->GetNumber() != entity || node.m_nEventCode != code) continue;
        if (variant == kAnyVariant || node.m_nVariant == variant) return &node;
    }
    return nullptr;
}

// Clears the pointers to an entity without ending its effects: the nodes stay in the pool and live
// on with a null owner, which their types must allow for. A burning effect keeps its owner when
// the entity is merely deactivated.
void XCLFXManager::DetachEntity(const CClEnt* entity, EntityLife life) {
    for (EffectNode& node : m_Effects) {
        const bool keepsBurning = life == EntityLife::Deactivated && node.m_nEventCode == EventCode::Burning;
        if (node.m_pOwner == entity && !keepsBurning) node.m_pOwner = nullptr;
    }
    m_pSidePools->tagTrails.DetachEntity(entity);
    m_pSidePools->attachedModels.DetachEntity(entity);
}

void XCLFXManager::ClearScreenDrops() {
    for (EffectNode& node : m_Effects) {
        if (node.m_nType == EffectId::ScreenDrop) FreeEffect(node);
    }
}

void XCLFXManager::Update(EffectPass pass) {
    // Nodes and clock both stand still while suspended, so running effects carry on from the same
    // age afterwards.
    if (AreEffectsSuspended()) return;
    const ProfileScope scope("XCLFXManager::Update");

    // Marks, brass, icons and the clock belong to the other pass alone; doing them here too would
    // run the clock at double speed.
    if (pass == EffectPass::AfterScene) {
        UpdateEffects(pass);
        return;
    }

    DrawMarks();
    UpdateBrass();
    m_pSidePools->allyIcons.DrawAllyIcons();
    if (cl_debug_effects->intValue) gm->DPrintf("%d", m_Effects.Count());
    UpdateEffects(pass);
    m_fClock += EffectFrameStep();
    if (cl_fx_train->intValue) AddTrainSway(m_fClock);
}

void XCLFXManager::DrawMarks() {
    m_pMarks->Draw();
}

void XCLFXManager::UpdateBrass() {
    while (const auto shell = m_pSidePools->brass.ThrowNext()) g_pEffectWorld->AddShell(*shell);
}

void XCLFXManager::UpdateEffects(EffectPass pass) {
    const HeldEffectFrameStep heldStep;
    const float factor = GetAgeFactor();
    if (pass == EffectPass::AfterScene) {
        // No Update runs in this pass, so only a Free can change the step, as the video's does when it ends the video.
        float ageStep = heldStep.Get() * factor;
        for (EffectNode& node : m_Effects.NewestFirst()) {
            // A frozen node keeps its age, yet is still freed below if its lifetime has already
            // been cut to 0.
            if (!node.m_pType->IsFrozen(node)) node.m_fAge += ageStep;
            if (node.IsAlive()) continue;
            FreeEffect(node);
            ageStep = heldStep.Get() * factor;
        }
        return;
    }
    for (EffectNode& node : m_Effects.NewestFirst()) {
        // The step is read for each node, because the video's effect changes it.
        if (!node.m_pType->IsFrozen(node)) node.m_fAge += heldStep.Get() * factor;
        // An Update that returns false ends the effect without freeing it here. With a lifetime of
        // 0, a node aged 0.4 fails IsAlive, and the AfterScene pass frees it.
        if (node.IsAlive() && !node.m_pType->Update(node)) node.m_fLifetime = 0.0f;
    }
}

void XCLFXManager::UpdateSubsystems() {
    if (AreEffectsSuspended()) return;

    m_pSidePools->tagTrails.UpdateTagTrails();
    m_pSidePools->spriteStrips.UpdateSpriteStrips();
    m_pArcs->UpdateArcs();
    m_pFlameStreams->UpdateFlameStreams();
    m_pSidePools->bloodMarks.UpdateBloodMarks();
    m_pSidePools->attachedModels.UpdateAttachedModels();
    m_pSidePools->keyedEmitters.UpdateKeyedEmitters();
    m_pWeather->UpdateWeather();
    m_Underwater.Update();
    m_ScreenModes.UpdateVisionMode();
}

void XCLFXManager::DrawOverlay() {
    if (!g_video_started->intValue) DrawTints();
    // Emptied even when a video hid the tints, or they would pile up and all be drawn once it
    // ends.
    m_TintQueue.Clear();

    const bool isInCutScene = g_pEffectWorld->GetPlayerState().IsInCutScene();
    m_FilmLook.Update(isInCutScene);
    if (isInCutScene && cl_usewideeffect->intValue) m_pCredits->DrawCutsceneBars();
    m_pCredits->DrawCredits();
}

void XCLFXManager::DrawTints() {
    // The flash kind persists while the queue is emptied by each DrawOverlay, so a lasting flash
    // has to be queued again every time.
    if (m_nFlashKind == FlashKind::Clear) m_TintQueue.Add(kClearFlashColor);
    if (m_nFlashKind == FlashKind::Grey) m_TintQueue.Add(kGreyFlashColor);
    for (const uint32_t color : m_TintQueue.GetColors()) DrawQuad({.texture = m_hBlackTexture, .color = color});
}
