/*
 * Puts a property grid on a test desktop, works it with clicks, keys and timed waits, and checks
 * what reaches the inspected objects. A test hands objects or a struct to the grid, selects a row
 * by its path and then uses the editor that the grid holds for that row. Values are loaded from
 * the objects into the editor and go back on Enter, on leaving the row after typing, or at once
 * for choices and flags. The colour tests open the palette, a bitmap generated here, or the mixing
 * dialog from the editor of a colour row.
 */
#include "Quib/Controls/CheckBox.h"
#include "Quib/Controls/MenuItem.h"
#include "Quib/Controls/ScrollBar.h"
#include "Quib/EventSystem/KeyCodes.h"
#include "Quib/PropSystem/ObjectManager.h"
#include "Quib/PropSystem/TypesList.h"
#include "Quib/VisualDataEditors/ColorDialogPopUp.h"
#include "Quib/VisualDataEditors/ColorSelectDialog.h"
#include "Quib/VisualDataEditors/ColorVarEditorControl.h"
#include "Quib/VisualDataEditors/ComboBoxVarEditorControl.h"
#include "Quib/VisualDataEditors/IntVarEditorControl.h"
#include "Quib/VisualDataEditors/PropsTreeView.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/ToolkitDesktop.h"

namespace {

/// Red grows to the right and green downwards, with the blue 0x40 in the top 256 rows and 0x41 below them.
std::string PaletteFile(int height = 256) {
    // The 18 zero bytes become a TGA header: type 2 is uncompressed true colour, byte 13 is the
    // high byte of the width and gives 1 * 256 = 256 pixels, and bytes 14 and 15 hold the height,
    // low byte first.
    std::string file(18, '\0');
    file[2] = 2;
    file[13] = 1;
    file[14] = static_cast<char>(height & 0xff);
    file[15] = static_cast<char>(height >> 8);
    file[16] = 24;
    // With a zero descriptor byte a TGA stores its bottom row first, hence the count down from
    // height - 1. A pixel is written as blue, green, red. Green is cut to 8 bits, so row 256 has
    // green 0 again and differs from row 0 by its blue alone.
    for (int y = height - 1; y >= 0; --y) {
        const char blue = y < 256 ? '\x40' : '\x41';
        for (int x = 0; x < 256; ++x) file += {blue, static_cast<char>(y), static_cast<char>(x)};
    }
    return file;
}

class PropertyGridTest : public DeskTopTest {
protected:
    PropertyGridTest() {
        files.Put("textures/gui/colortable.tga", PaletteFile());
        // The member initialisers have run by now, so grid already points to the control. The
        // handler counts store events, not written objects: one store into two buttons counts as
        // 1.
        grid->RegisterExternalHandler(
            EV_VDE_EDITOR_TO_VALUE, [this] { ++commits; }, grid);
    }

    void Inspect(std::initializer_list<CObjWithProps*> objects) {
        ObjectList list;
        for (CObjWithProps* object : objects) list.Add(object);
        grid->SetObjects(&list);
    }

    // A wrong path records a failure but does not end the test, and the cast gives null when the
    // row has no editor or one of another class. Callers that go straight through the result rely
    // on both the path and the editor class being right.
    template <class Editor = CUncknownVarEditorControl>
    Editor* Select(const char* path) {
        EXPECT_EQ(grid->SelectPath(path), 0) << path;
        Settle();
        return dynamic_cast<Editor*>(grid->current_editor.Get());
    }

    std::string ShownValue() const { return grid->selected_node->column_texts[CPropsTreeView::kValueText]->c_str(); }

    // Leaves the text typed but not stored, so that the caller decides what ends the edit: Enter,
    // another row or the removal of the objects.
    void Retype(CEdit* edit, const char* typed) {
        Click(edit);
        edit->SelectAll();
        edit->DeleteSelection();
        Type(typed);
    }

