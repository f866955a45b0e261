// Fire, smoke, dust, steam and bubbles that an entity carries along. They die out when it goes.

#include "base/XQuat.h"
#include "cl/effects/EffectKit.h"
#include "cl/effects/kit/Blasts.h"
#include "cl/effects/kit/Fire.h"
#include "engine/IEngineSound.h"
#include "engine/ISoundSample.h"

namespace {

/// The flames are in handle 0 and their shimmer in handle 1. `m_vAux.x` is the age at which the owner went.
class BurningEntity final : public EffectType {
    static constexpr XVec3 kLightColor{0.4f, 0.2f, 0.1f};
    static constexpr float kFadeTime = 0.5f;

    void Precache() override { PrecacheAssets(m_Flames, m_Shimmer); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        EffectSlot_InitHolder(node, params);
        // A negative age means that the owner is still there. DieOut puts the real age in its
        // place once, so 0 would not do as the mark.
        node.m_vAux.x = -1.0f;
        node.m_hHandles[0] = CreateInstance(m_Flames);
        if (cl_fx_thermoparticles->intValue) node.m_hHandles[1] = CreateInstance(m_Shimmer);
        // Without an owner there is no box to size the flames by, and the first Update goes
        // straight to DieOut.
        if (!node.m_pOwner) return;

        // The diagonal times the float nearest 1/1700, which may differ in the last bit from a division by 1700.
        constexpr float kPerModelledDiagonal = 1.0f / 1700.0f;
        // An owner whose box has a diagonal of 3400 gets flames of size 2.
        const float size = node.m_pOwner->GetWorldBounds().Size().Length() * kPerModelledDiagonal;
        for (ISceneInstance* system : {FindInstance(node.m_hHandles[0]), FindInstance(node.m_hHandles[1])}) {
            if (system) system->SetSize(size);
        }
    }

    bool Update(EffectNode& node) override {
        if (!node.m_pOwner) return DieOut(node);

        const XBBox box = node.m_pOwner->GetWorldBounds();
        // The flames stand at the middle of the box's underside. The point is kept in the node
        // because DieOut still needs it for the light and the systems when the owner can no longer
        // be asked.
        node.m_vOrigin = {box.Centre().x, box.min.y, box.Centre().z};
        Flicker(node, box.Size());
        const auto systems = PlaceSystems(node);
        for (ISceneInstance* system : systems) {
            if (system) SpreadFlames(*system, box.Size(), 0.0005f);
        }
        return true;
    }

    void Free(EffectNode& node) override {
        EffectSlot_FreeInstance(node);
        // The handle decides here, not the setting: a shimmer made before cl_fx_thermoparticles
        // was turned off still has to be deleted.
        if (node.m_hHandles[1] != kNoHandle) DeleteInstance(node.m_hHandles[1]);
    }

    // Either entry may be null, so callers have to test both. The setting is read anew in each
    // call: while it is off the shimmer counts as absent, and turning it on later does not create
    // one.
    static std::array<ISceneInstance*, 2> PlaceSystems(const EffectNode& node) {
        const std::array<ISceneInstance*, 2> systems{
            FindInstance(node.m_hHandles[0]),
            cl_fx_thermoparticles->intValue ? FindInstance(node.m_hHandles[1]) : nullptr};
        for (ISceneInstance* system : systems) {
            if (system) system->Place(node.m_vOrigin);
        }
        return systems;
    }

    static void Flicker(const EffectNode& node, const XVec3& size) {
        // With the factor of pi, the sway along x and z makes 2.5 swings in a second and the one
        // along y 7.5, while the radius takes four seconds for one.
        const float phase = node.m_fAge * kPi;
        const XVec3 sway{size.x * 0.2f * std::sin(5.0f * phase), size.y * 0.3f * std::cos(15.0f * phase),
                         size.z * 0.2f * std::cos(5.0f * phase)};
        // The diagonal counts as 1000 at least and 2000 at most, and the last factor runs from 0.8
        // to 1. The radius so stays between 3200 and 8000, however small or large the owner is.
        const float radius = 4.0f * Clamp(size.Length(), 1000.0f, 2000.0f) * (0.9f + 0.1f * std::sin(0.5f * phase));
        AddFlashLight(node.m_vOrigin + sway, kLightColor, radius);
    }

