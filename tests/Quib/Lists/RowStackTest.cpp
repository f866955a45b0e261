// A long list passes over the rows that are out of view. Whatever changes, by a setter or by a plain write to a field,
// each frame must show what a list that visits every row shows: such a list is set beside the first, made so by a
// hidden row at its end, which takes no room and keeps the stack from holding.

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Quib/Controls/ListBox.h"
#include "Quib/Controls/RowFields.h"
#include "Quib/Controls/ScrollBar.h"
#include "Quib/Controls/SelectDir.h"
#include "Quib/EventSystem/EventCodes.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/PropSystem/TypesList.h"
#include "tests/support/ToolkitDesktop.h"

/// A row of an application's own, which fits its height to what it shows in its update, as a row of several lines
/// would.
class CFittedRow : public CListItem {
    OBJ_WITH_PROPS_DECL(CFittedRow);

    void Update() override {
        CListItem::Update();
        size.y = height;
    }

    int32_t height = kDefaultHeight;
};

OBJ_WITH_PROPS_CPP_DECL(CFittedRow);

void CFittedRow::Register() {
    REGISTER_CLASS_INTERNAL(CFittedRow, CListItem, ECIF_GUI_DEFAULT);
}

namespace {

constexpr int kRows = 100;
constexpr TPoint2D kListSize{300, 126};  // 100 pixels are left for the rows: five of them
constexpr int kApart = 400;              // from the first list to the second

/// What a list shows, with its screen positions counted from the list.
struct Shown {
    bool operator==(const Shown&) const = default;

    std::vector<TRect2D> bounds;
    std::vector<TRect2D> visible;
    std::vector<ToolkitText> texts;
    bool bar = false;
    int32_t min = 0;
    int32_t max = 0;
    int32_t value = 0;
};

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << shown.texts.size() << " texts, bar " << shown.bar << " " << shown.min << ".." << shown.max << " at "
         << shown.value;
}

class RowStackTest : public DeskTopTest {
protected:
    struct List {
        CListBox* box;
        std::vector<WeakRef<CListItem>> rows;
    };

    RowStackTest() {
        for (List* list : {&stacked, &visited}) {
            for (int i = 0; i < kRows; ++i)
                list->rows.emplace_back(list->box->AddItem(("row" + std::to_string(i)).c_str()));
        }
        visited.box->AddItem("")->Show(false);
        Settle();
    }

    Shown ShownBy(const List& list) const {
        const TPoint2D corner = ScreenRectOf(list.box).GetTopLeft();
        Shown shown;
        for (const CListItem* row : list.rows) {
            if (!row) continue;
            shown.bounds.push_back(BoundsOf(row));
            TRect2D visible = row->visible_rect;
            shown.visible.push_back(visible.IsNotEmpty() ? visible.SubPoint(corner) : TRect2D());
        }
        const TRect2D area = ScreenRectOf(list.box);
        for (ToolkitText text : renderer.Texts()) {
            if (!area.Contains(text.position)) continue;
            text.position.SubPoint(corner);
            shown.texts.push_back(text);
        }
        const CScrollBar* bar = list.box->ctrl_client->vert_sb;
        shown = {.bounds = shown.bounds,
                 .visible = shown.visible,
                 .texts = shown.texts,
                 .bar = bar->IsVisible(),
                 .min = bar->min,
                 .max = bar->max,
                 .value = bar->value};
        return shown;
    }

    /// Whether the stack of the first list holds now, as its next frame would find.
    bool StackHolds() {
        RowStack& stack = *stacked.box->ctrl_client->GetRowStack();
        stack.Check(*stacked.box->ctrl_client);
        const bool holds = stack.Holds();
        stack.EndFrame();
        return holds;
    }

    List stacked{Add<CListBox>({50, 100}, kListSize)};
    List visited{Add<CListBox>({50 + kApart, 100}, kListSize)};
};

