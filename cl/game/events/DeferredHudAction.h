#pragma once

#include "base/FixedString.h"
#include "base/RingQueue.h"
#include "engine/CClEntManagerBase.h"

/// A request of the server that came while the level was loading, and waits for it to run.
struct DeferredHudAction {
    HudControlAction action{};
    XString target;
    XString args;
};

using DeferredHudActions = RingQueue<DeferredHudAction, 32>;