    static bool DieOut(EffectNode& node) {
        float& orphanedAt = node.m_vAux.x;
        // Taken in the first frame without an owner and left alone after that, so the fade is
        // measured from one fixed moment.
        if (orphanedAt < 0.0f) orphanedAt = node.m_fAge;
        const float sinceThen = node.m_fAge - orphanedAt;
        AddFlashLight(node.m_vOrigin, kLightColor * Remaining(sinceThen, kFadeTime), 6000.0f);

        const auto systems = PlaceSystems(node);
        // With both systems gone the effect ends at once, even if the light has not finished
        // fading.
        if (!systems[0] && !systems[1]) return false;
        // The call has to stand on the left. It also tells the systems to stop, and with the time
        // test first it would be skipped for the first half second, in which the flames would go
        // on emitting.
        return StopAllAndAnyIsRunning(systems) || sinceThen <= kFadeTime;
    }

    FxModel m_Flames{"mifs/sfx/flaming.mif"};
    FxModel m_Shimmer{"mifs/sfx/flaming_thermo.mif"};
};

/// Keeps a model at its owner. No level has one for it, so that is kNoHandle.
class FollowingModel final : public InstanceEffect {
    void Init(EffectNode& node, const FxSpawnParams& params) override {
        EffectSlot_InitHolder(node, params);
        node.m_fLifetime = kLongestOwnedLifetime;
        node.m_nVariant = params.m_nVariant;
        node.m_hHandles[0] = CreateInstance(kNoHandle);
        if (node.m_pOwner) node.m_vOrigin = node.m_pOwner->m_vOrigin;
    }

    bool Update(EffectNode& node) override {
        // When the owner goes, the node keeps the last origin copied here, and the model stays
        // there while it runs out.
        if (node.m_pOwner) node.m_vOrigin = node.m_pOwner->m_vOrigin;
        PlaceInstance(node.m_hHandles[0], node.m_vOrigin);
        // The right side is reached without an owner alone, so the model is not told to stop while
        // it is being carried.
        return node.m_pOwner || StopAndIsRunning(node.m_hHandles[0]);
    }
};

void KeepAtOwner(ISceneInstance& system, const CClEnt& owner) {
    system.Place(owner.m_vOrigin);
}

// Emits along the way from the owner's previous state to its current one, so that a fast owner
// leaves a line and not separate clumps. The last argument is the spacing along that way.
void EmitAlongOwnersPath(ISceneInstance& system, const CClEnt& owner) {
    XCLFXManager::EmitAlongSegment(&system, owner.previous.origin, owner.current.origin, 1000.0f);
}

/// One particle system, and the way in which it is moved with the owner.
class CarriedSystem final : public InstanceEffect {
public:
    using Carry = void (*)(ISceneInstance&, const CClEnt&);

    // The way of carrying is chosen where the effect is added to the table, so another effect of
    // this sort needs an entry there and no new class.
    CarriedSystem(const char* model, Carry carry) : m_Model(model), m_Carry(carry) {}

private:
    void Precache() override { m_Model.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        EffectSlot_InitHolder(node, params);
        node.m_hHandles[0] = CreateInstance(m_Model);
    }

    bool Update(EffectNode& node) override {
        ISceneInstance* system = FindInstance(node.m_hHandles[0]);
        // m_Carry takes both by reference, so this test has to come before it. An effect that has
        // lost its owner lasts until its system has run out.
        if (!system || !node.m_pOwner) return StopAndIsRunning(node.m_hHandles[0]);
        m_Carry(*system, *node.m_pOwner);
        return true;
    }

    FxModel m_Model;
    // Called without a test for null, so each entry in the table has to name a function.
    const Carry m_Carry;
};

/// The smoke of a falling wreck, with a line of flames. `m_nUser` is the time since the last of those.
class WreckSmoke final : public InstanceEffect {
    // The values are indices into kPuffs and m_Smokes, so the three have to keep the same order.
    enum Variant { kBlazing, kDying, kBurning };
    static constexpr float kShrinkTime = 30.0f;

    struct Puffs {
        float size;
        float interval;
        float endAge;
    };
    // FLT_MAX stands for puffs that do not end with age. A dying wreck sheds them for its first 10
    // seconds, though its smoke goes on shrinking until kShrinkTime.
    static constexpr Puffs kPuffs[] = {{8000.0f, 0.033f, FLT_MAX}, {5000.0f, 0.05f, 10.0f}, {4000.0f, 0.033f, FLT_MAX}};

    void Precache() override {
        m_Smokes.Precache();
        PrecacheEffects({EffectId::FireBurst});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        EffectSlot_InitHolder(node, params);
        node.m_nVariant = params.m_nVariant;
        node.m_hHandles[0] = CreateInstance(m_Smokes[node.m_nVariant]);
        // Without an owner there is no place for the smoke and nothing for the burst to follow;
        // the first Update then stops the smoke.
        if (!node.m_pOwner) return;

        PlaceInstance(node.m_hHandles[0], node.m_pOwner->m_vOrigin);
        SpawnChild(node, EffectId::FireBurst,
                   {.m_vAux = {20000.0f, 0.0f, 1.0f},
                    .m_pOwner = node.m_pOwner,
                    .m_nVariant = kBurstWithSmoke,
                    .m_nParam = ColorParam(kBurstGrey)});
    }

