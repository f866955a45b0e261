#include "Quib/Controls/AdvEdit.h"
#include "Quib/Controls/Button.h"
#include "Quib/Controls/CheckBox.h"
#include "Quib/Controls/ComboBox.h"
#include "Quib/Controls/Edit.h"
#include "Quib/Controls/ToolBar.h"
#include "Quib/Controls/TreeNode.h"
#include "Quib/GUIEditor/GUIEditorObjectInspector.h"
#include "Quib/GUIEditor/GUIEditorOptions.h"
#include "Quib/GUIEditor/GameEditor.h"
#include "Quib/GUIEditor/SysObjInsp.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/PropSystem/TypesList.h"
#include "Quib/VisualDataEditors/EventsTreeView.h"
#include "Quib/VisualDataEditors/PropsTreeView.h"
#include "tests/Quib/GUIEditor/DesignerFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

using OptionsTest = DesignerTest;

TEST_F(OptionsTest, OkAppliesTheBoxesAndAStepOfAtLeastOne) {
    const std::pair<const char*, int> steps[] = {{"0x10", 16}, {" 12 ", 12},  {"0", 12},
                                                 {"-3", 12},   {"seven", 12}, {"\t7", 12}};
    for (const auto& [text, step] : steps) {
        ASSERT_EQ(designer->ShowOptions(), 0);
        CGUIEditorOptionsForm* options = designer->options_form;
        EXPECT_EQ(options->step_edit->text.text, std::to_string(GridStep)) << text;
        options->snap_box->SetCheckState(TCheckBoxState::checked);
        options->grid_box->SetCheckState(TCheckBoxState::grayed);
        options->step_edit->text.text = text;
        options->OnOk();
        Settle();
        EXPECT_EQ(GridStep, step) << text;
    }
    EXPECT_EQ(g_GUIModeFlags.Has(GUIMode::snap_to_grid), true);
    EXPECT_EQ(g_GUIModeFlags.Has(GUIMode::show_grid), false);

    designer->ShowOptions();
    EXPECT_TRUE(designer->options_form->snap_box->IsChecked());
    designer->options_form->snap_box->SetCheckState(TCheckBoxState::unchecked);
    designer->options_form->OnCancel();
    EXPECT_TRUE(g_GUIModeFlags.Has(GUIMode::snap_to_grid));
}

