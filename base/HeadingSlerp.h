#pragma once

#include "base/XEuler.h"
#include "base/XQuat.h"

/// XEuler::Slerp for what interpolates its heading in every frame, with the same results. It remembers its last work:
/// most things keep their heading from one state to the next, so the quaternions of both states are mostly those of
/// the frame before, and the blend of a quaternion with itself mostly gives that quaternion to the bit, whose angles
/// are those of the frame before too.
class HeadingSlerp {
public:
    XEuler operator()(const XEuler& from, const XEuler& to, float t);
    /// The forward axis of the last result, as XEuler::ToForward gives it.
    const XVec3& GetForward();

private:
    struct Turn {
        XEuler angles;
        XQuat quat;
    };

    XQuat QuatOf(const XEuler& angles);

    /// Those of the last two states, and which of them is the older.
    Turn m_Turns[2];
    bool m_bHasTurn[2] = {};
    int m_nOlderTurn = 0;
    XQuat m_Blend;
    XEuler m_BlendAngles;
    bool m_bHasBlend = false;
    XVec3 m_vForward;
    bool m_bHasForward = false;
};
