#pragma once

#include "engine/Handles.h"
#include "engine/RenderEntityRecord.h"

/// What a render record carries for an extra rotation that its model does not use.
inline constexpr XQuat kUnusedRotation{0.0f, 0.0f, 0.0f, 0.0f};

/// The render record of a model that is no entity: a weapon, an item, the player's hands.
inline RenderEntityRecord MakeAttachedRecord(ModelHandle model, int32_t renderId, RenderFlags flags) {
    RenderEntityRecord record;
    record.handle = model;
    record.renderId = renderId;
    record.flags = flags;
    record.hostInts[0] = record.hostInts[1] = -1;
    record.rotations[0] = record.rotations[1] = kUnusedRotation;
    return record;
}
