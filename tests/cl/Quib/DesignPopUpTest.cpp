/*
 * Checks the designer's right-click menu: when it opens, what its submenus list and what its
 * entries do to the controls of the form. RightClick opens it through the desktop, while Choose
 * hands a click event straight to the menu's handler. Selection, paste buffer and menu all belong
 * to the one desktop, so each step builds on the state left by the steps before it.
 */
#include "Quib/Controls/Menu.h"
#include "Quib/Dialogs/MessageBox.h"
#include "cl/Quib/QXControls/DornaDesignUIPopUp.h"
#include "cl/core/Variables.h"
#include "tests/cl/Quib/DesignModeRig.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class DesignPopUp : public DesignModeTest {
protected:
    // The desktop is in design mode for every test of this fixture.
    DesignPopUp() { g_GUIModeFlags.Set(GUIMode::design_mode); }

    // The menu opens on the release, and only if that comes at the point of the press.
    void RightClick(TPoint2D point) {
        desktop.MouseDown(point, Button::Right);
        desktop.MouseUp(point, Button::Right);
    }

    static std::vector<std::string> Captions(const CMenuItem* item) {
        std::vector<std::string> captions;
        // An item without a submenu counts as having no entries, so a null item can be passed too.
        if (!item || !item->sub_menu) return captions;
        for (const CMenuItem* entry : item->sub_menu->ChildrenOf<CMenuItem>())
            captions.emplace_back(entry->caption.text.c_str());
        return captions;
    }

    // The item must have a submenu. The first entry with the caption wins, and null means there is
    // none.
    CMenuItem* Entry(const CMenuItem* item, const char* caption) {
        for (CMenuItem* entry : item->sub_menu->ChildrenOf<CMenuItem>()) {
            if (entry->caption.text == caption) return entry;
        }
        return nullptr;
    }

    /// What a click on the item runs.
    void Choose(CMenuItem* item) {
        // Calls the handler directly, so the entry need not be visible or under the pointer. A
        // result of 1 means the click was handled.
        auto click = MakeEvent<CMouseEvent>(EV_THIS_CONTROL_MOUSE_CLICK, item, nullptr);
        EXPECT_EQ(menu.OnMenuItemClick(&click), 1);
    }

    CDornaDesignUIPopUp& menu = *desktop.design_popup;
};

TEST_F(DesignPopUp, OffersEveryControlTypeFromTheLastRowOfTheTable) {
    EXPECT_THAT(Captions(menu.mi_create_control),
                ElementsAre("key_pair", "progress_bar", "vmsetting", "fx_logo", "setting", "keyslot", "scrollbox",
                            "slider", "box", "list", "button", "sprite", "text"));
    EXPECT_TRUE(menu.Can(Ability::system_control));
}

TEST_F(DesignPopUp, ListsTheControlsUnderTheClickInFormOrder) {
    CControl& under = Make("sprite", "under", {100, 100, 300, 300});
    Make("button", "over", {150, 150, 250, 250});
    RightClick({200, 200});
    ASSERT_TRUE(menu.IsVisible());
    // The topmost control becomes the target of the menu, although the submenus list the lowest
    // one first.
    EXPECT_EQ(desktop.popup_form_control, &Control("over"));
    EXPECT_THAT(Captions(menu.mi_select), ElementsAre("under", "over"));
    EXPECT_THAT(Captions(menu.mi_destroy), ElementsAre("under", "over"));
    // Nothing is selected and nothing has been copied yet, so there is nothing to cut or paste.
    EXPECT_TRUE(menu.mi_cut->Is(ControlState::disabled));
    EXPECT_TRUE(menu.mi_paste->Is(ControlState::disabled));
    menu.Close();

    desktop.SelectControl(&under, true);
    RightClick({200, 200});
    // A selection puts one more entry ahead of the single controls.
    EXPECT_THAT(Captions(menu.mi_destroy), ElementsAre("Selection", "under", "over"));
    EXPECT_FALSE(menu.mi_copy->Is(ControlState::disabled));
}

