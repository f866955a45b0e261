#pragma once

#include "cl/effects/kit/Assets.h"

/// Colours and ripples the picture while the eye is under water, and leaves drops on the screen when it comes out.
class UnderwaterView {
public:
    void Precache() { PrecacheAssets(m_Ripples, m_Color); }
    void Update();
    bool IsUnderwater() const { return m_bUnderwater; }

private:
    FxTexture m_Ripples{"textures/sfx/under_water"};
    FxTexture m_Color{"textures/sfx/under_water_color"};
    bool m_bUnderwater = false;
};
