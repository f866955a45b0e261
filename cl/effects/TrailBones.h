#pragma once

#include "base/XVec3.h"

/// A bone of a character that a trail follows.
struct TrailBone {
    const char* name;
    /// From the owner's origin; stands in for the bone while the owner has no render entity.
    XVec3 fallbackOffset;
};

inline constexpr TrailBone kTrailBones[] = {
    {"Bip01_Pelvis_lo", {0.0f, 900.0f, 0.0f}},     {"Bip01_Spine1", {0.0f, 1000.0f, 0.0f}},
    {"Bip01_Head", {100.0f, 1500.0f, 0.0f}},       {"tag_origin", {0.0f, 0.0f, 0.0f}},
    {"Bip01_L_Calf_lo", {0.0f, 450.0f, -120.0f}},  {"Bip01_R_Calf_lo", {0.0f, 450.0f, 120.0f}},
    {"Bip01_R_ForeArm", {0.0f, 1100.0f, -300.0f}}, {"Bip01_L_ForeArm", {0.0f, 1100.0f, 300.0f}},
};
