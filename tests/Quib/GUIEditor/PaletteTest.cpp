/*
 * Checks the control palette from its build to the choice of a class. Each test makes the palette
 * itself through MakePalette(), after putting the icon files it needs, and PageCaptions() and
 * ButtonOf() then read the tree of pages and buttons. The mode is read back from which buttons are
 * down, and a left press on a class button both picks the class and switches to create mode.
 */
#include <string>
#include <vector>

#include "Quib/Controls/FlatButton.h"
#include "Quib/Controls/PageControl.h"
#include "Quib/GUIEditor/ControlToolBar.h"
#include "tests/support/ToolkitControls.h"

using testing::ElementsAre;

namespace {

class PaletteTest : public ControlTest {
protected:
    std::vector<std::string> PageCaptions() const {
        std::vector<std::string> captions;
        for (const CBaseControl* page : palette->class_pages->ChildrenOf<CPageControlPage>()) {
            captions.emplace_back(page->caption.text.c_str());
        }
        return captions;
    }

    // Looks through every page, not just the active one, and gives null when no button carries the
    // class name.
    CControlToolBarButton* ButtonOf(const char* className) const {
        for (CPageControlPage* page : palette->class_pages->ChildrenOf<CPageControlPage>()) {
            for (CControlToolBarButton* button : page->ChildrenOf<CControlToolBarButton>()) {
                if (button->text.text == className) return button;
            }
        }
        return nullptr;
    }

    void MakePalette() { palette = Make<CControlToolBar>(); }

    // Null until MakePalette(), so the helpers above must not be called before it.
    CControlToolBar* palette = nullptr;
};

TEST_F(PaletteTest, OffersEachClassOfACategoryOnItsPage) {
    files.Put("textures/gui/objects_icons/CButton.tga", "picture");
    MakePalette();
    EXPECT_THAT(PageCaptions(), ElementsAre("Standart", "Additional", "Forms", "Visual Data Editors", "Dialogs"));
    EXPECT_EQ(palette->class_pages->GetActivePage()->caption.text, "Standart");

    const CControlToolBarButton* button = ButtonOf("CButton");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->hint, "CButton");
    // The name has backslashes and no extension, unlike the path put above, and it stays empty for
    // a class without a picture, as CLabel shows.
    EXPECT_EQ(button->im_default->file_name, "textures\\gui\\objects_icons\\CButton");
    EXPECT_EQ(ButtonOf("CLabel")->im_default->file_name, "");
    // The standard page lists its classes in the order of their registration.
    const CBaseControl* standard = palette->class_pages->GetActivePage();
    EXPECT_EQ(standard->children[0]->text.text, "CBaseControl");
    EXPECT_EQ(standard->children[1]->text.text, "CButton");
    for (const char* unoffered : {"CControlToolBar", "CControlToolBarButton", "CMenuItem", "CDeskTop"}) {
        EXPECT_FALSE(ButtonOf(unoffered)) << unoffered;
    }
}

TEST_F(PaletteTest, ModesFollowTheButtonsThatAreDown) {
    MakePalette();
    EXPECT_EQ(palette->GetMode(), PaletteMode::none);
    palette->SetMode(PaletteMode::automatic);
    EXPECT_EQ(palette->GetMode(), PaletteMode::automatic);
    // Neither value changes the mode, so the palette stays in automatic, the last one accepted.
    for (const int unknown : {0, 6}) {
        palette->SetMode(static_cast<PaletteMode>(unknown));
        EXPECT_EQ(palette->GetMode(), PaletteMode::automatic) << unknown;
    }
    palette->SetMode(PaletteMode::create);
    EXPECT_EQ(palette->GetMode(), PaletteMode::create);
    EXPECT_EQ(palette->GetSelectedClassName(), "");
    // Two buttons down: create comes first.
    palette->move_button->state_flags.Set(ControlState::selected);
    EXPECT_EQ(palette->GetMode(), PaletteMode::create);
}

TEST_F(PaletteTest, ALeftPressOnAClassButtonChoosesItsClass) {
    files.Put("textures/gui/objects_icons/CEdit.tga", "picture");
    MakePalette();
    palette->SetMode(PaletteMode::automatic);
    int told = 0;
    // Counts only calls whose sender is the palette itself, so one choice must raise told from 0
    // to exactly 1.
    palette->RegisterExternalHandler(
        EV_THIS_CONTROL_GOT_FOCUS, [&](CControlToolBar* sender) { told += sender == palette; }, palette);

    CControlToolBarButton* edit = ButtonOf("CEdit");
    // A press with the right button down chooses nothing, even together with the left one; Shift
    // beside the left button, used below, does not get in the way.
    for (const TButtonMask buttons : {TButtonMask(Button::Right), Button::Left | Button::Right}) {
        SendMouse(edit, EV_THIS_CONTROL_MOUSE_DOWN, {}, buttons);
    }
    EXPECT_EQ(palette->GetMode(), PaletteMode::automatic);
    EXPECT_EQ(told, 0);

    SendMouse(edit, EV_THIS_CONTROL_MOUSE_DOWN, {}, Button::Left | Button::Shift);
    EXPECT_EQ(palette->GetMode(), PaletteMode::create);
    EXPECT_EQ(palette->GetSelectedClassName(), "CEdit");
    EXPECT_EQ(palette->create_button->hint, "CEdit");
    EXPECT_EQ(palette->create_button->im_default->file_name, "textures\\gui\\objects_icons\\CEdit");
    EXPECT_EQ(told, 1);

    // Another mode keeps the class for the next time the create button is pressed.
    palette->SetMode(PaletteMode::select);
    EXPECT_EQ(palette->GetSelectedClassName(), "CEdit");
}

}  // namespace
