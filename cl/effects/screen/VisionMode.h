#pragma once

#include <cstdint>

// The variable "r_vision_mode" tells the renderer how to post-process the picture: one look, and two bits beside it.

inline constexpr int32_t kVisionPlain = 0;
inline constexpr int32_t kVisionFilm = 2;
inline constexpr int32_t kVisionBlur = 4;
/// While it is set, the effects neither run nor draw.
inline constexpr int32_t kVisionNoEffectsBit = 0x40;
/// Set while any ScreenMode is on.
inline constexpr int32_t kVisionScreenModeBit = 0x80;

/// The value of "r_vision_mode" without kVisionScreenModeBit.
int32_t GetVisionLook();

/// The look of the picture: "r_vision_mode" and the three "r_pe_param" that it is tuned by.
struct PostEffect {
    static PostEffect Current();
    void Apply() const;

    int32_t visionMode = kVisionPlain;
    float param1 = 0.0f;
    float param2 = 0.0f;
    float param3 = 0.0f;
};
