#pragma once

#include "Quib/Controls/ScrolledControl.h"

/// The plain container: it has no header, shows its caption in its body and never takes the focus.
class CPanel : public CScrolledControl {
    OBJ_WITH_PROPS_DECL(CPanel);

    CPanel();
};