TEST_F(RowStackTest, EachFrameShowsWhatAWalkOverEveryRowShows) {
    EXPECT_TRUE(StackHolds());
    EXPECT_EQ(ShownBy(stacked).texts.size(), 5u);

    const auto scrollTo = [](List& list, int top) { list.box->ctrl_client->top_left.y = top; };
    const struct {
        const char* change;
        std::function<void(List&)> make;
        bool holds;  // once the list has settled
    } changes[] = {
        // The inputs that are compared for every row in every frame: place, height, visibility.
        {"scrolled by a write", [&](List& list) { scrollTo(list, 400); }, true},
        {"a row above the view grown by a write", [](List& list) { list.rows[5]->size.y = 45; }, true},
        {"a row below the view shrunk by a write", [](List& list) { list.rows[60]->size.y = 3; }, true},
        {"a row above the view hidden by a write",
         [](List& list) { list.rows[6]->state_flags.Set(ControlState::hidden); }, false},
        {"it shown again by a write", [](List& list) { list.rows[6]->state_flags.Clear(ControlState::hidden); }, true},
        {"a row minimized by a write", [](List& list) { list.rows[7]->state_flags.Set(ControlState::minimized); },
         false},
        {"it restored by a write", [](List& list) { list.rows[7]->state_flags.Clear(ControlState::minimized); }, true},
        {"a row moved into view by a write", [](List& list) { list.rows[80]->pos.y = 410; }, true},
        {"the last row grown by a write", [](List& list) { list.rows[kRows - 1]->size.y = 90; }, true},
        // The rest of what the stack needs of a row, for the rows in view.
        {"a row in view moved sideways", [](List& list) { list.rows[21]->pos.x = 7; }, true},
        {"a row in view narrowed", [](List& list) { list.rows[22]->size.x = 50; }, true},
        {"a row out of view narrowed, then scrolled to",
         [&](List& list) {
             list.rows[90]->size.x = 50;
             scrollTo(list, list.rows[90]->pos.y);
         },
         true},
        // And every frame compares the rest of what the stack needs of a row, for the rows out of view as well.
        {"a row out of view moved sideways by a write", [](List& list) { list.rows[30]->pos.x = 7; }, true},
        {"a row out of view narrowed by a write", [](List& list) { list.rows[31]->size.x = 50; }, true},
        {"a row out of view docked by a write", [](List& list) { list.rows[32]->align = TAlign::top; }, false},
        {"and not any more", [](List& list) { list.rows[32]->align = TAlign::none; }, true},
        {"a row out of view put on top by a write",
         [](List& list) { list.rows[33]->abilities.Set(Ability::stay_on_top); }, false},
        {"and not any more", [](List& list) { list.rows[33]->abilities.Clear(Ability::stay_on_top); }, true},
        {"a row out of view drawn apart by a write",
         [](List& list) { list.rows[34]->draw_flags.Set(ControlDraw::include_header_area); }, false},
        {"and not any more", [](List& list) { list.rows[34]->draw_flags.Clear(ControlDraw::include_header_area); },
         true},
        {"a row out of view placed on the screen by a write",
         [](List& list) { list.rows[35]->draw_flags.Set(ControlDraw::screen_positioned); }, false},
        {"and not any more", [](List& list) { list.rows[35]->draw_flags.Clear(ControlDraw::screen_positioned); }, true},
        {"a row out of view drawn by the desktop by a write",
         [](List& list) { list.rows[36]->draw_flags.Set(ControlDraw::draw_by_desktop); }, false},
        {"and not any more", [](List& list) { list.rows[36]->draw_flags.Clear(ControlDraw::draw_by_desktop); }, true},
        {"a row out of view made a system control by a write",
         [](List& list) { list.rows[37]->abilities.Set(Ability::system_control); }, false},
        {"and not any more", [](List& list) { list.rows[37]->abilities.Clear(Ability::system_control); }, true},
        {"a row out of view let change its order by a write",
         [](List& list) { list.rows[38]->abilities.Set(Ability::order_change); }, false},
        {"and not any more", [](List& list) { list.rows[38]->abilities.Clear(Ability::order_change); }, true},
        {"a row made a part by a write",
         [](List& list) { list.rows[95]->state_flags.Set(ControlState::internal_part); }, false},
        {"and not any more", [](List& list) { list.rows[95]->state_flags.Clear(ControlState::internal_part); }, true},
        {"a row in view placed on the screen by a write",
         [](List& list) { list.rows[92]->draw_flags.Set(ControlDraw::screen_positioned); }, false},
        {"and not any more", [](List& list) { list.rows[92]->draw_flags.Clear(ControlDraw::screen_positioned); }, true},
        {"a row in view drawn by the desktop",
         [](List& list) { list.rows[91]->draw_flags.Set(ControlDraw::draw_by_desktop); }, false},
        {"and not any more", [](List& list) { list.rows[91]->draw_flags.Clear(ControlDraw::draw_by_desktop); }, true},
        // The children, and the view.
        {"a row added", [](List& list) { list.rows.emplace_back(list.box->AddItem("row100")); }, true},
        {"a row destroyed", [](List& list) { DestroyControl(list.rows[2]); }, true},
        {"a row brought to the end", [](List& list) { list.box->ctrl_client->BringToFront(list.rows[3]); }, true},
        {"a row hidden by its setter", [](List& list) { list.rows[4]->Show(false); }, false},
        {"and shown", [](List& list) { list.rows[4]->Show(true); }, true},
        {"the list taller", [](List& list) { list.box->SetSize(kListSize.x, 300); }, true},
        {"the list narrower", [](List& list) { list.box->SetSize(200, 300); }, true},
        {"a row selected and scrolled into view", [](List& list) { list.box->SelectItem(list.rows[75], true); }, true},
        // What a row shows, which the stack leaves to the row, and where the list lies.
        {"the text of a row in view changed by a write",
         [](List& list) { list.rows[75]->caption.text.Assign("changed"); }, true},
        {"the text of a row out of view changed by a write, then scrolled to",
         [&](List& list) {
             list.rows[10]->caption.text.Assign("ten");
             scrollTo(list, list.rows[10]->pos.y);
         },
         true},
        {"the font of a row in view scaled by a write",
         [](List& list) {
             list.rows[11]->text.font.font_scale = {2.0f, 2.0f};
         },
         true},
        {"the list moved past the screen's bottom by a write", [](List& list) { list.box->pos.y = 540; }, true},
        {"and back by a write", [](List& list) { list.box->pos.y = 100; }, true},
        // What a row is: after these the stack no longer holds.
        {"a row in view put on top by a write", [](List& list) { list.rows[75]->abilities.Set(Ability::stay_on_top); },
         false},
        {"a row out of view put on top by its setter",
         [](List& list) { list.rows[40]->SetAbilities(list.rows[40]->abilities | Ability::stay_on_top); }, false},
        {"and scrolled to", [&](List& list) { scrollTo(list, list.rows[38]->pos.y); }, false},
        {"a row out of view drawn apart by its setter",
         [](List& list) { list.rows[41]->SetDrawFlags(list.rows[41]->draw_flags | ControlDraw::include_header_area); },
         false},
        {"a row out of view docked by its setter", [](List& list) { list.rows[70]->SetAlignValue(TAlign::bottom); },
         false},
        {"the rows cleared", [](List& list) { list.box->ClearItems(); }, true},
    };
    for (const auto& [change, make, holds] : changes) {
        make(stacked);
        make(visited);
        Wait(kFrameMs);
        EXPECT_EQ(ShownBy(stacked), ShownBy(visited)) << "in the frame after: " << change;
        Settle();
        EXPECT_EQ(ShownBy(stacked), ShownBy(visited)) << "settled after: " << change;
        EXPECT_EQ(StackHolds(), holds) << change;
    }
}

