#pragma once

#include <cstdint>

#include "engine/Handles.h"

/// The game's table of surfaces: how they sound and look when they meet.
class ISurfaceManager {
public:
    /// The surface that stands for a contact between two surfaces.
    virtual int32_t GetContactType(int32_t surfaceA, int32_t surfaceB) = 0;
    /// A sample, or kNoHandle.
    virtual SampleHandle GetContactSound(int32_t contactType, int32_t variant = 0) = 0;
    /// The particle model of a contact.
    virtual ModelHandle GetEffectModel(int32_t contactType) = 0;
    /// How long that model emits, in milliseconds.
    virtual uint32_t GetEffectDuration(int32_t contactType) = 0;
    /// Chooses the marks and effects of a bullet that hits the surface.
    virtual int32_t GetImpactClass(int32_t surface) = 0;
    /// 0 when lightning may strike the surface.
    virtual int32_t TestSurface(int32_t surface) = 0;

protected:
    ~ISurfaceManager() = default;
};
