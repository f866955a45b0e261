/*
 * Interpolates between two headings as quaternions and keeps its last work in stages: the two
 * source quaternions, the blend with its angles, and the forward axis. A stage is worked out again
 * only when the bits of its input change.
 */
#include "base/HeadingSlerp.h"

#include "base/Math.h"

XEuler HeadingSlerp::operator()(const XEuler& from, const XEuler& to, float t) {
    const XQuat start = QuatOf(from);
    const XQuat end = AreSameBits(from, to) ? start : QuatOf(to);
    const XQuat blend = XQuat::Slerp(start, end, t);
    if (!m_bHasBlend || !AreSameBits(blend, m_Blend)) {
        m_Blend = blend;
        m_BlendAngles = XEuler::FromQuat(blend);
        m_bHasBlend = true;
        m_bHasForward = false;
    }
    return m_BlendAngles;
}

const XVec3& HeadingSlerp::GetForward() {
    if (!m_bHasForward) m_vForward = m_BlendAngles.ToForward();
    m_bHasForward = true;
    return m_vForward;
}

XQuat HeadingSlerp::QuatOf(const XEuler& angles) {
    for (int turn = 0; turn < 2; ++turn) {
        if (m_bHasTurn[turn] && AreSameBits(m_Turns[turn].angles, angles)) {
            m_nOlderTurn = 1 - turn;
            return m_Turns[turn].quat;
        }
    }
    // The slot not used last is replaced, so the quaternion of `from`, looked up just before,
    // stays remembered when `to` is looked up.
    const int replaced = m_nOlderTurn;
    m_Turns[replaced] = {angles, XQuat::FromEuler(angles)};
    m_bHasTurn[replaced] = true;
    m_nOlderTurn = 1 - replaced;
    return m_Turns[replaced].quat;
}
