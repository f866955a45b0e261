#include "cl/effects/weapons/ElectricArcs.h"

#include "cl/effects/EffectRandom.h"
#include "cl/effects/kit/Ribbon.h"
#include "engine/CSysTimer.h"
#include "engine/Draw.h"
#include "engine/EngineInterface.h"

namespace {

constexpr int kPointCount = ElectricArc::kPointCount;
constexpr int kLastPoint = kPointCount - 1;

/// The bolt itself and three after-images, each half a second older and half as bright as the one before.
constexpr int kLayerCount = 4;
constexpr float kLayerDelay = 0.5f;

/// Waves along the bolt with some noise on them, which die away towards both ends.
XVec3 MakeJitter(int point) {
    constexpr float kHalfTurn = 3.14f;
    constexpr float kSwing = 400.0f;
    constexpr float kNoise = 100.0f;

    const XVec3 noise = RandomSignedVector();
    const float angle = static_cast<float>(point) * kHalfTurn / kPointCount;
    const XVec3 waves{std::sin(1.5f * angle), std::cos(2.0f * angle), std::sin(2.5f * angle)};
    XVec3 swing = (waves * 0.85f + RandomFractionVector() * 0.15f) * kSwing;
    // The ends stay where the bolt is fastened. The envelope alone would not hold the last point: with a half turn of
    // 3.14 its fourth root leaves a fifth of the swing there.
    const bool isEnd = point == 0 || point == kLastPoint;
    if (isEnd) return {};
    swing += noise * kNoise * std::sin(angle);

    return swing * std::pow(std::sin(kHalfTurn * static_cast<float>(point) / kLastPoint), 0.25f);
}

/// How far along its jitter a point has swung.
float GetSwing(int point, float phase) {
    const auto along = static_cast<float>(point);
    return std::sin(5.7f * along + 77.0f * phase) * 0.1f + std::sin(3.0f * phase + 0.2f * along) * 0.5f +
           std::cos(5.0f * phase + 0.2f * along) * 0.5f + 0.5f;
}

/// Flickers, and fades out over the last fifth of the life.
int GetAlpha(float progress, float phase) {
    constexpr float kFadeStart = 0.8f;
    constexpr float kFadeRate = 5.0000005f;  // a little more than 1 / (1 - kFadeStart)
    const int faded = ColorByte(1.0f - (progress - kFadeStart) * kFadeRate);
    return ScaleChannel(faded, std::sin(127.0f * phase) * 0.3f + 0.7f);
}

}  // namespace

void ElectricArc::LayoutArc(const ArcShape& shape) {
    m_fAmplitude = shape.amplitude;
    m_fWidth = shape.width;
    m_nColour = shape.color;
    for (int point = 0; point < kPointCount; ++point) {
        const float t = static_cast<float>(point) / kLastPoint;
        m_Points[point].m_vPos = shape.control
                                     ? Lerp(Lerp(shape.start, *shape.control, t), Lerp(*shape.control, shape.end, t), t)
                                     : Lerp(shape.start, shape.end, t);
    }
}

ElectricArc* ElectricArcs::CreateArc() {
    ElectricArc* arc = m_Arcs.Take();
    if (!arc) return nullptr;

    *arc = {};
    arc->m_fStartTime = gm->pTimer->GetTime();
    arc->m_fSeed = static_cast<float>(Rand());
    for (int point = 0; point < kPointCount; ++point) arc->m_Points[point].m_vJitter = MakeJitter(point);
    return arc;
}

void ElectricArcs::UpdateArcs() {
    for (const ElectricArc& arc : m_Arcs) {
        const float age = gm->pTimer->GetTime() - arc.m_fStartTime;
        DrawArc(arc, age);
        if (arc.m_fLifetime >= 0.0f && age > arc.m_fLifetime) FreeArc(&arc);
    }
}

void ElectricArcs::DrawArc(const ElectricArc& arc, float age) {
    // Both pictures come with the first arc that is drawn, whether or not it shows a flare.
    m_StripTexture.LoadOnce();
    m_FlareTexture.LoadOnce();

    const float progress = age / arc.m_fLifetime;
    if (!(progress < 1.0f)) return;

    float phase = age + arc.m_fSeed * 0.01f;
    int alpha = GetAlpha(progress, phase);
    // Each layer goes on in the texture where the one before has stopped.
    float u = 0.0f;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        DrawLayer(arc, layer, phase, WithAlphaByte(arc.m_nColour, alpha), u);
        alpha /= 2;
        phase -= kLayerDelay;
    }
    gm->pScene->SetStage(RenderStage::World);
}

void ElectricArcs::DrawLayer(const ElectricArc& arc, int layer, float phase, uint32_t color, float& u) {
    constexpr float kHalfWidth = 20.0f;
    constexpr float kTextureStep = 1.0f / (kPointCount + 1);
    constexpr float kFlareThreshold = 0.9f;

    XVec3 previousPoint = arc.m_Points[0].m_vPos;
    RibbonEdge previousEdge;
    for (int index = 1; index < kPointCount; ++index) {
        const auto& [rest, jitter] = arc.m_Points[index];
        const XVec3 point = rest + jitter * GetSwing(index, phase) * arc.m_fAmplitude;
        const XVec3 side = SideFacingEye(previousPoint, point) * kHalfWidth * arc.m_fWidth;
        // The first quad has no area, so the bolt shows from its second point on.
        if (index == 1) previousEdge = RibbonEdge::Around(point, side, u, color);

        u += kTextureStep;
        const RibbonEdge edge = RibbonEdge::Around(point, side, u, color);
        DrawRibbonSegment(m_StripTexture, previousEdge, edge);
        if (layer == 0 && RandomFloat() > kFlareThreshold) DrawFlare(arc, point, color);

        previousPoint = point;
        previousEdge = edge;
    }
}

void ElectricArcs::DrawFlare(const ElectricArc& arc, const XVec3& position, uint32_t color) {
    const float size = 1000.0f * arc.m_fWidth;
    DrawSprite({.texture = m_FlareTexture,
                .position = position,
                .size = {size, size},
                .color = ScaleRgb(color, 1.0f / 16.0f)});
}
