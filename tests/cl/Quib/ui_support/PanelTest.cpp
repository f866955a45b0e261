/*
 * Exercises the form editor's panel as a whole: how it is built, what it registers, and how its
 * options, preview clock and status bar react. Input comes as direct handler calls, console
 * variables or mode flags, and the result is read from the panel's controls. Changes made through
 * a console variable are picked up by the panel's frame update, so those tests run a frame before
 * they look. Changes made through a control take effect within the call.
 */
#include <string>
#include <utility>
#include <vector>

#include "Quib/GUIManager.h"
#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/PropInfo.h"
#include "Quib/PropSystem/TypesList.h"
#include "cl/Quib/QXControls/xCVarCheckBox.h"
#include "cl/core/Variables.h"
#include "tests/cl/Quib/ui_support/FormEditorRig.h"

namespace {

using Panel = FormEditorTest;

TEST_F(Panel, IsBuiltOnItsScriptPageInsideTheInspector) {
    EXPECT_STREQ(inspector->caption.text.c_str(), "UI Inspector");
    EXPECT_EQ(inspector->size, (TPoint2D{360, 560}));
    EXPECT_EQ(panel->GetActivePage(), panel->pg_script.Get());
    EXPECT_TRUE(panel->cp_options_undo->Is(ControlState::hidden));
    // The size and move chooser is laid out below the auto-save box, so its y must be the greater
    // one.
    EXPECT_GT(panel->cp_options_size_move->pos.y, panel->cp_options_auto_save->pos.y);
    EXPECT_TRUE(panel->fp_tv_forms->header->GetItem(1)->Is(ControlState::hidden));
}

// A panel that lacks its status bar is not whole, and to call it made would report a failure as a success.
TEST_F(Panel, OneThatCannotMakeItsStatusBarIsNotMade) {
    CClassInfo* statusBar = g_toolkit.pTypesList->FindClassInfo("CStatusBar");
    ASSERT_NE(statusBar, nullptr);
    InstanceCallbacks& callbacks = statusBar->GetInstanceCallbacks();
    // The callbacks belong to the class, not to one status bar. The old init goes back right after
    // the single creation that has to fail, or every status bar made later would fail too.
    const auto init = std::exchange(callbacks.init, [](void*) { return -1; });
    CBaseControl* another = CreateControl(CUIEditorControl::kClassName, nullptr);
    callbacks.init = init;
    EXPECT_EQ(another, nullptr);
}

TEST_F(Panel, RegistersEveryChildAndEditorByItsClassAndNamesSomeOfThem) {
    std::vector<std::pair<std::string, std::string>> properties;
    // A child may be registered without a name, and building a std::string from a null pointer is
    // undefined, so a null name becomes an empty one.
    for (const CPropInfo& property : panel->GetClassInfo()->GetProperties())
        properties.emplace_back(property.name ? property.name : "", property.type_text.c_str());
    // The vectors are compared element by element, so the order of registration counts as well as
    // the content. A child added to the panel needs its entry here at the same position.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"ctrl_bottom", "CBaseControl*"},
        {"sb_slider", "CScrollBar*"},
        {"status_bar", "CStatusBar*"},
        {"", "CImageButton*"},
        {"", "CImageButton*"},
        {"", "CImageButton*"},
        {"", "CImageButton*"},
        {"", "CImageButton*"},
        {"pg_forms_page", "CPageControlPage*"},
        {"fp_ctrl_top", "CBaseControl*"},
        {"fp_tv_forms", "CTreeView*"},
        {"fp_cb_select_form", "CComboBox*"},
        {"pg_options", "CPageControlPage*"},
        {"cp_options_ui_hl", "CCvarCheckBox*"},
        {"cp_options_ui_disable", "CCvarCheckBox*"},
        {"cp_options_ui_hide", "CCvarCheckBox*"},
        {"", "CCvarCheckBox*"},
        {"", "CCvarCheckBox*"},
        {"", "CCvarCheckBox*"},
        {"cp_options_ui_show_pos_size", "CCheckBox*"},
        {"", "CCheckBox*"},
        {"", "CCheckBox*"},
        {"", "CCheckBox*"},
        {"", "CCheckBox*"},
        {"", "CCheckBox*"},
        {"", "CLabel*"},
        {"", "CComboBox*"},
        {"pg_selected", "CPageControlPage*"},
        {"cp_sel_tv_sel", "CTreeView*"},
        {"pg_script", "CPageControlPage*"},
        {"se_ae", "CAdvEdit*"},
        {"", "CBaseControl*"},
        {"", "CBaseControl*"},
        {"", "CImageButton*"},
        {"", "CImageButton*"},
        {"", "CImageButton*"},
        {"", "CImageButton*"},
        {"__pec", "CUnknownUIPropEditorControl*"},
        {"__ec", "CUncknownVarEditorControl*"},
    };
    EXPECT_EQ(properties, expected);
}

