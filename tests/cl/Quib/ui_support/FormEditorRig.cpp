/*
 * Opens the form editor on the test desktop and gives tests short ways to reach its rows, its
 * selection and the editor open over a row. The constructor sets the switch for the editor before
 * creating it and registers it with the desktop; the helpers then work through the panel it holds.
 */
#include "tests/cl/Quib/ui_support/FormEditorRig.h"

#include "cl/Quib/ui_support/EditorNodes.h"

FormEditorTest::FormEditorTest() {
    engine.cvars.SetInt("cl_show_ui_editor", 1);
    inspector = CreateControl<CUIEditorForm>(&desktop);
    desktop.ui_editor = inspector;
    panel = inspector->editor_panel;
}

CControlInfoTreeNode& FormEditorTest::OpenControlRow(const CControl& control) {
    CControlInfoTreeNode* row = panel->FindControlNode(&control);
    EXPECT_NE(row, nullptr) << control.name.c_str();
    // Opens the row and all its ancestors up to the root.
    for (CTreeNode* above = row; above; above = above->GetParentNode()) above->Expand();
    return *row;
}

CPropertyInfoTreeNode& FormEditorTest::PropertyRow(CTreeNode& owner, const char* name) {
    owner.Expand();
    auto* row = dynamic_cast<CPropertyInfoTreeNode*>(owner.FindChild(name, CPropertyInfoTreeNode::kClassName));
    EXPECT_NE(row, nullptr) << name;
    return *row;
}

CControlInfoTreeNode& FormEditorTest::SelectedControlRow() {
    auto* row = dynamic_cast<CControlInfoTreeNode*>(
        panel->GetSelectionRoot()->FindChild(nullptr, CControlInfoTreeNode::kClassName));
    EXPECT_NE(row, nullptr);
    row->Expand();
    return *row;
}

void FormEditorTest::Select(std::initializer_list<CControl*> controls) {
    // Starts from an empty selection, then adds the controls one by one; an empty list just
    // deselects.
    desktop.SelectControl(nullptr, true);
    for (CControl* control : controls) desktop.SelectControl(control, false);
}

const char* FormEditorTest::EditorText() {
    // A variable editor goes first, then a property editor with an inner one; with neither open
    // the result is null.
    if (CUncknownVarEditorControl* editor = panel->values.__ec) return editor->GetTextPtr()->c_str();
    auto* wrapper = dynamic_cast<CTextCarryingPropEditor*>(panel->values.__pec.Get());
    return wrapper && wrapper->inner_editor ? wrapper->inner_editor->GetTextPtr()->c_str() : nullptr;
}

void FormEditorTest::TypeIntoEditor(const char* text) {
    auto* wrapper = dynamic_cast<CTextCarryingPropEditor*>(panel->values.__pec.Get());
    // A failure here ends this helper, not the calling test.
    ASSERT_TRUE(wrapper && wrapper->inner_editor);
    *wrapper->inner_editor->GetTextPtr() = text;
    wrapper->inner_editor->EditorToValue();
}

void FormEditorTest::Frame() {
    RunFrame();
}