// The stack keeps each row's fields once it holds, and compares them in every frame: 16 bytes at a time, or 32 where
// the processor can. Both must find each change that the mask covers, in any row, and none other.
TEST_F(RowStackTest, EachWidthOfTheCompareFindsTheChangesUnderItsMask) {
    const RowFields mask = RowFields::Mask(ControlDraw::screen_positioned, ControlState::hidden, Ability::stay_on_top);
    std::vector<void*> rows;
    std::vector<RowFields> kept;
    for (CListItem* row : stacked.rows) {
        rows.push_back(static_cast<CBaseControl*>(row));
        kept.push_back(RowFields::Of(*row));
    }
    const struct {
        const char* change;
        std::function<void(CBaseControl&)> make;
        bool found;
    } changes[] = {
        {"moved sideways", [](CBaseControl& row) { row.pos.x += 1; }, true},
        {"moved down", [](CBaseControl& row) { row.pos.y += 1 << 20; }, true},
        {"narrowed", [](CBaseControl& row) { row.size.x -= 1; }, true},
        {"grown", [](CBaseControl& row) { row.size.y += 1; }, true},
        {"a drawing flag of the mask", [](CBaseControl& row) { row.draw_flags.Set(ControlDraw::screen_positioned); },
         true},
        {"a state of the mask", [](CBaseControl& row) { row.state_flags.Set(ControlState::hidden); }, true},
        {"an ability of the mask", [](CBaseControl& row) { row.abilities.Set(Ability::stay_on_top); }, true},
        {"docked", [](CBaseControl& row) { row.align = TAlign::client; }, true},
        {"another drawing flag", [](CBaseControl& row) { row.draw_flags.Set(ControlDraw::draw_by_desktop); }, false},
        {"another state", [](CBaseControl& row) { row.state_flags.Set(ControlState::mouse_entered); }, false},
        {"another ability", [](CBaseControl& row) { row.abilities.Set(Ability::order_change); }, false},
        {"a field beyond them", [](CBaseControl& row) { row.size_limits.min.x += 1; }, false},
    };
    const struct {
        const char* name;
        RowsMatch match;
    } compares[] = {{"by 16 bytes", &RowsMatchBy16}, {"the widest", WidestRowsMatch()}};
    for (const auto& [name, match] : compares) {
        for (const int count : {1, 7, kRows}) {
            for (const int index : {0, count / 2, count - 1}) {
                for (const auto& [change, make, found] : changes) {
                    EXPECT_TRUE(match(rows.data(), kept.data(), count, mask)) << name << ", " << change;
                    CListItem& row = *stacked.rows[index];
                    const auto fields = [](CBaseControl& control) {
                        return std::tie(control.pos, control.size, control.draw_flags, control.state_flags,
                                        control.abilities, control.align, control.size_limits.min);
                    };
                    const auto was = std::make_tuple(row.pos, row.size, row.draw_flags, row.state_flags, row.abilities,
                                                     row.align, row.size_limits.min);
                    make(row);
                    EXPECT_EQ(match(rows.data(), kept.data(), count, mask), !found)
                        << name << " of " << count << " rows, row " << index << " " << change;
                    fields(row) = was;
                }
            }
        }
    }
}

