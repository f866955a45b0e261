/*
 * Tests how a page control keeps pages, tabs and the active page in step when tabs are clicked,
 * pages die or move to another control, and the design menu is used. Each page has one tab in the
 * header, which comes and goes with it.
 */
#include "Quib/Controls/PageControl.h"

#include "Quib/Controls/PopUpMenu.h"
#include "tests/support/ToolkitDesktop.h"

namespace {

class PageControlTest : public DeskTopTest {
protected:
    PageControlTest() { Settle(); }

    // Must be declared before the pages, whose initializers call it.
    CPageControl* pages = Add<CPageControl>({100, 100}, {300, 200});
    CPageControlPage* first = pages->AddPage("First", false);
    CPageControlPage* second = pages->AddPage("Second", false);
};

TEST_F(PageControlTest, TabsSwitchPages) {
    std::vector<CPageControlPage*> heard;
    const auto note = [&heard](CPageControlPage* page) { heard.push_back(page); };
    pages->RegisterExternalHandler(EV_THIS_CONTROL_DESELECT_ITEM, note, this);
    pages->RegisterExternalHandler(EV_THIS_CONTROL_SELECT_ITEM, note, this);
    EXPECT_EQ(first->tab->size.x, 5 * FixedWidthFace::kWidth + 12);

    Click(second->tab);
    // Both events write to one list, which shows the old page deselected before the new one is
    // selected.
    EXPECT_THAT(heard, testing::ElementsAre(first, second));
    EXPECT_TRUE(second->IsShownInTree());
    EXPECT_FALSE(first->IsVisible());

    MoveTo(first->tab);
    Press(Button::Right);
    // A right press alone switches nothing; the page changes after the release and the wait.
    EXPECT_EQ(pages->GetActivePage(), second);
    Release();
    Wait(300);
    EXPECT_EQ(pages->GetActivePage(), first);
}

TEST_F(PageControlTest, DyingPageTakesItsTabAlong) {
    MoveTo(first->tab);
    // The button stays down, so the tab holds the mouse when its page dies, and that hold must go
    // too.
    Press();
    DestroyControl(first);
    EXPECT_EQ(desktop->GetMouseControl(), nullptr);
    EXPECT_EQ(pages->GetActivePage(), nullptr);
    EXPECT_EQ(pages->header->children.Count(), 1);
}

// A page that arrives shown, from a form file or another page control, would otherwise stay visible beside the page
// that is activated later, with no tab marked for it.
TEST_F(PageControlTest, ShownPageBecomesActiveOnlyWhereNoneIs) {
    auto* other = Make<CPageControl>(desktop);
    first->SetParent(other);
    EXPECT_EQ(other->GetActivePage(), first);
    // Moving the active page away activates the remaining one, whereas destroying it leaves none
    // active.
    EXPECT_EQ(pages->GetActivePage(), second);

    // The second page arrives shown, but the first is already active there, so it is hidden.
    second->SetParent(other);
    EXPECT_FALSE(second->IsVisible());
    EXPECT_EQ(other->header->children.Count(), 2);
    EXPECT_EQ(pages->header->children.Count(), 0);
}

TEST_F(PageControlTest, DesignMenuAddsAndActivatesPages) {
    auto* entry = Make<CMenuItem>();
    pages->AddPageMenuItems(*entry);
    const auto find = [](CMenuItem* menu, const char* title) {
        return static_cast<CMenuItem*>(menu->sub_menu->FindChild(title, nullptr));
    };
    // The click is sent straight to the entry, so the menu never has to open.
    SendMouse(find(entry, "New Page"), EV_THIS_CONTROL_MOUSE_CLICK);
    EXPECT_EQ(pages->GetActivePage()->GetName(), "PageControlPage1");
    SendMouse(find(find(entry, "Active Page"), "Second"), EV_THIS_CONTROL_MOUSE_CLICK);
    EXPECT_EQ(pages->GetActivePage(), second);
}

}  // namespace