TEST_F(OptionsTest, AControlOfTheWrongClassCountsAsMissing) {
    files.Put("editor/CGUIEditorOptionsForm.cff", OptionsFormText("CButton"));
    EXPECT_EQ(designer->ShowOptions(), -1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Init of control 'CGUIEditorOptionsForm' fails"));
}

using InspectorTest = DesignerTest;

TEST_F(InspectorTest, ShowsTheSelectionAndPicksFromAllDesignedControls) {
    CBaseControl* form = Design("CMainForm", {350, 100}, {300, 200});
    CBaseControl* button = Design("CButton", {20, 40}, {80, 24}, form);
    CGUIEditorObjectInspectorForm* inspector = designer->inspector;
    designer->SelectControl(button);
    EXPECT_EQ(inspector->property_grid->root->caption.text, "Object 'Button1' of class 'CButton'");
    EXPECT_EQ(inspector->events_view->object, button);
    designer->selection.Add(form);
    designer->OnSelectionChanged();
    EXPECT_EQ(inspector->property_grid->root->caption.text, "Selected 2 Objects");
    // The hierarchy of the single control dies on the way and tells the designer, which must not start over.
    EXPECT_TRUE(inspector->property_grid->root->FindChild(kPlaceholderCaption, CTreeNode::kClassName));

    inspector->object_combo->OpenPopUp();
    Settle();
    ASSERT_EQ(inspector->object_combo->GetItemCount(), 2);
    EXPECT_EQ(inspector->object_combo->GetItem(1)->caption.text, "Object \"Button1\" of class \"CButton\"");
    inspector->object_combo->SetSelectedItem(inspector->object_combo->GetItem(0));
    Settle();
    EXPECT_EQ(designer->selection.Count(), 1);
    EXPECT_EQ(designer->selection.First(), form);
    EXPECT_EQ(inspector->object_combo->text.text, "Object \"MainForm1\" of class \"CMainForm\"");

    // The selected control dies while it is shown: no view keeps it.
    DestroyControl(form);
    Settle();
    EXPECT_TRUE(designer->selection.IsEmpty());
    EXPECT_EQ(inspector->object_combo->text.text, "");
    EXPECT_EQ(inspector->property_grid->root->caption.text, "No Selection");
    EXPECT_FALSE(inspector->events_view->object);
}

class SysObjInspTest : public DeskTopTest {
protected:
    CCSysObjInspForm* Open() {
        desktop->ToggleGUIEditor(nullptr);
        desktop->ToggleGUIEditor(nullptr);
        auto* browser = CreateControl<CCSysObjInspForm>(desktop);
        Settle();
        return browser;
    }
};

TEST_F(SysObjInspTest, DescribesATypeFoundByName) {
    CCSysObjInspForm* browser = Open();
    EXPECT_EQ(browser->ed_types_count->text.text, std::to_string(g_toolkit.pTypesList->GetCount()));
    browser->cb_search->text.text = "CCheckBox*";
    browser->SetFocus(true);
    browser->cb_search->SetFocus(true);
    PressKey(13);
    const std::string text(browser->ae_type_info->text.text.View());
    EXPECT_THAT(text, HasSubstr("Type class (7), name \"CCheckBox\"\nInstance Size "));
    EXPECT_THAT(text, HasSubstr("\nHierarhy \"CObjWithProps@CBaseControl@CCheckBox\"\n"));
    EXPECT_THAT(text, HasSubstr("Registred 5 Propertyes\nProperty \"im_checked\" of type "));
    EXPECT_THAT(text, HasSubstr("Property \"check_box_state\" of type \"TCheckBoxState\""));
    EXPECT_THAT(text, Not(HasSubstr("Property \"pos\"")));  // the base control's, described in its own entry

    browser->cb_search->text.text = "NoSuchType";
    PressKey(13);
    EXPECT_EQ(browser->ae_type_info->text.text, "Type \"NoSuchType\"\nnot found in Quib system");

    const int count = g_toolkit.pTypesList->GetCount();
    EXPECT_EQ(DescribeRegisteredType(count), Format("Invalid Index %d, Count %d", count, count));
    int intIndex = 0;
    while (g_toolkit.pTypesList->GetType(intIndex)->GetName() != "int") ++intIndex;
    EXPECT_EQ(DescribeRegisteredType(intIndex),
              Format("Sys Types DB Entry %d\nType int (1), name \"int\"\nInstance Size 4\n\n"
                     "This Data Type Has VarEditorControl\nVEC ClassName \"CIntVarEditorControl\"\n\n",
                     intIndex));
}

/// Counts the requests to open the game editor.
class CGameEditorDeskTop : public CDeskTop {
    OBJ_WITH_PROPS_DECL(CGameEditorDeskTop);

    int OpenGameEditor(CBaseEvent* /*event*/) override { return ++requests; }

    int requests = 0;
};

OBJ_WITH_PROPS_CPP_DECL(CGameEditorDeskTop);

void CGameEditorDeskTop::Register() {
    REGISTER_CLASS_INTERNAL(CGameEditorDeskTop, CDeskTop, ECIF_GUI_TOOL);
}

using GameEditorFrameTest = ControlTest;

TEST_F(GameEditorFrameTest, OnlyTheThirdToolButtonOpensTheGameEditor) {
    CGameEditorDeskTop::Register();
    auto* desktop = MakeDeskTop<CGameEditorDeskTop>();
    auto* frame = CreateControl<CGameEditorMainForm>(desktop);
    ASSERT_TRUE(frame && frame->tool_bar);
    std::vector<CToolBarToolButton*> buttons;
    for (CToolBarToolButton* button : frame->tool_bar->ChildrenOf<CToolBarToolButton>()) buttons.push_back(button);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_TRUE(frame->tool_bar->Can(Ability::system_control));
    for (CToolBarToolButton* button : buttons) SendMouse(button, EV_THIS_CONTROL_MOUSE_DOWN);
    EXPECT_EQ(desktop->requests, 1);
}

}  // namespace
