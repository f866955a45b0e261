#pragma once

#include "base/XEuler.h"
#include "base/XMatrix.h"

/// The axes of a view, as columns: the first is its forward direction. That makes the signs opposite to those of
/// XEuler::ToForward: a positive turn goes from +x toward +z, and a positive tilt looks down.
inline XMatrix3 ViewAxes(const XEuler& turn, const XEuler& tilt) {
    return XMatrix3::FromEuler(turn) * XMatrix3::FromEuler(tilt);
}
