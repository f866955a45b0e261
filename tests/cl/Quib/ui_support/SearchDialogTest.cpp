/*
 * Tests the dialog that searches for controls by text, first under a listening parent and then as
 * the desktop opens it. The dialog does not search by itself: Search or Enter sends a request to
 * its parent, which the listener counts and the desktop answers by selecting what matches. The
 * dialog is held by a weak reference, so a test sees that it has closed when the reference turns
 * empty.
 */
#include "Quib/Controls/DispatchScope.h"
#include "Quib/EventSystem/KeyCodes.h"
#include "Quib/PropSystem/Registration.h"
#include "cl/Quib/ui_support/SearchControlDialog.h"
#include "platform/AnsiLiteral.h"
#include "tests/cl/Quib/DesignModeRig.h"

/// Stands where the desktop does, and counts the search requests that reach it.
class CSearchListener : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CSearchListener);

    int OnSearch(CBaseEvent* event) {
        // A request counts when its sender is also its target, so an event that reaches the
        // listener in another form does not raise the number.
        if (event && event->sender == event->target) ++requests;
        return 0;
    }

    int requests = 0;
};

OBJ_WITH_PROPS_CPP_DECL(CSearchListener);

void CSearchListener::Register() {
    REGISTER_CLASS_INTERNAL(CSearchListener, CBaseControl, ECIF_GUI_TOOL)
        .Handler(EV_UI_SEARCH, &CSearchListener::OnSearch);
}

namespace {

class SearchDialog : public DesignModeTest {
protected:
    SearchDialog() {
        // The class has to be registered before the first listener is created, because creation
        // goes through the registered class.
        CSearchListener::Register();
        // The listener is the dialog's parent, and so the receiver of its search requests.
        listener = CreateControl<CSearchListener>(&desktop);
        dialog = CreateControl<CUISearchControlByTextDialog>(listener);
    }

    // Passing releasedOn imitates a press on the button that is let go over another control, which
    // must not count as a click.
    int Click(CImageButton* button, CBaseControl* releasedOn = nullptr) {
        CMouseEvent event;
        event.sender = button;
        event.butons = Button::Left;
        event.cn_mouse_clicked_at = releasedOn ? releasedOn : button;
        return button->CallExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &event);
    }

    int Key(CBaseControl* box, uint32_t key) {
        CKeyboardEvent event;
        event.sender = box;
        event.key = key;
        return box->CallExternalHandler(EV_THIS_CONTROL_KEY_PRESS, &event);
    }

    CSearchListener* listener = nullptr;
    WeakRef<CUISearchControlByTextDialog> dialog;
};

TEST_F(SearchDialog, OpensWithAnEmptyTextTheFirstScopeAndNoWayToResize) {
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->size, TPoint2D(325, 110));
    EXPECT_TRUE(dialog->search_text->text.text.IsEmpty());
    EXPECT_STREQ(dialog->scope_box->text.text.c_str(), kSearchTextPropertiesText);
    EXPECT_EQ(dialog->scope_box->GetItemCount(), 4);
    EXPECT_STREQ(dialog->scope_box->GetItem(3)->caption.text.c_str(), "тип элементов"_ansi);
    EXPECT_STREQ(dialog->scope_label->text.text.c_str(), "Область поиска"_ansi);
    EXPECT_TRUE(dialog->Can(Ability::stay_on_top));
    EXPECT_FALSE(dialog->Can(Ability::horz_size) || dialog->Can(Ability::vert_size));
    // The button keeps a margin of 10 from the right edge: one 75 wide would stand at 325 - 75 -
    // 10 = 240.
    EXPECT_EQ(dialog->search_button->pos.x, 325 - dialog->search_button->size.x - 10);
}

TEST_F(SearchDialog, SearchOrEnterAsksTheParentAndCancelOrEscapeCloses) {
    EXPECT_EQ(Click(dialog->search_button), 0);
    EXPECT_EQ(Key(dialog->search_text, kKeyEnter), 0);
    EXPECT_EQ(Key(dialog->scope_box, kKeyEnter), 0);
    EXPECT_EQ(listener->requests, 3);
    EXPECT_EQ(Key(dialog->search_text, 'a'), kNotHandled);
    EXPECT_EQ(Click(dialog->search_button, listener), kNotHandled);

    // The dialog's key handler is called with a sender that lies outside it, its own parent. Enter
    // must then be refused and the count stay at 3.
    CKeyboardEvent outside;
    outside.sender = listener;
    outside.key = kKeyEnter;
    EXPECT_EQ(dialog->OnKey(&outside), kNotHandled);
    EXPECT_EQ(listener->requests, 3);

    {
        // Escape closes the dialog that owns the box receiving the key. Whether it has gone is
        // asked after the scope has ended.
        const DispatchScope scope;
        EXPECT_EQ(Key(dialog->search_text, kKeyEscape), 0);
    }
    EXPECT_FALSE(dialog);
    // The first dialog no longer exists, so the cancel button needs a new one to be tested on.
    dialog = CreateControl<CUISearchControlByTextDialog>(listener);
    {
        const DispatchScope scope;
        Click(dialog->cancel_button);
    }
    EXPECT_FALSE(dialog);
    EXPECT_EQ(listener->requests, 3);
}

// Enter and Escape count wherever the focus lies inside the dialog, not only in its two boxes.
TEST_F(SearchDialog, EnterOrEscapeOnAnyControlInsideTheDialogIsItsOwn) {
    // Sends the key through the desktop to the focused control, unlike Key, which calls one
    // control's handler directly. The dialog is shown first, and the focus is checked before the
    // press, since a refused focus would send the key elsewhere.
    const auto press = [this](CBaseControl* focused, uint32_t key) {
        const DispatchScope scope;
        dialog->Show(true);
        focused->SetFocus(true);
        EXPECT_EQ(desktop.GetFocusedControl(), focused);
        desktop.KeyPress(key, {});
    };
    press(dialog->search_button, kKeyEnter);
    press(dialog->scope_label, kKeyEnter);
    EXPECT_EQ(listener->requests, 2);
    // With the focus on the parent, Enter belongs to somebody else: no request is made and the
    // dialog stays open.
    press(listener, kKeyEnter);
    EXPECT_EQ(listener->requests, 2);
    ASSERT_TRUE(dialog);
    press(dialog->cancel_button, kKeyEscape);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(listener->requests, 2);
}

TEST_F(SearchDialog, TheDesktopOpensItAndSelectsWhatItFinds) {
    Make("button", "alpha", {0, 0, 10, 10});
    Make("button", "beta", {0, 0, 10, 10});
    SendEvent(&desktop, EV_UI_OPEN_SEARCH);
    WeakRef<CUISearchControlByTextDialog> opened =
        dynamic_cast<CUISearchControlByTextDialog*>(desktop.search_dialog.Get());
    ASSERT_TRUE(opened);
    EXPECT_EQ(desktop.GetFocusedControl(), opened->search_text.Get());
    // The text is a part of the name in another case, so finding "beta" proves that the search
    // ignores case and accepts partial matches. "alpha" must stay unselected.
    opened->search_text->text.text = "BET";
    opened->scope_box->text.text = kSearchNamesText;
    {
        const DispatchScope scope;
        EXPECT_EQ(Key(opened->search_text, kKeyEnter), 0);
    }
    EXPECT_THAT(Selected(), testing::ElementsAre("beta"));
    // A search that found something also closes the dialog.
    EXPECT_FALSE(opened);
}

}  // namespace
