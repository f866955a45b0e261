/*
 * Checks forms, their caption buttons and window menu, dialogs and message boxes by clicking,
 * dragging and pressing keys on an 800 by 600 desktop, then comparing bounds, drawn texts and
 * states. The first fixture puts one form at (100, 100), and the second shows a message box and
 * finds it again through the desktop's modal table. Both hold their window by a weak reference,
 * which turns false once the window is destroyed, so a test can tell closing by hiding from
 * closing by freeing.
 */
#include <map>

#include "Quib/Controls/Menu.h"
#include "Quib/Dialogs/MessageBox.h"
#include "Quib/Forms/SystemMenu.h"
#include "platform/AnsiLiteral.h"
#include "tests/support/ToolkitDesktop.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using ID = TSystemButtonID;

class FormTest : public DeskTopTest {
protected:
    CSystemButton* CaptionButton(TSystemButtonID id) const { return form->caption_buttons.FindButton(id); }

    // The form is 260 by 300, so on the screen it covers (100, 100) to (360, 400); the expected
    // rectangles below follow from this.
    WeakRef<CBaseForm> form = Add<CBaseForm>({100, 100}, {260, 300});
};

TEST_F(FormTest, HeaderHoldsIconCaptionAndButtons) {
    form->caption.text = "Title";
    Settle();
    EXPECT_EQ(ScreenRectOf(form->icon_button), TRect2D(102, 102, 120, 120));
    // The buttons are 14 wide and start 18 apart, counted from the right: 340, 322, 304.
    EXPECT_EQ(ScreenRectOf(CaptionButton(ID::close)), TRect2D(340, 104, 354, 118));
    EXPECT_EQ(ScreenRectOf(CaptionButton(ID::maximize)), TRect2D(322, 104, 336, 118));
    EXPECT_EQ(ScreenRectOf(CaptionButton(ID::minimize)), TRect2D(304, 104, 318, 118));

    std::vector<std::string> pictures;
    for (const ToolkitDraw& draw : renderer.Draws(ToolkitDraw::Kind::Image)) {
        // A draw that is clipped away entirely is left out, so the list holds just the pictures
        // that can be seen, in the order of drawing.
        if (draw.Visible().IsNotEmpty()) pictures.push_back(draw.image);
    }
    EXPECT_THAT(pictures, testing::ElementsAre("textures/GUI/fm_im_menu", "textures/GUI/sys_bt_minimize",
                                               "textures/GUI/sys_bt_maximize", "textures/GUI/sys_bt_close"));
    EXPECT_THAT(renderer.Texts(), Contains(ToolkitText{"Title", {128, 105}}));

    // Aligned to the left, the row starts with the close button at 0 and keeps the step of 18,
    // which puts minimize in third place, at 2 * 18 = 36.
    form->caption_buttons.SetAlign({TAlign::left});
    EXPECT_EQ(CaptionButton(ID::close)->pos, TPoint2D(0, 2));
    EXPECT_EQ(CaptionButton(ID::minimize)->pos, TPoint2D(36, 2));
}

TEST_F(FormTest, CaptionButtonsWithoutAFormAreNotPlaced) {
    // With no form there is nothing to align to: the button must keep its place and size, and a
    // click sent straight to it must still be answered without a form to act on.
    CSystemButtonList list(nullptr);
    CSystemButton* button = list.AddButton(ID::close, TImageListImageID::sys_bt_close, kCommandClose);
    ASSERT_TRUE(button);
    const TPoint2D pos = button->pos;
    const TPoint2D size = button->size;
    list.SetAlign({TAlign::left});
    EXPECT_EQ(button->pos, pos);
    EXPECT_EQ(button->size, size);
    EXPECT_FALSE(button->parent);
    EXPECT_EQ(SendMouse(button, EV_THIS_CONTROL_MOUSE_CLICK), 0);
}

TEST_F(FormTest, IsMovedByItsCaptionAndSizedByItsEdges) {
    Drag({200, 110}, {50, 30});
    EXPECT_EQ(BoundsOf(form), TRect2D(150, 130, 410, 430));
    // (409, 429) is the last pixel inside the form, so both the right and the bottom edge are
    // taken. The width would become 260 - 200 = 60 but stops at 120, while the height grows to 300
    // + 20 = 320.
    Drag({409, 429}, {-200, 20});
    EXPECT_EQ(form->size, TPoint2D(120, 320));
    // The button is up again, so this move must leave the form alone.
    MoveTo({300, 300});
    EXPECT_EQ(BoundsOf(form), TRect2D(150, 130, 270, 450));
}

