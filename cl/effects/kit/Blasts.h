#pragma once

#include <cstdint>

#include "cl/effects/EffectNode.h"

// What explosions are put together from: the things that they throw, and what they do to the ground and the view.

/// The usual colour of a burst sprite.
inline constexpr uint32_t kBurstGrey = 0xFFC0C0C0;

/// The variants of EffectId::Debris. kBurningDebris is added to one of the others.
enum DebrisVariant : int32_t { kEarthDebris, kLargeDebris, kMetalDebris, kConcreteDebris, kBurningDebris = 0x10000 };

/// The age at which a piece of debris has sunk into the ground.
inline constexpr float kDebrisLifeSpan = 13.0f;
inline constexpr float kBurningDebrisLifeSpan = 6.0f;

/// Some blasts hand on the request that they were started with, of which only `m_vAux` x and y stay as they were.
void SpawnDebris(const EffectNode& parent, const XVec3& position, const XVec3& velocity, int32_t variant,
                 float lifeSpan = kDebrisLifeSpan, FxSpawnParams request = {});

/// Throws pieces from the node's origin, in a cone about its direction.
void SpawnDebrisCone(const EffectNode& parent, int count, int32_t variant, float speed, float speedSpread,
                     const FxSpawnParams& request = {});

/// One draw, for the kind of brick.
void SpawnBrick(const EffectNode& parent, const XVec3& position, const XVec3& velocity);

/// A sheet of dust or spray that stands on its foot, grows and fades.
struct DustSheet {
    XVec3 foot = {};
    XVec3 length = {};
    XVec3 facing = {};
    int32_t texture = 0;
    float halfWidth = 0.0f;
    float growth = 1.0f;
    float lifetime = 1.0f;
};

void SpawnDustQuad(const EffectNode& parent, const DustSheet& sheet);

/// Variants of EffectId::TrailPiece. Three models follow each other from kVehicleTrail on.
enum TrailVariant : int32_t { kConcreteTrail = 0, kMetalTrail = 2, kVehicleTrail = 4 };

/// A fast piece that draws a line of smoke. The fields stand in the order in which they are drawn at random.
struct SmokingPiece {
    XVec3 position = {};
    XVec3 velocity = {};
    float flightTime = 0.0f;
    float gravity = 0.0f;
    float size = 1.0f;
    int32_t variant = kConcreteTrail;
};

void SpawnTrailPiece(const EffectNode& parent, const SmokingPiece& piece);

/// Shoots such pieces from the node's origin, over the half of space to which its direction points.
void SpawnTrailFountain(const EffectNode& parent, int count, int32_t variant, float gravity);

/// The shimmer of hot air along the node's direction, unless the player has switched that off.
void SpawnThermalBlast(const EffectNode& parent, const XVec3& position, float size = 1.0f, int32_t variant = 0);

/// Blackens the surface at the node's origin, whose normal is the node's direction.
void ScorchMark(const EffectNode& node, TextureHandle texture);

/// Until the age `duration`, shakes the camera by `rate` times the age that is left.
void AddFadingShake(const EffectNode& node, const XVec3& position, float duration, float rate, float radius);

/// From 1 at age 0 down to 0 at the age `duration`, where it stays.
constexpr float Remaining(float age, float duration) {
    return duration > 0.0f ? Saturate(1.0f - age / duration) : 0.0f;
}