    bool Update(EffectNode& node) override {
        ISceneInstance* smoke = FindInstance(node.m_hHandles[0]);
        if (!smoke || !node.m_pOwner) return StopAndIsRunning(node.m_hHandles[0]);

        // The size falls evenly from 1 to 0.5, and is 0.75 at an age of 15. From 30 on it is not
        // set any more, so the smoke keeps the last size it was given.
        if (node.m_nVariant == kDying && node.m_fAge < kShrinkTime) {
            smoke->SetSize(Lerp(1.0f, 0.5f, node.m_fAge / kShrinkTime));
        }
        smoke->Place(node.m_pOwner->m_vOrigin, node.m_pOwner->current.angles);
        EmitAlongOwnersPath(*smoke, *node.m_pOwner);

        node.m_nUser += EffectFrameStep();
        const Puffs* puffs = LookUp(kPuffs, node.m_nVariant);
        // A variant for which the lookup gives null sheds no puffs. At most one puff is shed in a
        // frame, however long the frame was.
        if (puffs && node.m_fAge < puffs->endAge && node.m_nUser > puffs->interval) ShedPuff(node, *puffs);
        return true;
    }

    // The owner is used without a test, so it has to be checked by the caller, as Update does.
    static void ShedPuff(EffectNode& node, const Puffs& puffs) {
        // Blazing puffs have a fixed alpha. For a dying wreck it depends on how much of the 10
        // seconds is left, while for a burning one any real age is next to nothing against
        // FLT_MAX.
        const int alpha = node.m_nVariant == kBlazing ? 128 : ColorByte(0.5f * Remaining(node.m_fAge, puffs.endAge));
        SpawnChild(node, EffectId::FlamePuff,
                   {.m_vOrigin = node.m_pOwner->m_vOrigin,
                    .m_vAux = {RandomSpread(1.0f, 0.5f) * puffs.size, 0.0f, RandomSpread(0.5f, 0.75f)},
                    .m_nVariant = kBrightPuff,
                    .m_nParam = ColorParam(WithAlphaByte(kColorWhite, alpha))});
        // The time beyond the interval is dropped, not carried over. With steps of 0.02 and an
        // interval of 0.033 a puff comes in every second frame, 0.04 apart.
        node.m_nUser = 0.0f;
    }

    FxModels<3> m_Smokes{"mifs/sfx/expl_smoke.mif", "mifs/sfx/expl_smoke2.mif", "mifs/sfx/expl_smoke.mif"};
};

/// The bubbles of handle 0 are seen only from under water; those of handle 1 thin out with distance.
class TorpedoBubbles final : public EffectType {
    static constexpr float kFullDensityReach = 20000.0f;

    void Precache() override { m_Bubbles.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        EffectSlot_InitHolder(node, params);
        node.m_hHandles[0] = CreateInstance(m_Bubbles[0]);
        node.m_hHandles[1] = CreateInstance(m_Bubbles[1]);
    }

    bool Update(EffectNode& node) override {
        ISceneInstance* submerged = FindInstance(node.m_hHandles[0]);
        ISceneInstance* surfacing = FindInstance(node.m_hHandles[1]);
        // The loss of either system ends the whole effect, so both can be used below without a
        // test.
        if (!submerged || !surfacing) return false;

        // Set before the owner is looked at, so that the bubbles also appear and vanish with the
        // eye's passage through the surface while they die out.
        submerged->SetEmissionFade(g_pCLFX->IsUnderwater() ? 1.0f : 0.0f);
        if (!node.m_pOwner) {
            submerged->StopEmitting();
            surfacing->StopEmitting();
            return submerged->IsRunning() || surfacing->IsRunning();
        }

        KeepAtOwner(*submerged, *node.m_pOwner);
        KeepAtOwner(*surfacing, *node.m_pOwner);
        const float distance = Distance(node.m_pOwner->m_vOrigin, EyeOrigin());
        // At a distance of 40000 the fade is 0.5, at 80000 it is 0.25. The test keeps the quotient
        // below 1 and the divisor away from 0.
        if (distance > kFullDensityReach) surfacing->SetEmissionFade(kFullDensityReach / distance);
        return true;
    }

    void Free(EffectNode& node) override { EffectSlot_FreeTwoInstances(node); }

