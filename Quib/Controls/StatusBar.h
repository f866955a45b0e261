#pragma once

#include "Quib/Controls/BaseControl.h"

/// A strip along the bottom of its parent, for a text or for labels.
class CStatusBar : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CStatusBar);

    CStatusBar();
};
