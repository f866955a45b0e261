#pragma once

#include "Quib/VisualDataEditors/ComboBoxVarEditorControl.h"

/// Offers the names of an enumeration's values.
class CEnumVarEditorControl : public CComboBoxVarEditorControl {
    OBJ_WITH_PROPS_DECL(CEnumVarEditorControl);

    int InitInstance() override;
    void SetVarType(const CBaseVariableType* type) override;
};