TEST_F(DesignPopUp, OffTheControlsOnlyTheSelectionCanBeDestroyed) {
    CControl& control = Make("sprite", "s", {100, 100, 200, 200});
    RightClick({400, 400});
    // An empty submenu still holds one entry with an empty caption, so the disabled state is what
    // tells that there is nothing to choose.
    EXPECT_THAT(Captions(menu.mi_select), ElementsAre(""));
    EXPECT_THAT(Captions(menu.mi_destroy), ElementsAre(""));
    EXPECT_TRUE(menu.mi_select->Is(ControlState::disabled));
    EXPECT_TRUE(menu.mi_destroy->Is(ControlState::disabled));
    menu.Close();

    desktop.SelectControl(&control, true);
    RightClick({400, 400});
    EXPECT_THAT(Captions(menu.mi_destroy), ElementsAre("Selection"));
    EXPECT_FALSE(menu.mi_destroy->Is(ControlState::disabled));
    // Destroys the control, so the reference above is dead from here on.
    Choose(Entry(menu.mi_destroy, "Selection"));
    EXPECT_THAT(ControlNames(), IsEmpty());
}

TEST_F(DesignPopUp, AMovedClickAClickOffTheDesktopOrADisabledPopUpOpensNothing) {
    RightClick({300, 300});
    RightClick({200, 200});  // the press closed it, and the release opens it again here
    EXPECT_TRUE(menu.IsVisible());
    EXPECT_EQ(desktop.popup_pos, (TPoint2D{200, 200}));
    menu.Close();
    desktop.MouseDown({200, 200}, Button::Right);
    // One pixel between press and release is enough to keep the menu shut.
    desktop.MouseUp({201, 200}, Button::Right);
    EXPECT_FALSE(menu.IsVisible());
    // With Shift held the pointer is followed beyond the screen's edges, where no control lies.
    for (const TPoint2D outside : {TPoint2D{-10, 200}, TPoint2D{700, 200}, TPoint2D{200, 500}}) {
        // The points lie left of, right of and below the screen of 640 by 480.
        RightClick(outside);
        EXPECT_FALSE(menu.IsVisible()) << outside.x << "," << outside.y;
    }
    engine.cvars.SetInt("cl_disable_design_popup", 1);
    RightClick({200, 200});
    EXPECT_FALSE(menu.IsVisible());
}

TEST_F(DesignPopUp, AnEntryOfAControlThatWentWhileTheMenuWasOpenDoesNothing) {
    CControl& gone = Make("sprite", "gone", {100, 100, 200, 200});
    Make("sprite", "stays", {100, 100, 200, 200});
    RightClick({150, 150});
    // The entries are fetched while the control exists, because they keep pointing at it after its
    // removal.
    CMenuItem* select = Entry(menu.mi_select, "gone");
    CMenuItem* destroy = Entry(menu.mi_destroy, "gone");
    ASSERT_TRUE(select && destroy);

    // The entries still point at the control, which no longer exists: selecting or destroying it again would touch
    // freed memory.
    CFormManager::RemoveControl(&gone, form);
    Choose(select);
    Choose(destroy);
    EXPECT_THAT(Selected(), IsEmpty());
    EXPECT_THAT(ControlNames(), ElementsAre("stays"));
}

TEST_F(DesignPopUp, CtrlTurnsClearingIntoToggling) {
    Make("sprite", "a", {100, 100, 200, 200});
    Make("sprite", "b", {100, 100, 200, 200});
    Make("key_pair", "keys", {300, 100, 380, 120});
    RightClick({150, 150});
    PressKey(Key::LeftCtrl);
    // Update reads the state of Ctrl and renames the entries; without the call they would keep
    // their old captions here.
    menu.Update();
    EXPECT_STREQ(menu.mi_selection->caption.text.c_str(), "Sel Toggle");
    EXPECT_STREQ(menu.mi_select->caption.text.c_str(), "Toggle Element");
    Choose(Entry(menu.mi_select, "a"));
    EXPECT_THAT(Selected(), ElementsAre("a"));
    // Toggling everything drops a and takes in b and keys, but not the button that the key_pair
    // generated.
    Choose(menu.mi_selection);
    EXPECT_THAT(Selected(), ElementsAre("b", "keys"));

    ReleaseKey(Key::LeftCtrl);
    menu.Update();
    EXPECT_STREQ(menu.mi_selection->caption.text.c_str(), "Sel Clear");
    Choose(menu.mi_selection);
    EXPECT_THAT(Selected(), IsEmpty());
}