    CButton* button = Add<CButton>({500, 40}, {100, 26});
    CButton* other = Add<CButton>({500, 80}, {60, 26});
    CPropsTreeView* grid = Add<CPropsTreeView>({10, 30}, {320, 560});
    int commits = 0;
};

TEST_F(PropertyGridTest, EnterStoresAndTheRowFollowsWithinASecond) {
    Inspect({button});
    auto* editor = Select<CIntVarEditorControl>("pos.x");
    EXPECT_EQ(editor->GetScreenPos().y, grid->selected_node->GetScreenPos().y);
    // This 120 is the x position of the editor in its parent and has nothing to do with the 120
    // typed below.
    EXPECT_EQ(editor->pos.x, 120);
    Retype(editor->spin_edit, "120");
    PressKey(kKeyEnter);
    EXPECT_EQ(button->pos.x, 120);
    Wait(1010);
    EXPECT_EQ(ShownValue(), "120");
    EXPECT_EQ(grid->SelectPath("top_left"), -1);
}

// A scrolled grid with or without a border.
TEST_F(PropertyGridTest, TheEditorStaysOverItsCellInAScrolledGrid) {
    grid->SetSize(320, 150);
    Inspect({button});
    for (const bool bordered : {true, false}) {
        SCOPED_TRACE(bordered);
        grid->draw_flags.Set(ControlDraw::border, bordered);
        Select("hint");
        Select("tag");
        // Scrolls to 40 above the row and lets the grid move its editor along. The editor must
        // then share the row's top, end left of the vertical bar and not call up the horizontal
        // one.
        grid->client_ctrl->top_left.y = grid->selected_node->pos.y - 40;
        Settle();
        const TRect2D cell = ScreenRectOf(grid->current_editor);
        EXPECT_EQ(cell.top, grid->selected_node->GetScreenPos().y);
        EXPECT_LE(cell.right, grid->client_ctrl->vert_sb->GetScreenPos().x);
        EXPECT_FALSE(grid->client_ctrl->horz_sb->IsVisible());
        const CBaseControl* hit = ControlAt(CenterOf(grid->current_editor));
        EXPECT_TRUE(hit && hit->IsChildOf(grid->current_editor));
    }
}

TEST_F(PropertyGridTest, AnArrowKeyEitherMovesOnOrStepsButNeverBoth) {
    Inspect({button});
    Click(Select<CIntVarEditorControl>("pos.x")->spin_edit);
    // The key goes to the focused spin edit, which steps 500 down to 499; the unchanged path shows
    // that the grid did not use the same key to change rows.
    PressKey(kKeyDown);
    EXPECT_EQ(button->pos.x, 499);
    EXPECT_EQ(grid->selected_path, "pos.x");
}

// The editor of values that differ starts empty: written back on leaving the row as it stood, that empty text would
// replace the value of every shown object.
TEST_F(PropertyGridTest, LeavingARowStoresOnlyWhatWasTyped) {
    Inspect({button, other});
    Click(Select<CIntVarEditorControl>("size.y")->spin_edit);
    // The editor was loaded with the common height 26. The object changes behind its back, so
    // storing the untouched text on leaving the row would put 26 over the 30.
    button->size.y = 30;
    Click(Select<CIntVarEditorControl>("size.x")->spin_edit);
    EXPECT_EQ(ShownValue(), "?");
    Select("hint");
    EXPECT_EQ(button->size, TPoint2D(100, 30));
    EXPECT_EQ(other->size, TPoint2D(60, 26));
    EXPECT_EQ(commits, 0);

    // Now something is typed, so moving to another row stores it without Enter: 80 goes into both
    // widths and counts as one commit.
    Retype(Select<CIntVarEditorControl>("size.x")->spin_edit, "80");
    Select("hint");
    EXPECT_EQ(button->size.x, 80);
    EXPECT_EQ(other->size.x, 80);
    EXPECT_EQ(commits, 1);
}

// Each class registers its own "event_code" at its own place: written through the first object's class, the value
// would land at the wrong place of the second.
TEST_F(PropertyGridTest, ObjectsOfDifferentClassesShareRowsByNameAndType) {
    auto* item = Make<CMenuItem>(desktop);
    Inspect({item, button});
    EXPECT_EQ(grid->SelectPath("menu_item_flags"), -1);
    CUncknownVarEditorControl* editor = Select("event_code");
    *editor->GetTextPtr() = "77";
    EXPECT_EQ(editor->EditorToValue(), 0);
    EXPECT_EQ(item->event_code, 77);
    EXPECT_EQ(button->event_code, 77);

    // The selected path survives the change of objects. Once the shown button is destroyed, the
    // refresh within the next second has to notice it and show the unknown text.
    Inspect({other});
    EXPECT_EQ(grid->GetNodePath(grid->selected_node), "event_code");
    DestroyControl(other);
    Wait(1010);
    EXPECT_EQ(ShownValue(), "*unknown*");
}

// Without the object check, every object would be written through the first one's class.
TEST_F(PropertyGridTest, ObjectsOfDifferentClassesAreCheckedWhateverTheGridsFlags) {
    grid->object_check_flags = 0;
    auto* item = Make<CMenuItem>(desktop);
    Inspect({item, button});
    CUncknownVarEditorControl* editor = Select("event_code");
    *editor->GetTextPtr() = "78";
    EXPECT_EQ(editor->EditorToValue(), 0);
    EXPECT_EQ(item->event_code, 78);
    EXPECT_EQ(button->event_code, 78);
}

TEST_F(PropertyGridTest, TheEditorIsLoadedOnceForEachShownObject) {
    int loads = 0;
    grid->RegisterExternalHandler(
        EV_VDE_VALUE_TO_EDITOR, [&loads] { ++loads; }, grid);
    for (const int count : {1, 2}) {
        // Set back before the objects are shown, so that a pass counts its own loads. Loading the
        // editor twice for an object would give 2 and 4 here instead of 1 and 2.
        loads = 0;
        count == 1 ? Inspect({button}) : Inspect({button, other});
        Select("tag");
        EXPECT_EQ(loads, count);
    }
}

TEST_F(PropertyGridTest, TheObjectsThatAreShownAlreadyOnlyTakeTheEditorAway) {
    Inspect({button});
    Select("tag");
    Inspect({button});
    EXPECT_FALSE(grid->current_editor);
    EXPECT_TRUE(grid->root->FindChild("tag", CTreeNode::kClassName));

    // An empty list after a struct is such a list too: the struct's rows stay, with nothing behind them.
    TSpinData64 data;
    // data is a plain local that the object manager was never told of, so the object checks are
    // switched off before it is shown.
    grid->object_check_flags = 0;
    grid->SetStructData(&data, FindRegisteredType("TSpinData64"));
    Select("flags");
    const ObjectList none;
    grid->SetObjects(&none);
    EXPECT_FALSE(grid->current_editor);
    ASSERT_TRUE(grid->root->FindChild("flags", CTreeNode::kClassName));
    Wait(1010);
    EXPECT_EQ(ShownValue(), "*unknown*");
}

TEST_F(PropertyGridTest, ObjectsUnknownToTheObjectManager) {
    ErrorRecorder errors;
    // The control itself lives on; it is merely taken out of the manager, which makes it an
    // unknown object with a valid address.
    g_toolkit.pObjectManager->Remove(button);
    // An unknown first object leaves nothing to show.
    Inspect({button, other});
    EXPECT_EQ(grid->SelectPath("tag"), -1);

    // An unknown other object ends the fill before the rows are read.
    Inspect({other, button});
    grid->root->Expand();
    auto* tag = static_cast<CTreeNode*>(grid->root->FindChild("tag", CTreeNode::kClassName));
    ASSERT_TRUE(tag);
    // The value column still holds the same text as the type column, which tells that no value was
    // read into it.
    EXPECT_EQ(*tag->column_texts[CPropsTreeView::kValueText], *tag->column_texts[CPropsTreeView::kTypeText]);

    // An unknown first object among known ones: the editor is bound all the same, with a report.
    g_toolkit.pObjectManager->Add(button, button->GetClassInfo());
    Inspect({button, other});
    grid->root->Expand();
    // The button is known while the rows are built and unknown by the time Select has the editor
    // made, so the report comes from the creation of the editor and not from the fill.
    g_toolkit.pObjectManager->Remove(button);
    Select("tag");
    EXPECT_TRUE(grid->current_editor);
    const ErrorRecorder::Messages reported = errors.Take();
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.front(), "CPropsTreeView::ReCreateVarEditorControl\nUnsafe object, or object not in Quib DB");
    g_toolkit.pObjectManager->Add(button, button->GetClassInfo());
}