TEST_F(FormTest, CaptionButtonsChangeTheWindowState) {
    // A client-aligned sibling would empty the parent's area, and maximizing would leave the form where it was.
    Add({0, 0}, {50, 50})->SetAlign(TAlign::client);
    Click(CaptionButton(ID::minimize));
    // Minimized, the form keeps its corner and width and shrinks to a height of 22.
    EXPECT_EQ(BoundsOf(form), TRect2D(100, 100, 360, 122));
    EXPECT_FALSE(CaptionButton(ID::minimize)->IsVisible());
    Click(CaptionButton(ID::maximize));
    // The maximized form leaves the top 22 pixels of the desktop free.
    EXPECT_EQ(BoundsOf(form), TRect2D(0, 22, 800, 600));
    Click(CaptionButton(ID::normalize));
    // The form went from minimized straight to maximized, so the normal bounds have to survive
    // both changes.
    EXPECT_EQ(BoundsOf(form), TRect2D(100, 100, 360, 400));
    EXPECT_FALSE(CaptionButton(ID::normalize)->IsVisible());

    // A modal form ignores its minimize button.
    form->ShowModal();
    Click(CaptionButton(ID::minimize));
    EXPECT_EQ(form->GetWindowState(), WindowState::Normal);
}

TEST_F(FormTest, CloseButtonHidesOrFreesEvenWhenMinimizedOverContent) {
    Add({10, 10}, {50, 50}, form);
    form->close_action = TBaseFormCloseAction::hide;
    Click(CaptionButton(ID::minimize));
    Click(CaptionButton(ID::close));
    EXPECT_FALSE(form->IsVisible());

    form->Show(true);
    form->close_action = TBaseFormCloseAction{7};
    // For the action numbered 7, Close() answers -1 and the form lives on, as the next lines still
    // use it.
    EXPECT_EQ(form->Close(), -1);
    form->close_action = TBaseFormCloseAction::free;
    Click(CaptionButton(ID::close));
    EXPECT_FALSE(form);
}

TEST_F(FormTest, HandlerOfACaptionButtonMayDestroyTheForm) {
    // The form dies, and this button with it, while the click is still being delivered to the
    // button, so the delivery must not touch either afterwards.
    CaptionButton(ID::minimize)
        ->RegisterExternalHandler(
            EV_THIS_CONTROL_MOUSE_CLICK, [this] { DestroyControl(form); }, this);
    Click(CaptionButton(ID::minimize));
    EXPECT_FALSE(form);
}

TEST_F(FormTest, IconOpensAndClosesTheWindowMenu) {
    form->close_action = TBaseFormCloseAction::hide;
    Click(form->icon_button);
    // The menu hangs from the lower left corner of the icon button, which spans (102, 102) to
    // (120, 120).
    EXPECT_EQ(form->sys_menu->pos, TPoint2D(102, 120));
    EXPECT_THAT(DrawnTexts(), IsSupersetOf({"Normalize", "Minimize", "Maximize", "Hide"}));
    EXPECT_THAT(DrawnTexts(), Not(Contains("Move")));
    // The form is in its normal state already, so that item has nothing to do.
    EXPECT_TRUE(form->sys_menu->mi_normalize->Is(ControlState::disabled));
    Click(form->icon_button);
    EXPECT_FALSE(desktop->HasPopUp());

    Click(form->icon_button);
    Click(form->sys_menu->mi_close);
    EXPECT_FALSE(desktop->HasPopUp());
    EXPECT_TRUE(form->IsVisible());
}

TEST_F(FormTest, EditorFormFillsTheDeskTopAndIsItsTopForm) {
    auto* editor = Add<CEditorForm>({}, {50, 50});
    EXPECT_EQ(BoundsOf(editor), TRect2D(0, 22, 800, 600));
    // The point lies outside the fixture's own form, which ends at (360, 400), so the click
    // reaches the editor form.
    Click({700, 500});
    EXPECT_EQ(desktop->GetTopForm(), editor);
    editor->Minimize();
    // An editor form does not take part in minimizing: the call leaves its state as it was.
    EXPECT_EQ(editor->GetWindowState(), WindowState::Normal);
    editor->Close();
    EXPECT_EQ(desktop->GetTopForm(), desktop);
}

