/*
 * Checks controls that set their own size or that of others: labels, splitters, roll-ups and track
 * bars. Sizes follow from frames, so a test changes a field, lets the desktop run or settle, and
 * then reads positions, sizes and recorded draws. Splitters depend on the order in which the
 * children of a frame were made, and labels on the face that their caption's font finds in the
 * global font list.
 */
#include <functional>
#include <limits>
#include <memory>
#include <numeric>
#include <utility>

#include "Quib/Controls/Label.h"
#include "Quib/Controls/RollUpControl.h"
#include "Quib/Controls/Splitter.h"
#include "Quib/Controls/StatusBar.h"
#include "Quib/Controls/TrackBar.h"
#include "Quib/RendererWrapper/FontList.h"
#include "tests/support/ToolkitDesktop.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using LayoutControlsTest = DeskTopTest;

TEST_F(LayoutControlsTest, ALabelFitsItsCaptionWhileItShows) {
    auto* label = Add<CLabel>({100, 100}, {60, 14});
    EXPECT_EQ(label->size, TPoint2D(20, 14));
    label->caption.text = "12345";
    // A hidden label is not measured, so the new caption leaves the width at 20 until it shows
    // again. Then five characters give 5 * 8 + 10 = 50.
    label->Show(false);
    RunFrame();
    EXPECT_EQ(label->size.x, 20);
    label->Show(true);
    RunFrame();
    EXPECT_EQ(label->size, TPoint2D(50, 14));
}

/// A face whose characters are as wide as the number of times that it has been loaded.
class GrowingFace : public CBaseFont {
    static constexpr int kGlyphCount = 256;

    int Load() override {
        ++m_loads;
        m_name = "growing";
        m_texture = std::make_unique<NamedImage>();
        // Each glyph covers 1/256 of the picture's width, so after n loads a character is n * 256
        // / 256 = n pixels wide.
        m_texture->size = {m_loads * kGlyphCount, FixedWidthFace::kHeight};
        // The same object is loaded more than once, and without this the table would grow by 256
        // glyphs each time.
        m_glyphs.clear();
        for (int code = 0; code < kGlyphCount; ++code) {
            const auto edge = [](int at) { return static_cast<float>(at) / kGlyphCount; };
            m_glyphs.push_back({.left = edge(code), .bottom = 1.0f, .right = edge(code + 1)});
        }
        return 0;
    }

    int m_loads = 0;
};

TEST_F(LayoutControlsTest, ALabelMeasuresItsCaptionAgainWhenTheCaptionOrItsFontChanges) {
    TToolkitStartupInfo& info = *GetToolkitStartupInfo();
    info.pfnCreateFontFace = [] { return std::unique_ptr<CBaseFont>(std::make_unique<GrowingFace>()); };
    g_toolkit.pFontList->AddFontFile("font/growing");
    CBaseFont* growing = g_toolkit.pFontList->FindFont("growing");
    ASSERT_NE(growing, nullptr);

    auto* label = Add<CLabel>({100, 100}, {60, 14});
    label->caption.text = "1234567890123456";
    RunFrame();
    EXPECT_EQ(label->size.x, 138);  // 8 pixels a character and the margin
    // The changes build on one another. 17 characters give 17 * 8 + 10 = 146, and at double scale
    // 17 * 16 + 10 = 282, where the margin is not scaled. The growing face, loaded once, gives 17
    // * 2 + 10 = 44, and loaded twice 17 * 4 + 10 = 78. A width set from outside is replaced by
    // the measured one.
    const std::pair<std::function<void()>, int> changes[] = {
        {[&] { label->caption.text = "12345678901234567"; }, 146},
        {[&] {
             label->caption.font.font_scale = {2.0f, 1.0f};
         },
         282},
        {[&] { label->caption.font.SetName("growing"); }, 44},
        {[&] { growing->LoadFromFile(nullptr); }, 78},
        {[&] { label->size.x = 500; }, 78},
    };
    for (const auto& [change, width] : changes) {
        change();
        RunFrame();
        EXPECT_EQ(label->size.x, width) << width;
    }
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
        // Without border and header the children have the whole 400 by 300 of the frame.
        frame->draw_flags.Clear(ControlDraw::border | ControlDraw::header);
        Make<CStatusBar>(frame);
        CBaseControl* neighbour = Make(frame);
        auto* splitter = Make<CSplitter>(frame);
        // The neighbour was made before the splitter and docks to the same side, so the splitter
        // comes to lie along its inner edge.
        neighbour->align = splitter->align = row.side;
        Settle();
        EXPECT_EQ(std::min(splitter->size.x, splitter->size.y), 5);
        Drag(CenterOf(splitter), row.drag);
        MoveTo(splitter);
        EXPECT_EQ(neighbour->size, row.neighbourSize);
        // The next case puts its frame at the same place, so this one has to go first.
        DestroyControl(frame);
    }
}

