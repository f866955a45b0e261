// The discharge of a weapon with two electrodes.

#include "cl/core/ClientGlobals.h"
#include "cl/effects/EffectKit.h"
#include "cl/effects/weapons/ElectricArcs.h"
#include "cl/effects/weapons/WeaponTags.h"
#include "engine/CSysTimer.h"

namespace {

// Draws a two-electrode weapon discharging, either as arcs that crackle around the electrodes or
// as one arc to a struck point. Init takes arcs from the shared pool and keeps their indices in
// the node. Each Update then reads both electrode tags from the owner, packs what the frame needs
// into an Electrodes, and hands it to Crackle or Strike, which lay the arcs out anew. The flicker
// comes from the global clock rather than from saved state. Free gives the arcs back, and Restore
// forgets them.
constexpr uint32_t kFlareColor = 0xFF283858;
constexpr uint32_t kStrikeColor = 0xFF204080;

/// The first handles hold the places of the effect's own arcs in their pool.
constexpr int kMaxArcs = 3;

ElectricArc* FindArc(const EffectNode& node, int index) {
    return g_pCLFX->GetArcs().GetPool().NodeAt(node.m_hHandles[index]);
}

void MoveArc(const EffectNode& node, int index, const ArcShape& shape) {
    if (ElectricArc* arc = FindArc(node, index)) arc->LayoutArc(shape);
}

/// A value from -1 to 1 that jumps `rate` times a second.
float JumpingWave(float rate, float stride) {
    // The truncated time holds one whole number for 1 / rate seconds, and the stride in radians
    // scatters successive numbers over the sine. At rate 15, stride 10 and time 0.5, trunc(7.5) is
    // 7 and sin(70) is about 0.77, which Update turns into a pulse of about 0.89.
    return std::sin(stride * std::trunc(rate * g_pTimer->GetTime()));
}

/// The weapon as it is in this frame.
struct Electrodes {
    XMatrix first;
    // Kept whole because Strike needs its tag transform, while the glows and Crackle use its
    // effect transform.
    WeaponTagTransform second;
    float flareSize;
    float pulse;  ///< From 0 to 1.
};

/// Variant 0 crackles between the electrodes. Any other strikes the point m_vOrigin, and swings by m_vDir.
class ElectricWeapon final : public EffectType {
    static bool IsStrike(const EffectNode& node) { return node.m_nVariant != 0; }

    void Precache() override {
        m_Flare.Precache();
        PrecacheEffects({EffectId::BouncingSpark});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_nVariant = params.m_nVariant;
        node.m_pOwner = params.m_pOwner;
        node.m_fLifetime = 0.25f;
        node.m_vOrigin = params.m_vOrigin;
        // A reach for each axis, drawn once per discharge. Strike multiplies it by waves that
        // change sign, so the arc whips to both sides of its middle.
        node.m_vDir = RandomSignedVector() * 500.0f;
        node.Texture() = m_Flare;

        ElectricArcs& arcs = g_pCLFX->GetArcs();
        const int arcCount = IsStrike(node) ? 1 : kMaxArcs;
        for (int index = 0; index < arcCount; ++index)
            node.m_hHandles[index] = arcs.GetPool().IndexOf(arcs.CreateArc());
        // Comes after the origin and the owner are set, since the sparks read both. It runs once
        // per discharge.
        if (IsStrike(node)) ThrowSparks(node);
    }

    bool Update(EffectNode& node) override {
        const std::optional<WeaponTagTransform> first = GetWeaponTagTransform(node.m_pOwner, kMuzzleTag);
        const std::optional<WeaponTagTransform> second = GetWeaponTagTransform(node.m_pOwner, "tag_fire2");
        // Both tags are needed to place anything, so losing either ends the effect before a glow
        // is drawn.
        if (!first || !second) return false;

        const Electrodes electrodes{.first = first->effect,
                                    .second = *second,
                                    .flareSize = IsFirstPerson(node.m_pOwner) ? 7.0f : 21.0f,
                                    .pulse = 0.5f + 0.5f * JumpingWave(15.0f, 10.0f)};
        DrawGlow(node.Texture(), first->effect.GetTranslation(), electrodes.flareSize, kFlareColor);
        DrawGlow(node.Texture(), second->effect.GetTranslation(), electrodes.flareSize, kFlareColor);
        if (IsStrike(node)) {
            Strike(node, electrodes);
        } else {
            Crackle(node, electrodes);
        }
        return true;
    }

    void Free(EffectNode& node) override {
        for (int index = 0; index < kMaxArcs; ++index) g_pCLFX->GetArcs().FreeArc(FindArc(node, index));
    }

