/*
 * Copies, cuts and pastes designed controls by direct calls, by keys and through the designer's
 * context menu. The controls travel as text on the clipboard: a header line, then one block for
 * each control, which pasting reads back to build new ones. The fixture's form with two buttons
 * supplies the source, and the tests look at the clipboard text, at the designed children of form,
 * designer or desktop, and at what a failure leaves behind.
 */
#include "Quib/Controls/Button.h"
#include "Quib/Controls/Menu.h"
#include "Quib/Controls/PageControl.h"
#include "Quib/Controls/ToolBar.h"
#include "Quib/DeskTop/DeskTop.h"
#include "Quib/Dialogs/MessageBox.h"
#include "Quib/EventSystem/KeyCodes.h"
#include "Quib/GUIEditor/DesignPopUp.h"
#include "platform/AnsiLiteral.h"
#include "tests/Quib/GUIEditor/DesignerFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class ClipboardTest : public DesignerTest {
protected:
    ClipboardTest() {
        form = Design("CMainForm", {350, 100}, {300, 200});
        first = Design("CButton", {40, 30}, {80, 24}, form);
        second = Design("CButton", {100, 60}, {80, 24}, form);
        // The first button loses its caption while the second keeps "Button2", so that pasting can
        // be seen to treat an empty caption differently.
        first->caption.text = "";
    }

    static std::vector<TPoint2D> PositionsOf(const ControlList& controls) {
        std::vector<TPoint2D> positions;
        for (const CBaseControl* control : controls) positions.push_back(control->pos);
        return positions;
    }

    /// Opens the context menu by a right click.
    CDesignPopUp* RightClick(TPoint2D point) {
        Click(point, Button::Right);
        return designer->design_popup;
    }

    CBaseControl* form;
    CBaseControl* first;
    CBaseControl* second;
};

TEST_F(ClipboardTest, ACopiedTreeIsPastedWithNewNamesAtGrowingOffsets) {
    designer->SelectControl(form);
    designer->CopyControls(designer->selection);
    const std::string text = Clipboard();
    EXPECT_THAT(text, StartsWith("__CONTROLS__\r\nconstruct_object \"CMainForm\""));
    EXPECT_THAT(text, HasSubstr("object_index 2\r\n"));
    // Not the place of the selected form, (350, 100), but that of its first button within the
    // form: the children that are copied along count too.
    EXPECT_EQ(designer->copy_origin, TPoint2D(40, 30));

    designer->ClearSelection();
    for (int paste = 0; paste < 3; ++paste) designer->PasteNext();
    const ControlList tops = DesignedChildrenOf(designer);
    ASSERT_EQ(tops.Count(), 4);
    // Each further paste shifts by another 10, so copies of the same text do not cover each other:
    // 10, 20, 30.
    EXPECT_EQ(tops[1]->pos, form->pos + 10);
    EXPECT_EQ(tops[3]->pos, form->pos + 30);
    EXPECT_EQ(tops[1]->GetName(), "MainForm2");
    EXPECT_EQ(DesignedChildrenOf(tops[1])[0]->GetName(), "Button3");
    // An empty caption is filled with the new name, while the other button's caption is pasted as
    // it was copied, although that name was already taken.
    EXPECT_EQ(DesignedChildrenOf(tops[1])[0]->caption.text, "Button3");
    EXPECT_EQ(DesignedChildrenOf(tops[1])[1]->caption.text, "Button2");
    EXPECT_TRUE(designer->selection.IsEmpty());
}

TEST_F(ClipboardTest, OtherTextOnTheClipboardPastesNothing) {
    for (const char* other : {"", "some text", "construct_object \"CButton\""}) {
        SetClipboard(other);
        EXPECT_FALSE(designer->ClipboardHasControls()) << other;
        EXPECT_EQ(designer->PasteControls(designer, 0, 0), -1) << other;
    }
    const int live = LiveObjectCount();
    // This text passes the header check that turns away the ones above, and breaks off inside its
    // block. What was built up to there has to be destroyed again, which the count of live objects
    // shows.
    SetClipboard("__CONTROLS__\r\nconstruct_object \"CButton\"\r\nobject_ptr 0x1\r\nobject_index 0\r\n{\r\n\tpos.x");
    EXPECT_EQ(designer->PasteControls(designer, 0, 0), -1);
    EXPECT_EQ(LiveObjectCount(), live);
    TakeErrors();
}

TEST_F(ClipboardTest, CutWithCtrlDeleteCopiesFirst) {
    designer->SelectControl(second);
    designer->SetFocus(true);
    PressKey(kKeyDelete, Button::Ctrl);
    EXPECT_EQ(DesignedChildrenOf(form).Count(), 1);
    EXPECT_THAT(Clipboard(), HasSubstr("construct_object \"CButton\""));
    PressKey(kKeyCtrlV, Button::Ctrl);
    // The cut left nothing selected, so the paste lands on the designer and not in the form. The
    // three designed controls are the form, its first button and the pasted one.
    EXPECT_EQ(DesignedChildrenOf(form).Count(), 1);
    EXPECT_EQ(designer->CollectDesigned().Count(), 3);
}

