#include "Quib/Controls/TreeView.h"

#include "Quib/Controls/Rows.h"
#include "tests/support/ToolkitDesktop.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class TreeViewTest : public DeskTopTest {
protected:
    TreeViewTest() {
        root->caption.text = "root";
        root->Expand();
        Settle();
    }

    void Listen(TEventCode code, const char* mark) {
        const auto note = [this, mark](CTreeNode* node) {
            heard.push_back(std::string(mark) + (node ? node->caption.text.c_str() : "none"));
        };
        tree->RegisterExternalHandler(code, note, this);
    }
    void ClickRow(const CTreeNode* node, int x = 100) { Click(node->ClientToScreen({x, 9})); }
    TPoint2D PlaceOfText(const std::string& text) const {
        for (const ToolkitText& drawn : renderer.Texts()) {
            if (drawn.text == text) return drawn.position;
        }
        return {-1, -1};
    }

    CTreeView* tree = Add<CTreeView>({100, 100}, {300, 126});  // 100 pixels are left for the rows
    CTreeNode* root = tree->root;
    CTreeNode* a = root->AddNode("a");
    CTreeNode* a1 = a->AddNode("a1");
    CTreeNode* b = root->AddNode("b");
    std::vector<std::string> heard;
};

TEST_F(TreeViewTest, NodesStackBelowTheirParent) {
    EXPECT_EQ(a->pos, TPoint2D(8, 18));
    EXPECT_EQ(b->pos, TPoint2D(8, 36));
    EXPECT_THAT(DrawnTexts(), Not(Contains("a1")));
    ClickRow(a, 5);
    EXPECT_EQ(b->pos, TPoint2D(8, 54));
    EXPECT_EQ(root->size.y, 72);
    EXPECT_THAT(DrawnTexts(), Contains("a1"));

    root->draw_object->Show(false);
    tree->forseh_item_height = 24;
    Settle();
    EXPECT_EQ(b->pos, TPoint2D(0, 48));
    EXPECT_EQ(a1->draw_object->size.y, 24);

    // A collapsed node's own nodes still take the height of their rows in each frame.
    ClickRow(a, 5);
    ASSERT_FALSE(a->expanded);
    tree->forseh_item_height = 30;
    Settle();
    EXPECT_EQ(a1->size.y, 30);
}

TEST_F(TreeViewTest, ColumnsLineUpWithTheHeaderAtEveryDepth) {
    CHeaderItem* name = tree->header->AddItem("Name", 80);
    CHeaderItem* value = tree->header->AddItem("Value", 60);
    root->column_texts.AddString("one");
    b->column_texts.AddString("two");
    Settle();
    // Inside the row's frame, and the renderer indents a text that is not aligned.
    const int left = root->draw_object->GetScreenPos().x + 1 + 4;
    EXPECT_EQ(PlaceOfText("root").x, left + 16);
    EXPECT_EQ(PlaceOfText("b").x, left + 8 + 12);
    EXPECT_EQ(PlaceOfText("one").x, left + 84);

    Drag(name->ClientToScreen({79, 11}), {30, 0});
    Settle();
    EXPECT_EQ(PlaceOfText("two").x, left + 114);
    value->Show(false);
    Settle();
    EXPECT_THAT(DrawnTexts(), Not(Contains("two")));
}

TEST_F(TreeViewTest, MovedSubtreeAnswersToTheTreeItNowLiesIn) {
    CTreeView* other = Add<CTreeView>({450, 100}, {300, 126});
    a->SetParent(other->root);
    Settle();
    EXPECT_EQ(a1->draw_object->GetTreeView(), other);

    // Out of every tree, a row has no tree whose check it could toggle.
    CBaseControl* panel = Add({450, 300}, {300, 100});
    a->SetParent(panel);
    Settle();
    EXPECT_EQ(a1->draw_object->GetTreeView(), nullptr);
    ClickRow(a, 20);
    EXPECT_EQ(a->check_state, TCheckBoxState::unchecked);
}

TEST_F(TreeViewTest, ArrowKeysWalkTheShownNodes) {
    ClickRow(root);
    const std::pair<uint32_t, CTreeNode*> walk[] = {
        {kKeyDown, a}, {kKeyRight, a1}, {kKeyDown, b},    {kKeyDown, b},    {kKeyUp, a1},     {kKeyLeft, a},
        {kKeyLeft, a}, {kKeyDown, b},   {kKeyLeft, root}, {kKeyLeft, root}, {kKeyLeft, root}, {kKeyUp, root},
    };
    for (int step = 0; const auto& [key, expected] : walk) {
        PressKey(key);
        EXPECT_EQ(tree->selected_node.Get(), expected) << step;
        ++step;
    }
    EXPECT_FALSE(root->expanded);
    // The root's parent is the scrolled client, neither a tree nor a node: Left on the collapsed root says so.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("illegal parent")));
}