TEST_F(DesignPopUp, ShowMainMenuFollowsAndTogglesTheBar) {
    RightClick({400, 400});
    // The bar starts out visible and the entry is ticked; choosing it twice hides the bar and
    // brings it back.
    EXPECT_TRUE(menu.mi_show_main_menu->IsChecked());
    Choose(menu.mi_show_main_menu);
    EXPECT_TRUE(desktop.main_menu->Is(ControlState::hidden));
    Choose(menu.mi_show_main_menu);
    EXPECT_FALSE(desktop.main_menu->Is(ControlState::hidden));
}

TEST_F(DesignPopUp, CopiesThePastedControlsUnderFreeNamesAndLeavesThemUnselected) {
    CControl& first = Make("button", "ok", {10, 20, 110, 40});
    CControl& second = Make("text", "label2", {10, 60, 110, 80});
    first.hotkey.Set(u"о");
    desktop.SelectControl(&first, false);
    desktop.SelectControl(&second, false);
    menu.CopySelection();
    // The buffer holds text, with the control selected last written first.
    EXPECT_THAT(desktop.paste_buffer.c_str(), testing::StartsWith("\ttext\tlabel2\n\t{\n\t\tx\t10\n"));
    EXPECT_THAT(desktop.paste_buffer.c_str(), HasSubstr("\t}\n\tbutton\tok\n\t{\n"));

    menu.PasteControls();
    // The copies follow in buffer order. A number at the end of a name is replaced by the first
    // free one, so label2 gives label0, and ok gives ok0.
    EXPECT_THAT(ControlNames(), ElementsAre("ok", "label2", "label0", "ok0"));
    EXPECT_EQ(ControlRect::Of(Control("ok0")), ControlRect::Of(first));
    // The Cyrillic hotkey has to survive the way into the buffer and back.
    EXPECT_EQ(Control("ok0").hotkey.Get(), u"о");
    EXPECT_THAT(Selected(), ElementsAre("ok", "label2"));

    menu.CutSelection();
    EXPECT_THAT(ControlNames(), ElementsAre("label0", "ok0"));
    g_pFormManager->ActivateForm(FormName::LoadGame);
    // The fixture's pointer still names the main menu, so it is set again before the names of the
    // new form are read.
    form = g_pFormManager->GetCurrentForm();
    form->RemoveAllControls();
    // The buffer outlives the change of form. Names are free or taken per form: ok0 exists in the
    // main menu and is still given out here.
    menu.PasteControls();
    EXPECT_THAT(ControlNames(), ElementsAre("label0", "ok0"));
}

TEST_F(DesignPopUp, AFailedPasteKeepsWhatCameBeforeAndHandsTheTextOut) {
    // The first block is complete, while gizmo is not a control type, so the parser fails after
    // one control has been created.
    desktop.paste_buffer = "\tbutton\tok\n\t{\n\t}\n\tgizmo\tx\n\t{\n\t}\n";
    menu.PasteControls();
    // The control made before the failure stays and keeps its name from the buffer without a
    // number.
    EXPECT_THAT(ControlNames(), ElementsAre("ok"));
    EXPECT_EQ(window.clipboard, desktop.paste_buffer.c_str());
    const auto* box = dynamic_cast<const CMessageBox*>(desktop.FindChild(nullptr, "CMessageBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->caption.text.c_str(), "Internal Error");
    // The compared text ends before the offset, so the test does not depend on where exactly
    // parsing stopped.
    EXPECT_THAT(box->text.text.c_str(), HasSubstr("Internal failure of parsing data in paste buf\nText of this buffer "
                                                  "copied to clipboard.\nOffs "));
}

}  // namespace
