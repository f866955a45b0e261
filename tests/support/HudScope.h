#pragma once

#include "cl/hud/CHUD.h"

/// A HUD for as long as this object lives. It is empty until it is initialized.
class HudScope {
public:
    HudScope() { CreateHUD(); }
    HudScope(const HudScope&) = delete;
    HudScope& operator=(const HudScope&) = delete;
    ~HudScope() { DestroyHUD(); }
};
