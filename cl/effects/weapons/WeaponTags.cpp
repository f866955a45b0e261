#include "cl/effects/weapons/WeaponTags.h"

#include "cl/core/Variables.h"
#include "cl/effects/kit/Instances.h"
#include "cl/entity/CClEnt.h"
#include "engine/EngineInterface.h"
#include "engine/GameInterface.h"
#include "engine/IEngineRenderer.h"
#include "engine/IEngineScene.h"
#include "engine/ItemDatabase.h"

namespace {

/// In view space: shrinks all to an eighth across and a fortieth in depth, and puts it just behind the near plane.
constexpr XMatrix kDepthCompression = XMatrix::FromMatrix3(
    {{{0.1251256f, 0.0f, 0.0f}, {0.0f, 0.1251256f, 0.0f}, {0.0f, 0.0f, 0.0251256f}}}, {0.0f, 0.0f, 140.0f});

/// Magnifies a frame in view space as the weapon's own view does. It keeps its depth.
XMatrix MagnifyForWeaponView(XMatrix frame) {
    const float scale = cl_hudfov->floatValue > 0.0f ? 1.0f / cl_hudfov->floatValue : 1.0f;
    for (int axis = 0; axis < 3; ++axis) frame.SetRow(axis, frame.Row(axis) * scale);
    frame.SetTranslation(Scale(frame.GetTranslation(), {scale, scale, 1.0f}));
    return frame;
}

std::optional<WeaponTagTransform> GetFirstPersonTransform(const char* tagName) {
    const std::optional<XMatrix> tag = FindTagMatrix(gm->pScene->GetModel(kViewWeaponRenderId), tagName);
    if (!tag) return std::nullopt;

    const XMatrix worldToView = gm->pRenderer->GetMatrix(CameraMatrix::WorldToView);
    XMatrix viewToWorld = worldToView;
    viewToWorld.Invert();

    // The effect frame starts from where the tag is seen, and goes back into view space to be compressed there.
    const XMatrix seen = MagnifyForWeaponView(*tag * worldToView) * viewToWorld;
    return WeaponTagTransform{.effect = seen * (worldToView * kDepthCompression * viewToWorld), .tag = seen};
}

std::optional<XMatrix> FindHeldWeaponTag(ISceneInstance& weapon, const char* tagName) {
    const std::optional<XMatrix> local = FindTagMatrix(&weapon, tagName, TagSpace::Model);
    if (!local) return std::nullopt;
    return ModelToWorld(weapon, cl_edittags->intValue == kReplaceTags ? g_EditTagsMatrix : *local);
}

}  // namespace

bool IsFirstPerson(const CClEnt* entity) {
    return entity && entity->IsLocalPlayer();
}

bool HoldsKnownWeapon(const CClEnt& entity) {
    const int32_t index = entity.current.GetWeaponIndex();
    ItemDatabase* database = gm->GetGameInterface()->pItemDatabase;
    return index >= 0 && database && database->GetWeaponModel(index) != kNoHandle;
}

EntityWeaponModels GetEntityWeaponModels(const CClEnt& entity) {
    return {.entity = FindEntityModel(entity),
            .weapon = HoldsKnownWeapon(entity) ? gm->pScene->GetModel(WeaponRenderId(entity.GetNumber())) : nullptr};
}

XMatrix ModelToWorld(ISceneInstance& model, const XMatrix& local) {
    XMatrix root;
    model.GetTagMatrix(kModelRootTag, root);
    return local * root;
}

std::optional<WeaponTagTransform> GetWeaponTagTransform(const CClEnt* entity, const char* tagName) {
    if (!entity) return std::nullopt;
    if (entity->IsLocalPlayer()) return GetFirstPersonTransform(tagName);

    const EntityWeaponModels models = GetEntityWeaponModels(*entity);
    if (!models.entity) return std::nullopt;

    const std::optional<XMatrix> frame =
        models.weapon ? FindHeldWeaponTag(*models.weapon, tagName) : FindTagMatrix(models.entity, tagName);
    if (!frame) return std::nullopt;
    return WeaponTagTransform{*frame, *frame};
}
