/*
 * Drives the designer's mouse handling through the desktop's MouseDown, MouseMove and MouseUp and
 * checks the selection and the rectangles that result. A hover without buttons settles which edges
 * a later press will grab, so tests that move or resize usually call Move before Drag. Modifiers
 * reach the code in two ways, as held keys and as bits of the button mask, and the tests set
 * whichever the case needs.
 */
#include <utility>

#include "Quib/GUIShared/Toolkit.h"
#include "cl/core/Variables.h"
#include "tests/cl/Quib/DesignModeRig.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DesignMouse : public DesignModeTest {
protected:
    // With this variable at 0 clicks select nothing, as the end of the first test shows.
    DesignMouse() { engine.cvars.SetInt("cl_disable_vkr_ui_execution", 1); }

    /// Presses and releases where no window lies, as the engine's input would deliver them.
    void Press(TPoint2D point, TButtonMask buttons = Button::Left) { desktop.MouseDown(point, buttons); }
    void Move(TPoint2D point, TButtonMask buttons = {}) { desktop.MouseMove(point, buttons); }
    void Release(TPoint2D point, TButtonMask buttons = Button::Left) { desktop.MouseUp(point, buttons); }
    void Click(TPoint2D point, TButtonMask buttons = Button::Left) {
        Press(point, buttons);
        Release(point, buttons);
    }
    // Goes from press to release with a single move and no hover beforehand.
    void Drag(TPoint2D from, TPoint2D to, TButtonMask buttons = Button::Left) {
        Press(from, buttons);
        Move(to, buttons);
        Release(to, buttons);
    }
};

TEST_F(DesignMouse, AClickSelectsTheTopmostControlAndAClickBesideClearsTheSelection) {
    Make("sprite", "under", {100, 100, 300, 300});
    Make("button", "over", {150, 150, 250, 250});
    Click({200, 200});
    EXPECT_THAT(Selected(), ElementsAre("over"));
    PressKey(Key::LeftCtrl);
    // This point lies on "under" alone, since "over" starts at 150. Ctrl adds it, and the click
    // beside the controls then leaves the selection as it is.
    Click({120, 120});
    Click({500, 400});
    EXPECT_THAT(Selected(), ElementsAre("over", "under"));
    ReleaseKey(Key::LeftCtrl);
    Click({500, 400});
    EXPECT_THAT(Selected(), IsEmpty());
    engine.cvars.SetInt("cl_disable_vkr_ui_execution", 0);
    Click({200, 200});
    EXPECT_THAT(Selected(), IsEmpty());
}

TEST_F(DesignMouse, ADragOnASelectedControlMovesTheWholeSelection) {
    CControl& a = Make("button", "a", {100, 100, 200, 150});
    CControl& b = Make("button", "b", {300, 100, 400, 150});
    desktop.SelectControl(&a, false);
    desktop.SelectControl(&b, false);
    // The hover at the centre of a grabs it whole; the drag then shifts both selected controls by
    // 30 and 10.
    Move({150, 125});
    Drag({150, 125}, {180, 135});
    EXPECT_EQ(ControlRect::Of(a), (ControlRect{130, 110, 230, 160}));
    EXPECT_EQ(ControlRect::Of(b), (ControlRect{330, 110, 430, 160}));
    EXPECT_THAT(Selected(), ElementsAre("a", "b"));
    // The records hold the new places, so the next drag starts there.
    Move({180, 135});
    Drag({180, 135}, {170, 135});
    EXPECT_EQ(ControlRect::Of(a).left, 120);
}

TEST_F(DesignMouse, AnEdgeResizesDownToThreeUnitsAndASmallControlOnlyMoves) {
    CControl& wide = Make("button", "wide", {100, 100, 200, 150});
    CControl& thin = Make("button", "thin", {300, 100, 314, 150});
    desktop.SelectControl(&wide, true);
    Move({102, 125});
    // The left edge goes from 100 to 300, past the right edge at 200, so the width stops at 3 and
    // the right edge lands on 303.
    Drag({102, 125}, {302, 125});
    EXPECT_EQ(ControlRect::Of(wide), (ControlRect{300, 100, 303, 150}));

    desktop.SelectControl(&thin, true);
    // One unit from the edge would resize a larger control, but this one is 14 wide and moves by
    // 10 as a whole.
    Move({301, 125});
    Drag({301, 125}, {311, 125});
    EXPECT_EQ(ControlRect::Of(thin), (ControlRect{310, 100, 324, 150}));
}

TEST_F(DesignMouse, ADragFromAnUnselectedControlSelectsItAloneAndMovesIt) {
    CControl& a = Make("button", "a", {100, 100, 200, 150});
    CControl& b = Make("button", "b", {300, 100, 400, 150});
    desktop.SelectControl(&a, true);
    Move({150, 125});  // grabs a whole, which stays the mode over the bare desktop
    Move({350, 125});
    // The press replaces the selection with b before the move, so a stays at 100.
    Drag({350, 125}, {360, 145});
    EXPECT_THAT(Selected(), ElementsAre("b"));
    EXPECT_EQ(ControlRect::Of(b), (ControlRect{310, 120, 410, 170}));
    EXPECT_EQ(ControlRect::Of(a).left, 100);
}

