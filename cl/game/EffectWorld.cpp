/*
 * Forwards what the effects ask to the parts of the game object: its entities, view, room sound,
 * local entities and messages. The object keeps no state but the reference to the game, so each
 * answer reflects the game at the moment of the call. Effects reach it through g_pEffectWorld,
 * which is set exactly while it lives.
 */
#include "cl/game/EffectWorld.h"

#include "cl/game/CClEntManager.h"
#include "cl/ui/CFormManager.h"

EffectWorld::EffectWorld(CClEntManager& game) : m_Game(game) {
    // The game declares this member after its entities and view, so those are built before the
    // pointer is set.
    g_pEffectWorld = this;
}

EffectWorld::~EffectWorld() {
    // For the same reason the entities are destroyed after this, and their destructors find the
    // pointer null.
    g_pEffectWorld = nullptr;
}

bool EffectWorld::IsGameActive() const {
    return m_Game.m_bActive;
}

bool EffectWorld::IsMainMenuRequested() const {
    return m_Game.IsMainMenuRequested();
}

void EffectWorld::RestartRoomSound() {
    m_Game.m_RoomSound.RestartRoomSound();
}

CClEnt* EffectWorld::FindEntity(int32_t number) const {
    return m_Game.m_Entities.Find(number);
}

const PlayerState& EffectWorld::GetPlayerState() const {
    return m_Game.m_CurState;
}

TraceResult EffectWorld::Trace(const CClEnt* ignored, const XVec3& start, const XVec3& end, const XBBox& box,
                               TraceMask mask) {
    TraceResult result;
    // The game's Trace takes the ignored entity as a pointer to its number, so a null entity has
    // to become a null pointer here instead of being dereferenced.
    m_Game.Trace(&result, ignored ? &ignored->current.number : nullptr, start, end, box, mask);
    return result;
}

ISurfaceManager* EffectWorld::GetSurfaceManager() const {
    return m_Game.m_pSurfaceManager;
}

const XViewer& EffectWorld::GetViewer() const {
    return m_Game.m_View.m_Viewer;
}

const XVec3& EffectWorld::GetViewOrigin() const {
    return m_Game.m_View.m_vViewOrigin;
}

const XVec3& EffectWorld::GetViewForward() const {
    return m_Game.m_View.m_vViewForward;
}

const XVec3& EffectWorld::GetPlayerVelocity() const {
    return m_Game.m_View.m_vPlayerVelocity;
}

XVec3& EffectWorld::GetCameraShake(ShakeOf which) {
    // The values of ShakeOf serve directly as indices, so the enumeration and the array in the
    // view state must stay in step.
    return m_Game.m_View.m_vCameraShake[static_cast<int>(which)];
}

XVec3& EffectWorld::GetWeaponKick() {
    return m_Game.m_View.m_vWeaponKick;
}

bool EffectWorld::IsDeathCameraRunning() const {
    return m_Game.IsDeathCameraRunning();
}

bool EffectWorld::IsInGameMenuOpen() const {
    // The form manager may not exist, and then no menu counts as open.
    return g_pFormManager && g_pFormManager->IsCurrentForm(FormName::InGameMenu);
}

void EffectWorld::MakeRoomForShell() {
    m_Game.m_LocalEntities.MakeRoom();
}

void EffectWorld::AddShell(const BrassShell& shell) {
    m_Game.m_LocalEntities.SpawnShell(shell);
}

void EffectWorld::CancelMessagesExceptDialog() {
    using enum MessageSlot;
    // The slots are listed by hand: a new MessageSlot is left alone here until it is added.
    for (const MessageSlot slot : {Objective, Help, Use, Emotion})
        m_Game.m_Messages.CancelSlotMessages(slot, kNoEntity);
}

void EffectWorld::CancelDialog() {
    m_Game.m_Messages.CancelSlotMessages(MessageSlot::Dialog, kNoEntity);
}
