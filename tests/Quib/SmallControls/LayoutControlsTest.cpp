#include "Quib/Controls/Label.h"
#include "Quib/Controls/RollUpControl.h"
#include "Quib/Controls/Splitter.h"
#include "Quib/Controls/StatusBar.h"
#include "Quib/Controls/TrackBar.h"
#include "tests/support/ToolkitDesktop.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using LayoutControlsTest = DeskTopTest;

TEST_F(LayoutControlsTest, ALabelFitsItsCaptionWhileItShows) {
    auto* label = Add<CLabel>({100, 100}, {60, 14});
    EXPECT_EQ(label->size, TPoint2D(20, 14));
    label->caption.text = "12345";
    label->Show(false);
    RunFrame();
    EXPECT_EQ(label->size.x, 20);
    label->Show(true);
    RunFrame();
    EXPECT_EQ(label->size, TPoint2D(50, 14));
}

TEST_F(LayoutControlsTest, ASplitterSizesItsNeighbour) {
    const struct {
        TAlign side;
        TPoint2D drag;
        TPoint2D neighbourSize;
    } cases[] = {
        {TAlign::right, {-30, 5}, {130, 280}},
        {TAlign::left, {30, 5}, {130, 280}},
        {TAlign::top, {5, -200}, {400, 8}},
        {TAlign::bottom, {5, 30}, {400, 70}},
    };
    for (const auto& row : cases) {
        CBaseControl* frame = Add({100, 200}, {400, 300});
        frame->draw_flags.Clear(ControlDraw::border | ControlDraw::header);
        Make<CStatusBar>(frame);
        CBaseControl* neighbour = Make(frame);
        auto* splitter = Make<CSplitter>(frame);
        neighbour->align = splitter->align = row.side;
        Settle();
        EXPECT_EQ(std::min(splitter->size.x, splitter->size.y), 5);
        Drag(CenterOf(splitter), row.drag);
        MoveTo(splitter);
        EXPECT_EQ(neighbour->size, row.neighbourSize);
        DestroyControl(frame);
    }
}

TEST_F(LayoutControlsTest, ARollUpFoldsToItsHeaderAndBack) {
    auto* rollUp = Add<CRollUpControl>({100, 100}, {200, 150});
    Click({200, 180});
    Click({200, 108}, Button::Right);
    EXPECT_TRUE(rollUp->IsExpanded());

    Click({200, 108});
    rollUp->SetSize(50, 50);
    EXPECT_EQ(rollUp->size, TPoint2D(200, 22));
    EXPECT_EQ(rollUp->roll_button->im_default->file_name, "textures/GUI/im_plus");
    Click(rollUp->roll_button);
    EXPECT_EQ(rollUp->size, TPoint2D(200, 150));

    rollUp->align = TAlign::client;
    rollUp->Toggle();
    EXPECT_EQ(rollUp->align, TAlign::top);
    rollUp->Toggle();
    EXPECT_EQ(rollUp->align, TAlign::client);
}

TEST_F(LayoutControlsTest, ATrackBarHasTicksAndAThumb) {
    auto* bar = Add<CTrackBar>({0, 100}, {200, 16});
    EXPECT_EQ(BoundsOf(bar->scroller), TRect2D(0, 0, 8, 16));
    Drag(CenterOf(bar->scroller), {300, 0});
    EXPECT_EQ(bar->value, 255);

    const auto ticks = [&](int count, int max) {
        bar->tracks_count = count;
        bar->max = max;
        RunFrame(bar);
        std::vector<int> places;
        for (const ToolkitDraw& fill : renderer.Draws(ToolkitDraw::Kind::Fill)) {
            if (fill.color == 0x7fc0c0c0 && fill.rect.Width() == 2) places.push_back(fill.rect.left);
        }
        return places;
    };
    EXPECT_THAT(ticks(4, 100), ElementsAre(4, 51, 99, 146, 194));
    EXPECT_EQ(ticks(-1, 99).size(), 10u);
    EXPECT_THAT(ticks(0, 100), IsEmpty());
    EXPECT_THAT(ticks(-1, -5), IsEmpty());

    bar->SetKind(TScrollBarKind::vert);
    EXPECT_EQ(bar->size, TPoint2D(16, 200));
}

}  // namespace
