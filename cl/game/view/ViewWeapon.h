#pragma once

#include "base/XVec3.h"

class CClEntManager;
struct UserCommand;

/// The weapon and the hands in front of the player's eye. They are no entities: the player's state describes them. They
/// lag behind the player's moves and bob in a figure of eight.
class ViewWeapon {
public:
    /// Once a frame, after the camera.
    void AddWeapon(const CClEntManager& game);

private:
    void FollowMoves(const UserCommand& moves);
    /// From where the player's state puts the weapon, in the view's space.
    XVec3 GetOffset() const;

    float m_fForwardSway = 0.0f;
    float m_fSideSway = 0.0f;
    float m_fBobAmplitude = 0.0f;
};
