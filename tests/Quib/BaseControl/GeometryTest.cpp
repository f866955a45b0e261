/*
 * Checks where controls lie, how docking and resizing change that, and which control or edge a
 * point hits. The expected numbers rest on a frame with a border of 2 on each side and a header of
 * 18, which a child's position is counted from unless flags say otherwise. Most tests build a form
 * with a few children, change one flag or size and compare rectangles, given as left, top, right,
 * bottom.
 */
#include "Quib/Controls/Button.h"
#include "Quib/RendererWrapper/MousePointer.h"
#include "tests/Quib/BaseControl/Probes.h"

using namespace testing;
using Geometry = ProbeTest;

TEST_F(Geometry, TheScreenPositionCountsFramesAndScrolling) {
    CBaseControl* form = Make(nullptr, {100, 50}, {200, 200});
    CBaseControl* child = Make(form, {10, 20}, {50, 50});
    // Across it is 100 + 2 + 10 = 112, down 50 + 2 + 18 + 20 = 90. Scrolling takes 5 and 30 off,
    // and static_top brings the 30 back.
    EXPECT_EQ(child->GetScreenPos(), TPoint2D(112, 90));
    form->top_left = {5, 30};
    EXPECT_EQ(child->GetScreenPos(), TPoint2D(107, 60));
    child->abilities = Ability::static_top;
    EXPECT_EQ(child->GetScreenPos(), TPoint2D(107, 90));
    child->draw_flags = ControlDraw::include_header_area;
    // With include_header_area the child is placed from above the header, so its top is 90 - 18 =
    // 72, and the point lies 80 - 72 = 8 below it.
    EXPECT_EQ(child->ScreenToClient({110, 80}), TPoint2D(3, 8));
    child->draw_flags = ControlDraw::screen_positioned;
    EXPECT_EQ(child->GetScreenPos(), TPoint2D(10, 20));
}

// A class hears of moves when it replaces the hook, privately or not, or derives from one that does.
static_assert(CBaseControl::HearsScreenPos<CProbe>());
static_assert(CBaseControl::HearsScreenPos<CProbeForm>());
static_assert(!CBaseControl::HearsScreenPos<CBaseControl>());
static_assert(!CBaseControl::HearsScreenPos<CButton>());

// Docking places its children again in every frame, and each time they and their descendants hear of it.
TEST_F(Geometry, APlacementTellsTheControlThenItsDescendantsFromTheLastEvenWhenNothingMoves) {
    CProbe* form = Probe("form");
    CProbe* first = Probe("first", form);
    Probe("inner", first);
    Probe("last", form);
    const Log told = {"placed form", "placed last", "placed first", "placed inner"};
    form->SetPos(5, 6);
    EXPECT_EQ(TakeLog("placed"), told);
    form->SetPos(5, 6);
    EXPECT_EQ(TakeLog("placed"), told);
}

TEST_F(Geometry, TheClientRectangleFollowsItsFlagsAndTheChildren) {
    CBaseControl* form = Make();
    CBaseControl* child = Make(form, {10, 10}, {50, 50});
    // The form is 100 by 100, so the plain answer is 100 - 4 = 96 by 100 - 4 - 18 = 78. A child
    // docked left cuts its width of 50 off that, and one docked to the whole client area leaves
    // nothing unless the flags say to ignore it.
    const std::tuple<TAlign, uint32_t, TRect2D> rows[] = {
        {TAlign::none, 0, {0, 0, 96, 78}},          {TAlign::none, 0x6000000, {2, 20, 98, 98}},
        {TAlign::none, 0x800000, {2, 2, 98, 20}},   {TAlign::none, 0x16000000, {2, 20, -2, -2}},
        {TAlign::none, 0x4000000, {2, 10, 98, 98}}, {TAlign::none, 0x46000020, {0, 0, 96, 96}},
        {TAlign::left, 0, {50, 0, 96, 78}},         {TAlign::bottom, 0x2000000, {2, 20, 98, 48}},
        {TAlign::client, 0, {0, 0, 0, 0}},          {TAlign::client, 0x1000000, {0, 0, 96, 78}},
    };
    for (const auto& [align, bits, expected] : rows) {
        child->align = align;
        EXPECT_EQ(form->GetClientRect(ClientRectFlags::FromBits(bits)), expected) << std::hex << bits;
    }
}

