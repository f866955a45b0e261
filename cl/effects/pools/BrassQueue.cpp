/*
 * Turns queued requests into cases with a place, a velocity and a model instance, at most one for
 * each call of ThrowNext. The starting place is an estimate from the entity's height, which the
 * local player's view weapon replaces with its tag.
 */
#include "cl/effects/pools/BrassQueue.h"

#include "cl/effects/EffectKit.h"
#include "engine/PlayerState.h"

namespace {

constexpr float kWeaponHeightShare = 0.75f;
constexpr float kDefaultLift = 300.0f;
constexpr float kLargeCaseScale = 150.0f;
constexpr int32_t kDetailByDistance = -1;

void EjectFromViewWeapon(BrassShell& shell) {
    if (const auto tag = FindTagMatrix(gm->pScene->GetModel(kViewWeaponRenderId), "tag_brass")) {
        shell.origin = tag->GetTranslation();
        shell.angles = XEuler::FromMatrix(*tag);
    }
    shell.velocity =
        WithRandomLength(shell.angles.ToUp(), 650.0f, 1250.0f) + g_pEffectWorld->GetPlayerVelocity() * 0.25f;
}

}  // namespace

std::optional<BrassShell> BrassQueue::ThrowNext() {
    while (const auto request = m_Requests.Pop()) {
        // A request whose entity is gone is used up without a case, and the next one is tried.
        if (const CClEnt* entity = g_pEffectWorld->FindEntity(request->entity)) return Throw(*request, *entity);
    }
    return std::nullopt;
}

BrassShell BrassQueue::Throw(const BrassRequest& request, const CClEnt& entity) const {
    BrassShell shell;
    shell.origin = entity.m_vOrigin + kWorldUp * (kWeaponHeightShare * entity.GetHeight());
    shell.velocity = request.velocity;
    if (entity.IsLocalPlayer()) EjectFromViewWeapon(shell);
    // This has to follow the view weapon's part, which replaces the whole velocity. The test reads
    // the request, so the player's case also gets this fixed lift when the request carries no
    // speed.
    if (request.velocity.Length() < 1.0f) shell.velocity.y = kDefaultLift;

    g_pEffectWorld->MakeRoomForShell();
    shell.instance = CreateInstance(ModelOf(request.type));
    if (ISceneInstance* instance = FindInstance(shell.instance)) {
        const bool isLarge = entity.IsLocalPlayer() && g_pEffectWorld->GetPlayerState().weaponId == TWeaponId::B41;
        const XVec3 scale = XVec3{1.0f, 1.0f, 1.0f} * (isLarge ? kLargeCaseScale : 1.0f);
        instance->SetMode(kDetailByDistance);
        instance->SetTransform(&shell.origin, &shell.angles, &scale);
    }
    return shell;
}

ModelHandle BrassQueue::ModelOf(EventCode type) const {
    if (type == EventCode::EjectShell) return m_Pistol;
    if (type == EventCode::EjectRifleShell) return m_Shotgun;
    // An unknown event is logged but still gets a case, the same as a heavy shell's.
    if (type != EventCode::EjectHeavyShell) gm->DPrintf("Unknown brass type, using default");
    return m_MachineGun;
}
