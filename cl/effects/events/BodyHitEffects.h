#pragma once

#include "cl/effects/kit/Assets.h"

class XCLFXManager;
struct ServerEventRecord;
struct XVec3;

/// What a shot into a body shows: blood on the wall behind it, on the body, in the air and on the player's screen.
class BodyHitEffects {
public:
    explicit BodyHitEffects(XCLFXManager& effects) : m_Effects(effects) {}

    /// The event's origin is the direction of the shot, and its second vector the point of the hit.
    void OnBodyHit(const ServerEventRecord& event);

private:
    void AddBloodMarks(const ServerEventRecord& event, const XVec3& shot, int wallTexture);

    XCLFXManager& m_Effects;
    bool m_bTexturesLoaded = false;
    FxTextures<2> m_WallTextures{"textures/marks/blood05", "textures/marks/blood05a"};
    FxTextures<6> m_BodyTextures{"textures/marks/blood_mrk4", "textures/marks/blood_mrk5",
                                 "textures/marks/blood_mrk7", "textures/marks/blood_mrk8",
                                 "textures/marks/blood_mrk9", "textures/marks/blood_mrk10"};
};