    /// Arcs are not saved, so the places that the node remembers may be another effect's by now.
    void Restore(EffectNode& node) override {
        for (int index = 0; index < kMaxArcs; ++index) node.m_hHandles[index] = kNoHandle;
    }

    static void ThrowSparks(const EffectNode& node) {
        constexpr int kSparkCount = 5;
        // Without an owner the pull is zero and the sparks only scatter.
        const XVec3 toOwner = node.m_pOwner ? (node.m_pOwner->m_vOrigin - node.m_vOrigin).Normalized() : XVec3{};
        for (int spark = 0; spark < kSparkCount; ++spark) {
            const XVec3 scatter = RandomSignedVector();
            // One factor stretches pull and scatter together. At 0.5 it is 0.7 * 1.5 = 1.05, so
            // the pull towards the owner is 4200 and the scatter is weighted 12600.
            const float speedUp = RandomFloat();
            SpawnChild(node, EffectId::BouncingSpark,
                       {.m_vOrigin = node.m_vOrigin,
                        .m_vDir = (toOwner * 4000.0f + scatter * 12000.0f) * 0.7f * (1.0f + speedUp),
                        .m_nVariant = ColorParam(WithAlphaByte(kArcColor, 0))});
        }
    }

    static void Crackle(const EffectNode& node, const Electrodes& electrodes) {
        const auto moveArc = [&node](int index, const XVec3& start, const XVec3& end, const XVec3& control) {
            MoveArc(node, index,
                    {.start = start, .end = end, .control = control, .amplitude = 0.003f, .width = 0.015f});
        };
        const XMatrix& frame = electrodes.first;
        const XVec3 first = frame.GetTranslation();
        const XVec3 second = electrodes.second.effect.GetTranslation();
        // The pulse moves all three control points, so the arcs jump together. At 0.25 the bulge
        // is 25: the middle arc bends 25 back along Row(2), and the horns' control points lie at
        // 25 - 100.6 = -75.6 along it.
        const float bulge = 100.0f * electrodes.pulse;
        moveArc(0, second, first, (first + second) * 0.5f - frame.Row(2) * bulge);

        // A horn on either side arcs across to the electrode on the other. The axes are the tag's, as long as they are.
        const auto besideFirst = [&](float alongX, float alongZ) {
            return first + frame.Row(0) * alongX + frame.Row(2) * alongZ;
        };
        const XVec3 farHorn = besideFirst(173.2f, 80.6f);
        const XVec3 nearHorn = besideFirst(-86.8f, 80.6f);
        DrawGlow(node.Texture(), farHorn, electrodes.flareSize, kFlareColor);
        DrawGlow(node.Texture(), nearHorn, electrodes.flareSize, kFlareColor);
        // The control point lies 20 further out along Row(0) than the horn, here and for the near
        // horn, so both arcs bow outwards.
        moveArc(1, farHorn, second, besideFirst(193.2f, bulge - 100.6f));
        moveArc(2, nearHorn, first, besideFirst(-106.8f, bulge - 100.6f));
    }

    static void Strike(const EffectNode& node, const Electrodes& electrodes) {
        const XVec3& target = node.m_vOrigin;
        const float glowSize = 5.0f * electrodes.flareSize;
        DrawGlow(node.Texture(), electrodes.first.GetTranslation(), glowSize, kStrikeColor);
        // The struck point flickers with the pulse while the glow at the weapon keeps its size.
        // Seen from outside at pulse 0.5 this is 15 * 0.5 * 105 = 787.5, and at pulse 0 it
        // vanishes.
        DrawGlow(node.Texture(), target, 15.0f * electrodes.pulse * glowSize, kFlareColor);

        const XVec3 source = electrodes.second.tag.GetTranslation();
        // Each axis has its own rate, so they mostly jump at different moments.
        const XVec3 swing{JumpingWave(9.0f, 10.0f), JumpingWave(5.0f, 7.0f), JumpingWave(7.0f, 14.0f)};
        const float scale = IsFirstPerson(node.m_pOwner) ? 1.0f : 3.0f;
        MoveArc(node, 0,
                {.start = target,
                 .end = source,
                 .control = (source + target) * 0.5f + Scale(node.m_vDir, swing),
                 .amplitude = 0.25f * scale,
                 .width = 0.5f * scale});

        // The light fades over the discharge. Halfway through, half the colour is left and the
        // radius is 2000 * 0.5 + 500 = 1500.
        const float strength = 1.0f - node.Progress();
        AddFlashLight(target, kArcLight * strength, 2000.0f * strength + 500.0f);
    }

    FxTexture m_Flare{"textures/sfx/flare"};
};

}  // namespace

void AddElectricWeapon(EffectTable& table) {
    table.Add<ElectricWeapon>(EffectId::ElectricWeapon);
}
