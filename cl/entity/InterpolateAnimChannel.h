#pragma once

struct AnimChannelState;

/// Brings `out` to the fraction `t` between two network states. `out` must be the same object from frame to frame,
/// because it carries the cross-blend that follows a change of animation.
void InterpolateAnimChannel(const AnimChannelState& previous, const AnimChannelState& current, AnimChannelState& out,
                            float t);
