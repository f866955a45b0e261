#pragma once

#include <array>

#include "base/FxPool.h"
#include "cl/effects/kit/Arcs.h"
#include "cl/effects/kit/Assets.h"

/// A flickering lightning bolt: a strip through points that swing about their places on its path.
struct ElectricArc {
    static constexpr int kPointCount = 32;

    struct Point {
        XVec3 m_vPos;     ///< At rest.
        XVec3 m_vJitter;  ///< How far it swings, and which way.
    };

    /// Puts the bolt in its place. Whoever owns it may do so in every frame.
    void LayoutArc(const ArcShape& shape);

    float m_fStartTime = 0.0f;  ///< Engine time.
    float m_fLifetime = 1e30f;  ///< An arc with a negative one stays until it is freed.
    std::array<Point, kPointCount> m_Points;
    float m_fSeed = 0.0f;  ///< Keeps arcs from flickering in step.
    float m_fAmplitude = 0.0f;
    float m_fWidth = 0.0f;
    uint32_t m_nColour = kArcColor;
};

/// The side system of all electric arcs. They are not saved. Most are started through kit/Arcs.h and end by themselves.
class ElectricArcs {
public:
    static constexpr int kCapacity = 64;

    /// An arc that has no place yet and lasts until it is freed. Null when the pool is full.
    ElectricArc* CreateArc();
    /// Null is ignored.
    void FreeArc(const ElectricArc* arc) { m_Arcs.Release(arc); }
    /// Draws all arcs, and frees those whose time is up.
    void UpdateArcs();
    void Clear() { m_Arcs.Init(); }

    /// An effect keeps its arcs by their places in this pool.
    const FxPool<ElectricArc>& GetPool() const { return m_Arcs; }

private:
    void DrawArc(const ElectricArc& arc, float age);
    /// Goes on in the texture from `u`, and leaves it where this layer has stopped.
    void DrawLayer(const ElectricArc& arc, int layer, float phase, uint32_t color, float& u);
    void DrawFlare(const ElectricArc& arc, const XVec3& position, uint32_t color);

    FxPool<ElectricArc> m_Arcs{kCapacity};
    FxTexture m_StripTexture{"textures/marks/etracer"};
    FxTexture m_FlareTexture{"textures/sfx/lflare"};
};
