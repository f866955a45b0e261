/*
 * Works the form designer as a user would, with palette, pointer and keys, and checks the designed
 * controls, the selection and what is drawn over them. Most tests build a form with a few controls
 * through Design, then press, move and release at screen points worked out from those controls.
 * Held modifier keys are set on the desktop and stay until they are changed, and the palette's
 * mode decides whether a press creates or selects.
 */
#include "Quib/Controls/Button.h"
#include "Quib/Controls/ComboBox.h"
#include "Quib/Controls/ListBox.h"
#include "Quib/Controls/Menu.h"
#include "Quib/Controls/PageControl.h"
#include "Quib/DeskTop/DeskTop.h"
#include "Quib/EventSystem/KeyCodes.h"
#include "Quib/GUIEditor/ControlToolBar.h"
#include "Quib/GUIEditor/DesignPopUp.h"
#include "Quib/GUIEditor/GUIEditorObjectInspector.h"
#include "tests/Quib/GUIEditor/DesignerFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Keeps the order of the list, so comparing the names also checks the order in which controls were
// selected or collected.
std::vector<std::string> NamesOf(const ControlList& controls) {
    std::vector<std::string> names;
    for (const CBaseControl* control : controls) names.emplace_back(control->GetName().c_str());
    return names;
}

TEST_F(DesignerTest, TheDesignerTakesTheDesktopsPlace) {
    EXPECT_TRUE(g_GUIModeFlags.Has(GUIMode::design_mode));
    EXPECT_FALSE(desktop->main_menu->IsVisible());
    EXPECT_EQ(designer->tool_bar->GetMode(), PaletteMode::automatic);
    for (const CBaseControl* own : {(CBaseControl*)designer->tool_bar, (CBaseControl*)designer->inspector.Get(),
                                    (CBaseControl*)designer->design_popup.Get()}) {
        EXPECT_TRUE(own->Can(Ability::system_control));
    }
    EXPECT_THAT(DrawnTexts(), testing::IsSupersetOf({"File", "Edit", "View", "Options", "Object Inspector"}));
    EXPECT_TRUE(designer->CollectDesigned().IsEmpty());

    // The same call that opened the designer in the fixture closes it, and the desktop gets its
    // menu back.
    desktop->ToggleGUIEditor(nullptr);
    EXPECT_FALSE(g_GUIModeFlags.Has(GUIMode::design_mode));
    EXPECT_TRUE(desktop->main_menu->IsVisible());
}

TEST_F(DesignerTest, ThePaletteMakesNamedControlsWhereThePressIs) {
    ChooseClass("CMainForm");
    EXPECT_EQ(designer->tool_bar->GetMode(), PaletteMode::create);
    Click(TPoint2D{400, 200});
    ASSERT_EQ(designer->CollectDesigned().Count(), 1);
    CBaseControl* form = designer->CollectDesigned().First();
    EXPECT_EQ(form->GetName(), "MainForm1");
    EXPECT_EQ(form->caption.text, "MainForm1");
    EXPECT_EQ(form->GetScreenPos(), TPoint2D(400, 200));
    EXPECT_EQ(designer->tool_bar->GetMode(), PaletteMode::automatic);

    ChooseClass("CButton");
    // With Shift held the palette stays in create mode, so one choice of class serves for both
    // clicks. Without it, as for the form above, the mode falls back after one control.
    desktop->held = Button::Shift;
    Click(form->ClientToScreen({40, 50}));
    Click(form->ClientToScreen({40, 90}));
    desktop->held = {};
    EXPECT_EQ(designer->tool_bar->GetMode(), PaletteMode::create);
    EXPECT_THAT(NamesOf(designer->CollectDesigned()), ElementsAre("MainForm1", "Button1", "Button2"));
    EXPECT_EQ(form->children.Last()->parent, form);
    EXPECT_FALSE(form->children.Last()->Can(Ability::system_control));
    // Creating a control does not select it.
    EXPECT_TRUE(designer->selection.IsEmpty());
}

