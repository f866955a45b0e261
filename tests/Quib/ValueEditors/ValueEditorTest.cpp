/*
 * Tests the editors of single values without a grid around them: the choice of an editor for a
 * type, loading, storing, and the address a value is found at. An editor gets its objects and its
 * type first and is then loaded with ValueToEditor; EditorToValue goes the other way through the
 * same list. Entries are either plain variables, edited at their own address, or controls, whose
 * property is found through a path and a class. The last tests browse for file and picture names
 * through the dialogs of their editors.
 */
#include "Quib/Controls/Button.h"
#include "Quib/Dialogs/OpenImageDialog.h"
#include "Quib/EventSystem/KeyCodes.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ScalarTypes.h"
#include "Quib/PropSystem/TypesList.h"
#include "Quib/PropSystem/VarEditorControlsDB.h"
#include "Quib/VisualDataEditors/BoolVarEditorControl.h"
#include "Quib/VisualDataEditors/FileNameVarEditorControl.h"
#include "Quib/VisualDataEditors/ImageEditorControl.h"
#include "Quib/VisualDataEditors/IntVarEditorControl.h"
#include "Quib/VisualDataEditors/SetVarEditorControl.h"
#include "tests/support/ToolkitDesktop.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ValueEditorTest : public DeskTopTest {
protected:
    template <class Editor>
    Editor* Edit(const char* typeName, std::initializer_list<void*> entries) {
        Editor* editor = Add<Editor>({100, 100}, {200, 24});
        for (void* entry : entries) editor->objects.Add(entry);
        editor->SetVarType(FindRegisteredType(typeName));
        // Registered before the load, so that a store which the load itself sets off is counted as
        // well. The focus comes last and lets a test press keys right after this call.
        editor->RegisterExternalHandler(
            EV_VDE_EDITOR_TO_VALUE, [this] { ++commits; }, editor);
        editor->ValueToEditor();
        editor->SetFocus(true);
        return editor;
    }

    int commits = 0;
};

TEST_F(ValueEditorTest, EachTypeGetsItsEditor) {
    const std::pair<const char*, const char*> cases[] = {
        {"bool", "CBoolVarEditorControl"},          {"dword", "CIntVarEditorControl"},
        {"float", "CFloatVarEditorControl"},        {"TAlign", "CEnumVarEditorControl"},
        {"TSpinDataFlags", "CSetVarEditorControl"}, {"XStr", "CEditEditorControl"},
        {"CImageFileName", "CImageEditorControl"},
    };
    // The look-up takes the kind and the name of the type: dword and bool, for example, get
    // editors of their own, and an XStr and a CImageFileName differ in theirs too. A struct has no
    // editor and gives null.
    for (const auto& [type, expected] : cases) {
        CBaseControl* editor = g_toolkit.pVarEditors->CreateEditor(FindRegisteredType(type)->GetKind(), type);
        EXPECT_STREQ(editor->GetClassName(), expected);
        DestroyControl(editor);
    }
    EXPECT_EQ(g_toolkit.pVarEditors->CreateEditor(TypeKind::Struct, "TPoint2D"), nullptr);

    // A row may name a class that does not exist, or one that edits no value.
    g_toolkit.pVarEditors->Add(TypeKind::String, "CNoSuchEditor", "missing");
    g_toolkit.pVarEditors->Add(TypeKind::String, "CButton", "button");
    EXPECT_EQ(g_toolkit.pVarEditors->CreateEditor(TypeKind::String, "missing"), nullptr);
    TakeErrors();
    EXPECT_EQ(g_toolkit.pVarEditors->CreateEditor(TypeKind::String, "button"), nullptr);
}

TEST_F(ValueEditorTest, ATextThatIsNoNumberLeavesTheValueAndEscapeBringsItBack) {
    float value = 1.5f;
    auto* editor = Edit<CFloatVarEditorControl>("float", {&value});
    for (const char* bad : {"abc", ""}) {
        *editor->GetTextPtr() = bad;
        EXPECT_EQ(editor->EditorToValue(), -1);
    }
    // The event is fired for failed attempts too: both texts returned -1 and still count. An owner
    // cannot take the event as proof of a new value.
    EXPECT_EQ(commits, 2);
    PressKey(kKeyEscape);
    EXPECT_EQ(*editor->GetTextPtr(), "1.500000");
    *editor->GetTextPtr() = "-4";
    PressKey(kKeyEnter);
    EXPECT_EQ(value, -4.0f);
}

