#pragma once

#include "Quib/Controls/BaseControl.h"

/// The box in which the desktop shows a control's hint. It does not grow with its text.
class CHintWindow : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CHintWindow);

    CHintWindow();
};
