#pragma once

#include "Quib/VisualDataEditors/ComboBoxVarEditorControl.h"

class CCheckBox;
class CSetVariableType;

/// Drops down one check box for each flag of a set. A box is grayed while the entries disagree about its flag, and a
/// click changes that flag alone.
class CSetVarEditorControl : public CComboBoxVarEditorControl {
    OBJ_WITH_PROPS_DECL(CSetVarEditorControl);

    int InitInstance() override;
    int EditorToValue() override;
    int ValueToEditor() override;
    void SetVarType(const CBaseVariableType* type) override;
    virtual void OnFlagCheckChanged(CCheckBox* box);

private:
    /// Null unless the type is a set.
    const CSetVariableType* GetSetType() const;
    bool AddFlagBox(const TSmartStr& name);
    void LoadFlag(CCheckBox& box);
    void StoreFlagInValues(const CCheckBox& box);
    void StoreFlagInProperties(const CCheckBox& box);
    void StoreTextInProperties();
};
