#pragma once

#include "cl/Quib/ui_support/ControlNodes.h"
#include "cl/Quib/ui_support/PropertyNodes.h"
#include "cl/Quib/ui_support/UIEditorControl.h"
#include "cl/Quib/ui_support/UIEditorForm.h"
#include "cl/Quib/ui_support/UIPropEditors.h"
#include "tests/cl/Quib/DesignModeRig.h"

/// The UI Inspector open over the main menu, whose controls the test makes.
class FormEditorTest : public DesignModeTest {
protected:
    FormEditorTest();

    /// The control's row of the Forms tree, opened, and its property row.
    CControlInfoTreeNode& OpenControlRow(const CControl& control);
    CPropertyInfoTreeNode& PropertyRow(CTreeNode& owner, const char* name);
    /// The row of the Selected page that shows the control, opened.
    CControlInfoTreeNode& SelectedControlRow();
    void Select(std::initializer_list<CControl*> controls);
    /// The text that the open editor over the selected row shows.
    const char* EditorText();
    void TypeIntoEditor(const char* text);
    /// Runs the desktop's frame, in which the panel updates.
    void Frame();

    CUIEditorForm* inspector = nullptr;
    CUIEditorControl* panel = nullptr;
};
