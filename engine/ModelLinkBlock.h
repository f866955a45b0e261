#pragma once

#include <cstddef>
#include <cstdint>

#include "base/XVec3.h"

/// What the scene remembers about a model from frame to frame, such as the light that falls on it. The entity keeps the
/// block and the scene owns its meaning. A model that follows a master is given the master's values.
struct ModelLinkBlock {
    /// How the block of an entity's own model starts.
    static ModelLinkBlock ForEntityModel() {
        ModelLinkBlock block;
        block.vectors[1].x = 1.0f;
        block.hostFloats[3] = 1.0f;
        return block;
    }

    XVec3 vectors[4] = {};  ///< A follower inherits all four, the weapon in an entity's hand the first two.
    int32_t hostWord0 = 0;
    float hostFloats[4] = {};
    int32_t hostWord1 = 0;
    int32_t inheritedWord = -1;
    bool selfMaster = true;
};

static_assert(sizeof(ModelLinkBlock) == 80);
static_assert(offsetof(ModelLinkBlock, hostFloats) == 52 && offsetof(ModelLinkBlock, selfMaster) == 76);
