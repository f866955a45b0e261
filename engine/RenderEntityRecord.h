#pragma once

#include <cstddef>
#include <cstdint>

#include "base/XEuler.h"
#include "base/XQuat.h"
#include "base/XVec3.h"
#include "engine/AnimChannelState.h"
#include "engine/RenderFlags.h"

struct RagdollTagRotation {
    int32_t tag = 0;  ///< A tag index of the model.
    XQuat rotation{};
};

/// The pose of a ragdoll. The entity owns the table.
struct RagdollTags {
    int32_t count = 0;
    RagdollTagRotation* table = nullptr;
};

/// One model for this frame's scene. The scene takes what it needs during IEngineScene::AddEntity.
struct RenderEntityRecord {
    int32_t handle = 0;    ///< An entity's instance, or the model of a weapon or an item.
    int32_t renderId = 0;  ///< What IEngineScene::GetModel finds it by.
    uint16_t room = 0;
    uint16_t reserved0 = 0;
    RenderFlags flags{};
    XVec3 origin{};
    XEuler angles{};
    XVec3 scale{1.0f, 1.0f, 1.0f};
    AnimChannelState channel0;  ///< Also carries the ragdoll's root and whether its pose is valid.
    AnimChannelState channel1;
    int32_t hostInts[2] = {};  ///< The entity state's; -1 for attached models.
    XQuat rotations[2] = {};
    uint8_t reserved1[32] = {};
    const RagdollTags* ragdoll = nullptr;
    XVec3 velocity{};  ///< In the view plane; valid with RenderFlag::MotionVector.
};

static_assert(sizeof(RagdollTagRotation) == 20);
static_assert(offsetof(RenderEntityRecord, flags) == 12 && offsetof(RenderEntityRecord, channel0) == 52);
static_assert(offsetof(RenderEntityRecord, hostInts) == 252 && offsetof(RenderEntityRecord, reserved1) == 292);
static_assert(sizeof(void*) != 4 ||
              (offsetof(RenderEntityRecord, ragdoll) == 324 && sizeof(RenderEntityRecord) == 340));