TEST_F(Panel, ThePreviewStripShowsWhilePreviewingOverTheFormsOrTheSelectedPage) {
    // The page decides, even when its tree has gone.
    DestroyControl(panel->fp_tv_forms);
    DestroyControl(panel->cp_sel_tv_sel);
    const std::pair<CPageControlPage*, bool> pages[] = {
        {panel->pg_forms_page, true},
        {panel->pg_selected, true},
        {panel->pg_options, false},
        {panel->pg_script, false},
    };
    for (const auto& [page, shown] : pages) {
        panel->SetActivePage(page);
        // The flag is set by hand, with no transition checked, so that the page and the flag alone
        // decide whether the strip shows. Clearing it must hide the strip on the same page before
        // the next one is tried.
        g_GUIModeFlags.Set(GUIMode::keep_script_values);
        Frame();
        EXPECT_EQ(panel->ctrl_bottom->IsVisible(), shown) << page->caption.text.c_str();
        g_GUIModeFlags.Clear(GUIMode::keep_script_values);
        Frame();
        EXPECT_FALSE(panel->ctrl_bottom->IsVisible()) << page->caption.text.c_str();
    }
}

TEST_F(Panel, TheSizeMoveChooserAndItsVariableFollowEachOther) {
    // From chooser to variable the change is immediate: the item at index 2 writes 2. The other
    // way round, the chooser's text catches up in the next frame.
    panel->cp_options_size_move->SelectItem(panel->cp_options_size_move->GetItem(2));
    EXPECT_EQ(cl_ui_editor_sizemovemode->intValue, 2);
    engine.cvars.SetInt("cl_ui_editor_sizemovemode", 1);
    Frame();
    EXPECT_STREQ(panel->cp_options_size_move->text.text.c_str(), "Size");
}

TEST_F(Panel, OptionsSetTheirModeBitAndShowNamesFollowsShowRects) {
    g_GUIModeFlags.Set(GUIMode::design_mode);
    panel->cp_options_hot_spot->SetCheckState(TCheckBoxState::checked);
    // The whole flag set is compared, not just the one bit, to prove that switching the option on
    // and off leaves design_mode alone.
    EXPECT_EQ(g_GUIModeFlags, GUIMode::design_mode | GUIMode::editor_option);
    panel->cp_options_hot_spot->SetCheckState(TCheckBoxState::unchecked);
    EXPECT_EQ(g_GUIModeFlags, GUIMode::design_mode);

    engine.cvars.SetInt("cl_debug_drawuirects", 0);
    Frame();
    EXPECT_TRUE(panel->cp_options_show_names->Is(ControlState::disabled));
    engine.cvars.SetInt("cl_debug_drawuirects", 1);
    Frame();
    EXPECT_FALSE(panel->cp_options_show_names->Is(ControlState::disabled));
}