// A row's first cell keeps its glyphs from frame to frame; they follow the caption however it was written, in the
// frame after.
TEST_F(RowStackTest, ARowShowsItsCaptionInTheFrameAfterItIsWritten) {
    const auto textAt = [this](TPoint2D position) {
        for (const ToolkitText& text : ShownBy(stacked).texts) {
            if (text.position == position) return text.text;
        }
        return std::string();
    };
    const std::vector<ToolkitText> texts = ShownBy(stacked).texts;
    ASSERT_EQ(texts.size(), 5u);
    ASSERT_EQ(texts[2].text, "row2");
    const TPoint2D place = texts[2].position;
    // Of the same length, different at the end and at the start, longer, shorter, and back.
    for (const char* caption : {"row7", "wow7", "a longer caption", "r", "row2"}) {
        stacked.rows[2]->caption.text.Assign(caption);
        Wait(kFrameMs);
        EXPECT_EQ(textAt(place), caption);
    }
    EXPECT_TRUE(StackHolds());
}

TEST_F(RowStackTest, HoldsOnceTheRowsLieStillAgain) {
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"grown", [this] { stacked.rows[50]->size.y = 40; }},
        {"hidden", [this] { stacked.rows[51]->Show(false); }},
        {"shown", [this] { stacked.rows[51]->Show(true); }},
        {"moved", [this] { stacked.rows[52]->pos.y = 3; }},
        {"added", [this] { stacked.box->AddItem("new"); }},
        {"scrolled", [this] { stacked.box->ctrl_client->top_left.y = 900; }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_EQ(StackHolds(), std::string_view(change) == "scrolled") << change;
        Settle();
        EXPECT_EQ(StackHolds(), std::string_view(change) != "hidden") << change;  // a hidden row keeps it from holding
    }
}

