// A developer's aid for placing the muzzle of a weapon. While cl_edittags is set, it is spawned in every frame for
// each armed entity.

#include "base/XQuat.h"
#include "cl/effects/EffectKit.h"
#include "cl/effects/weapons/WeaponTags.h"
#include "engine/IEngineInput.h"

namespace {

/// A key that moves or turns the stand-in along one axis while it is held.
struct EditKey {
    Key key;
    int axis;
    float sign;
};

// In the order in which the keys are asked for.
constexpr EditKey kMoveKeys[] = {{Key::J, 0, -1.0f}, {Key::I, 0, 1.0f},  {Key::K, 1, -1.0f},
                                 {Key::O, 1, 1.0f},  {Key::L, 2, -1.0f}, {Key::P, 2, 1.0f}};
constexpr EditKey kTurnKeys[] = {{Key::Insert, 0, 1.0f}, {Key::Delete, 0, -1.0f}, {Key::Home, 1, 1.0f},
                                 {Key::End, 1, -1.0f},   {Key::PageUp, 2, 1.0f},  {Key::PageDown, 2, -1.0f}};
constexpr Key kFastKey = Key::M;

void Nudge(float& value, const EditKey& key, float step) {
    if (gm->pInput->IsKeyDown(key.key)) value += key.sign * step;
}

void DrawAxes(const XMatrix& frame) {
    const XVec3 origin = frame.GetTranslation();
    gm->pRenderer->DrawLine(origin, origin + frame.Row(0).Normalized() * 400.0f, 0xFF800000);
    gm->pRenderer->DrawLine(origin, origin + frame.Row(1).Normalized() * 300.0f, 0xFF008000);
    gm->pRenderer->DrawLine(origin, origin + frame.Row(2).Normalized() * 300.0f, 0xFF000080);
    gm->pRenderer->DrawSphere(origin, 50.0f, kColorWhite);
    gm->DPrintf("pos %.1f %.1f %.1f", origin.x, origin.y, origin.z);
}

class WeaponTagEditor final : public HolderEffect {
    void Init(EffectNode& node, const FxSpawnParams& params) override {
        HolderEffect::Init(node, params);
        node.m_fLifetime = kLongestOwnedLifetime;
    }

    bool UpdateOnOwner(EffectNode&, CClEnt& owner) override {
        const std::optional<XMatrix> muzzle = HoldsKnownWeapon(owner) ? UpdateMuzzle(owner) : std::nullopt;
        if (muzzle && cl_edittags->intValue != 0) DrawAxes(*muzzle);
        return false;
    }

    /// The first-person weapon always shows its real tag, although its keys move the stand-in too.
    static std::optional<XMatrix> UpdateMuzzle(const CClEnt& owner) {
        const int32_t renderId = owner.IsLocalPlayer() ? kViewWeaponRenderId : WeaponRenderId(owner.GetNumber());
        ISceneInstance* weapon = gm->pScene->GetModel(renderId);
        if (!weapon) return std::nullopt;

        const bool isEditing = cl_edittags->intValue >= kEditTags;
        if (isEditing) EditStandIn();
        if (owner.IsLocalPlayer()) return FindTagMatrix(weapon, kMuzzleTag);

        const auto local = isEditing ? g_EditTagsMatrix : FindTagMatrix(weapon, kMuzzleTag, TagSpace::Model);
        if (!local) return std::nullopt;
        return ModelToWorld(*weapon, *local);
    }

    static void EditStandIn() {
        const float step = gm->pInput->IsKeyDown(kFastKey) ? 10.0f : 0.1f;
        XVec3& position = g_vEditTagsPosition;
        XEuler& angles = g_vEditTagsAngles;
        for (const EditKey& key : kMoveKeys) Nudge(position[key.axis], key, step);
        for (const EditKey& key : kTurnKeys) Nudge(angles[key.axis], key, step);

        g_EditTagsMatrix = XMatrix::FromMatrix3(XMatrix3::FromQuat(XQuat::FromEuler(angles)), position);
        gm->DPrintf("wattach %.1f %.1f %.1f %.1f %.1f %.1f", position.x, position.y, position.z, angles[0], angles[1],
                    angles[2]);
    }
};

}  // namespace

void AddWeaponTagEditor(EffectTable& table) {
    table.Add<WeaponTagEditor>(EffectId::WeaponTagEditor);
}