TEST_F(FormTest, DialogLiesOnTheScreenAndReportsItsResult) {
    auto* dialog = Make<CBaseDialog>(form);
    EXPECT_FALSE(dialog->IsVisible());
    dialog->CenterOnDeskTop();
    // The dialog is 500 by 400, so it starts at (800 - 500) / 2 = 150 and (600 - 400) / 2 = 100.
    // It is larger than the form that is its parent, and its place is counted from the desktop.
    EXPECT_EQ(ScreenRectOf(dialog), TRect2D(150, 100, 650, 500));
    EXPECT_FALSE(dialog->caption_buttons.FindButton(ID::maximize)->IsVisible());

    EXPECT_EQ(dialog->FireDialogResult(1), kNotHandled);
    // The handler closes the dialog before it reads the event, so the event must outlive the
    // closing. Its return value becomes the answer of FireDialogResult(): 4 + 1 = 5.
    const auto handler = [](CBaseDialog* sender, CDialogResultEvent* event) {
        sender->Close();
        return event->result + 1;
    };
    dialog->RegisterExternalHandler(EV_DIALOG_RESULT, handler, this);
    EXPECT_EQ(dialog->FireDialogResult(4), 5);
}

class MessageBoxTest : public DeskTopTest {
protected:
    WeakRef<CMessageBox> Show(const std::string& message) {
        CMessageBox::ShowMessage(nullptr, message.c_str(), "Error");
        Settle();
        // The message was shown with a null owner, and its entry is found under the desktop. The
        // result of the search is used unchecked, so a message box must be up when this runs.
        return static_cast<CMessageBox*>(desktop->FindModalByOwner(desktop)->window.Get());
    }

    static CBaseControl* ButtonOf(const CMessageBox* box) { return box->FindChild("Слушаюсь !"_ansi, "CButton"); }
};

TEST_F(MessageBoxTest, TakesTheSizeOfItsTextAndCentersItself) {
    // The width is 8 for each character of the longest line plus 60, and the height is 12 per line
    // plus 122. A tab counts as four spaces, so "a\tb" is 6 wide, and "\r\n" is one break. The
    // text is limited to the desktop less 64: 100 letters need 800 but get 736, which breaks them
    // into two lines, and 61 lines are cut to a height of 536. An empty text leaves the box at 480
    // by 100.
    const struct {
        std::string text;
        TPoint2D size;
    } rows[] = {
        {"Invalid path 'editor/'", {22 * 8 + 60, 134}},
        {"one\r\nthree", {5 * 8 + 60, 146}},
        {"a\n\nb", {8 + 60, 158}},
        {"a\tb", {6 * 8 + 60, 134}},
        {std::string(100, 'w'), {800 - 64 + 60, 146}},
        {"x" + std::string(60, '\n'), {8 + 60, 600 - 64 + 116}},
        {"", {480, 100}},
    };
    for (const auto& row : rows) {
        const WeakRef<CMessageBox> box = Show(row.text);
        EXPECT_EQ(box->size, row.size) << row.text;
        EXPECT_EQ(box->pos, TPoint2D((800 - row.size.x) / 2, (600 - row.size.y) / 2)) << row.text;
        // The click destroys the box, so the next row finds its own box in the modal table and not
        // this one.
        Click(ButtonOf(box));
        EXPECT_FALSE(box) << row.text;
    }
}

TEST_F(MessageBoxTest, KeepsItsWidestLineWholeAndItsButtonUnderIt) {
    // 90 letters take 720 pixels, just under the limit of 800 - 64 = 736, so the line is drawn as
    // one text.
    const std::string line(90, 'w');
    const CMessageBox* box = Show(line);
    EXPECT_THAT(DrawnTexts(), IsSupersetOf({line, std::string("Error")}));
    EXPECT_EQ(BoundsOf(ButtonOf(box)), TRect2D(280, 74, 400, 100));
}