TEST_F(Panel, ThePreviewClockPlaysStopsAndPausesByTheLeftButton) {
    // Calls the button's click handler directly and passes on its result. The handler reads both
    // the mouse button and the control the click was released on, so the event has to carry both.
    const auto click = [&](CImageButton* button, TButtonMask buttons) {
        CMouseEvent event;
        event.butons = buttons;
        event.cn_mouse_clicked_at = button;
        return button->CallExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &event);
    };
    EXPECT_EQ(click(panel->bt_stop, Button::Right), kNotHandled);
    EXPECT_FALSE(panel->preview.preview_timer.IsPaused());
    click(panel->bt_stop, Button::Left);
    EXPECT_TRUE(panel->preview.preview_timer.IsPaused());
    // Stop does more than pause, it also rewinds: the clock must read almost zero afterwards.
    EXPECT_LT(panel->preview.preview_timer.GetTime(), 0.05f);
    // Pause is a toggle. Stop left the clock paused, so the first click sets it running and the
    // second halts it again.
    click(panel->bt_pause, Button::Left);
    EXPECT_FALSE(panel->preview.preview_timer.IsPaused());
    click(panel->bt_pause, Button::Left);
    EXPECT_TRUE(panel->preview.preview_timer.IsPaused());
    click(panel->bt_play, Button::Left);
    EXPECT_FALSE(panel->preview.preview_timer.IsPaused());
    // This button is not one of the clock's, so the clock's handler must pass its click on as not
    // handled.
    EXPECT_EQ(click(panel->bt_draw_over, Button::Left), kNotHandled);

    // A click that names no control is none of a button that has gone.
    click(panel->bt_stop, Button::Left);
    DestroyControl(panel->bt_play);
    // Here the event's control is unset and the panel's reference to the play button is empty as
    // well. A bare comparison of the two would match and start the clock, which was stopped
    // beforehand so that such a start would show.
    CMouseEvent nowhere;
    nowhere.butons = Button::Left;
    EXPECT_EQ(panel->bt_stop->CallExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &nowhere), kNotHandled);
    EXPECT_TRUE(panel->preview.preview_timer.IsPaused());
}

TEST_F(Panel, TheRestoreButtonGivesTheShownFormItsScriptValuesBack) {
    CControl& button = Make("button", "b", {10, 0, 10, 10});
    // Storing makes 10 the script value of x. The later Set(99) changes the live value alone,
    // which is what the restore button has to undo.
    form->StoreScriptProperties();
    button.x.Set(99);
    CMouseEvent event;
    event.butons = Button::Left;
    event.cn_mouse_clicked_at = panel->bt_restore;
    panel->bt_restore->CallExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &event);
    EXPECT_EQ(button.x.Get(), 10);
}

TEST_F(Panel, TheStatusBarNamesTheControlUnderTheBarePointer) {
    // The inspector is 360 by 560, so from here it covers x from 280 to 640 and y from 30 to 590.
    // The points (30, 310) and (250, 200) stay clear of it, while (300, 300) falls on it.
    inspector->SetPos(280, 30);
    Make("button", "under", {20, 300, 70, 350});
    panel->ShowControlUnderMouse({30, 310}, {});
    EXPECT_STREQ(panel->status_bar->text.text.c_str(), "30x310 - control [under]");
    panel->ShowControlUnderMouse({250, 200}, {});
    EXPECT_STREQ(panel->status_bar->text.text.c_str(), "250x200 - [no control]");
    // Over the inspector the text is not rewritten, so the status bar still shows the previous
    // point. The same unchanged text is the sign of a refused update in the checks below.
    panel->ShowControlUnderMouse({300, 300}, {});
    EXPECT_STREQ(panel->status_bar->text.text.c_str(), "250x200 - [no control]");
    // Off the desktop the desktop finds nothing, which is not the desktop itself.
    panel->ShowControlUnderMouse({-5, 310}, {});
    EXPECT_STREQ(panel->status_bar->text.text.c_str(), "250x200 - [no control]");
    // This point named the button at the start of the test. With the interface switched off, it
    // must leave the old text standing.
    engine.cvars.SetInt("cl_show_vkr_ui", 0);
    panel->ShowControlUnderMouse({30, 310}, {});
    EXPECT_STREQ(panel->status_bar->text.text.c_str(), "250x200 - [no control]");

    // With no form open there is nothing to search, and the lookup must answer null instead of
    // failing.
    g_pFormManager->CloseAllForms();
    EXPECT_EQ(CUIEditorControl::FindFormControlAt({30, 310}, 0), nullptr);
}

}  // namespace
