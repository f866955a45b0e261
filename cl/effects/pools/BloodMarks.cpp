/*
 * Spreads blood over a floor as a fan of rim points around a centre. Start fixes the points'
 * directions and the random rates once, and each update then lengthens the radii by the time that
 * has passed. A mark goes to the scene in each update while it grows, and through the batch call
 * in the one in which it stops.
 */
#include "cl/effects/pools/BloodMarks.h"

#include "cl/effects/EffectKit.h"
#include "engine/CSysTimer.h"

namespace {

constexpr float kMinFloorNormalY = 0.707f;
constexpr float kStopMargin = 1.05f;
constexpr const char* kTexture = "textures/marks/blood10";

}  // namespace

void BloodMark::Start(const XVec3& centre, const XVec3& normal, float maxRadius) {
    *this = {};
    m_bGrowing = true;
    m_vCentre = centre;
    m_fMaxRadius = maxRadius;
    m_fStartTime = gm->pTimer->GetTime();
    m_fSpread = RandomSpread(200.0f, 50.0f);

    // Shuffling the components gives a second vector to cross with, parallel to the normal only
    // when all three are equal. A unit normal then has a y of at most 0.577, which AddBloodMark
    // has already turned away.
    const XVec3 u = Cross(normal, {normal.z, normal.x, normal.y}).Normalized();
    const XVec3 w = Cross(u, normal);
    for (size_t index = 0; index < kRimPoints; ++index) {
        const float angle = static_cast<float>(index) * kTwoPi / kRimPoints;
        m_vDirs[index] = u * std::sin(angle) + w * std::cos(angle);
    }

    // Zero on a level floor. The steeper the slope, the more it outweighs the random part, and
    // since a lobe swells opposite to its direction, the blood runs down.
    const XVec3 uphill = -Cross(normal, Cross(normal, kWorldUp));
    for (Lobe& lobe : m_Lobes) {
        lobe.m_fSharpness = 1.0f / RandomSpread(0.5f, 0.5f);
        lobe.m_fRate = RandomSpread(50.0f, 50.0f);
        const XVec3 level{-RandomFloatSigned(), 0.0f, -RandomFloatSigned()};
        lobe.m_vDir = (level + uphill * 4.0f).Normalized();
    }
}

float BloodMark::BulgeTowards(const XVec3& direction) const {
    float bulge = 0.0f;
    for (const Lobe& lobe : m_Lobes) {
        // With a sharpness of 1 the share is 1 straight opposite the lobe's direction and 0 about
        // 47 degrees to either side; beyond that it is negative and must not dent the rim.
        const float share = 1.0f - (Dot(lobe.m_vDir, direction) + 1.0f) * kPi * lobe.m_fSharpness;
        bulge += Max(share * lobe.m_fAmount, 0.0f);
    }
    return bulge;
}

void BloodMark::GrowBloodMark() {
    const float age = gm->pTimer->GetTime() - m_fStartTime;
    const float step = age - m_fAge;
    const float slowing = 1.0f - m_fReached / m_fMaxRadius;
    m_fAge = age;
    m_fBase += m_fSpread * step * slowing;
    for (Lobe& lobe : m_Lobes) lobe.m_fAmount += lobe.m_fRate * step * slowing;

    for (size_t index = 0; index < kRimPoints && m_bGrowing; ++index) {
        const XVec3& direction = m_vDirs[index];
        m_fRadius[index] = (BulgeTowards(direction) + m_fBase) * (1.0f - direction.y);
        m_fReached = Max(m_fReached, m_fRadius[index]);
        // With a full radius of 100, growth ends once a point reaches about 95.2. The loop ends
        // there too, so the points after it keep the radius of the update before.
        m_bGrowing = m_fRadius[index] * kStopMargin < m_fMaxRadius;
    }
}

void BloodMark::Describe(BloodMarkRecord& record) const {
    const auto vertexAt = [](const XVec3& position) { return MarkVertex{position, kColorWhite, 0.5f, 0.5f}; };
    record.vertices[0] = vertexAt(m_vCentre);
    for (size_t index = 0; index < kRimPoints; ++index) {
        record.vertices[index + 1] = vertexAt(m_vCentre + m_vDirs[index] * m_fRadius[index]);
    }
}

void BloodMarks::AddBloodMark(const XVec3& position, const XVec3& normal, float maxRadius) {
    // Without a size to reach, the slow-down would divide 0 by 0 and every point of the outline would be NaN.
    if (normal.y < kMinFloorNormalY || maxRadius == 0.0f) return;
    if (BloodMark* mark = m_Pool.Take()) mark->Start(position, normal, maxRadius);
}

void BloodMarks::UpdateBloodMarks() {
    // The scene draws the pools with it, though it is never told the handle; a texture that is missing is not asked
    // for again.
    if (!m_bTextureLoaded) {
        LoadEffectTexture(kTexture);
        m_bTextureLoaded = true;
    }

    int32_t stopped = 0;
    int32_t growing = 0;
    for (BloodMark& mark : m_Pool) {
        if (!mark.IsGrowing()) continue;
        mark.GrowBloodMark();
        mark.Describe(mark.IsGrowing() ? m_Growing[growing++] : m_Stopped[stopped++]);
    }
    if (stopped > 0) gm->pScene->AddMarkBatch(m_Stopped, stopped);
    if (growing > 0) gm->pScene->AddMarks(m_Growing, growing);
}