TEST_F(DesignerTest, APressSelectsAndDragsInAutoMode) {
    CBaseControl* form = Design("CMainForm", {350, 100}, {300, 200});
    CBaseControl* button = Design("CButton", {20, 40}, {80, 24}, form);
    const TPoint2D start = button->pos;
    Drag(CenterOf(button), {30, 20});
    EXPECT_THAT(NamesOf(designer->selection), ElementsAre("Button1"));
    // Snapping is off here, so the button follows the pointer by the exact distance.
    EXPECT_EQ(button->pos, start + TPoint2D(30, 20));
    EXPECT_EQ(designer->inspector->object_combo->text.text, "Object \"Button1\" of class \"CButton\"");

    // Ctrl adds, Alt only removes, a plain click leaves one.
    desktop->held = Button::Ctrl;
    Click(form->ClientToScreen({250, 10}));
    EXPECT_THAT(NamesOf(designer->selection), ElementsAre("Button1", "MainForm1"));
    desktop->held = Button::Alt;
    Click(button);
    EXPECT_THAT(NamesOf(designer->selection), ElementsAre("MainForm1"));
    desktop->held = {};
}

TEST_F(DesignerTest, APressOnASelectedControlsEdgeResizesItInWholeGridStepsWithSnap) {
    CBaseControl* form = Design("CMainForm", {350, 100}, {300, 200});
    CBaseControl* button = Design("CButton", {20, 40}, {80, 24}, form);
    designer->SelectControl(button);
    g_GUIModeFlags.Set(GUIMode::snap_to_grid);
    // The right edge, half way down: only the width follows, by 13 rounded down to 10.
    Drag(button->ClientToScreen({79, 12}), {13, 7});
    EXPECT_EQ(button->size, TPoint2D(90, 24));
    EXPECT_EQ(button->pos, TPoint2D(20, 40));
    EXPECT_EQ(designer->tool_bar->GetMode(), PaletteMode::automatic);
}

TEST_F(DesignerTest, ARubberBandSelectsWhatItTouchesButNotItsContainer) {
    CBaseControl* form = Design("CMainForm", {350, 100}, {300, 200});
    Design("CButton", {20, 40}, {80, 24}, form);
    Design("CButton", {20, 80}, {80, 24}, form);
    Design("CButton", {200, 150}, {80, 24}, form);
    desktop->held = Button::Shift;
    // The band is pulled from the lower right to the upper left, so its corners have to be put in
    // order before they are compared with the controls. The third button, at x 200, lies to the
    // right of the starting point at 120.
    MoveTo(form->ClientToScreen({120, 150}));
    Press();
    MoveTo(form->ClientToScreen({40, 60}));
    MoveTo(form->ClientToScreen({10, 50}));
    EXPECT_TRUE(designer->band_flags & CGUIEditorMainForm::kBandShown);
    Release();
    desktop->held = {};
    EXPECT_THAT(NamesOf(designer->selection), ElementsAre("Button1", "Button2"));
    EXPECT_FALSE(designer->band_flags & CGUIEditorMainForm::kBandShown);
}

