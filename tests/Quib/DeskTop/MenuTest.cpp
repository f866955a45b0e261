/*
 * Drives the desktop's menu bar, its drop-downs and free-standing pop-ups with simulated mouse
 * input, then checks layout, open pop-ups, reported events and mode flags. One fixture works on
 * the menu that the desktop brings along; the other builds a small menu of its own and records the
 * event codes it reports. Captions, visibility and flags are changed first, and Settle runs before
 * the resulting positions and sizes are read.
 */
#include "Quib/Controls/Menu.h"

#include "Quib/DeskTop/FormInfoMenuItem.h"
#include "Quib/Forms/BaseForm.h"
#include "Quib/PropSystem/Registration.h"
#include "platform/HeadlessWindow.h"
#include "tests/support/ToolkitDesktop.h"

namespace {

/// Counts what its menu bar reports.
class CMenuReportForm : public CBaseForm {
    OBJ_WITH_PROPS_DECL(CMenuReportForm);

    void OnMainMenuClick(CMouseEvent* /*event*/) override { ++reports; }

    int reports = 0;
};

}  // namespace

OBJ_WITH_PROPS_CPP_DECL(CMenuReportForm);

void CMenuReportForm::Register() {
    REGISTER_CLASS_INTERNAL(CMenuReportForm, CBaseForm, ECIF_GUI_TOOL);
}

