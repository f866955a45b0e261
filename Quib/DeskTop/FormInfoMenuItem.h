#pragma once

#include "Quib/Controls/MenuItem.h"

class CBaseForm;

/// An entry of the desktop's "Windows" menu, which stands for a form and follows its caption.
class CFormInfoMenuItem : public CMenuItem {
    OBJ_WITH_PROPS_DECL(CFormInfoMenuItem);

    void Update() override;

    WeakRef<CBaseForm> form;
};
