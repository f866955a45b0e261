#pragma once

#include "Quib/Controls/CheckBox.h"

/// Shows and sets a configuration variable: 0 is unchecked, 1 checked, and any other value grayed.
class CCvarCheckBox : public CCheckBox {
    OBJ_WITH_PROPS_DECL(CCvarCheckBox);

    void Update() override;
    void OnCheckChanged() override;

    TSmartStr cvar;  ///< empty while the box is bound to none
};
