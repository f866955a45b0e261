#pragma once

#include <array>
#include <cfloat>
#include <cstdint>

#include "base/Math.h"
#include "base/XVec3.h"
#include "cl/effects/EffectId.h"
#include "engine/EventCode.h"
#include "engine/Handles.h"

class CClEnt;
class EffectType;

/// The lifetime of an effect that ends only when its Update says so.
inline constexpr float kUnlimitedLifetime = FLT_MAX;
/// The same for some types that follow an owner, which give 1e30 rather than the largest float. Saved games keep it.
inline constexpr float kLongestOwnedLifetime = 1e30f;

/// A variant's top bit, which several types read as a flag.
inline constexpr int32_t kVariantFlag = INT32_MIN;

/// What a spawner asks for. Each type gives the fields a meaning of its own; those left out are zero.
struct FxSpawnParams {
    XVec3 m_vOrigin{};
    XVec3 m_vDir{};  ///< A direction, a surface normal, a velocity, or end minus start.
    XVec3 m_vAux{};
    CClEnt* m_pOwner = nullptr;
    int32_t m_nVariant = 0;
    int32_t m_nParam = 0;  ///< A count, or a colour: see ColorParam.
    float m_fParam = 0.0f;
    XVec3 m_vAux2{};
};

/// A colour as it travels in `m_nParam`, and back.
constexpr int32_t ColorParam(uint32_t color) {
    return static_cast<int32_t>(color);
}
constexpr uint32_t ParamColor(int32_t param) {
    return static_cast<uint32_t>(param);
}

/// One live effect. The record is flat because it is the save format: all that a type knows about an effect must be in
/// these fields, and a load puts them back without running Init.
struct EffectNode {
    /// Handles below this are instances or channels, saved as numbers. The others are textures, saved by name.
    static constexpr int kFirstTexture = 8;
    static constexpr int kHandleCount = 16;

    EffectNode() { m_hHandles.fill(kNoHandle); }

    /// Takes over every field of the request, the owner too.
    void CopyFrom(const FxSpawnParams& params) {
        m_pOwner = params.m_pOwner;
        m_vOrigin = params.m_vOrigin;
        m_vDir = params.m_vDir;
        m_vAux = params.m_vAux;
        m_nVariant = params.m_nVariant;
        m_nParam = params.m_nParam;
        m_fParam = params.m_fParam;
        m_vAux2 = params.m_vAux2;
    }

    /// Whether the age is still below the lifetime.
    bool IsAlive() const { return m_fAge < m_fLifetime; }
    /// From 0 at the spawn to 1 at the end of the lifetime.
    float Progress() const { return m_fLifetime > 0.0f ? Saturate(m_fAge / m_fLifetime) : 1.0f; }

    /// Texture 0 is handle 8, and so on.
    TextureHandle& Texture(int index = 0) { return m_hHandles[kFirstTexture + index]; }
    TextureHandle Texture(int index = 0) const { return m_hHandles[kFirstTexture + index]; }

    EffectType* m_pType = nullptr;
    EffectId m_nType = EffectId::None;
    EventCode m_nEventCode = EventCode::None;  ///< What started the effect or its parent.
    CClEnt* m_pOwner = nullptr;                ///< Becomes null when the entity goes.
    XVec3 m_vOrigin{};
    XVec3 m_vDir{};
    XVec3 m_vAux{};
    float m_fAge = 0.0f;  ///< Both passes of a frame age the node, so an age of 2 is reached in one second.
    float m_fLifetime = 0.0f;
    int32_t m_nVariant = 0;
    int32_t m_nParam = 0;
    float m_fParam = 0.0f;
    XVec3 m_vAux2{};
    std::array<int32_t, kHandleCount> m_hHandles;
    float m_nUser = 0.0f;
};
