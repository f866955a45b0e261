/*
 * Drives a combo box on a simulated desktop with clicks, keys and wheel turns, then checks its
 * pop-up, its text and the selection events it sends. The fixture's handler logs the caption of
 * each reported entry in `chosen`, which lets a test tell a reported choice from a silent change.
 * AddItems settles the desktop after adding, before the tests look at places or order.
 */
#include "Quib/Controls/ComboBox.h"

#include "Quib/Controls/Button.h"
#include "tests/support/ToolkitDesktop.h"

using testing::ElementsAre;

namespace {

class ComboBoxTest : public DeskTopTest {
protected:
    ComboBoxTest() {
        // A null item means that the selection was emptied and is logged as "-".
        const auto record = [this](CBaseControl* item) { chosen.push_back(item ? item->caption.text.c_str() : "-"); };
        box->RegisterExternalHandler(EV_THIS_CONTROL_ITEM_SELECTED, record, box);
    }

    void AddItems(std::initializer_list<const char*> captions) {
        for (const char* caption : captions) box->AddItem(caption);
        Settle();
    }

    CComboBox* box = Add<CComboBox>({100, 100}, {120, 20});
    std::vector<std::string> chosen;
};

TEST_F(ComboBoxTest, OpensBelowItselfAndTakesTheClickedEntry) {
    Click(box->bt_popup);
    EXPECT_FALSE(box->IsPopUpShown());

    AddItems({"a", "b", "c"});
    // A direct write to the field reports nothing, as `chosen` holds only "b" at the end, yet
    // opening marks the entry with this caption as selected.
    box->text.text = "c";
    Click(box->bt_popup);
    EXPECT_EQ(ScreenRectOf(box->popup), TRect2D::FromSize({100, 120}, {120, 58}));
    EXPECT_TRUE(box->GetItem(2)->Is(ControlState::selected));
    Click(box->bt_popup);
    EXPECT_FALSE(box->IsPopUpShown());

    Click(box->bt_popup);
    Click(box->GetItem(1));
    EXPECT_FALSE(box->IsPopUpShown());
    EXPECT_FALSE(box->GetItem(2)->Is(ControlState::selected));
    EXPECT_EQ(box->text.text, "b");
    EXPECT_THAT(chosen, ElementsAre("b"));

    AddItems({"d", "e", "f", "g", "h", "i", "j"});
    // Seven more entries add 122 to the height of 58, which is no multiple of seven, so this is
    // not simply the height of ten rows.
    EXPECT_EQ(box->popup->size.y, 180);
}

TEST_F(ComboBoxTest, SortsByUnsignedBytes) {
    box->combo_box_flags = ComboBoxFlag::alpha_sort;
    // As a signed char 0xe0 would be negative and come before the letters. By unsigned bytes "C"
    // is 0x43, "a" 0x61 and "b" 0x62, and the null caption counts as an empty one.
    AddItems({"\xe0", "b", "C", nullptr, "a"});
    std::vector<std::string> captions;
    for (int i = 0; i < box->GetItemCount(); ++i) captions.push_back(box->GetItem(i)->caption.text.c_str());
    EXPECT_THAT(captions, ElementsAre("", "C", "a", "b", "\xe0"));
}

TEST_F(ComboBoxTest, EqualCaptionsEndWhereTheExchangeOfEveryPairLeavesThem) {
    box->combo_box_flags = ComboBoxFlag::alpha_sort;
    // With equal captions only the text field can tell the two entries apart after the sort.
    box->AddItem("x")->text.text = "first";
    box->AddItem("x")->text.text = "second";
    box->AddItem("a");
    Settle();
    const int internalParts = box->popup->children.Count() - box->GetItemCount();
    EXPECT_EQ(box->popup->children[internalParts], box->GetItem(0));
    // Of the pairs (0, 1), (0, 2), (1, 0), (1, 2), (2, 0), (2, 1) only (2, 0) is out of order, and its exchange puts
    // the first "x" last.
    std::vector<std::string> order;
    for (int i = 0; i < box->GetItemCount(); ++i) {
        order.push_back(box->GetItem(i)->caption.text.c_str() + std::string(" ") + box->GetItem(i)->text.text.c_str());
    }
    EXPECT_THAT(order, ElementsAre("a ", "x second", "x first"));
}

TEST_F(ComboBoxTest, AChooserStepsByKeysAndWheelAndTakesNoTyping) {
    box->combo_box_flags = ComboBoxFlag::drop_down;
    AddItems({"a", "b"});
    box->SetFocus(true);
    for (const uint32_t key : {kKeyUp, kKeyUp, kKeyDown, kKeyDown}) PressKey(key);
    MoveTo(box);
    TurnWheel(120);
    Type("x");
    // Four keys and one wheel turn give three reports, because a step that leaves the selection as
    // it was is silent.
    EXPECT_THAT(chosen, ElementsAre("a", "b", "a"));
    EXPECT_EQ(box->text.text, "a");
    Click(box);
    EXPECT_TRUE(box->IsPopUpShown());
}

TEST_F(ComboBoxTest, ReportsOnlyChangesOfTheSelection) {
    AddItems({"a"});
    box->SelectItem(box->GetItem(0));
    box->SelectItem(box->GetItem(0));
    // The pop-up is a control but no entry, and this call and the next one together log a single
    // "-".
    box->SelectItem(box->popup);
    box->SelectItem(nullptr);
    EXPECT_EQ(box->text.text, "");
    box->SelectItem(box->GetItem(0));
    // Clearing the list drops the selection without a report: no "-" follows the last "a".
    box->ClearItems();
    EXPECT_EQ(box->GetSelectedItem(), nullptr);
    EXPECT_THAT(chosen, ElementsAre("a", "-", "a"));
}

TEST_F(ComboBoxTest, ItsButtonStaysPutWhileALongTextScrolls) {
    const TRect2D before = ScreenRectOf(box->bt_popup);
    box->SetFocus(true);
    Type("a text that is too long");
    EXPECT_GT(box->top_left.x, 0);
    EXPECT_EQ(ScreenRectOf(box->bt_popup), before);
}

TEST_F(ComboBoxTest, AHandlerMayDestroyTheEntriesOrTheBox) {
    AddItems({"a"});
    box->RegisterExternalHandler(
        EV_THIS_CONTROL_ITEM_SELECTED, [this] { box->ClearItems(); }, box);
    box->OpenPopUp();
    Click(box->GetItem(0));
    EXPECT_EQ(box->GetItemCount(), 0);
    EXPECT_FALSE(desktop->HasPopUp());

    AddItems({"a"});
    const WeakRef<CComboBox> watched = box;
    box->RegisterExternalHandler(
        EV_THIS_CONTROL_ITEM_SELECTED, [this] { DestroyControl(box); }, box);
    box->OpenPopUp();
    Click(box->GetItem(0));
    // The box is destroyed inside its own event, so only the weak reference may be asked from here
    // on.
    EXPECT_EQ(watched.Get(), nullptr);
    EXPECT_FALSE(desktop->HasPopUp());
}

}  // namespace
