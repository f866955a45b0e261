#pragma once

#include "engine/EngineInterface.h"

/// Keeps a scope of the engine's profiler open for as long as it lives.
class [[nodiscard]] ProfileScope {
public:
    explicit ProfileScope(const char* name) { gm->ProfileBegin(name); }
    ~ProfileScope() { gm->ProfileEnd(); }

    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;
};
