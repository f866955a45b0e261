#pragma once

#include "base/XVec3.h"
#include "cl/effects/kit/Assets.h"

/// The row of reflections that a bright light near the middle of the screen throws in the lens.
class LensFlare {
public:
    /// `size` is the width of the largest reflection on the virtual screen.
    void Draw(const XVec3& light, float intensity, float size);

private:
    FxTexture m_Texture{"textures/sfx/lenzflare1"};
};
