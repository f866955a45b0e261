/*
 * Interpolates one animation channel for the frame. The time is set first, then AdvanceBlend steps
 * the blend that `out` keeps between frames, and InterpolateOverlay handles the overlay animation.
 * AdvanceBlend compares `out.anim` with the previous state, so the new animation must already be
 * stored there.
 */
#include "cl/entity/InterpolateAnimChannel.h"

#include "base/Math.h"
#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "engine/AnimChannelState.h"

namespace {

void EndBlend(AnimChannelState& out) {
    out.blending = false;
    out.previousAnim = out.anim;
}

/// While the two states disagree the blend starts again in each frame; it runs once both carry the new animation.
void AdvanceBlend(const AnimChannelState& previous, AnimChannelState& out) {
    if (out.anim != previous.anim) {
        out.previousAnim = previous.anim;
        out.previousTime = previous.time;
        out.blendAge = out.blendExtra = out.blendClock = 0.0f;
        out.blending = true;
    }
    const float step = g_pTimer->GetFrameTime();
    out.blendAge += step;
    // The clock runs at twice the frame time, so a g_crossblendtime of 0.2 ends the blend after
    // about 0.1 seconds.
    out.blendClock += 2.0f * step;
    if (out.blending && out.blendClock > g_crossblendtime->floatValue) EndBlend(out);
}

void InterpolateOverlay(const AnimChannelState& previous, const AnimChannelState& current, AnimChannelState& out,
                        float t) {
    if (current.overlayAnim < 0) {
        out.overlayAnim = kNoOverlayAnim;
        return;
    }
    out.overlayAnim = current.overlayAnim;
    // With no earlier overlay there is nothing to mix, so the current values are taken whole.
    if (previous.overlayAnim < 0) {
        out.overlayTime = current.overlayTime;
        out.overlayWeight = current.overlayWeight;
        return;
    }
    const float s = Max(t, 0.0f);
    out.overlayTime = Lerp(previous.overlayTime, current.overlayTime, s);
    out.overlayWeight = (1.0f - s) * previous.overlayWeight + s * current.overlayWeight;
}

}  // namespace

void InterpolateAnimChannel(const AnimChannelState& previous, const AnimChannelState& current, AnimChannelState& out,
                            float t) {
    out.anim = current.anim;
    out.time = current.time;
    if (previous.anim == current.anim) {
        // An animation that has wrapped runs on beyond 1.
        const float wrap = previous.time > current.time ? 1.0f : 0.0f;
        // From 0.9 to 0.1 at t = 0.75 this gives 0.9 + (0.1 - 0.9 + 1) * 0.75 = 1.05; without the
        // wrap the animation would run backwards.
        out.time = previous.time + (current.time - previous.time + wrap) * t;
    }

    if (cl_crossblend->intValue == 0) {
        EndBlend(out);
        return;
    }
    AdvanceBlend(previous, out);
    InterpolateOverlay(previous, current, out, t);
}
