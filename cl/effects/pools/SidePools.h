#pragma once

#include "cl/effects/pools/AllyIcons.h"
#include "cl/effects/pools/AttachedModels.h"
#include "cl/effects/pools/BloodMarks.h"
#include "cl/effects/pools/BrassQueue.h"
#include "cl/effects/pools/KeyedEmitters.h"
#include "cl/effects/pools/SpriteStrips.h"
#include "cl/effects/pools/TagTrails.h"

/// What the manager shows beside the numbered effects, each in a pool or queue of its own.
struct SidePools {
    void Clear() {
        allyIcons.Clear();
        brass.Clear();
        tagTrails.Clear();
        spriteStrips.Clear();
        attachedModels.Clear();
        keyedEmitters.Clear();
        bloodMarks.Clear();
    }

    AllyIcons allyIcons;
    BrassQueue brass;
    TagTrails tagTrails;
    SpriteStrips spriteStrips;
    AttachedModels attachedModels;
    KeyedEmitters keyedEmitters;
    BloodMarks bloodMarks;
};