TEST_F(ClipboardTest, AFailedCopyLeavesWhatItWroteAndTellsButCutDeletesNothing) {
    const auto failureBoxes = [this] {
        int count = 0;
        for (const CMessageBox* box : designer->ChildrenOf<CMessageBox>()) {
            count += box && box->caption.text == "Error" &&
                     box->text.text == "Операция копирования завершина неудачей."_ansi;
        }
        return count;
    };
    SetClipboard("kept");
    second->align = static_cast<TAlign>(99);  // a value without a name cannot be written
    designer->SelectControl(second);
    const ControlList selected = designer->selection;
    // The return value 0 tells of the failure, but the clipboard has already lost "kept": it holds
    // the block up to the value that could not be written, and the position came before that.
    EXPECT_EQ(designer->CopyControls(selected), 0);
    EXPECT_THAT(Clipboard(), StartsWith("__CONTROLS__\r\nconstruct_object \"CButton\""));
    EXPECT_THAT(Clipboard(), HasSubstr("\tpos.x 100\r\n\tpos.y 60\r\n"));
    EXPECT_EQ(designer->copy_origin, TPoint2D(100, 60));
    EXPECT_EQ(failureBoxes(), 1);

    SetClipboard("kept");
    EXPECT_EQ(designer->CutControls(selected), -1);
    EXPECT_THAT(Clipboard(), StartsWith("__CONTROLS__"));
    // Cutting deletes only after a copy that succeeded, so both buttons are still there.
    EXPECT_EQ(DesignedChildrenOf(form).Count(), 2);
    EXPECT_EQ(failureBoxes(), 2);
    second->align = TAlign::none;
}

TEST_F(ClipboardTest, TheMenusPasteAtTheRightClick) {
    designer->SelectControl(first);
    designer->SelectChildren();
    designer->selection.Add(second);
    // Adding to the list directly goes past the designer, which has to be told of the change.
    designer->OnSelectionChanged();
    designer->CopyControls(designer->selection);

    CDesignPopUp* popup = RightClick(form->ClientToScreen(form->GetClientOrigin() + TPoint2D{150, 120}));
    ASSERT_TRUE(popup->IsVisible());
    EXPECT_EQ(designer->popup_control, form);
    EXPECT_FALSE(popup->mi_paste->Is(ControlState::disabled));
    EXPECT_TRUE(popup->mi_custom->Is(ControlState::disabled));
    Click(popup->mi_paste);
    ASSERT_EQ(DesignedChildrenOf(form).Count(), 4);
    // The upper left of what was copied, (40, 30), comes to the clicked point, and the rest keeps
    // its distance. The second button was at (100, 60), thus 60 and 30 further, and lands at (210,
    // 150).
    EXPECT_EQ(DesignedChildrenOf(form)[2]->pos, TPoint2D(150, 120));
    EXPECT_EQ(DesignedChildrenOf(form)[3]->pos, TPoint2D(210, 150));
}

TEST_F(ClipboardTest, CopyToDeskTopPastesWhatItCopied) {
    CBaseControl* desktop = g_toolkit.pDeskTopControl;
    const auto buttonsOnDesktop = [desktop] {
        size_t count = 0;
        for (const CButton* button : desktop->ChildrenOf<CButton>()) count += button != nullptr;
        return count;
    };
    const size_t before = buttonsOnDesktop();
    designer->SelectControl(second);
    CDesignPopUp* popup = RightClick(CenterOf(second));
    ASSERT_TRUE(popup->IsVisible());
    Click(popup->mi_copy_to_desktop);
    EXPECT_EQ(buttonsOnDesktop(), before + 1);

    // A copy that fails still pastes what it wrote up to the failure.
    second->align = static_cast<TAlign>(99);  // a value without a name cannot be written
    // The menu is opened anew for the same button, and `popup` still points to it, as the designer
    // uses one menu throughout.
    RightClick(CenterOf(second));
    ASSERT_TRUE(popup->IsVisible());
    Click(popup->mi_copy_to_desktop);
    EXPECT_EQ(buttonsOnDesktop(), before + 2);
    second->align = TAlign::none;
}

TEST_F(ClipboardTest, ContainersOfferTheirOwnEntries) {
    auto* pages = static_cast<CPageControl*>(Design("CPageControl", {10, 10}, {120, 80}, form));
    pages->AddPage("One", true);
    designer->ClearSelection();
    CDesignPopUp* popup = RightClick(CenterOf(pages));
    // With nothing selected there is nothing to cut, but the entries of the clicked container do
    // not depend on the selection.
    EXPECT_TRUE(popup->mi_cut->Is(ControlState::disabled));
    EXPECT_FALSE(popup->mi_custom->Is(ControlState::disabled));
    std::vector<std::string> entries;
    for (const CMenuItem* item : popup->mi_custom->GetSubMenu()->ChildrenOf<CMenuItem>()) {
        entries.emplace_back(item->caption.text.c_str());
    }
    EXPECT_THAT(entries, ElementsAre("Active Page", "New Page"));

    CBaseControl* bar = Design("CToolBar", {150, 10}, {120, 30}, form);
    // The submenu is filled again for the control under the pointer, so the entries of the page
    // control are gone.
    RightClick(CenterOf(bar));
    EXPECT_EQ(popup->mi_custom->GetSubMenu()->GetMenuItemCount(), 1);
}

TEST_F(ClipboardTest, SendToBackPutsTheControlFirst) {
    RightClick(CenterOf(second));
    Click(designer->design_popup->mi_z_order);
    Click(designer->design_popup->mi_send_to_back);
    // The children are ordered from back to front, so the first one lies behind the others.
    EXPECT_EQ(DesignedChildrenOf(form).First(), second);
}

}  // namespace