// By the rule of the row alone, (width - 80 - 20 n) / n, a box that is 100 or less wide would get a button of no width
// or less, which nothing can hit; that button is 60 wide. A box a little wider follows the rule.
TEST_F(MessageBoxTest, AButtonThatTheRowLeavesNoWidthIsSixtyWide) {
    // With one button the rule gives the box width less 100. One letter gives 68 - 100 = -32 and
    // five give 0, so both fall back to 60; six give 108 - 100 = 8, which stands.
    const struct {
        int letters;
        int boxWidth;
        int buttonWidth;
    } rows[] = {
        {1, 8 + 60, 60}, {5, 40 + 60, 60}, {6, 48 + 60, 8}, {10, 80 + 60, 40}, {12, 96 + 60, 56},
    };
    for (const auto& [letters, boxWidth, buttonWidth] : rows) {
        const WeakRef<CMessageBox> box = Show(std::string(letters, 'a'));
        ASSERT_EQ(box->size.x, boxWidth) << letters;
        const CBaseControl* button = ButtonOf(box);
        EXPECT_EQ(button->size, TPoint2D(buttonWidth, 26)) << letters;
        EXPECT_EQ(button->pos.x, 0) << letters;
        Click(ButtonOf(box));
        EXPECT_FALSE(box) << letters;
    }
}

// Away from any desktop nothing limits the lines, so a text that grows wider than the box after the box has taken its
// size starts its lines left of the client area: a tab there still moves the pen by four whole space widths.
TEST_F(ControlTest, AMessageBoxTabMovesByFourSpacesCutToWholePixelsAlsoLeftOfTheClientArea) {
    auto* box = Make<CMessageBox>();
    box->Show(true);
    // A letter is now 8 * 12 = 96 wide, which makes the box for "ab" 2 * 96 + 60 = 252 wide.
    box->text.font.font_scale = {12.0f, 1.0f};
    box->text.text = "ab";
    RunFrame(box);
    RunFrame(box);
    ASSERT_EQ(box->size.x, 2 * 96 + 60);
    // Four letters need 384, more than the box has.
    box->text.text = "abcd";
    RunFrame(box);
    box->text.font.font_scale = {0.195f, 1.0f};  // a space 1.56 wide, a tab 6.24
    box->text.text = "\tb\nc";
    RunFrame(box);
    std::map<std::string, TPoint2D> at;
    for (const ToolkitText& run : renderer.Texts()) at[run.text] = run.position;
    // The lookups below use operator[], which would quietly add a zero position for a missing
    // text.
    ASSERT_TRUE(at.contains("b") && at.contains("c"));
    EXPECT_LT(at["b"].x, box->pos.x);
    // "c" stands at the start of its line, so the difference is the tab alone: 6.24 cut to 6.
    EXPECT_EQ(at["b"].x - at["c"].x, 6);
}

TEST_F(MessageBoxTest, ItsCloseButtonFollowsTheRightEdgeInTheFrameItTakesItsSize) {
    CMessageBox::ShowMessage(nullptr, "a", "Error");
    auto* box = static_cast<CMessageBox*>(desktop->FindModalByOwner(desktop)->window.Get());
    const CSystemButton* close = box->caption_buttons.FindButton(ID::close);
    // 480 is the width before the box has measured its text. The loop stops in the very frame that
    // changes it, so that the button is checked before another frame could correct it.
    for (int frame = 0; frame < 3 && box->size.x == 480; ++frame) RunFrame();
    ASSERT_EQ(box->size.x, 8 + 60);
    const int right = (close->pos + close->size).x;
    EXPECT_LE(right, box->size.x);
    RunFrame();
    // A button that followed one frame late would move here.
    EXPECT_EQ((close->pos + close->size).x, right);
}

TEST_F(MessageBoxTest, WritesACharacterOnEveryLineOfATinyDeskTop) {
    // The limit for a line is 60 - 64 = -4, so not even one letter fits; each line must still take
    // one, or the breaking would make no progress.
    desktop->SetSize(60, 600);
    Show("xyz");
    EXPECT_THAT(DrawnTexts(), IsSupersetOf({"x", "y", "z"}));
}

TEST_F(MessageBoxTest, ClosesOnEnterAndEscapeOnly) {
    for (const uint32_t key : {kKeyEnter, kKeyEscape}) {
        const WeakRef<CMessageBox> box = Show("Text");
        // A space must not work the button, although the box has the keyboard.
        PressKey(' ');
        EXPECT_TRUE(box);
        PressKey(key);
        EXPECT_FALSE(box);
        EXPECT_TRUE(desktop->GetModalWindows().IsEmpty());
    }
}

}  // namespace