// Every row is updated in every frame, out of view as well: one with a child of its own aligns it there, and is
// visited as any other child by the walks that pass over the plain rows out of view.
TEST_F(RowStackTest, ARowOutOfViewIsUpdatedWithItsChildren) {
    CListItem& row = *stacked.rows[50];
    auto* part = Make<CBaseControl>(&row, {}, {5, 5});
    part->align = TAlign::client;
    Settle();
    ASSERT_GT(ScreenRectOf(&row).top, ScreenRectOf(stacked.box).bottom);  // below the view
    const auto filled = [&] { return part->size == row.GetClientRect(kClientArea).GetSize(); };
    EXPECT_TRUE(filled());

    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"the part shrunk by a write",
         [&] {
             part->size = {5, 5};
         }},
        {"the row grown by a write", [&] { row.size.y = 44; }},
        {"the list scrolled past it", [&] { stacked.box->ctrl_client->top_left.y = 1200; }},
        {"the part shrunk again by a write",
         [&] {
             part->size = {5, 5};
         }},
    };
    for (const auto& [change, make] : changes) {
        make();
        Wait(kFrameMs);
        EXPECT_TRUE(filled()) << change;
    }
    EXPECT_EQ(row.size.y, 44);
}

// The stack knows only the plain rows. Any other row, of another class or with children of its own, first or last, is
// laid out in every frame as a list that visits every row lays it out, also where it fits its height in its update.
TEST_F(RowStackTest, RowsThatTheStackDoesNotKnowAreLaidOutInEveryFrame) {
    CFittedRow::Register();
    std::vector<WeakRef<CFittedRow>> fitted;
    for (List* list : {&stacked, &visited}) {
        CBaseControl& area = *list->box->ctrl_client;
        fitted.emplace_back(area.CreateChild<CFittedRow>());
        ASSERT_TRUE(fitted.back());
        fitted.back()->caption.text = "fitted";
        area.MoveChild(area.children.IndexOf(fitted.back()), 0);  // the first row, in view
    }
    Settle();
    for (const int height : {33, 12, 20}) {
        for (CFittedRow* row : fitted) row->height = height;
        Wait(kFrameMs);
        EXPECT_EQ(ShownBy(stacked), ShownBy(visited)) << "in the frame of height " << height;
        EXPECT_EQ(BoundsOf(stacked.rows[0]).top - BoundsOf(fitted[0]).top, height) << height;
    }

    // A row with a child of its own, added last.
    for (List* list : {&stacked, &visited}) {
        list->rows.emplace_back(list->box->AddItem("last"));
        Make<CBaseControl>(list->rows.back(), {}, {5, 5});
    }
    Wait(kFrameMs);
    EXPECT_EQ(ShownBy(stacked), ShownBy(visited));
    EXPECT_EQ(BoundsOf(stacked.rows.back()).top, BoundsOf(stacked.rows[kRows - 1]).bottom);
}

// The rows that the walks pass over out of view are those whose update and drawing show nothing there: plain rows
// without children, of the classes that handle neither the hidden nor the shown notice that an update sends.
TEST_F(RowStackTest, OnlyRowsWhoseUpdateShowsNothingArePassedOver) {
    for (const char* className : {CListItem::kClassName, CSelectDirFileItem::kClassName}) {
        const CClassInfo* info = g_toolkit.pTypesList->FindClassInfo(className);
        ASSERT_NE(info, nullptr) << className;
        for (const TEventCode code : {EV_HIDDEN, EV_SHOWN}) EXPECT_FALSE(info->GetHandlerThunk(code)) << className;
    }
    CListItem& row = *stacked.rows[3];
    EXPECT_TRUE(CListItem::IsQuietRow(row));
    CBaseControl* part = Make<CBaseControl>(&row);
    EXPECT_FALSE(CListItem::IsQuietRow(row));
    EXPECT_FALSE(StackHolds());  // the row's children changed
    Settle();
    DestroyControl(part);
    Settle();
    EXPECT_TRUE(CListItem::IsQuietRow(row));
    EXPECT_TRUE(StackHolds());
}

}  // namespace
