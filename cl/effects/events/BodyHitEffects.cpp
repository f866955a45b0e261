/*
 * Turns a shot into a body into blood marks and sprays. OnBodyHit leaves early when blood is
 * switched off or the entity cannot be found; otherwise it works out the direction of the shot
 * once and gives it to AddBloodMarks and to a BloodSpray that lives for that one call. The spray
 * keeps a single set of parameters, with the wound, the body and the angles fixed, and changes the
 * variant and the direction from spurt to spurt.
 */
#include "cl/effects/events/BodyHitEffects.h"

#include <utility>

#include "base/XMatrix.h"
#include "cl/core/Variables.h"
#include "cl/effects/EffectRandom.h"
#include "cl/effects/IEffectWorld.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/entity/CClEnt.h"
#include "engine/ServerEventRecord.h"

namespace {

/// The event's parameter.
enum class HitKind : int32_t { Gush = 0, Graze = 1, BurstWithoutMarks = 2, Burst = 3 };

/// The variants of EffectId::BloodSpurt.
enum class Spurt : int32_t { LargeDrop = 0, Cloud = 2, Fountain = 3, SmallDrop = 4 };

/// Throws the blood of one hit out of the body.
class BloodSpray {
public:
    BloodSpray(XCLFXManager& effects, CClEnt& body, const XVec3& point, const XVec3& shot)
        : m_Effects(effects), m_vBack(-shot), m_Params{.m_vOrigin = point, .m_pOwner = &body} {
        const XVec3 side = Cross(m_vBack, kWorldUp).Normalized();
        // The middle axis is crossed anew from the other two, so that all three stand at right
        // angles, as a rotation needs before it can be turned into angles.
        m_Params.m_vAux = XEuler::FromMatrix3({{m_vBack, Cross(side, m_vBack).Normalized(), side}}).AsVec3();
    }

    void Show(HitKind kind) {
        switch (kind) {
            case HitKind::Gush:
                Spawn(Spurt::Fountain);
                SpawnDrops(Spurt::SmallDrop, 10);
                break;
            case HitKind::Graze:
                Spawn(Spurt::Cloud);
                SpawnDrops(Spurt::LargeDrop, 4);
                break;
            // Both bursts look alike in the air; OnBodyHit makes the difference by leaving out the
            // marks. A kind without a case shows no spray.
            case HitKind::BurstWithoutMarks:
            case HitKind::Burst:
                m_Effects.SpawnEffect(EffectId::BodyHitPuff, EventCode::BodyHit,
                                      {.m_vOrigin = m_Params.m_vOrigin, .m_vDir = m_vBack});
                Spawn(Spurt::Cloud);
                SpawnExitSpray(10);
                break;
        }
    }

private:
    void Spawn(Spurt spurt, const XVec3& direction = {}) {
        m_Params.m_nVariant = static_cast<int32_t>(spurt);
        m_Params.m_vDir = direction;
        m_Effects.SpawnEffect(EffectId::BloodSpurt, EventCode::BodyHit, m_Params);
    }

    /// Sideways from the wound, and a little toward the shooter.
    void SpawnDrops(Spurt spurt, int count) {
        const XVec3 u = Cross(kWorldUp, m_vBack).Normalized();
        const XVec3 v = Cross(u, m_vBack).Normalized();
        for (int drop = 0; drop < count; ++drop) {
            const auto [alongU, alongV, back] = Scale(RandomSignedVector(), {0.9f, 0.9f, 2.9f});
            // `u` and `v` lie square to the shot. A `back` of 1 throws the drop 0.4 toward the
            // shooter, and one below -1 turns it the other way, along the shot.
            Spawn(spurt, m_vBack * (0.2f * (1.0f + back)) + u * alongU + v * alongV);
        }
    }

    // Taking m_vBack away sends these drops on in the direction of the shot, opposite to the lean
    // of SpawnDrops; the random half widens the spray.
    void SpawnExitSpray(int count) {
        for (int drop = 0; drop < count; ++drop)
            Spawn(Spurt::SmallDrop, (RandomCentredVector() * 0.5f - m_vBack) * 3.0f);
    }

    XCLFXManager& m_Effects;
    XVec3 m_vBack;  ///< Toward the shooter.
    FxSpawnParams m_Params;
};

}  // namespace

void BodyHitEffects::OnBodyHit(const ServerEventRecord& event) {
    if (!cl_blood->intValue) return;
    // The flag is set in the same step as it is read, so the textures are loaded at the first hit
    // and not again.
    if (!std::exchange(m_bTexturesLoaded, true)) PrecacheAssets(m_WallTextures, m_BodyTextures);

    CClEnt* body = g_pEffectWorld->FindEntity(event.entity);
    if (!body) return;
    if (body->IsLocalPlayer() && cl_fx_onscreenblood->intValue)
        m_Effects.SpawnEffect(EffectId::ScreenBlood, event.code);

    const XVec3 shot = event.origin.Normalized();
    const auto kind = static_cast<HitKind>(event.param);
    const int wallTexture = Truncate(2.0f * RandomFloat());
    if (kind != HitKind::BurstWithoutMarks) AddBloodMarks(event, shot, wallTexture);
    BloodSpray(m_Effects, *body, event.start, shot).Show(kind);
}

void BodyHitEffects::AddBloodMarks(const ServerEventRecord& event, const XVec3& shot, int wallTexture) {
    m_Effects.AddMark({.texture = m_WallTextures[wallTexture],
                       .position = event.start,
                       .ray = shot * 5000.0f,
                       .size = RandomSpread(200.0f, 300.0f),
                       .angle = 200.0f * RandomFloat(),
                       .event = &event});

    // The wall's mark takes the event as it came, and only the body's mark needs the flag, so it
    // is set on a copy. The copy ends with this method.
    ServerEventRecord onBody = event;
    onBody.flags.Set(ServerEventFlag::HitEntity);
    // The ray starts 100 in front of the wound and ends 200 behind it, so the point of the hit
    // lies well inside it.
    m_Effects.AddMark({.texture = m_BodyTextures[Rand() % 6],
                       .position = event.start - shot * 100.0f,
                       .ray = shot * 300.0f,
                       .size = RandomSpread(50.0f, 20.0f),
                       .angle = 200.0f * RandomFloat(),
                       .event = &onBody});
}