TEST_F(DesignerTest, AnAltDragLiftsControlsThatStayUnderThePointer) {
    CBaseControl* left = Design("CMainForm", {330, 100}, {200, 200});
    CBaseControl* right = Design("CMainForm", {560, 100}, {200, 200});
    CBaseControl* button = Design("CButton", {20, 40}, {80, 24}, left);
    designer->SelectControl(button);
    const TPoint2D grip = CenterOf(button);
    const TPoint2D offsetInButton = button->ScreenToClient(grip);

    MoveTo(grip);
    Press();
    // The drag begins without Alt, as a normal move inside the form. Pressing Alt while it is
    // under way is what lifts the button out.
    MoveTo(grip + TPoint2D{10, 0});
    desktop->held.Set(Button::Alt);
    MoveTo(grip + TPoint2D{40, 0});
    // While lifted, the button belongs to the designer itself. Its position has to be converted to
    // the new parent, or it would jump away from the pointer.
    EXPECT_EQ(button->parent, designer);
    EXPECT_EQ(button->ScreenToClient(grip + TPoint2D{40, 0}), offsetInButton);
    MoveTo(right->ClientToScreen({50, 60}));
    Release();
    EXPECT_EQ(button->parent, right);
    EXPECT_EQ(button->ScreenToClient(right->ClientToScreen({50, 60})), offsetInButton);

    // Lifts the button with Alt, and lets go of Alt before the release.
    const auto liftAway = [&] {
        MoveTo(CenterOf(button));
        Press();
        desktop->held.Set(Button::Alt);
        // This takes the pointer from the right form to about x 460, over the left one. Going back
        // to the right form is therefore not a result of where the button is dropped.
        MoveTo(CenterOf(button) + TPoint2D{-150, 0});
        desktop->held.Clear(Button::Alt);
    };

    // Without Alt at the release the lifted controls go back to where they came from.
    liftAway();
    const TPoint2D dropped = button->GetScreenPos();
    Release();
    EXPECT_EQ(button->parent, right);
    // Only the parent is restored. The button stays on the screen where it was let go, even if
    // that is outside its form.
    EXPECT_EQ(button->GetScreenPos(), dropped);

    // A lifted control that is deleted before the release is simply gone.
    liftAway();
    // The release must cope with a drag whose control no longer exists, and must not bring it back
    // to its old parent.
    PressKey(kKeyDelete);
    Release();
    EXPECT_EQ(DesignedChildrenOf(right).Count(), 0);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(DesignerTest, KeysSelectMoveAndSizeInGridSteps) {
    CBaseControl* form = Design("CMainForm", {350, 100}, {300, 200});
    CBaseControl* first = Design("CButton", {7, 7}, {80, 24}, form);
    CBaseControl* inner = Design("CPanel", {7, 50}, {80, 80}, form);
    Design("CButton", {4, 4}, {30, 20}, inner);
    designer->SelectControl(form);
    designer->SetFocus(true);
    PressKey(kKeyCtrlD, Button::Ctrl);
    // Ctrl+D adds the children of what is selected, one level deep: the button inside the panel is
    // left out.
    EXPECT_THAT(NamesOf(designer->selection), ElementsAre("MainForm1", "Button1", "Panel1"));
    PressKey(kKeyCtrlA, Button::Ctrl);
    // With these three selected, Ctrl+A empties the selection and does not extend it.
    EXPECT_TRUE(designer->selection.IsEmpty());

    designer->SelectControl(first);
    for (const TButtonMask ignored : {Button::Ctrl | Button::Shift, Button::Ctrl | Button::Alt}) {
        PressKey(kKeyRight, ignored);
    }
    EXPECT_EQ(first->pos, TPoint2D(7, 7));
    PressKey(kKeyRight);
    // Without snapping, an arrow key moves by one pixel.
    EXPECT_EQ(first->pos, TPoint2D(8, 7));
    g_GUIModeFlags.Set(GUIMode::snap_to_grid);
    PressKey(kKeyRight);
    // With a step of 5 the key goes on to the next grid line, from 8 to 10. The other coordinate
    // is brought onto the grid as well, from 7 down to 5.
    EXPECT_EQ(first->pos, TPoint2D(10, 5));
    PressKey(kKeyLeft);
    EXPECT_EQ(first->pos, TPoint2D(5, 5));
    PressKey(kKeyDown, Button::Shift);
    // Shift makes the arrow change the size: the height of 24 grows to the next multiple of 5.
    EXPECT_EQ(first->size, TPoint2D(80, 25));
    const WeakRef<CBaseControl> deleted = first;
    PressKey(kKeyDelete);
    EXPECT_FALSE(deleted);
    EXPECT_TRUE(designer->selection.IsEmpty());
    // The frames drawn around selected controls have to go together with the control.
    EXPECT_EQ(designer->design_rects.Count(), 0);
}

TEST_F(DesignerTest, TheGridCoversTheParentOfTheFirstSelected) {
    CBaseControl* form = Design("CMainForm", {100, 100}, {103, 60});
    CBaseControl* button = Design("CButton", {7, 7}, {30, 20}, form);
    designer->SelectControl(button);
    g_GUIModeFlags.Set(GUIMode::snap_to_grid | GUIMode::show_grid);
    GridStep = 10;
    RunFrame();
    const auto lines = renderer.Draws(ToolkitDraw::Kind::Fill);
    int gridLines = 0;
    for (const ToolkitDraw& draw : lines) gridLines += draw.color == 0x37FFFFFF || draw.color == 0x3FFFFFFF;
    // The form of 103 by 60 gives ten lines across its width, the rest of 3 adding none, and six
    // down its height. A grid over the button of 30 by 20 would have far fewer.
    EXPECT_EQ(gridLines, 10 + 6);
}

TEST_F(DesignerTest, TheSelectionFramesLieOverTheDesignedControls) {
    CBaseControl* form = Design("CMainForm", {100, 100}, {200, 100});
    CBaseControl* button = Design("CButton", {20, 20}, {80, 24}, form);
    designer->SelectControl(button);
    renderer.ClearDraws();
    RunFrame();
    const TPoint2D corner = button->GetScreenPos();
    // If no fill covers the corner this stays 0, and the check at the end fails because the opaque
    // alpha is missing.
    TColor32 last = 0;
    for (const ToolkitDraw& draw : renderer.Draws(ToolkitDraw::Kind::Fill)) {
        const TRect2D visible = draw.Visible();
        const bool coversCorner = visible.left <= corner.x && corner.x < visible.right && visible.top <= corner.y &&
                                  corner.y < visible.bottom;
        // Later draws lie on top, so the last fill that covers the button's corner is the one that
        // is seen there. The clipped rectangle is used, since a fill that is cut off before the
        // corner does not count.
        if (coversCorner) last = draw.color;
    }
    // The frame's colour runs from black to green and has no red or blue.
    EXPECT_EQ(last & 0xFFFF00FF, 0xFF000000u) << std::hex << last;
}

// Bringing a control to the front or sending it to the back reorders its parent's children as any change to them does:
// a list stacks its rows in their new order, and its stack of them, by which it passes over the rows out of view, is
// found anew and holds again once they lie still.
TEST_F(DesignerTest, TheFrontAndBackOfTheContextMenuRestackAListsRows) {
    // At a height of 126 the list cannot show all twenty rows, so there are rows out of view to
    // pass over.
    auto* list = dynamic_cast<CListBox*>(Design("CListBox", {300, 200}, {200, 126}));
    ASSERT_NE(list, nullptr);
    constexpr int kRows = 20;
    std::vector<WeakRef<CListItem>> rows;
    for (int i = 0; i < kRows; ++i) rows.emplace_back(list->AddItem(std::to_string(i).c_str()));
    Settle();
    CBaseControl& area = *list->ctrl_client;
    // Goes through what a frame does with the stack: check it against the children, ask whether it
    // holds, and end the frame. The answer has to be taken before EndFrame.
    const auto stackHolds = [&area] {
        RowStack& stack = *area.GetRowStack();
        stack.Check(area);
        const bool holds = stack.Holds();
        stack.EndFrame();
        return holds;
    };
    ASSERT_TRUE(stackHolds());
    const int top = rows[0]->pos.y;
    const int rowHeight = rows[0]->size.y;

    // Mode 1 makes the row the first child, with no row above it, and mode 0 the last, with
    // nineteen above. `row` is the number a row was added under, so the last move takes row 7,
    // which the first had put on top, down to the bottom.
    const struct {
        int mode;
        int row;
        int rowsAbove;  // once it has moved
    } moves[] = {{1, 7, 0}, {0, 2, kRows - 1}, {1, 19, 0}, {0, 7, kRows - 1}};
    for (const auto& [mode, row, rowsAbove] : moves) {
        // ChangeZOrder works on the control that the context menu was opened for, which is set
        // here without opening the menu.
        designer->popup_control = rows[row].Get();
        designer->ChangeZOrder(mode);
        Settle();
        EXPECT_EQ(rows[row]->pos.y, top + rowsAbove * rowHeight) << "row " << row << ", mode " << mode;
        EXPECT_TRUE(stackHolds()) << "row " << row << ", mode " << mode;
        // Walks the children in their new order. Each row has to begin where the one before it
        // ends, so the rows that were not moved must have closed the gap and made room.
        int expectedTop = top;
        for (const CListItem* each : area.ChildrenOf<CListItem>()) {
            EXPECT_EQ(each->pos.y, expectedTop);
            expectedTop += rowHeight;
        }
    }
}

}  // namespace
