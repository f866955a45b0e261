#pragma once

#include "base/XVec2.h"

class CClEntManager;
struct UserCommand;

/// How far the sway and the bob move the weapon and the hands, in the view's space, each part already steadied by a
/// zoom. The models add the parts one by one, as the rounding of each sum shows in the last bits.
struct WeaponDisplacement {
    XVec2 bob;                 ///< Across and up.
    float sideSway = 0.0f;     ///< Taken away across.
    float forwardSway = 0.0f;  ///< Taken away along the view.
};

/// The weapon and the hands in front of the player's eye. They are no entities: the player's state describes them. They
/// lag behind the player's moves and bob in a figure of eight.
class ViewWeapon {
public:
    /// Once a frame, after the camera.
    void AddWeapon(const CClEntManager& game);

private:
    void FollowMoves(const UserCommand& moves);
    /// `steadiness` scales every part.
    WeaponDisplacement GetDisplacement(float steadiness) const;

    float m_fForwardSway = 0.0f;
    float m_fSideSway = 0.0f;
    float m_fBobAmplitude = 0.0f;
};