namespace {

using testing::ElementsAre;

class MainMenuTest : public DeskTopTest {
protected:
    // The first click opens the drop-down and the second hits the entry found by its code. The
    // drop-down must be closed beforehand, because a click on a bar item whose drop-down is open
    // closes it.
    void Choose(CMenuItem* barItem, TEventCode code) {
        Click(barItem);
        Click(desktop->main_menu->FindItemByEventCode(code));
    }
};

TEST_F(MainMenuTest, DropsDownOnAClickAndThenFollowsTheMouse) {
    EXPECT_THAT(DrawnTexts(), ElementsAre("File", "Edit", "Debug"));
    EXPECT_EQ(BoundsOf(desktop->mi_edit), TRect2D(46, 0, 88, 18));
    Click(desktop->mi_file);
    ASSERT_EQ(desktop->GetTopPopUp(), desktop->mi_file->sub_menu);
    EXPECT_EQ(desktop->GetTopPopUp()->pos, TPoint2D(2, 20));

    // Once one drop-down is open, hovering alone switches to the neighbour's.
    MoveTo(desktop->mi_edit);
    EXPECT_FALSE(desktop->mi_file->sub_menu->IsVisible());
    EXPECT_EQ(desktop->GetTopPopUp(), desktop->mi_edit->sub_menu);
    Click(desktop->mi_edit);
    EXPECT_FALSE(desktop->HasPopUp());

    // A press on a bare spot ends that mode as well, so the later move onto File opens nothing.
    Click(desktop->mi_edit);
    Click(kBareSpot);
    MoveTo(desktop->mi_file);
    EXPECT_FALSE(desktop->HasPopUp());
    Click(desktop->mi_file, Button::Right);
    EXPECT_FALSE(desktop->HasPopUp());
}

TEST_F(MainMenuTest, SwitchesFlipOncePerClick) {
    Choose(desktop->mi_debug, kMenuDebugGUI);
    Choose(desktop->mi_edit, kMenuDesignMode);
    // A click handled twice would flip the bit back and leave it clear, so this also catches
    // double handling. The next choice must clear design_mode alone and leave debug_mode set.
    EXPECT_EQ(g_GUIModeFlags, GUIMode::debug_mode | GUIMode::design_mode);
    EXPECT_TRUE(desktop->mi_debug_gui->IsChecked());
    Choose(desktop->mi_edit, kMenuDesignMode);
    EXPECT_EQ(g_GUIModeFlags, GUIMode::debug_mode);
}

TEST_F(MainMenuTest, BarWithoutVisibleItemsIsMinimizedUntilOneShowsAgain) {
    for (CMenuItem* item : {desktop->mi_file, desktop->mi_edit, desktop->mi_windows, desktop->mi_debug}) {
        item->Show(false);
    }
    Settle();
    EXPECT_TRUE(desktop->main_menu->Is(ControlState::minimized));
    desktop->mi_edit->Show(true);
    Settle();
    EXPECT_FALSE(desktop->main_menu->Is(ControlState::minimized));
    // Hidden items leave no gap: Edit stands at x 46 behind a visible File, and at 0 here.
    EXPECT_EQ(desktop->mi_edit->pos, TPoint2D(0, 0));
}

TEST_F(MainMenuTest, RightClickOnABarItemReportsButOpensNothing) {
    std::vector<TButtonMask> reported;
    desktop->main_menu->RegisterExternalHandler(
        EV_MENU_ITEM_CLICK, [&](CMouseEvent* event) { reported.push_back(event->butons); }, this);
    // Moving onto an item with a sub-menu selects it, which reports a left click before anything opens.
    Click(desktop->mi_file, Button::Right);
    EXPECT_THAT(reported, ElementsAre(TButtonMask(Button::Left), TButtonMask(Button::Right)));
    EXPECT_FALSE(desktop->HasPopUp());
}

TEST_F(MainMenuTest, FormHearsTwiceOfABarItemAndOnceOfADropDownItem) {
    CMenuReportForm::Register();
    auto* form = Add<CMenuReportForm>({100, 100}, {300, 200});
    CMenuItem* plain = form->main_menu->AddItem("Plain", 5);
    CMenuItem* more = form->main_menu->AddItem("More", 6);
    CMenuItem* inner = more->AddSubItem("Inner", 7);
    Settle();
    Click(more);
    ASSERT_EQ(desktop->GetTopPopUp(), more->sub_menu);
    // Opening the drop-down went through a bar item, so the count restarts here to hold only what
    // the click on Inner reports.
    form->reports = 0;
    Click(inner);
    EXPECT_EQ(form->reports, 1);
    form->reports = 0;
    Click(plain);
    EXPECT_EQ(form->reports, 2);
}

TEST_F(MainMenuTest, ToolsAreMadeOnceAndThenShownAndHidden) {
    Choose(desktop->mi_debug, kMenuSysObjInsp);
    CBaseForm* inspector = desktop->sys_obj_insp;
    EXPECT_EQ(inspector->pos, TPoint2D(100, 100));
    // A window of the developer's tools, or design mode would send every press inside it to no control.
    EXPECT_TRUE(inspector->Can(Ability::system_control));
    // Close only hides the inspector. The pointer taken before stays valid, and choosing the entry
    // again must show that same object.
    inspector->Close();
    Choose(desktop->mi_debug, kMenuSysObjInsp);
    EXPECT_TRUE(inspector->IsVisible());

    Choose(desktop->mi_edit, kMenuGUIEditor);
    EXPECT_EQ(g_GUIModeFlags, GUIMode::design_mode);
    EXPECT_FALSE(desktop->main_menu->IsVisible());
    // The editor has hidden the menu bar, so it is switched off by a direct call instead of
    // through the menu.
    desktop->ToggleGUIEditor(nullptr);
    EXPECT_TRUE(g_GUIModeFlags.IsEmpty());
    EXPECT_TRUE(desktop->main_menu->IsVisible());
}

TEST_F(MainMenuTest, ExitEndsTheProcess) {
    // Records the exit code instead of ending the test process. It lives on the stack, so it is
    // detached before the test returns.
    struct : platform::HeadlessWindow {
        void Exit(int32_t code) override { codes.push_back(code); }
        std::vector<int> codes;
    } window;
    platform::AttachWindow(&window);
    Choose(desktop->mi_file, kMenuExit);
    platform::AttachWindow(nullptr);
    EXPECT_THAT(window.codes, ElementsAre(0));
}

TEST_F(MainMenuTest, WindowsEntryFollowsItsForm) {
    auto* form = Add<CBaseForm>({100, 100}, {200, 200});
    auto event = MakeEvent<CMouseEvent>(EV_THIS_CREATED, form, form);
    desktop->AddFormToWindowsMenu(&event);
    // The entry was added under the old caption; finding it by the new one shows that it keeps
    // following the form.
    form->caption.text = "Renamed";
    Settle();
    event.cn_mouse_clicked_at = desktop->mi_windows->sub_menu->FindChild("Renamed", CFormInfoMenuItem::kClassName);
    event.butons = Button::Left;
    desktop->OnWindowsMenuClick(&event);
    EXPECT_FALSE(form->IsVisible());
    DestroyControl(form);
    EXPECT_EQ(desktop->mi_windows->sub_menu->GetMenuItemCount(), 0);
}

// Members are initialized in declaration order, so the menu must stay ahead of the items added to
// it. All of them, and the list of reports, exist before the constructor body registers the
// handler. The weak reference lets a test see that the menu has been destroyed.
class PopUpMenuTest : public DeskTopTest {
protected:
    PopUpMenuTest() {
        const auto note = [this](CMouseEvent* event) {
            reported.push_back(static_cast<CMenuItem*>(event->sender)->event_code);
        };
        menu->RegisterExternalHandler(EV_MENU_ITEM_CLICK, note, this);
    }