TEST_F(DesignMouse, ARubberBandSelectsWhatItTouches) {
    Make("button", "a", {100, 100, 200, 150});
    Make("button", "b", {250, 100, 350, 150});
    Make("button", "far", {500, 300, 600, 350});
    Make("button", "hidden", {150, 200, 250, 220}).visible.Set(false);
    Make("key_pair", "keys", {100, 400, 180, 420});
    // Moves the generated button below its key_pair, giving it a place of its own for the bands to
    // touch.
    ControlRect{100, 430, 120, 450}.WriteTo(Control("keys_button"));

    // The band ends exactly on b's left edge.
    Drag({90, 90}, {250, 250}, Button::Left | Button::Shift | Button::LeftShift);
    // Touching the edge at 250 counts, and the last created control comes first. The invisible
    // control is left out.
    EXPECT_THAT(Selected(), ElementsAre("b", "a"));
    EXPECT_FALSE(desktop.HasRubberBand());

    PressKey(Key::RightShift);
    // The right Shift key takes in invisible controls, which the left one passes over.
    Drag({90, 90}, {250, 250}, Button::Left | Button::Shift | Button::RightShift);
    EXPECT_THAT(Selected(), ElementsAre("hidden", "b", "a"));
    ReleaseKey(Key::RightShift);

    // With Ctrl the band toggles, and the key slot's own button stays out.
    PressKey(Key::LeftCtrl);
    // The band touches a, which drops out, and keys, which comes in; b starts at 250 and is not
    // reached.
    Drag({90, 90}, {190, 450}, Button::Left | Button::Shift | Button::LeftShift);
    EXPECT_THAT(Selected(), ElementsAre("hidden", "b", "keys"));
    // An empty band with Ctrl toggles nothing and so keeps the selection.
    Drag({590, 30}, {600, 40}, Button::Left | Button::Shift | Button::LeftShift);
    EXPECT_THAT(Selected(), ElementsAre("hidden", "b", "keys"));
    ReleaseKey(Key::LeftCtrl);

    // Without it the band takes everything, generated controls too.
    Drag({90, 390}, {190, 450}, Button::Left | Button::Shift | Button::LeftShift);
    EXPECT_THAT(Selected(), ElementsAre("keys_button", "keys"));
}

TEST_F(DesignMouse, WithoutARendererTheBandStillSelectsAndHoveringDrawsNothing) {
    Make("button", "a", {100, 100, 200, 150});
    CRendererWrapper*& renderer = GetToolkitStartupInfo()->pRenderer;
    // The renderer is taken away for the drag and the hover, and put back before anything else can
    // need it.
    CRendererWrapper* const kept = std::exchange(renderer, nullptr);
    Drag({90, 90}, {250, 250}, Button::Left | Button::Shift | Button::LeftShift);
    Move({150, 120});
    renderer = kept;
    EXPECT_THAT(Selected(), ElementsAre("a"));
}

TEST_F(DesignMouse, MiddleClicksAtOnePointCycleDownThroughTheStack) {
    Make("sprite", "bottom", {100, 100, 300, 300});
    Make("sprite", "middle", {100, 100, 300, 300});
    Make("sprite", "top", {100, 100, 300, 300});
    std::vector<std::string> picked;
    // Three sprites and four clicks, so the last click shows the wrap from the bottom back to the
    // top.
    for (int click = 0; click < 4; ++click) {
        Click({200, 200}, Button::Middle);
        // With nothing selected, at() throws and the test fails instead of reading past the end.
        picked.push_back(Selected().at(0));
    }
    EXPECT_THAT(picked, ElementsAre("top", "middle", "bottom", "top"));
    // Going on from "top" would pick "middle"; getting "top" again shows that a new point starts
    // the cycle afresh.
    Click({210, 200}, Button::Middle);
    EXPECT_THAT(Selected(), ElementsAre("top"));
}

TEST_F(DesignMouse, ALockedSelectionOnlyDragsWhatIsSelected) {
    CControl& a = Make("button", "a", {100, 100, 200, 150});
    CControl& b = Make("button", "b", {300, 100, 400, 150});
    desktop.SelectControl(&a, true);
    engine.cvars.SetInt("cl_lock_vkr_ui_element_selection", 1);
    // Neither a click on b nor a band over both controls may change the locked selection.
    Click({350, 125});
    Drag({90, 90}, {450, 450}, Button::Left | Button::Shift);
    EXPECT_THAT(Selected(), ElementsAre("a"));
    Move({150, 125});
    Drag({150, 125}, {160, 125});
    EXPECT_EQ(ControlRect::Of(a).left, 110);
    // A press on the unselected b must not move it, although dragging the selected a still works.
    Drag({350, 125}, {360, 125});
    EXPECT_EQ(ControlRect::Of(b).left, 300);
}

TEST_F(DesignMouse, TheMiddleClickStackForgetsRemovedControls) {
    Make("sprite", "bottom", {100, 100, 300, 300});
    CControl& top = Make("sprite", "top", {100, 100, 300, 300});
    Click({200, 200}, Button::Middle);
    // After these two calls the reference is dead and must not be used.
    top.OnRemove();
    CFormManager::RemoveControl(&top, form);
    EXPECT_EQ(desktop.design_mouse.control_stack.Count(), 1);
    // The removed control was the current one, so there is no current entry until the next click
    // picks from what remains.
    EXPECT_EQ(desktop.design_mouse.control_stack_current, nullptr);
    Click({200, 200}, Button::Middle);
    EXPECT_THAT(Selected(), ElementsAre("bottom"));
}

}  // namespace
