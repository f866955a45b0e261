#pragma once

#include <array>

#include "base/FxPool.h"
#include "engine/IEngineScene.h"

/// A pool of blood that spreads over a floor in an irregular outline, and further downhill, by the engine's time.
class BloodMark {
public:
    void Start(const XVec3& centre, const XVec3& normal, float maxRadius);
    /// It slows down as it nears its size, and stops when one point of the rim is nearly there.
    void GrowBloodMark();
    bool IsGrowing() const { return m_bGrowing; }
    void Describe(BloodMarkRecord& record) const;

private:
    static constexpr size_t kRimPoints = BloodMarkRecord::kRimPoints;

    /// A bulge in the rim, on the side opposite to its direction.
    struct Lobe {
        XVec3 m_vDir;
        float m_fSharpness = 0.0f;
        float m_fAmount = 0.0f;
        float m_fRate = 0.0f;
    };

    float BulgeTowards(const XVec3& direction) const;

    XVec3 m_vCentre;
    std::array<XVec3, kRimPoints> m_vDirs;
    std::array<float, kRimPoints> m_fRadius = {};
    std::array<Lobe, 8> m_Lobes;
    float m_fBase = 0.0f;    ///< The even part of the radius.
    float m_fSpread = 0.0f;  ///< Its growth in a second.
    float m_fStartTime = 0.0f;
    float m_fAge = 0.0f;
    float m_fMaxRadius = 0.0f;
    float m_fReached = 0.0f;
    bool m_bGrowing = false;
};

/// The level's pools of blood. The scene takes over one that has stopped growing, but its node stays in use, which
/// limits how many a level can have.
class BloodMarks {
public:
    /// Blood does not gather on a surface steeper than 45 degrees.
    void AddBloodMark(const XVec3& position, const XVec3& normal, float maxRadius);
    void UpdateBloodMarks();
    void Clear() { m_Pool.Init(); }

private:
    static constexpr int kCapacity = 128;

    FxPool<BloodMark> m_Pool{kCapacity};
    BloodMarkRecord m_Stopped[kCapacity];
    BloodMarkRecord m_Growing[kCapacity];
    bool m_bTextureLoaded = false;
};