TEST_F(PropertyGridTest, AStructTypeWithoutClassKeepsItsAddressAndEmptiesTheRows) {
    TSpinData64 data;
    grid->object_check_flags = 0;
    grid->SetStructData(&data, FindRegisteredType("TSpinData64"));
    Select("flags");
    // This type calls itself a struct but brings no class, so there is nothing to take rows from.
    // The rows and the editor of the former type have to go, while the new address is kept.
    const CBaseVariableType bare("bare", TypeKind::Struct);
    grid->SetStructData(&data, &bare);
    EXPECT_EQ(grid->struct_data, &data);
    EXPECT_EQ(grid->class_info, nullptr);
    EXPECT_FALSE(grid->current_editor);
    EXPECT_FALSE(grid->root->FindChild("flags", CTreeNode::kClassName));
}

TEST_F(PropertyGridTest, TheEditorHandsTheFocusBackWhenItLeaves) {
    Inspect({button});
    // Set before the row is selected, so the editor starts with 4. The typed 9 never arrives:
    // taking the objects away drops a pending text, whereas moving to another row would store it.
    button->tag = 4;
    Retype(Select<CIntVarEditorControl>("tag")->spin_edit, "9");
    grid->SetObjects(nullptr);
    EXPECT_EQ(g_toolkit.pDeskTop->GetFocusedControl(), grid);
    EXPECT_EQ(button->tag, 4);
}