TEST_F(Geometry, AnAlignedChildCutsWhatTheChildrenBeforeItHaveWidened) {
    // The area starts as (0, 0, 96, 78). The first child widens it to 150, the strip then cuts the
    // top down to 30, and the child above moves the top back up to -20. The last child ends at 100
    // + 10 and sets the bottom to 110. With another order of children the result would differ.
    CBaseControl* form = Make();
    Make(form, {0, 0}, {150, 10});
    CBaseControl::CreateChild(form, {10, 30}, TAlign::top, {});
    Make(form, {10, -20}, {20, 20});                                         // above the strip: widens it again
    Make(form, {-50, -50}, {300, 300})->state_flags = ControlState::hidden;  // takes no room
    Make(form, {5, 40}, {10, 10});                                           // lies inside already
    Make(form, {5, 100}, {10, 10});
    EXPECT_EQ(form->GetClientRect({}), TRect2D(0, -20, 150, 110));
}

TEST_F(Geometry, ChildrenDockInOrder) {
    // Less the frame this leaves 200 by 100. The sides are cut off in turn: 20 at the top, then 30
    // at the left of what remains, and c takes the rest. d finds no room and shrinks to the
    // smallest size, 8 by 8.
    CBaseControl* form = Make(nullptr, {}, {204, 122});
    CBaseControl* a = CBaseControl::CreateChild(form, {50, 20}, TAlign::top, {});
    CBaseControl* b = CBaseControl::CreateChild(form, {30, 50}, TAlign::left, {});
    CBaseControl* c = CBaseControl::CreateChild(form, {50, 50}, TAlign::client, {});
    CBaseControl* d = CBaseControl::CreateChild(form, {50, 50}, TAlign::client, {});
    form->Update();
    EXPECT_EQ(BoundsOf(a), TRect2D(0, 0, 200, 20));
    EXPECT_EQ(BoundsOf(b), TRect2D(0, 20, 30, 100));
    EXPECT_EQ(BoundsOf(c), TRect2D(30, 20, 200, 100));
    EXPECT_EQ(BoundsOf(d), TRect2D(30, 20, 38, 28));

    form->abilities = Ability::back_align_direction;
    a->align = TAlign::bottom;
    // SetAlign docks the children again at once, without an Update. From the last child backwards
    // b comes before a, so b gets the full height and a only the width that b leaves, 170.
    b->SetAlign(TAlign::right);
    EXPECT_EQ(BoundsOf(b), TRect2D(170, 0, 200, 100));
    EXPECT_EQ(BoundsOf(a), TRect2D(0, 80, 170, 100));
    // A hidden child takes no room, so the strip at the bottom and c above it get the full width
    // of 200.
    b->Show(false);
    form->Update();
    EXPECT_EQ(BoundsOf(c), TRect2D(0, 0, 200, 80));
}

TEST_F(Geometry, RelativeChildrenFollowTheirParentsSize) {
    CBaseControl* form = Make(nullptr, {}, {200, 100});
    CBaseControl* child = Make(form, {150, 10}, {50, 20});
    child->abilities = Ability::rel_x | Ability::rel_height;
    // The height asked for is raised to the least, 8. The form grows by 60 across, which moves the
    // child from 150 to 210 and leaves its width. It loses 92 in height, more than the child's 20,
    // so the child stops at 8 as well.
    form->SetSize(260, 5);
    EXPECT_EQ(form->size, TPoint2D(260, 8));
    EXPECT_EQ(BoundsOf(child), TRect2D(210, 10, 260, 18));
}

