/*
 * Checks the views of an object inspector: the tree of events with its handler names, the tree of
 * objects, and the form that hands one selection to both kinds of page. A button named Button1 on
 * a panel is the object inspected. In the events tree a name is first only proposed in a combo
 * box; it reaches the descriptors when the row is left, which the tests bring about by setting the
 * objects again.
 */
#include "Quib/Controls/Button.h"
#include "Quib/Controls/PageControl.h"
#include "Quib/Forms/ObjectInspectorForm.h"
#include "Quib/VisualDataEditors/ComboBoxVarEditorControl.h"
#include "Quib/VisualDataEditors/EventsListBox.h"
#include "Quib/VisualDataEditors/EventsTreeView.h"
#include "Quib/VisualDataEditors/HierarhiTreeView.h"
#include "tests/support/ToolkitDesktop.h"

namespace {

class InspectorTest : public DeskTopTest {
protected:
    InspectorTest() {
        button->SetName("Button1");
        selection.Add(button);
    }

    // Members are initialised in the order of their declaration, and the button needs the panel as
    // its parent, so the panel stays first.
    CBaseControl* panel = Add({400, 40}, {200, 200});
    CButton* button = Add<CButton>({}, {100, 26}, panel);
    ObjectList selection;
};

TEST_F(InspectorTest, AHandlerIsProposedByTheTickAndStoredOnLeavingTheRow) {
    auto* view = Add<CEventsTreeView>({10, 30}, {350, 500});
    view->SetObjects(&selection);
    Settle();
    // Searches the tree anew on every call, so no node pointer is held across SetObjects.
    const auto node = [&] { return static_cast<CTreeNode*>(view->root->FindChild("OnMouseClick", nullptr)); };
    const auto clickBox = [&] { Click(node()->ClientToScreen({20, 8})); };
    clickBox();
    EXPECT_EQ(view->handler_combo->GetScreenPos().y, node()->GetScreenPos().y);
    // The tick alone stores nothing; the binding appears only after SetObjects below makes the
    // view leave the row.
    EXPECT_TRUE(view->descriptors.IsEmpty());

    view->SetObjects(&selection);
    Settle();
    // The proposed name is the object's name followed by the event's.
    EXPECT_EQ(*node()->column_texts.First(), "Button1OnMouseClick");
    clickBox();
    view->SetObjects(&selection);
    EXPECT_TRUE(view->descriptors.IsEmpty());

    // With true a missing binding is created, which gives RemoveObject one to delete along with
    // its object.
    view->descriptors.FindEventHandler(button, "OnMouseUp", true);
    view->RemoveObject(button);
    EXPECT_TRUE(view->descriptors.IsEmpty());
    EXPECT_EQ(view->root->caption.text, "No Selection");
}

// The combo is shown over a ticked row only from the next frame on, and a name is stored only from a shown combo.
TEST_F(InspectorTest, AHandlerNameIsStoredOnlyFromTheShownCombo) {
    auto* view = Add<CEventsTreeView>({10, 30}, {350, 500});
    view->SetObjects(&selection);
    Settle();
    const auto node = [&] { return static_cast<CTreeNode*>(view->root->FindChild("OnMouseClick", nullptr)); };

    view->SelectNode(node(), false);
    view->ToggleNodeCheck(node());
    // The combo already holds the proposal but has had no frame to appear in, so leaving the row
    // now stores nothing.
    EXPECT_EQ(*view->handler_combo->GetTextPtr(), "Button1OnMouseClick");
    view->SetObjects(&selection);
    EXPECT_TRUE(view->descriptors.IsEmpty());

    view->SelectNode(node(), false);
    view->ToggleNodeCheck(node());
    // Lets the combo appear, so that the text written next counts as the user's entry.
    Settle();
    *view->handler_combo->GetTextPtr() = "Clicked";
    view->SetObjects(&selection);
    // With false this is a plain search that adds nothing, so a missing binding comes back as
    // null.
    const TEventHandlerBinding* binding = view->descriptors.FindEventHandler(button, "OnMouseClick", false);
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(binding->handler_name, "Clicked");

    // Unticked and left within one frame, while the combo still shows: the binding stays removed.
    Settle();
    view->SelectNode(node(), false);
    Settle();
    // The row is ticked because of the stored binding, so this toggle takes the tick away. The
    // shown combo still holds a name, which must not bring the binding back.
    view->ToggleNodeCheck(node());
    view->SetObjects(&selection);
    EXPECT_TRUE(view->descriptors.IsEmpty());
}

TEST_F(InspectorTest, TheHierarchyIsReadWhenANodeOpens) {
    auto* view = Add<CHerrarhyTreeView>({10, 30}, {350, 500});
    view->SetRootObject(panel);
    // The panel was given no name, so its class name is shown instead.
    EXPECT_EQ(view->root->caption.text, "CBaseControl");
    view->root->Expand();
    CTreeNode* node = view->root->GetFirstNode();
    EXPECT_EQ(node->caption.text, "Button1");
    EXPECT_EQ(node->GetNodeCount(), 0);
    // The node still refers to the button, so opening it has to find out that the object is gone
    // before reading from it.
    DestroyControl(button);
    node->Expand();
    EXPECT_EQ(node->caption.text, "error, invalid object");
    view->RemoveObject(panel);
    EXPECT_EQ(view->root->caption.text, "nothing selected");
}

TEST_F(InspectorTest, TheFormHandsTheSelectionToItsPagesAndOffersNoTools) {
    auto* form = Add<CObjectInspectorForm>({0, 140}, {200, 420});
    EXPECT_EQ(form->page_control->GetActivePage()->caption.text, "Propertys");
    form->SetObjects(&selection);
    EXPECT_TRUE(form->events_list->ctrl_client->FindChild("OnMouseDown", "CListItem"));

    selection.Add(panel);
    form->SetObjects(&selection);
    EXPECT_EQ(form->object_combo->text.text, "mulyselect");
    // With several objects selected the hierarchy starts from the one added last, while the events
    // page gives up.
    EXPECT_EQ(form->hierarchy_view->root->user_data, panel);
    EXPECT_EQ(form->events_list->text.text, "not supported");

    // The three pointers have different types, so the list has to name their common base. The
    // desktop and the form's own combo are turned away, which leaves the button as the one item.
    for (CBaseControl* offered : std::initializer_list<CBaseControl*>{desktop, form->object_combo, button}) {
        form->AddObject(offered);
    }
    EXPECT_EQ(form->object_combo->GetItemCount(), 1);
}

}  // namespace