TEST_F(PropertyGridTest, ChoicesAndFlagsAreStoredAtOnce) {
    other->draw_flags.Clear(ControlDraw::border | ControlDraw::do_fill_alpha);
    Inspect({button, other});
    CComboBox* combo = Select<CComboBoxVarEditorControl>("draw_flags")->combo;
    Click(combo->bt_popup);
    auto* box = static_cast<CCheckBox*>(combo->popup->FindChild("border", "CCheckBox"));
    EXPECT_EQ(box->GetCheckState(), TCheckBoxState::grayed);
    Click(box);
    EXPECT_FALSE(button->Draws(ControlDraw::border));
    // The button keeps do_fill_alpha although the other object lacks it, so the click wrote the
    // one flag and not a whole set of flags.
    EXPECT_TRUE(button->Draws(ControlDraw::do_fill_alpha));
    EXPECT_EQ(commits, 0);

    combo = Select<CComboBoxVarEditorControl>("align")->combo;
    Click(combo->bt_popup);
    Click(combo->popup->FindChild("bottom", nullptr));
    EXPECT_EQ(other->align, TAlign::bottom);
}

TEST_F(PropertyGridTest, EditsAPlainStruct) {
    TSpinData64 data;
    grid->object_check_flags = 0;
    grid->SetStructData(&data, FindRegisteredType("TSpinData64"));
    CComboBox* combo = Select<CComboBoxVarEditorControl>("flags")->combo;
    Click(combo->bt_popup);
    Click(combo->popup->FindChild("max_limit", nullptr));
    EXPECT_EQ(data.flags, SpinFlag::max_limit);
    // The popup is still open when the struct is taken away; it has to close, and no row may
    // remain.
    grid->SetStructData(nullptr, nullptr);
    EXPECT_FALSE(combo->popup->IsVisible());
    EXPECT_EQ(grid->root->GetNodeCount(), 0);
}

TEST_F(PropertyGridTest, ThePaletteStoresAPickOnlyWithOk) {
    Inspect({button});
    auto* editor = Select<CColorVarEditorControl>("window_color");
    const TColor32 before = button->window_color;
    CColorDialogPopUp* popup = editor->popup;
    // Cancel has to come first: the check at the top of the second pass then proves that it stored
    // nothing, before OK stores the same pick.
    for (CButton* answer : {popup->bt_cancel.Get(), popup->bt_ok.Get()}) {
        EXPECT_EQ(button->window_color, before);
        Click(editor->select);
        // The offset is column 0x12 and row 0x34 of the bitmap, which is red 0x12, green 0x34 and
        // blue 0x40. The second field shows that green as decimal 52, and with full alpha the
        // stored colour is 0xff123440.
        Click(popup->ClientToScreen(popup->GetClientOrigin() + TPoint2D(0x12, 0x34)));
        EXPECT_FALSE(popup->vert_sb->IsVisible() || popup->horz_sb->IsVisible());
        EXPECT_EQ(popup->fields[1]->text.text, "52");
        Click(answer);
        EXPECT_FALSE(popup->IsVisible());
    }
    EXPECT_EQ(*editor->GetTextPtr(), "0xFF123440");
    EXPECT_EQ(button->window_color, 0xff123440);
    popup->ShowColor(0xff000000);
    EXPECT_EQ(popup->marker, CColorDialogPopUp::kNoMarker);
}

