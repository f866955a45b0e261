#include "base/HeadingSlerp.h"

#include <gmock/gmock.h>

#include <vector>

#include "base/Math.h"

namespace {

TEST(HeadingSlerp, GivesTheBitsOfXEulerSlerpWhateverItRemembers) {
    // The states of an entity that stands, turns, comes back to an earlier heading, and turns by the sign of a zero,
    // which == does not see but the quaternion does.
    const std::vector<XEuler> states = {
        {0, 30, 0}, {0, 30, 0},    {0, 30, 0},    {0, 75, 0}, {0, 30, 0},  {10, -120, 5}, {10, -120, 5},
        {0, 0, 0},  {-0.0f, 0, 0}, {0, -0.0f, 0}, {0, 0, 0},  {0, 180, 0}, {0, -180, 0},  {0, 30, 0},
    };
    HeadingSlerp slerp;
    for (size_t state = 1; state < states.size(); ++state) {
        const XEuler& from = states[state - 1];
        const XEuler& to = states[state];
        for (const float t : {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 0.6f, 1.0f}) {
            const XEuler expected = XEuler::Slerp(from, to, t);
            EXPECT_TRUE(AreSameBits(slerp(from, to, t), expected)) << state << " at " << t;
            EXPECT_TRUE(AreSameBits(slerp.GetForward(), expected.ToForward())) << state << " at " << t;
        }
    }
}

}  // namespace
