#pragma once

// What a family of effect types includes: the frame that it plugs into, and the helpers that most types use.
// docs/EFFECTS.md shows how they go together.

#include "cl/core/Variables.h"
#include "cl/effects/EffectRandom.h"
#include "cl/effects/EffectTable.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/effects/kit/Arcs.h"
#include "cl/effects/kit/Assets.h"
#include "cl/effects/kit/Drawing.h"
#include "cl/effects/kit/Instances.h"
#include "cl/effects/kit/Ribbon.h"
#include "cl/effects/kit/SingleInstance.h"
#include "cl/effects/kit/Spawning.h"
#include "cl/effects/kit/Timing.h"
#include "cl/effects/kit/World.h"
#include "cl/entity/CClEnt.h"
#include "engine/Draw.h"
#include "engine/EngineInterface.h"