TEST_F(PropertyGridTest, ThePaletteShowsItsOwnNumbersAndMarksTheAskedColourAnywhereInTheBitmap) {
    files.Put("textures/gui/colortable.tga", PaletteFile(258));
    Inspect({button});
    CColorDialogPopUp* popup = Select<CColorVarEditorControl>("window_color")->popup;
    popup->color = 0x04010203;
    // Green 0x10 with blue 0x40 is row 16. Blue 0x41 belongs to rows 256 and 257, so together with
    // green 0 it means row 256. Blue 0x42 does not occur in the bitmap.
    const std::pair<TColor32, TPoint2D> asked[] = {
        {0x00051040, {5, 16}},     // the alpha is not looked at
        {0xff070041, {7, 256}},    // below the part that is drawn
        {0xff070042, {-10, -10}},  // nowhere
    };
    for (const auto& [wanted, marker] : asked) {
        popup->ShowColor(wanted);
        EXPECT_EQ(popup->marker, marker) << std::hex << wanted;
        EXPECT_EQ(popup->color, 0x04010203u);
        std::vector<std::string> shown;
        for (const auto& field : popup->fields) shown.emplace_back(field->text.text.c_str());
        EXPECT_THAT(shown, testing::ElementsAre("1", "2", "3", "4"));
    }
}

TEST_F(PropertyGridTest, ThePaletteDrawsItsTextAsAControlAndTouchesNothingWithoutContent) {
    Inspect({button});
    CColorDialogPopUp* popup = Select<CColorVarEditorControl>("window_color")->popup;
    popup->text.text = "pick";
    popup->abilities.Set(Ability::can_click);
    const auto drawnAt = [&] {
        // Without clearing, the search below could find the text of an earlier draw. A result of
        // (-1, -1) means that the text was not drawn.
        renderer.ClearDraws();
        popup->DrawContent({}, {0, 0, 800, 600}, renderer);
        for (const ToolkitText& run : renderer.Texts()) {
            if (run.text == "pick") return run.position;
        }
        return TPoint2D(-1, -1);
    };
    const TPoint2D place = drawnAt();
    popup->state_flags.Set(ControlState::mouse_pressed);
    EXPECT_EQ(drawnAt(), place + CBaseControl::kPressedShift);

    popup->color = 0x12345678;
    // With the content switched off, drawing must leave the swatches as they were. With it on they
    // take over the colour, and the opaque one replaces the alpha 0x12 by 0xff.
    popup->draw_flags.Clear(ControlDraw::window_content);
    drawnAt();
    EXPECT_NE(popup->swatches.translucent->window_color, popup->color);
    popup->draw_flags.Set(ControlDraw::window_content);
    drawnAt();
    EXPECT_EQ(popup->swatches.translucent->window_color, popup->color);
    EXPECT_EQ(popup->swatches.opaque->window_color, 0xff345678u);
}

TEST_F(PropertyGridTest, TheMixingDialogKeepsChannelsApart) {
    Inspect({button});
    auto* editor = Select<CColorVarEditorControl>("window_color");
    Click(editor->select, Button::Right);
    CColorSelectDialog* dialog = editor->dialog;
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->vert_sb->IsVisible() || dialog->horz_sb->IsVisible());
    Drag(CenterOf(dialog->rows[CColorSelectDialog::kRed]->scroll_bar->scroller), {250, 0});
    EXPECT_EQ(dialog->color_field->text.text, "16711680");
    // 300 is more than a channel holds and is cut to 255. Passed on as it is, it would be 0x12c
    // and spill a 1 into the green.
    Retype(dialog->rows[CColorSelectDialog::kBlue]->spin, "300");
    PressKey(kKeyEnter);
    EXPECT_EQ(dialog->swatches.translucent->window_color, 0x00ff00ffu);
    Retype(dialog->rows[CColorSelectDialog::kBlue]->spin, "4294967298");  // the low 32 bits are 2
    PressKey(kKeyEnter);
    EXPECT_EQ(dialog->swatches.translucent->window_color, 0x00ff0002u);
    Retype(dialog->color_field, "4294901760");
    PressKey(kKeyEnter);
    EXPECT_EQ(dialog->rows[CColorSelectDialog::kAlpha]->GetValue(), 255);
}

TEST_F(PropertyGridTest, TakesItsEditorsWithItEvenFromAHandler) {
    Inspect({button});
    Select("hint");
    Retype(Select<CIntVarEditorControl>("tag")->spin_edit, "5");
    const WeakRef<CBaseControl> detached = Select("hint");
    Retype(Select<CIntVarEditorControl>("tag")->spin_edit, "6");
    // From here on the store event destroys the grid while Enter is still being handled by an
    // editor inside it. The value is written before the event, so the tag is 6 all the same, and
    // the earlier hint editor must be gone too.
    grid->RegisterExternalHandler(
        EV_VDE_EDITOR_TO_VALUE, [this] { DestroyControl(grid); }, grid);
    PressKey(kKeyEnter);
    EXPECT_EQ(button->tag, 6);
    EXPECT_FALSE(detached);
}

}  // namespace