TEST_F(ValueEditorTest, ADeadObjectStopsTheWriting) {
    CBaseControl* first = Make(desktop);
    CBaseControl* second = Make(desktop);
    auto* editor = Add<CEditEditorControl>({}, {100, 20});
    // The order matters below: the live object is written before the dead one is reached.
    editor->objects.Add(first);
    editor->objects.Add(second);
    editor->SetVarType(FindRegisteredType("int"));
    editor->property_path = "tag";
    // With a property path the class is needed to find the value, so loading fails until
    // SetOwnerClassInfo has been called.
    EXPECT_EQ(editor->ValueToEditor(), -1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("must specify also CClassInfo")));

    editor->SetOwnerClassInfo(first->GetClassInfo());
    DestroyControl(second);
    *editor->GetTextPtr() = "7";
    EXPECT_EQ(editor->EditorToValue(), -1);
    // The values are written one after the other, so the first object already has the 7 when the
    // dead second one ends the store with -1. Nothing is taken back.
    EXPECT_EQ(first->tag, 7);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("An invalid object selected in VEC")));
}

// A grid that shows objects of several classes binds the class of the first; each object's value is found through
// its own class.
TEST_F(ValueEditorTest, TheAddressOfAValueIsFoundThroughTheObjectsOwnClass) {
    int plain = 4;
    auto* editor = Add<CEditEditorControl>({}, {100, 20});
    editor->SetObject(&plain);
    EXPECT_EQ(editor->GetActualVarPtr(0), &plain);
    EXPECT_EQ(editor->GetActualVarPtr(1), nullptr);
    EXPECT_EQ(editor->GetActualVarPtr(-1), nullptr);

    auto* button = Make<CButton>(desktop);
    CBaseControl* dead = Make(desktop);
    editor->SetObject(button);
    editor->property_path = "tag";
    EXPECT_EQ(editor->GetActualVarPtr(0), nullptr);
    // Binds the class of a plain control while the object is a button, and the tag is still found
    // at the button's own address.
    editor->SetOwnerClassInfo(dead->GetClassInfo());
    EXPECT_EQ(editor->GetActualVarPtr(0), &button->tag);
    editor->property_path = "no_such_property";
    EXPECT_EQ(editor->GetActualVarPtr(0), nullptr);
    // There is exactly one report, for the property that does not exist. The indexes out of range
    // and the path without a class gave null without a word.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GetActualVarPtr\nClasses Missmatch")));

    editor->property_path = "tag";
    editor->SetObject(dead);
    DestroyControl(dead);
    EXPECT_EQ(editor->GetActualVarPtr(0), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GetActualVarPtr\nAn invalid object")));
    editor->object_check_flags = 0;
    editor->SetObject(button);
    EXPECT_EQ(editor->GetActualVarPtr(0), &button->tag);
}

// The spin edit commits whenever it loses the focus.
TEST_F(ValueEditorTest, AnIntegerEditorThatLosesTheFocusKeepsWhatChangedMeanwhile) {
    int value = 3;
    auto* editor = Edit<CIntVarEditorControl>("int", {&value});
    // The editor still shows the 3 it was loaded with, so storing it when the focus goes would
    // undo this change.
    value = 5;
    Click(kBareSpot);
    EXPECT_NE(g_toolkit.pDeskTop->GetFocusedControl(), editor->spin_edit.Get());
    EXPECT_EQ(value, 5);
    EXPECT_EQ(commits, 0);

    editor->SetFocus(true);
    PressKey(kKeyUp);
    // The step starts from the 3 that the editor was loaded with and not from the 5 in the
    // variable, hence 4.
    EXPECT_EQ(value, 4);
    EXPECT_EQ(commits, 1);
}

TEST_F(ValueEditorTest, IntegersStepWithinTheirType) {
    // Shown with the sign that the text of a 4-byte type carries, 4000000000 would lie below the limit 0, and one step
    // down would write 0.
    uint32_t large = 4000000000;
    Edit<CIntVarEditorControl>("dword", {&large});
    PressKey(kKeyDown);
    EXPECT_EQ(large, 3999999999u);

    uint16_t word = 65535;
    // The new editor takes the focus over from the one before, so the key reaches this one. The
    // value is already the highest that 16 bits hold; one more would wrap to 0.
    Edit<CIntVarEditorControl>("word", {&word});
    PressKey(kKeyUp);
    EXPECT_EQ(word, 65535);

    int64_t wide = INT64_MIN + 1;
    EXPECT_EQ(Edit<CIntVarEditorControl>("TInt64", {&wide})->spin_edit->spin_data.min, INT64_MIN);

    const CIntVariableType unsignedWide("qword", sizeof(uint64_t), false);
    auto* editor = Edit<CIntVarEditorControl>("int", {});
    editor->SetVarType(&unsignedWide);
    EXPECT_EQ(editor->spin_edit->spin_data.min, 0);
    // The limits of the spin edit are signed 64-bit numbers, so the upper half of an unsigned
    // 64-bit type lies out of reach and the range ends at INT64_MAX.
    EXPECT_EQ(editor->spin_edit->spin_data.max, INT64_MAX);
}

// The box starts unchecked, and a load that changes its state runs the box's event, which stores the shown truth.
TEST_F(ValueEditorTest, ALoadThatChangesTheBoxWritesTheTruthBack) {
    struct Case {
        uint8_t stored;
        TCheckBoxState state;
        const char* caption;
        uint8_t written;
        int commits;
    };
    const Case cases[] = {
        {0, TCheckBoxState::unchecked, "false", 0, 0},
        {1, TCheckBoxState::checked, "true", 1, 1},
        {2, TCheckBoxState::checked, "true", 1, 1},
    };
    for (const Case& c : cases) {
        commits = 0;
        // A byte instead of a bool, because a bool could not hold the 2. Loading the 2 checks the
        // box, and the event of that change writes the truth back as 1; the 0 changes nothing and
        // so commits nothing.
        uint8_t stored = c.stored;
        auto* editor = Edit<CBoolVarEditorControl>("bool", {&stored});
        EXPECT_EQ(editor->check_box->GetCheckState(), c.state) << int(c.stored);
        EXPECT_EQ(editor->check_box->caption.text, c.caption) << int(c.stored);
        EXPECT_EQ(stored, c.written) << int(c.stored);
        EXPECT_EQ(commits, c.commits) << int(c.stored);
        DestroyControl(editor);
    }
}

TEST_F(ValueEditorTest, TruthValuesThatDifferAreUnknownUntilClicked) {
    bool a = true;
    bool b = false;
    auto* editor = Edit<CBoolVarEditorControl>("bool", {&a, &b});
    EXPECT_EQ(editor->check_box->caption.text, "unknown");
    // With no known state to store, this must neither commit nor make the two values equal. The
    // first click then leads from unknown to false, and the second to true.
    editor->EditorToValue();
    EXPECT_EQ(commits, 0);
    Click(editor->check_box);
    EXPECT_FALSE(a || b);
    Click(editor->check_box);
    EXPECT_TRUE(a && b);
    EXPECT_EQ(editor->check_box->caption.text, "true");
}

// The boxes lie in the popup of the combo box under the names of their flags. A name without a box
// finds nothing to return, and the callers use the result at once.
CCheckBox* FlagBox(const CComboBoxVarEditorControl& editor, const char* flag) {
    return static_cast<CCheckBox*>(editor.combo->popup->FindChild(flag, CCheckBox::kClassName));
}

TEST_F(ValueEditorTest, AFlagBoxSetsItsFlagInEveryValueWithoutACommit) {
    TControlDrawFlags first = ControlDraw::border | ControlDraw::header;
    TControlDrawFlags second = ControlDraw::header;
    auto* editor = Edit<CSetVarEditorControl>("TControlDrawFlags", {&first, &second});
    CCheckBox* border = FlagBox(*editor, "border");
    EXPECT_EQ(border->GetCheckState(), TCheckBoxState::grayed);
    EXPECT_EQ(FlagBox(*editor, "header")->GetCheckState(), TCheckBoxState::checked);
    EXPECT_EQ(*editor->GetTextPtr(), "");

    // Setting the state from code is enough to write the flag. Before it the values differ by
    // border and the text is empty; afterwards both hold border and header, so there is a common
    // text to show.
    border->SetCheckState(TCheckBoxState::checked);
    EXPECT_TRUE(first.Has(ControlDraw::border) && second.Has(ControlDraw::border));
    EXPECT_EQ(border->GetCheckState(), TCheckBoxState::checked);
    EXPECT_NE(*editor->GetTextPtr(), "");
    // The flag is written as the box changes; only a commit of the text tells the owner.
    EXPECT_EQ(commits, 0);
}

TEST_F(ValueEditorTest, AFlagOfADeadObjectCountsAsSet) {
    CBaseControl* live = Make(desktop);
    CBaseControl* dead = Make(desktop);
    live->draw_flags.Clear(ControlDraw::border);
    auto* editor = Add<CSetVarEditorControl>({}, {100, 20});
    editor->objects.Add(live);
    editor->objects.Add(dead);
    editor->SetVarType(FindRegisteredType("TControlDrawFlags"));
    editor->SetOwnerClassInfo(live->GetClassInfo());
    editor->property_path = "draw_flags";
    DestroyControl(dead);

    EXPECT_EQ(editor->ValueToEditor(), -1);
    // The live object lacks the flag and the dead one counts as having it, so the two differ and
    // the box is grayed. If the dead object were skipped, the box would be unchecked.
    EXPECT_EQ(FlagBox(*editor, "border")->GetCheckState(), TCheckBoxState::grayed);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("GetActualVarPtr\nAn invalid object")));
}

