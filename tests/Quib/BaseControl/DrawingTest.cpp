/*
 * Checks what controls draw by running frames against a renderer that records its fills, texts and
 * clips. The tests build small trees of controls, change their properties and compare colours at
 * single pixels or whole rectangles in screen coordinates. Many expected values follow from one
 * sum: a client area begins 2 pixels right of its control's corner and 20 below it, which is a
 * border of 2 and a header of 18.
 */
#include <functional>
#include <utility>

#include "tests/support/ToolkitControls.h"

using namespace testing;
using Drawing = ControlTest;

TEST_F(Drawing, AControlHasABorderAHeaderAndAClientArea) {
    CBaseControl* form = Make(nullptr, {100, 100}, {200, 100});
    form->caption.text = "Head";
    form->text.text = "Body";
    RunFrame(form);
    EXPECT_EQ(renderer.FillAt({150, 102}), 0xff00007f);
    // Row 120 is the first of the client area, and row 101 below lies in the border.
    EXPECT_EQ(renderer.FillAt({150, 120}), 0x7f404040u);
    EXPECT_NE(renderer.FillAt({150, 101}), 0u);
    // The renderer indents unaligned text by 4 pixels, and the header by 4 more.
    EXPECT_THAT(renderer.Texts(), ElementsAre(ToolkitText{"Head", {110, 105}}, ToolkitText{"Body", {106, 153}}));

    form->state_flags = ControlState::active | ControlState::down;
    form->abilities = Ability::can_click;
    form->draw_flags.Toggle(ControlDraw::swap_caption_and_text | ControlDraw::do_fill_alpha);
    RunFrame(form);
    // Row 119 is the last of the header and row 120 the first below it, where nothing is filled
    // any more.
    EXPECT_EQ(renderer.FillAt({150, 119}), 0xff7f0000);
    EXPECT_EQ(renderer.FillAt({150, 120}), 0u);
    // The texts have changed places. The one in the client area also stands 2 pixels further right
    // and down than before, at (108, 155) instead of (106, 153), while the header's position is
    // unchanged.
    EXPECT_THAT(renderer.Texts(), ElementsAre(ToolkitText{"Body", {110, 105}}, ToolkitText{"Head", {108, 155}}));
}

TEST_F(Drawing, ABorderThickerThanItsControlDrawsWhatItsControlShows) {
    CBaseControl* form = Make(nullptr, {100, 100}, {30, 12});
    form->draw_flags = ControlDraw::border;
    form->border_size = 30;
    RunFrame(form);
    // Every pixel of the 30 by 12 control is kept, to be compared with the frame that has the far
    // thicker border.
    std::vector<TColor32> shown;
    for (int y = 100; y < 112; ++y) {
        for (int x = 100; x < 130; ++x) shown.push_back(renderer.FillAt({x, y}));
    }
    const size_t fills = renderer.FilledRects().size();

    form->border_size = 5000;
    RunFrame(form);
    // The number of fills must not grow with the border size, only with what can be seen.
    EXPECT_EQ(renderer.FilledRects().size(), fills);
    size_t pixel = 0;
    for (int y = 100; y < 112; ++y) {
        for (int x = 100; x < 130; ++x) EXPECT_EQ(renderer.FillAt({x, y}), shown[pixel++]) << x << ", " << y;
    }
}

TEST_F(Drawing, ChildrenAreClippedToTheClientAreaUnlessTheyClaimTheHeader) {
    constexpr TColor32 kRed = 0xffff0000;
    CBaseControl* form = Make();
    CBaseControl* child = Make(form, {-10, -10}, {200, 200});
    child->window_color = kRed;
    child->draw_flags = ControlDraw::window_content;
    RunFrame(form);
    // The child reaches past the client area on all sides, so its visible part is exactly the
    // parent's clip.
    EXPECT_EQ(renderer.Draws().back().Visible(), TRect2D(2, 20, 98, 98));

    child->draw_flags |= ControlDraw::include_header_area;
    RunFrame(form);
    // Only the top edge moves, from 20 to 2: the header opens to the child, but the border still
    // cuts it.
    EXPECT_EQ(renderer.Draws().back().Visible(), TRect2D(2, 2, 98, 98));

    child->draw_flags |= ControlDraw::draw_by_desktop;
    RunFrame(form);
    // The parent's pass now leaves the child out, so its colour is missing from the middle of the
    // form.
    EXPECT_NE(renderer.FillAt({50, 50}), kRed);
    form->Show(false);
    RunFrame(form);
    EXPECT_THAT(renderer.Draws(), IsEmpty());
}