    void Open(TPoint2D point) {
        menu->PopUp(point.x, point.y);
        Settle();
    }

    WeakRef<CPopUpMenu> menu = Make<CPopUpMenu>(desktop);
    CMenuItem* command = menu->AddItem("Command", 1);
    CMenuItem* separator = menu->AddItem("-", kNoEventCode);
    CMenuItem* more = menu->AddItem("More", 2);
    CMenuItem* inner = more->AddSubItem("Inner", 3);
    std::vector<TEventCode> reported;
};

TEST_F(PopUpMenuTest, FitsItsItems) {
    Open({100, 100});
    // The longest caption sets the width: 7 characters of 8 pixels plus 10 make 66. Three rows of
    // 18 plus 4 make the height of 58.
    EXPECT_EQ(BoundsOf(menu), TRect2D(100, 100, 166, 158));
    EXPECT_EQ(renderer.FillAt({130, 127}), kColorWhite);
    EXPECT_NE(renderer.FillAt({108, 127}), kColorWhite);
    const auto arrow = testing::Field(&ToolkitDraw::rect, TRect2D(148, 139, 164, 155));
    EXPECT_THAT(renderer.Draws(ToolkitDraw::Kind::Image), testing::Contains(arrow));

    command->SetShowCheck(true);
    menu->draw_flags.Set(ControlDraw::header);
    Settle();
    EXPECT_EQ(menu->size, TPoint2D(66 + 16 + 16, 58 + 18));
    EXPECT_EQ(menu->GetTextOffset(), TPoint2D(16, 0));
}

TEST_F(PopUpMenuTest, FollowsTheCaptionsAndTheirFonts) {
    Open({100, 100});
    command->caption.text = "A longer command";
    Settle();
    // 16 characters of 8 pixels plus 10 make 138. At double horizontal scale the text takes 256,
    // which gives 266, so the extra 10 is not scaled.
    EXPECT_EQ(menu->size.x, 138);
    command->caption.font.font_scale = {2.0f, 1.0f};
    Settle();
    EXPECT_EQ(menu->size.x, 266);
}

TEST_F(PopUpMenuTest, SubMenuOpensOnHoverAndItsClickClosesTheChain) {
    Open({100, 100});
    MoveTo(more);
    EXPECT_EQ(more->sub_menu->pos, TPoint2D(164, 138));
    MoveTo(separator);
    EXPECT_EQ(desktop->GetTopPopUp(), menu);
    EXPECT_FALSE(separator->Is(ControlState::selected));

    MoveTo(more);
    Click(inner);
    EXPECT_FALSE(desktop->HasPopUp());
    // Each of the two hovers over More reports 2, the separator reports nothing, and the click on
    // Inner adds 3.
    EXPECT_THAT(reported, ElementsAre(2, 2, 3));
}

TEST_F(PopUpMenuTest, StaysOnTheDeskTopAndClosesOnAPressElsewhere) {
    Open({790, 590});
    // The menu is 66 x 58 and the desktop 800 x 600, so it is pushed back to 800 - 66 and 600 -
    // 58.
    EXPECT_EQ(menu->pos, TPoint2D(734, 542));
    MoveTo(more);
    // With no room on the right, the sub-menu opens to the left and overlaps its parent by 2
    // pixels: 734 + 2 - 50 = 686. Its height of 22 moves it up to 578.
    EXPECT_EQ(BoundsOf(more->sub_menu), TRect2D(686, 578, 736, 600));
    Click({300, 300});
    EXPECT_FALSE(desktop->HasPopUp());
}

TEST_F(PopUpMenuTest, SurvivesTheDeathOfItsParts) {
    Open({100, 100});
    MoveTo(more);
    DestroyControl(more->sub_menu);
    EXPECT_EQ(desktop->GetTopPopUp(), menu);
    more->AddSubItem("Again", 4);
    DestroyControl(more);
    // More was the selected item, so destroying it must also clear the menu's selection.
    EXPECT_EQ(menu->GetSelectedItem(), nullptr);

    reported.clear();
    menu->RegisterExternalHandler(
        EV_CLOSE_POP_UP, [](CBaseControl* closed) { DestroyControl(closed); }, this);
    // The handler destroys the menu while this click is closing it, so the click must not touch
    // the menu afterwards, and no report follows.
    Click(command);
    EXPECT_FALSE(menu);
    EXPECT_THAT(reported, ElementsAre());
    Click(Add<CMenuItem>({300, 300}, {100, 18}));
}

TEST_F(PopUpMenuTest, ReportsAForeignItemAndOnceMoreWhenItOpensASubMenu) {
    menu->SelectItem(desktop->mi_file);
    EXPECT_THAT(TakeErrors(), ElementsAre("illegal select item", "fuck !"));
    menu->SelectItem(desktop->mi_file_exit);
    EXPECT_THAT(TakeErrors(), ElementsAre("illegal select item"));
}

TEST_F(PopUpMenuTest, PopUpWiderThanTheDeskTopOpensAtANegativeX) {
    auto* popup = Make<CPopUpWindow>(desktop);
    popup->size = {900, 50};
    popup->PopUp(10, 10);
    // The right edge is fitted to the desktop, 800 - 900 = -100, and the result is not raised to
    // zero.
    EXPECT_EQ(popup->pos, TPoint2D(-100, 10));
}

TEST_F(PopUpMenuTest, ClosingAPopUpThatIsNotOpenStillHidesItAndTellsItsHandler) {
    auto* popup = Make<CPopUpWindow>(desktop);
    int closings = 0;
    popup->RegisterExternalHandler(
        EV_CLOSE_POP_UP, [&](CBaseControl* closed) { closings += closed == popup; }, this);
    // Shown without PopUp, so it is visible but was never opened as a pop-up.
    popup->Show(true);
    popup->Close();
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_EQ(closings, 1);
}

TEST_F(PopUpMenuTest, PressOnTheMiddleOfThreePopUpsClosesItAndTheOlderOne) {
    std::vector<CPopUpWindow*> popups;
    for (const int x : {0, 250, 500}) {
        popups.push_back(Make<CPopUpWindow>(desktop));
        popups.back()->PopUp(x, 100);
    }
    Click(popups[0]);
    Click(popups[2]);
    EXPECT_TRUE(popups[0]->IsVisible());
    Click(popups[1]);
    EXPECT_FALSE(popups[0]->IsVisible() || popups[1]->IsVisible());
    EXPECT_EQ(desktop->GetTopPopUp(), popups[2]);
}

}  // namespace