TEST_F(Geometry, HitTestsFindEdgesCornersAndTheHeader) {
    CBaseControl* form = Make();
    // Areas 30 to 37 run clockwise from the top left corner. The right edge can still be caught 3
    // beyond the form, at 103 but not at 104. At a height of 93 the left side already counts as a
    // corner and the right side does not.
    const std::pair<TPoint2D, int> rows[] = {
        {{1, 1}, 30},  {{50, 1}, 31},  {{99, 1}, 32},  {{99, 50}, 33}, {{99, 99}, 34},  {{50, 99}, 35}, {{1, 99}, 36},
        {{1, 50}, 37}, {{50, 19}, 10}, {{50, 50}, 60}, {{104, 50}, 0}, {{103, 50}, 33}, {{1, 93}, 36},  {{99, 93}, 33},
    };
    for (const auto& [point, area] : rows)
        EXPECT_EQ(static_cast<int>(form->HitTest(point)), area) << PrintToString(point);
    EXPECT_EQ(form->HitTest({1, 1}, HitFlag::NoEdges), HitArea::Header);

    form->draw_flags.Clear(ControlDraw::border);
    EXPECT_EQ(form->HitTest({1, 19}), HitArea::Inside);
    // In design mode the edges can be caught even when no border is drawn.
    g_GUIModeFlags = GUIMode::design_mode;
    EXPECT_EQ(form->HitTest({1, 19}), HitArea::Left);
}

TEST_F(Geometry, DraggingAnAreaMovesItsSides) {
    CBaseControl* form = Make();
    const std::pair<int, TRect2D> rows[] = {
        {10, {55, 57, 155, 157}}, {30, {55, 57, 150, 150}}, {31, {50, 57, 150, 150}}, {32, {50, 57, 155, 150}},
        {33, {50, 50, 155, 150}}, {34, {50, 50, 155, 157}}, {35, {50, 50, 150, 157}}, {36, {55, 50, 150, 157}},
        {37, {55, 50, 150, 150}}, {60, {50, 50, 150, 150}},
    };
    for (const auto& [area, expected] : rows) {
        // Position and size at the start of the drag are passed in, so the rows do not add up.
        form->ResizeByHitArea(static_cast<HitArea>(area), {5, 7}, TPoint2D(50, 50), TPoint2D(100, 100));
        EXPECT_EQ(BoundsOf(form), expected) << area;
    }
    form->size_limits.max.x = 105;
    // The left side goes to 40, which would make the form 110 wide. The limit of 105 then pulls
    // the right side in to 145.
    form->ResizeByHitArea(HitArea::Left, {-10, 0});
    EXPECT_EQ(BoundsOf(form), TRect2D(40, 50, 145, 150));
}

TEST_F(Geometry, AbilitiesAndDockingDecideWhatMayBeDragged) {
    CBaseControl* form = Make();
    const std::tuple<TControlAbilities, TAlign, HitArea, bool> rows[] = {
        {Ability::horz_size, TAlign::left, HitArea::Right, true},
        {Ability::horz_size, TAlign::right, HitArea::Right, false},
        {kMovable, TAlign::none, HitArea::Right, false},
        {kMovable, TAlign::center, HitArea::Left, true},
        {kSizable, TAlign::center, HitArea::TopLeft, false},
        {kMovable, TAlign::top, HitArea::Header, true},
        {kMovable, TAlign::client, HitArea::Inside, false},
        {{}, TAlign::none, HitArea::Inside, true},
    };
    // An area that may not be dragged comes back as Outside. A docked control keeps the edge on
    // its docking side, so one docked left can be sized at its right edge and one docked right
    // cannot.
    for (const auto& [abilities, align, area, allowed] : rows) {
        form->abilities = abilities;
        form->align = align;
        EXPECT_EQ(form->FilterSizingArea(area), allowed ? area : HitArea::Outside);
    }
    form->design_mode_flags = DesignFlag::move_y;
    EXPECT_EQ(form->FilterDesignArea(HitArea::Header), HitArea::Header);
    EXPECT_EQ(form->FilterDesignArea(HitArea::Top), HitArea::Outside);
}

