/*
 * Carries a client entity through activation, new host states, deactivation and removal. Copying,
 * activating and advancing put the drawn place straight onto the current state, while the
 * per-frame code moves it in between. The effects object hears of activation, deactivation and
 * removal through one notifier, which does nothing while there is no such object. Destruction
 * frees sounds and marks without telling it.
 */
#include "cl/entity/CClEnt.h"

#include "base/FxPool.h"
#include "cl/core/ClientGlobals.h"
#include "cl/entity/EntityMarkNode.h"
#include "cl/entity/RagdollState.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineScene.h"

namespace {

constexpr float kMinEffectInterval = 0.3f;  // seconds
constexpr int32_t kNoParam = -1;

}  // namespace

CClEnt::CClEnt() {
    current.channel0.overlayAnim = current.channel1.overlayAnim = kNoOverlayAnim;
}

CClEnt::CClEnt(const CClEntBase& source) : CClEntBase(source) {
    JumpToCurrentPlace();
}

CClEnt::~CClEnt() {
    for (int32_t slot = 0; slot < kSoundSlotCount; ++slot) ReleaseSoundSlot(slot);
    ReleaseLoopChannel();
    ReleaseMarks();
}

void CClEnt::Deactivate() {
    if (gm->IsPaused()) return;
    CClEntBase::Deactivate();
    StopLoopSound();
    // Sounds that have started ring out where they are.
    for (SoundSlot& slot : m_SoundSlots) {
        // Clearing the slot forgets the channel rather than stopping it. A slot without a channel
        // is left as it is.
        if (slot.channel != kNoChannel) slot = {};
    }
    NotifyEffects(EntityLife::Deactivated);
}

void CClEnt::Activate() {
    CClEntBase::Activate();
    JumpToCurrentPlace();
    NotifyEffects(EntityLife::Active);
}

void CClEnt::OnStateReceived(int32_t size, const void* rawData) {
    // Cleared with each state, so an overlay lasts only if this state's raw data sets it again.
    current.channel0.overlayAnim = current.channel1.overlayAnim = kNoOverlayAnim;
    if (current.flags.Has(EntityFlag::RawData)) ReadRawData(size, rawData);
    if (m_pRagdoll) m_pRagdoll->CountUpdate();
}

void CClEnt::AdvanceState() {
    if (hostState.loopSound == kNoHandle) {
        m_Loop.channel = kNoChannel;
        m_Loop.sample = kNoHandle;
    }
    JumpToCurrentPlace();
    m_Channels[0] = current.channel0;
    if (HasSecondChannel()) m_Channels[1] = current.channel1;
}

void CClEnt::OnRemoved() {
    ReleaseLoopChannel();
    if (ISceneInstance* instance = GetInstance()) {
        instance->SetAnimState(nullptr, AnimTarget::ResetChannel0);
        if (HasSecondChannel()) instance->SetAnimState(nullptr, AnimTarget::ResetChannel1);
    }
    NotifyEffects(EntityLife::Removed);
    ResetRagdoll();
}

ISceneInstance* CClEnt::GetInstance() const {
    return current.instance == kNoHandle ? nullptr : gm->pScene->GetInstance(current.instance);
}

XBBox CClEnt::GetLocalBounds() const {
    // The stored box is in world space, so it is moved to lie around its own centre: an extent
    // from 100 to 140 becomes -20 to 20.
    return current.HasStaticInstance() ? m_AbsoluteBox.Translated(-m_AbsoluteBox.Centre()) : current.box;
}

XBBox CClEnt::GetWorldBounds() const {
    return current.HasStaticInstance() ? m_AbsoluteBox : current.box.Translated(m_vOrigin);
}

void CClEnt::UpdateStaticBounds() {
    if (!current.HasStaticInstance()) return;
    ISceneInstance* instance = GetInstance();
    m_AbsoluteBox = instance ? instance->GetWorldBox() : XBBox{};
}

void CClEnt::SpawnRateLimitedEffect() {
    const float now = g_pTimer->GetTime();
    // After an effect at 10.0 s, a call at 10.2 s does nothing and one at 10.4 s starts the next.
    if (now - m_fLastEffectTime <= kMinEffectInterval) return;
    m_fLastEffectTime = now;
    if (g_pEntityEffects) g_pEntityEffects->SpawnOwnedEffect(OwnedEffect::Flame, this);
}

void CClEnt::ResetRagdoll() {
    // The ragdoll object is kept, so GetRagdollTags still returns a pointer after a reset.
    if (m_pRagdoll) m_pRagdoll->Reset();
    ReleaseMarks();
}

const RagdollTags* CClEnt::GetRagdollTags() const {
    return m_pRagdoll ? &m_pRagdoll->GetTags() : nullptr;
}

void CClEnt::JumpToCurrentPlace() {
    m_vOrigin = current.origin;
    m_vAngles = current.angles;
}

void CClEnt::NotifyEffects(EntityLife life) {
    if (g_pEntityEffects) g_pEntityEffects->OnEntityEvent(this, EventCode::None, kNoParam, life);
}