TEST_F(ValueEditorTest, BrowsingStoresOnlyWhatIsConfirmed) {
    TSmartStr name = "old.txt";
    auto* editor = Edit<CFileNameVarEditorControl>("XStr", {&name});
    // A button has none of the methods of a file dialog, so a browse leaves one report. The test
    // sets the name and fires the result itself. Cancel goes first, while old.txt is still there
    // to be kept.
    editor->dialog_class = "CButton";
    for (const auto result : {COpenFileDialog::kResultCancel, COpenFileDialog::kResultOk}) {
        Click(editor->browse_button);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not support methods")));
        editor->dialog->file_name = "new.txt";
        editor->dialog->FireDialogResult(result);
        EXPECT_EQ(name, result == COpenFileDialog::kResultOk ? "new.txt" : "old.txt");
        EXPECT_FALSE(editor->dialog->IsVisible());
    }
}

TEST_F(ValueEditorTest, APictureCannotBeTypedButCanBeCleared) {
    TSmartStr name = "a.tga";
    auto* editor = Edit<CImageEditorControl>("CImageFileName", {&name});
    // The editor has the focus from Edit, so the key does reach it and is refused there.
    Type("x");
    EXPECT_EQ(*editor->GetTextPtr(), "a.tga");
    Click(editor->drop_down_button);
    EXPECT_TRUE(editor->popup->IsVisible());
    editor->popup->Close();
    Click(editor->browse_button);
    Click(editor->dialog->bt_clear);
    EXPECT_EQ(name, "");
    EXPECT_FALSE(editor->dialog->IsVisible());
}

TEST_F(ValueEditorTest, ABrowseForAPictureStartsTheSameDialogFromTheTextIfThereIsOne) {
    TSmartStr name = "a.tga";
    auto* editor = Edit<CImageEditorControl>("CImageFileName", {&name});
    // The dialog rewrites its name from its panes every frame, so each browse is looked at before the next frame.
    editor->OnBrowseClick(nullptr);
    COpenImageDialog* dialog = editor->dialog;
    EXPECT_EQ(dialog->file_name, "a.tga");
    Settle();
    Click(dialog->bt_clear);
    EXPECT_EQ(name, "");
    dialog->file_name = "kept.tga";
    // The text is empty after the clearing, so this browse leaves the name in the dialog alone,
    // whereas the first one put a.tga there. Both use the same dialog object, which shows again
    // after having been hidden.
    editor->OnBrowseClick(nullptr);
    EXPECT_EQ(editor->dialog.Get(), dialog);
    EXPECT_EQ(dialog->file_name, "kept.tga");
    EXPECT_TRUE(dialog->IsVisible());
}

}  // namespace