TEST_F(Geometry, TheSearchUnderAPointObeysItsFlags) {
    CBaseControl* form = Make(nullptr, {300, 300}, {200, 200});
    CBaseControl* panel = Make(form, {0, -20}, {150, 150});
    CBaseControl* button = Make(panel, {20, 20}, {50, 50});
    // Points count from the form's outer corner. panel starts at (2, 0) and button at (24, 40), so
    // (40, 60) lies in both.
    EXPECT_EQ(form->FindControlAt({40, 60}, FindFlag::Descend), button);
    EXPECT_EQ(form->FindControlAt({40, 60}, {}), panel);
    // panel reaches up to this point, but here the header of the form covers it.
    EXPECT_EQ(form->FindControlAt({40, 10}, {}), nullptr);
    EXPECT_EQ(form->FindControlAt({190, 190}, {}), nullptr);
    button->SetDisabled(true);
    EXPECT_EQ(form->FindControlAt({40, 60}, FindFlag::Descend | FindFlag::SkipDisabled), panel);
    EXPECT_EQ(form->FindControlAt({40, 60}, FindFlag::SystemOnly), nullptr);
}

TEST_F(Geometry, LayersAreDrawnAndHitInSlightlyDifferentOrders) {
    CBaseControl* form = Make();
    Probe("system", form)->abilities = Ability::system_control;
    Probe("top", form)->abilities = Ability::stay_on_top;
    Probe("order", form)->abilities = Ability::order_change;
    Probe("docked", form)->align = TAlign::client;
    Probe("first", form);
    Probe("second", form);
    RunFrame(form);
    EXPECT_EQ(TakeLog("draw"),
              (Log{"draw first", "draw second", "draw docked", "draw order", "draw top", "draw system"}));

    Log hits;
    while (CBaseControl* hit = form->FindControlAt({50, 50}, {})) {
        hits.push_back(hit->GetName().c_str());
        hit->Show(false);
    }
    // order and top change places against the drawing order: the control with order_change is
    // drawn below the one that stays on top, yet is hit before it.
    EXPECT_EQ(hits, (Log{"system", "order", "top", "docked", "second", "first"}));
}

TEST_F(Geometry, TheMouseLeavingAControlShowsThePointerOfTheControlNowUnderIt) {
    CBaseControl* root = Make(nullptr, {0, 0}, {300, 300});
    root->SetRoot(root);
    CBaseControl* form = Make(root, {0, 0}, {200, 200});
    CBaseControl* button = Make(form, {20, 20}, {50, 50});
    button->mouse_pointer = TMousePointerID::def_hand;
    form->mouse_pointer = TMousePointerID::hor_size;
    renderer.InitMousePointers();
    CMousePointerEx& pointers = *renderer.GetMousePointer();
    const auto shown = [&pointers] {
        pointers.Update();
        return pointers.GetPointer();
    };

    ASSERT_EQ(form->GetRoot(false), nullptr);
    // The point counts from the form's outer corner, where button covers (22, 40) to (72, 90).
    // Leaving also makes the form look up its root, which it did not know before.
    form->SetMouseEntered({30, 50}, false);
    EXPECT_EQ(form->GetRoot(false), root);
    EXPECT_EQ(shown(), TMousePointerID::def_hand);
    form->SetMouseEntered({150, 150}, false);
    EXPECT_EQ(shown(), TMousePointerID::hor_size);
    form->mouse_pointer = TMousePointerID::none;
    form->SetMouseEntered({150, 150}, false);
    EXPECT_EQ(shown(), TMousePointerID::def_arrow);
}