TEST_F(TreeViewTest, SelectionIsAnnouncedAndScrolledTo) {
    Listen(EV_THIS_CONTROL_SELECT_ITEM, "+");
    Listen(EV_THIS_CONTROL_DESELECT_ITEM, "-");
    for (CTreeNode* node : {a, a, b}) node->Select();
    b->Unselect();
    EXPECT_THAT(heard, ElementsAre("+a", "-a", "+b", "-b", "+none"));

    for (int i = 0; i < 8; ++i) root->AddNode("more");
    Settle();
    root->GetLastNode()->Select();
    EXPECT_EQ(tree->client_ctrl->top_left.y, 98);
    FindChildFrom<CTreeNode>(*root, root->GetLastNode(), Step::Previous)->Select();
    EXPECT_EQ(tree->client_ctrl->top_left.y, 80);
    a->Select();
    EXPECT_EQ(tree->client_ctrl->top_left.y, 18);
}

TEST_F(TreeViewTest, CheckZoneCyclesTheState) {
    using enum TCheckBoxState;
    b->tree_node_flags = TreeNodeFlag::allow_grayed;
    for (const TCheckBoxState expected : {checked, grayed, unchecked}) {
        ClickRow(b, 20);
        ClickRow(b, 40);
        EXPECT_EQ(b->check_state, expected);
    }
}

TEST_F(TreeViewTest, ToggleAdvancesOnlyTheLowByteOfTheCheckState) {
    const struct {
        bool allowGrayed;
        int32_t from;
        int32_t to;
    } rows[] = {
        {true, 0x100, 0x101},  {true, 0x101, 0x102},  {true, 0x102, 0x100},  {true, 0x1ff, 0x100},
        {false, 0x300, 0x301}, {false, 0x301, 0x300}, {false, 0x302, 0x300},
    };
    for (const auto& row : rows) {
        b->tree_node_flags = row.allowGrayed ? Flags<TreeNodeFlag>(TreeNodeFlag::allow_grayed) : Flags<TreeNodeFlag>();
        b->check_state = static_cast<TCheckBoxState>(row.from);
        tree->ToggleNodeCheck(b);
        EXPECT_EQ(static_cast<int32_t>(b->check_state), row.to) << row.from;
    }
}

// Without its root a tree has nowhere to insert, lay out or select, and the next key would reach a null root.
TEST_F(TreeViewTest, KeysEditInsertAndDeleteButSpareTheRoot) {
    tree->tree_view_flags = TreeViewFlag::edit_by_tab | TreeViewFlag::insert_by_key | TreeViewFlag::delete_by_key;
    Listen(EV_TREE_NODE_EDITED, "edited ");
    Listen(EV_TREE_NODE_INSERTED, "inserted ");
    Listen(EV_TREE_NODE_DELETING, "deleting ");
    ClickRow(root);
    PressKey(kKeyDelete);
    PressKey(kKeyInsert);
    Settle();
    const WeakRef<CTreeNode> added = root->GetLastNode();
    ClickRow(added);
    for (const uint32_t finish : {kKeyEnter, kKeyEscape}) {
        PressKey(kKeyTab);
        Type("x");
        PressKey(finish);
        EXPECT_FALSE(tree->IsEditingNode());
    }
    PressKey(kKeyTab);
    Type("y");
    ClickRow(a);
    EXPECT_FALSE(tree->IsEditingNode());
    ClickRow(added);
    PressKey(kKeyDelete);
    EXPECT_THAT(heard, ElementsAre("inserted ", "edited x", "deleting x"));
    EXPECT_EQ(root->GetNodeCount(), 2);
}

TEST_F(TreeViewTest, KeysDoNothingOnceTheRootIsGone) {
    tree->tree_view_flags = TreeViewFlag::insert_by_key | TreeViewFlag::delete_by_key;
    Listen(EV_TREE_NODE_INSERTED, "inserted ");
    DestroyControl(root);
    tree->SetFocus(true);
    Settle();
    for (const uint32_t key : {kKeyLeft, kKeyRight, kKeyUp, kKeyDown, kKeyInsert, kKeyDelete}) PressKey(key);
    EXPECT_FALSE(tree->root);
    EXPECT_FALSE(tree->selected_node);
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(TreeViewTest, DetachedEditorDiesWithTheTree) {
    ASSERT_TRUE(tree->BeginEditNode(a));
    ASSERT_TRUE(tree->EndEditNode(false));
    const WeakRef<CBaseControl> editor = tree->editor;
    ASSERT_TRUE(editor);
    DestroyControl(tree);
    EXPECT_FALSE(editor);
}

TEST(StringList, GrowsOnDemandAndFindsTheLastMatch) {
    CStringList list;
    list.SetString(3, "x");
    EXPECT_EQ(list.AddString(nullptr), 4);
    EXPECT_EQ(list.FindString(""), 4);
    EXPECT_EQ(list.RemoveString("x"), 3);
    EXPECT_EQ(list.RemoveString("x"), -1);
    EXPECT_EQ(list.Count(), 4);
}

}  // namespace