TEST_F(LayoutControlsTest, ASplitterWithoutANeighbourOrAPressedButtonMovesNothing) {
    CBaseControl* frame = Add({100, 200}, {400, 300});
    frame->draw_flags.Clear(ControlDraw::border | ControlDraw::header);
    CBaseControl* neighbour = Make(frame);
    auto* splitter = Make<CSplitter>(frame);
    CBaseControl* filler = Make(frame);
    CBaseControl* later = Make(frame);  // docked to the same side, but after the splitter
    neighbour->align = splitter->align = later->align = TAlign::right;
    filler->align = TAlign::client;
    Settle();
    EXPECT_EQ(splitter->size, TPoint2D(5, 300));
    EXPECT_EQ(splitter->mouse_pointer, TMousePointerID::vert_split);
    const auto layout = [&] {
        return std::vector<TPoint2D>{splitter->pos, splitter->size, neighbour->size, filler->size, later->size};
    };

    std::vector<TPoint2D> settled = layout();
    MoveTo(splitter);
    // The pointer passes over the splitter and away with no button down.
    MoveTo(CenterOf(splitter) + TPoint2D(-40, 0));
    EXPECT_EQ(layout(), settled);

    // Now nothing made before the splitter is docked to its side. The later control is, but it
    // does not count as a neighbour, so the drag has nothing to size.
    neighbour->align = TAlign::none;
    neighbour->SetSize(20, 20);
    Settle();
    settled = layout();
    Drag(CenterOf(splitter), {-40, 0});
    EXPECT_EQ(layout(), settled);

    splitter->window_color = 0xff00ff00;
    RunFrame();
    // A frame puts the splitter's own colour back over one set from outside.
    EXPECT_EQ(splitter->window_color, TColor32(0x000000ff));
}

TEST_F(LayoutControlsTest, ARollUpFoldsToItsHeaderAndBack) {
    auto* rollUp = Add<CRollUpControl>({100, 100}, {200, 150});
    // This click lands below the header and the next one uses the wrong button, so neither folds
    // the control.
    Click({200, 180});
    Click({200, 108}, Button::Right);
    EXPECT_TRUE(rollUp->IsExpanded());

    Click({200, 108});
    // While folded the control takes no new size, and the size it returns to is not replaced
    // either: it opens to 200 by 150 again.
    rollUp->SetSize(50, 50);
    EXPECT_EQ(rollUp->size, TPoint2D(200, 22));
    EXPECT_EQ(rollUp->roll_button->im_default->file_name, "textures/GUI/im_plus");
    Click(rollUp->roll_button);
    EXPECT_EQ(rollUp->size, TPoint2D(200, 150));

    rollUp->align = TAlign::client;
    rollUp->Toggle();
    // Filling its parent would keep a folded control tall, so it docks to the top meanwhile and
    // gets its old alignment back on opening.
    EXPECT_EQ(rollUp->align, TAlign::top);
    rollUp->Toggle();
    EXPECT_EQ(rollUp->align, TAlign::client);
}

TEST_F(LayoutControlsTest, ARollUpWithoutAFrameRollsUpToTenPixelsAndUnrollsToAtLeastForty) {
    auto* rollUp = Add<CRollUpControl>({100, 100}, {200, 150});
    rollUp->draw_flags.Clear(ControlDraw::border | ControlDraw::header);
    Settle();
    EXPECT_TRUE(rollUp->roll_button->Is(ControlState::minimized));
    rollUp->Collapse();
    EXPECT_EQ(rollUp->size, TPoint2D(200, 10));
    // A change of alignment is refused while the control is rolled up.
    rollUp->SetAlignValue(TAlign::client);
    EXPECT_EQ(rollUp->align, TAlign::none);

    rollUp->state_flags.Set(ControlState::auto_size);
    // With auto_size set, the height of 150 from before is not restored, and the empty control
    // opens to the minimum of 40.
    rollUp->Expand();
    EXPECT_EQ(rollUp->size, TPoint2D(200, 40));
}

TEST_F(LayoutControlsTest, ATrackBarHasTicksAndAThumb) {
    auto* bar = Add<CTrackBar>({0, 100}, {200, 16});
    EXPECT_EQ(BoundsOf(bar->scroller), TRect2D(0, 0, 8, 16));
    Drag(CenterOf(bar->scroller), {300, 0});
    // The drag goes far beyond the end of the bar, and the value stops at its maximum.
    EXPECT_EQ(bar->value, 255);

    // Runs a frame with the given settings and returns the left edges of the tick lines, picked
    // out of the fills by their colour and their width of 2.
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
    // Four tracks have five ticks, 190 / 4 = 47.5 apart from 4 on: 51.5 and 146.5 are truncated to
    // 51 and 146.
    EXPECT_THAT(ticks(4, 100), ElementsAre(4, 51, 99, 146, 194));
    // A count of -1 lets the maximum decide: 99 gives ten ticks and -5 gives none.
    EXPECT_EQ(ticks(-1, 99).size(), 10u);
    EXPECT_THAT(ticks(0, 100), IsEmpty());
    EXPECT_THAT(ticks(-1, -5), IsEmpty());
    // Ticks closer than a pixel give each column of the scale one line, however many there are.
    for (const int count : {1'000'000, std::numeric_limits<int>::max()}) {
        const std::vector<int> columns = ticks(count, 100);
        ASSERT_FALSE(columns.empty());
        EXPECT_THAT(columns.back(), testing::AnyOf(193, 194));
        // The columns run from 4 to the last without a gap, so there are last - 4 + 1 of them.
        std::vector<int> each(columns.back() - 3);
        std::iota(each.begin(), each.end(), 4);
        EXPECT_EQ(columns, each) << count;
    }

    bar->SetKind(TScrollBarKind::vert);
    // Turning the bar swaps its width and height, and the thumb changes its picture with it.
    EXPECT_EQ(bar->size, TPoint2D(16, 200));
    EXPECT_EQ(bar->scroller->im_default->file_name, "textures/GUI/track_bar_tracker_v");
    bar->SetKind(TScrollBarKind::horz);
    EXPECT_EQ(bar->size, TPoint2D(200, 16));
    EXPECT_EQ(bar->scroller->im_default->file_name, "textures/GUI/track_bar_tracker_h");
}

}  // namespace
