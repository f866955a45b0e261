#pragma once

#include "Quib/Controls/Button.h"

/// An image button that has a frame only under the pointer. With `up_next_click` each press switches `selected` on or
/// off; otherwise `group_index` says what a press does.
class CFlatButton : public CImageButton {
    OBJ_WITH_PROPS_DECL(CFlatButton);

    static constexpr int32_t kPushButton = 0;  ///< a press selects nothing
    static constexpr int32_t kAlone = -1;      ///< a press selects it, and leaves the others as they are

    CFlatButton();

    /// Selects it, and deselects the visible siblings of its group.
    virtual void SelectInGroup();

    int OnMouseDown(CMouseEvent* event) override;
    int OnMouseEnter(CBaseEvent* event) override;
    int OnMouseLeave(CBaseEvent* event) override;

    int32_t group_index = kPushButton;
};
