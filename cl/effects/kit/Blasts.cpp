/*
 * Turns short descriptions of blast parts into spawn requests, which SpawnChild sends on with the
 * parent's event code, and adds the scorch mark and camera shake. What m_vAux and the variant mean
 * depends on the effect type, so each packing here must match what that type reads. The cone and
 * the fountain build on the single-piece functions and draw fresh random numbers for each piece.
 */
#include "cl/effects/kit/Blasts.h"

#include "cl/effects/EffectKit.h"

void SpawnDebris(const EffectNode& parent, const XVec3& position, const XVec3& velocity, int32_t variant,
                 float lifeSpan, FxSpawnParams request) {
    // The request is a copy, so these writes never reach the caller's, and fields not set here
    // pass through to the debris.
    request.m_vOrigin = position;
    request.m_vDir = velocity;
    request.m_vAux.z = lifeSpan;
    request.m_nVariant = variant;
    SpawnChild(parent, EffectId::Debris, request);
}

void SpawnDebrisCone(const EffectNode& parent, int count, int32_t variant, float speed, float speedSpread,
                     const FxSpawnParams& request) {
    for (int piece = 0; piece < count; ++piece) {
        // Halving the random part makes the parent's direction weigh more; with a zero direction
        // the pieces scatter by the random part alone.
        const XVec3 direction = RandomCentredVector() * 0.5f + parent.m_vDir;
        SpawnDebris(parent, parent.m_vOrigin, WithRandomLength(direction, speed, speedSpread), variant, kDebrisLifeSpan,
                    request);
    }
}

void SpawnBrick(const EffectNode& parent, const XVec3& position, const XVec3& velocity) {
    SpawnChild(parent, EffectId::Brick,
               {.m_vOrigin = position, .m_vDir = velocity, .m_nVariant = RandomFloat() <= 0.7f ? 1 : 0});
}

void SpawnDustQuad(const EffectNode& parent, const DustSheet& sheet) {
    SpawnChild(parent, EffectId::DustQuad,
               {.m_vOrigin = sheet.foot,
                .m_vDir = sheet.length,
                .m_vAux = {sheet.halfWidth, sheet.growth, sheet.lifetime},
                .m_nVariant = sheet.texture,
                .m_vAux2 = sheet.facing});
}

// The second m_vAux value is an upward acceleration, so a gravity of 500 travels as -500.
void SpawnTrailPiece(const EffectNode& parent, const SmokingPiece& piece) {
    // 0 - gravity rather than -gravity: a piece that does not fall saves an acceleration of +0, not -0.
    SpawnChild(parent, EffectId::TrailPiece,
               {.m_vOrigin = piece.position,
                .m_vDir = piece.velocity,
                .m_vAux = {piece.flightTime, 0.0f - piece.gravity, piece.size},
                .m_nVariant = piece.variant});
}

void SpawnTrailFountain(const EffectNode& parent, int count, int32_t variant, float gravity) {
    for (int piece = 0; piece < count; ++piece) {
        // Braced initialisers run from left to right, so the velocity is drawn before the size.
        // Swapping the draws would give different pieces from the same random sequence.
        SpawnTrailPiece(parent, {.position = parent.m_vOrigin,
                                 .velocity = WithRandomLength(RandomDirection() + parent.m_vDir, 30000.0f, 30000.0f),
                                 .flightTime = 0.2f,
                                 .gravity = gravity,
                                 .size = RandomSpread(0.5f, 1.0f),
                                 .variant = variant});
    }
}

void SpawnThermalBlast(const EffectNode& parent, const XVec3& position, float size, int32_t variant) {
    if (!cl_fx_thermoparticles->intValue) return;
    SpawnChild(parent, EffectId::ThermalBlast,
               {.m_vOrigin = position, .m_vDir = parent.m_vDir, .m_vAux = {.x = size}, .m_nVariant = variant});
}

void ScorchMark(const EffectNode& node, TextureHandle texture) {
    // With a unit normal the ray starts 100 above the surface and ends 900 below it.
    g_pCLFX->AddMark({.texture = texture,
                      .position = node.m_vOrigin + node.m_vDir * 100.0f,
                      .ray = node.m_vDir * -1000.0f,
                      .size = RandomSpread(1000.0f, 300.0f),
                      .angle = 360.0f * RandomFloat()});
}

void AddFadingShake(const EffectNode& node, const XVec3& position, float duration, float rate, float radius) {
    // A duration of 2 and a rate of 100 give a strength of 150 at age 0.5. The test stops the
    // calls before the strength could turn negative.
    if (node.m_fAge < duration) AddEarthquake(position, (duration - node.m_fAge) * rate, radius);
}