    FxModels<2> m_Bubbles{"mifs/sfx/sfx_wpn_torpedo_bubbles.mif", "mifs/sfx/sfx_wpn_torpedo_bubbles2.mif"};
};

/// A hissing jet, whose origin and direction are in the owner's frame. The variant holds the sound's channel.
class SteamJet final : public EffectType {
    void Precache() override { m_Steam.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_fLifetime = kUnlimitedLifetime;
        // Both stay in the owner's frame for the node's whole life. FollowOwner works out the
        // world position anew each time; writing it back here would apply the owner's movement
        // again in every frame.
        node.m_vOrigin = params.m_vOrigin;
        node.m_vDir = params.m_vDir;
        node.m_pOwner = params.m_pOwner;
        // Has to be set before FollowOwner and Silence run, as both take any other value for a
        // channel that exists.
        node.m_nVariant = kNoChannel;
        node.m_hHandles[0] = CreateInstance(m_Steam);
        if (!node.m_pOwner) return;

        // No channel exists yet, so this call places the steam alone. Its result is kept to place
        // the sound below.
        const XVec3 jet = FollowOwner(node, FindInstance(node.m_hHandles[0]));
        const SampleHandle hiss = g_pCLFX->m_Sounds[EffectSound::Steam];
        node.m_nVariant = gm->pSound->CreateChannel(hiss, SoundSpace::World);
        // Without a channel the jet is merely silent; the steam is carried as usual.
        if (node.m_nVariant == kNoChannel) return;

        gm->pSound->SetChannelPosition(node.m_nVariant, jet);
        if (ISoundSample* sample = gm->pSound->GetSample(hiss)) {
            gm->pSound->SetChannelVolume(node.m_nVariant, sample->GetVolume());
        }
        // Started last, so that the hiss is not heard from another place or at another volume
        // first. A sample that cannot be had leaves the volume unset, but the channel is still
        // started.
        gm->pSound->SetChannelPlaying(node.m_nVariant, true);
    }

    bool Update(EffectNode& node) override {
        ISceneInstance* steam = FindInstance(node.m_hHandles[0]);
        if (!steam) return false;
        if (!node.m_pOwner) {
            // The hiss ends at once, while the steam already in the air is left to run out.
            Silence(node);
            return StopAndIsRunning(steam);
        }
        FollowOwner(node, steam);
        return true;
    }

    void Free(EffectNode& node) override {
        Silence(node);
        EffectSlot_FreeInstance(node);
    }

    /// Places the steam, when there is any, and the sound on the owner. Returns where the jet is in the world.
    static XVec3 FollowOwner(const EffectNode& node, ISceneInstance* steam) {
        const XMatrix rotation = XMatrix::FromMatrix3(XMatrix3::FromQuat(XQuat::FromEuler(node.m_pOwner->m_vAngles)));
        // Rotated first and moved afterwards, so the offset turns with the owner. For an owner at
        // (5000, 0, 0) that is not turned, a jet at (100, 0, 0) is at (5100, 0, 0) in the world.
        const XVec3 position = rotation.TransformPoint(node.m_vOrigin) + node.m_pOwner->m_vOrigin;
        // The matrix is built from a rotation alone and moves nothing, which is why TransformPoint
        // also serves for a direction.
        if (steam) steam->Place(position, rotation.TransformPoint(node.m_vDir).ToEuler());
        if (node.m_nVariant != kNoChannel) gm->pSound->SetChannelPosition(node.m_nVariant, position);
        return position;
    }

    static void Silence(EffectNode& node) {
        if (node.m_nVariant != kNoChannel) gm->pSound->ReleaseChannel(node.m_nVariant);
        // Forgetting the channel makes a second call harmless: Free calls this again after Update
        // has done so for a lost owner, and the channel must not be released twice.
        node.m_nVariant = kNoChannel;
    }

    FxModel m_Steam{"mifs/sfx/steam.mif"};
};

}  // namespace

void AddCarriedEmitters(EffectTable& table) {
    table.Add<BurningEntity>(EffectId::BurningEntity);
    table.Add<FollowingModel>(EffectId::FollowingModel);
    // The same class without arguments, so both ids behave alike.
    table.Add<FollowingModel>(EffectId::SecondFollowingModel);
    // The fire leaves a line behind a moving owner, whereas the dust of the next entry is just
    // kept at its origin.
    table.Add<CarriedSystem>(EffectId::FireAndSmoke, "mifs/sfx/fire&smoke.mif", EmitAlongOwnersPath);
    table.Add<CarriedSystem>(EffectId::FollowingDust, "mifs/sfx/beton_dust3.mif", KeepAtOwner);
    table.Add<WreckSmoke>(EffectId::WreckSmoke);
    table.Add<TorpedoBubbles>(EffectId::TorpedoBubbles);
    table.Add<SteamJet>(EffectId::SteamJet);
}