// Placed at the origin that the parent hands down, which counts from the grandparent's client area, the half-tone
// would stand off a control two levels down, and the last child's clip would cut it.
TEST_F(Drawing, TheHalfToneCoversADisabledControlAtAnyDepth) {
    CBaseControl* form = Make(nullptr, {100, 100}, {400, 400});
    CBaseControl* panel = Make(Make(form, {10, 10}, {300, 300}), {10, 10}, {200, 200});
    CBaseControl* disabled = Make(panel, {10, 10}, {100, 100});
    Make(disabled, {}, {10, 10});
    disabled->SetDisabled(true);
    RunFrame(form);
    EXPECT_EQ(renderer.Draws().back().kind, ToolkitDraw::Kind::HalfTone);
    // Each level adds (12, 30), its position of 10 plus the client offset of (2, 20), so the
    // disabled control's corner is at (136, 190). Its client area then runs from (138, 210) to
    // (234, 288), 2 short of the right and bottom edges.
    EXPECT_EQ(renderer.Draws().back().Visible(), TRect2D(138, 210, 234, 288));
}

TEST_F(Drawing, EachFrameDrawsTheControlsWhereTheyAreNow) {
    constexpr TColor32 kRed = 0xffff0000;
    constexpr TColor32 kBlue = 0xff0000ff;
    CBaseControl* form = Make(nullptr, {100, 100}, {400, 400});
    CBaseControl* panel = Make(form, {10, 10}, {300, 300});
    const auto makeLeaf = [&](TPoint2D pos, TColor32 color) {
        CBaseControl* leaf = Make(panel, pos, {40, 40});
        leaf->draw_flags = ControlDraw::window_content;
        leaf->window_color = color;
        return leaf;
    };
    makeLeaf({20, 30}, kRed);
    // This leaf is placed by screen coordinates, so it has to stay at (300, 300) through all the
    // moves below.
    makeLeaf({300, 300}, kBlue)->draw_flags |= ControlDraw::screen_positioned;
    const auto filledWith = [&](TColor32 color) {
        for (const ToolkitDraw& draw : renderer.Draws(ToolkitDraw::Kind::Fill)) {
            if (draw.color == color) return draw.rect;
        }
        // An empty rectangle stands for a colour that was not drawn, and matches none of the
        // expected ones.
        return TRect2D();
    };
    RunFrame(form);
    // Across: 100 + 2 + 10 + 2 + 20 = 134. Down: 100 + 20 + 10 + 20 + 30 = 180.
    EXPECT_EQ(filledWith(kRed), TRect2D::FromSize({134, 180}, {40, 40}));

    // Written straight into the properties, so that nothing is told.
    const std::pair<std::function<void()>, TPoint2D> moves[] = {
        {[&] {
             form->pos = {200, 150};
         },
         {234, 230}},
        {[&] {
             // This offset is subtracted from the children's positions: (234, 230) becomes (229,
             // 220).
             panel->top_left = {5, 10};
         },
         {229, 220}},
        {[&] { panel->header_height = 30; }, {229, 232}},
        {[&] { form->draw_flags.Clear(ControlDraw::border); }, {227, 230}},
    };
    // The changes add up, so each expected corner builds on the one before and the order of the
    // entries matters.
    for (const auto& [move, corner] : moves) {
        move();
        RunFrame(form);
        EXPECT_EQ(filledWith(kRed), TRect2D::FromSize(corner, {40, 40})) << corner.x << ", " << corner.y;
        EXPECT_EQ(filledWith(kBlue), TRect2D::FromSize({300, 300}, {40, 40}));
    }
}

TEST_F(Drawing, AControlThatItsParentHasDrawnIsDrawnAloneWhereItLiesThen) {
    constexpr TColor32 kRed = 0xffff0000;
    CBaseControl* form = Make(nullptr, {100, 100}, {400, 400});
    CBaseControl* leaf = Make(form, {20, 30}, {40, 40});
    leaf->draw_flags = ControlDraw::window_content;
    leaf->window_color = kRed;
    RunFrame(form);
    EXPECT_EQ(renderer.Draws().back().rect, TRect2D::FromSize({122, 150}, {40, 40}));

    for (const TPoint2D formPos : {TPoint2D(200, 150), TPoint2D(50, 60)}) {
        form->pos = formPos;
        // The earlier records are dropped, so that the last draw is the one made by the leaf's own
        // call.
        renderer.ClearDraws();
        renderer.ResetViewport();
        // The origin passed is zero and no frame has run since the form moved, so the leaf has to
        // work out its place from its parent's present position. For a form at (200, 150) that is
        // (222, 200).
        leaf->Draw({}, TRect2D::FromSize({}, renderer.GetScreenSize()), renderer);
        EXPECT_EQ(renderer.Draws().back().rect, TRect2D::FromSize(formPos + TPoint2D(22, 50), {40, 40}));
    }
}
