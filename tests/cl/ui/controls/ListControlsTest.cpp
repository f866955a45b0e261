/*
 * Checks the controls that hold a choice or a position: lists, sliders, scroll boxes, settings,
 * resolutions and key slots. They work in pairs, which many tests follow from end to end: a button
 * or the wheel moves a slider, the slider moves a scroll box or a setting, and a captured key
 * moves from one slot to another. Updating a form reads the engine's values into its controls, and
 * applying it writes them back; in between, changes stay in the form. Tests that run through a
 * table give each case a form name of its own, so that no state is left over from the case before.
 */
#include <tuple>

#include "base/Format.h"
#include "cl/core/Variables.h"
#include "engine/IEngineCvars.h"
#include "engine/IEngineInput.h"
#include "tests/cl/ui/FormRig.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Reaches properties as numbers, whatever their type, and builds the scroll box that several tests
// share.
class ListControls : public FormTest {
protected:
    // The property must exist: the lookup reports a missing one, but its result is used at once.
    // Numbers also serve for switches, where 0 is false, and for key codes.
    void Set(const char* control, const char* property, float value) {
        form->FindElementProperty(control, property, Lookup::Reported)->SetFloat(value);
    }
    // Only for properties that print as numbers; std::stof throws on a word such as true.
    float Number(const char* control, const char* property) { return std::stof(Value(control, property)); }

    /// A scroll box "box" of ten rows of 20 units at (0, 100), whose row N reads N, and its slider "bar".
    void ShowBox(int rows) {
        Show("scrollbox box { x 0 y 100 width 200 height 200 cols 1 associated_slider \"bar\" } slider bar { x 600 }");
        // The count comes before the cells, because a cell beyond the count is not stored. The
        // rebuild at the end then copies the stored rows into the ten that are shown.
        Set("box", "permanent_rows", static_cast<float>(rows));
        for (int row = 0; row < rows; ++row) {
            Control("box").OnEvent({.id = ControlEventId::SetCell, .arg1 = row, .text = vaW(u"%d", row)});
        }
        Control("box").SendEvent(ControlEventId::RebuildRows);
    }
};

TEST_F(ListControls, AClickSelectsOnlyAUsedRow) {
    Show("list list { x 0 y 100 width 200 height 200 rows_used 3 }");
    Click(50, 130);
    EXPECT_EQ(Value("list", "data_selected"), "1:0");
    // (190 - 100) / 20 gives row 4, beyond the three rows in use. The miss is marked in the
    // control's state and the selection stays on row 1, which the click at 130 chose.
    Click(50, 190);
    EXPECT_EQ(Value("list", "row_selected"), "1");
    EXPECT_TRUE(Control("list").state.Has(FormControlState::ClickMissed));
}

TEST_F(ListControls, NoValueOfAScriptBreaksAControl) {
    // Each script is left open after its bad values, and the loop adds a common rectangle and the
    // closing brace. Whatever the type of the control, it then gets events for cells and rows far
    // out of range, a rebuild and a click.
    int number = 0;
    for (const char* control : {
             "list c { rows 0",
             "list c { cols 0",
             "list c { rows 40 cols 9 rows_used 900",
             "list c { rows 500",
             "scrollbox c { permanent_row_position -7 permanent_rows 9000",
             "slider c { button_size 200",
             "setting c { num_options 9 cur_option 7",
             "setting c { enumeration 0 format \"%s%n\"",
             "slider s { } setting c { enumeration 0 step 0 max_val 0 associated_slider \"s\"",
         }) {
        // The script goes in as an argument, so the percent signs in it are copied and not taken
        // as part of this format.
        Show(Format("%s x 0 y 0 width 400 height 400 }", control), va("test%d", number++));
        Control("c").OnEvent({.id = ControlEventId::SetCell, .arg1 = 600, .arg2 = 1});
        Control("c").OnEvent({.id = ControlEventId::SelectPermanentRow, .arg1 = INT32_MAX});
        Control("c").SendEvent(ControlEventId::RebuildRows);
        Click(200, 390);
        for (const CProperty* property : Control("c").properties) {
            // A division by zero rows, columns, steps or track length would leave an infinite or
            // undefined number in a property.
            EXPECT_TRUE(std::isfinite(property->GetFloat())) << control << ": " << property->name.c_str();
        }
    }
}

TEST_F(ListControls, AClickJustAboveTheFirstRowSelectsIt) {
    const struct {
        float pointerY;
        int32_t row;  ///< -1 for a miss.
    } clicks[] = {{10.5f, -1}, {15.5f, 0}, {29.9f, 0}, {30.0f, 1}};
    int number = 0;
    for (const auto& click : clicks) {
        Show("list list { x 0 y 20 width 200 height 100 rows 10 rows_used 3 }", va("test%d", number++));
        Control("list").OnEvent({.id = ControlEventId::Click, .pointer = {50, click.pointerY}});
        EXPECT_EQ(Value("list", "row_selected"), std::to_string(click.row)) << click.pointerY;
        EXPECT_EQ(Control("list").state.Has(FormControlState::ClickMissed), click.row < 0) << click.pointerY;
    }
}

TEST_F(ListControls, ColumnsTakeTheirShareOfTheWidth) {
    const struct {
        const char* list;
        std::vector<float> lefts;  ///< Of the texts of the first row.
        std::vector<int> limits;   ///< Of a long text in each column; 0 for none.
    } cases[] = {
        {"x 0 width 400 cols 3 cols_width \"0.5 0.3 0.2\"", {0, 200, 320}, {191, 111, 71}},
        {"x 0 width 400 cols 3 cols_width \"0.5\"", {0, 200, 200}, {191, 0, 0}},
        // Centred on the middle of an even column, whatever the widths, less half of a text three glyphs wide.
        {"x 0 width 300 cols 2 cols_width \"0.2 0.8\" centered 1", {75 - 12, 135 - 12}, {51, 231}},
        // The left edge is cut to whole units before the middle is added: -62.5 gives -62, then 13.
        {"x -100 width 300 cols 2 cols_width \"0.125 0.5\" centered 1", {-25 - 12, 13 - 12}, {28, 141}},
    };
    int number = 0;
    for (const auto& list : cases) {
        // "centered 0" stands before the case's own settings, so a case that sets it to 1 wins.
        const auto script = Format("list list { y 0 height 20 rows 1 centered 0 color_text 0xFF102030 %s }", list.list);
        Show(script, va("test%d", number++));
        std::vector<float> lefts;
        // Taking the texts here also leaves only those of the next frame for the check of the long
        // ones.
        for (const DrawnText& text : TakeTexts()) lefts.push_back(text.position.x);
        EXPECT_EQ(lefts, list.lefts) << list.list;

        const std::u16string longText(40, u'a');
        for (int column = 0; column < static_cast<int>(list.limits.size()); ++column) {
            Control("list").OnEvent({.id = ControlEventId::SetCell, .arg2 = column, .text = longText});
        }
        Frame();
        const auto texts = TakeTexts();
        ASSERT_EQ(texts.size(), list.limits.size()) << list.list;
        for (size_t column = 0; column < texts.size(); ++column) {
            // Texts can only be cut by whole glyphs of 8 units, so the drawn width may differ from
            // the limit by up to one glyph. An uncut text is 40 * 8 = 320 wide.
            const auto width = static_cast<int>(texts[column].text.size()) * 8;
            if (list.limits[column] == 0) {
                EXPECT_EQ(width, 320) << list.list << " " << column;
            } else {
                EXPECT_NEAR(width, list.limits[column], 8) << list.list << " " << column;
            }
        }
    }
}

TEST_F(ListControls, TheRowsOfATallListStayInOrder) {
    Show("list list { x 0 y 0 width 200 height 1000000000 rows 4 centered 0 color_text 0xFF102030 }");
    const auto texts = TakeTexts();
    // Four rows of two columns, so text 6 is the first cell of row 3.
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[6].text, "3:0");
    // Row 3 begins at three quarters of the height. Multiplying first, 3 * 1000000000, goes beyond
    // 32 bits and would wrap, putting the row above the others. Floats of this size lie 64 apart,
    // hence the wide tolerance.
    EXPECT_NEAR(texts[6].position.y, 750000000.0f, 100.0f);
}

TEST_F(ListControls, ASliderJumpsToThePointerOrStepsAtItsEnds) {
    Show("slider bar { x 100 y 100 width 200 height 20 button_size 20 }");
    // The end buttons take 20 units each, so the track runs from 120 to 280. 200 jumps to 80 / 160
    // = 0.5, and 160 to 40 / 160 = 0.25. 110 and 290 hit the buttons and step by 0.05 from the
    // position before, so the order of the clicks matters.
    for (const auto& [x, position] : {std::pair{200, 0.5f}, {110, 0.45f}, {290, 0.5f}, {160, 0.25f}}) {
        Control("bar").OnEvent({.id = ControlEventId::Click, .pointer = {static_cast<float>(x), 110}});
        EXPECT_NEAR(Number("bar", "position"), position, 1e-4f) << x;
    }
    // An update of the form leaves a slider where it is.
    form->UpdateFormData();
    EXPECT_NEAR(Number("bar", "position"), 0.25f, 1e-4f);

    // A track without length gives no place, but a click still leaves a value within 0 to 1.
    Set("bar", "width", 0);
    Set("bar", "button_size", 0);
    Set("bar", "position", 5);
    Control("bar").OnEvent({.id = ControlEventId::Click, .pointer = {100, 110}});
    EXPECT_EQ(Number("bar", "position"), 1.0f);
}

TEST_F(ListControls, ASliderTakesThePointerAlongItsAxisInFormUnits) {
    const char* horizontal = "x 100 y 100 width 200 height 20";
    const char* vertical = "x 0 y 100 width 20 height 200 horizontal false";
    int number = 0;
    // The position is the distance along the slider's axis divided by 200, kept within 0 to 1:
    // (150 - 100) / 200 = 0.25. On a screen 800 wide the form starts 80 units in, so 230 means
    // 150. The vertical slider looks at y alone, as its x lies outside the control. All start at
    // 0.5, so an ignored click cannot pass.
    for (const auto& [script, screenWidth, pointer, position] : {
             std::tuple{horizontal, 640, XVec2(150, 110), 0.25f},
             {horizontal, 640, XVec2(90, 110), 0.0f},
             {horizontal, 640, XVec2(400, 110), 1.0f},
             {horizontal, 800, XVec2(230, 110), 0.25f},
             {vertical, 800, XVec2(50, 150), 0.25f},
         }) {
        engine.renderer.SetScreenSize(screenWidth, 480);
        Show(Format("slider bar { %s position 0.5 }", script), va("test%d", number++));
        Control("bar").OnEvent({.id = ControlEventId::Click, .pointer = pointer});
        EXPECT_NEAR(Number("bar", "position"), position, 1e-4f)
            << script << " at " << pointer.x << " on " << screenWidth;
    }
}

TEST_F(ListControls, ASliderDrawsOnlyThePicturesItIsGiven) {
    Show("slider bar { x 100 y 100 width 200 height 20 button_size 12 }");
    // Without pictures the slider is invisible, yet the click below still steps it by 0.05.
    EXPECT_THAT(TakeQuads(), IsEmpty());
    Set("bar", "position", 0.5f);
    Control("bar").OnEvent({.id = ControlEventId::Click, .pointer = {105, 110}});
    EXPECT_NEAR(Number("bar", "position"), 0.45f, 1e-4f);

    for (const char* picture : {"image", "image_slider"}) {
        form->FindElementProperty("bar", picture, Lookup::Reported)->SetAnsi("textures/ui/whiteone");
    }
    Frame();
    const auto quads = TakeQuads();
    ASSERT_EQ(quads.size(), 2u);
    // The track's picture is drawn first, at the middle of the slider, so the knob lies on top of
    // it.
    EXPECT_EQ(quads[0].centre, XVec2(200, 110));
    EXPECT_EQ(quads[0].size, XVec2(5, 5));
    // The knob is 10 wide and moves between the two buttons of 12: its centre starts half a knob
    // after the first button and covers 200 - 10 - 24 = 166 units, here 45 percent of them.
    EXPECT_NEAR(quads[1].centre.x, 100 + 5 + 12 + (200 - 10 - 24) * 0.45, 1e-3);
    EXPECT_EQ(quads[1].size, XVec2(10, 10));
    for (const auto& quad : quads) EXPECT_EQ(quad.color, kColorWhite);
}

TEST_F(ListControls, ASlidersStepButtonsCentreRoundsTowardZero) {
    // Above the top edge, the middle of an odd height lies between two units.
    for (const auto& [script, first, second, size] : {
             std::tuple{"x 100 y -11 width 200 height 5", XVec2(106, -8), XVec2(294, -8), XVec2(12, 5)},
             {"x -11 y 100 width 5 height 200 horizontal false", XVec2(-8, 106), XVec2(-8, 294), XVec2(5, 12)},
         }) {
        // The script also serves as the form's name, which differs from case to case.
        Show(Format("slider bar { %s button_size 12 image_button \"textures/ui/whiteone\" }", script), script);
        Frame();
        const auto quads = TakeQuads();
        ASSERT_EQ(quads.size(), 2u) << script;
        // -11 + 5 / 2.0 = -8.5 is cut to -8. Halving 5 to 2 first, or rounding down, would give
        // -9. Along the slider, the centres lie 6 units inside its ends, at 106 and 294.
        EXPECT_EQ(quads[0].centre, first) << script;
        EXPECT_EQ(quads[1].centre, second) << script;
        EXPECT_EQ(quads[0].size, size) << script;
        EXPECT_EQ(quads[0].color, kColorWhite) << script;
    }
}

TEST_F(ListControls, AHeldButtonStepsItsSliderEveryFrame) {
    // The name of the button decides the direction, whatever its letter case. "setup_down"
    // contains both up and down and moves nothing, so its slider stays at 0.5.
    for (const auto& [name, step, end] :
         {std::tuple{"list_up", -0.05f, 0.0f}, {"setup_down", 0.0f, 0.5f}, {"Scroll_Down", 0.05f, 1.0f}}) {
        Show(Format("button %s { x 0 y 0 width 50 height 50 redirect_mouse \"bar\" } slider bar { x 100 }", name),
             name);
        Set("bar", "position", 0.5f);
        MoveTo(25, 25);
        Press(Key::MouseLeft);
        // Read after the press, which may already have made a step, so that the check covers
        // exactly one frame.
        const float pressed = Number("bar", "position");
        Frame();
        EXPECT_NEAR(Number("bar", "position"), pressed + step, 1e-4f) << name;
        // Twenty steps of 0.05 are more than the half track that is left, so the slider also has
        // to stop at its end.
        for (int frame = 0; frame < 20; ++frame) Frame();
        EXPECT_NEAR(Number("bar", "position"), end, 1e-4f) << name;

        Release(Key::MouseLeft);
        Set("bar", "position", 0.5f);
        Frame();
        // After the release a frame must not step any more.
        EXPECT_EQ(Number("bar", "position"), 0.5f) << name;
    }
}

TEST_F(ListControls, TheWheelOverAScrollBoxMovesItsSlider) {
    ShowBox(100);
    MoveTo(50, 150);
    Press(Key::WheelDown);
    // Press already makes one step, as the WheelUp check below shows, so the count starts at 1.
    // The steps of 0.05 are more than enough for the whole track.
    for (int frame = 1; frame < 25; ++frame) Frame();
    EXPECT_EQ(Number("bar", "position"), 1.0f);
    // The last possible first row: 100 rows less the 10 that are shown.
    EXPECT_EQ(Number("box", "permanent_row_position"), 90);
    Release(Key::WheelDown);

    Set("bar", "position", 0.5f);
    // x 300 lies beside the box, which is 200 wide, so the wheel does not reach the slider.
    MoveTo(300, 150);
    Press(Key::WheelDown);
    EXPECT_EQ(Number("bar", "position"), 0.5f);
    Release(Key::WheelDown);
    MoveTo(50, 150);
    Press(Key::WheelUp);
    EXPECT_NEAR(Number("bar", "position"), 0.45f, 1e-4f);
}

TEST_F(ListControls, AScrollBoxFollowsItsSliderAndSelectsPermanentRows) {
    ShowBox(100);
    Set("bar", "position", 0.5f);
    Frame();
    Click(50, 150);
    // The slider at 0.5 puts the first row at 0.5 * (100 - 10) = 45, and the click at 150 hits
    // shown row (150 - 100) / 20 = 2, which makes 47.
    EXPECT_EQ(Value("box", "permanent_row_selected"), "47");
    EXPECT_EQ(Value("box", "data_selected"), "47");

    // The window starts at rows 40 to 49. Row 45 lies in it and moves nothing, 50 and 57 lie
    // beyond it and become its first row, and 95 stops at 90, the last start that still fills ten
    // rows.
    for (const auto& [row, first] : {std::pair{57, 57}, {95, 90}, {45, 40}, {50, 50}}) {
        Set("box", "permanent_row_position", 40);
        Control("box").OnEvent({.id = ControlEventId::SelectPermanentRow, .arg1 = row});
        EXPECT_EQ(Number("box", "permanent_row_position"), first) << row;
        EXPECT_EQ(Number("box", "row_selected"), row - first) << row;
    }
}

TEST_F(ListControls, AScrollBoxWindowShowsOnlyThePermanentRowsItHas) {
    // Selects the cell to read its text, so every call also changes the selection.
    const auto cell = [this](int row, int column) {
        Control("box").OnEvent({.id = ControlEventId::SelectRow, .arg1 = row, .arg2 = column});
        return Value("box", "data_selected");
    };
    ShowBox(7);
    EXPECT_EQ(Number("box", "rows_used"), 7);
    EXPECT_EQ(cell(6, 0), "6");
    EXPECT_EQ(cell(7, 0), "");
    EXPECT_EQ(cell(9, 0), "");
    Set("bar", "position", 1);
    Frame();
    // Seven rows fit into the window of ten, so there is nothing to scroll even with the slider at
    // its end.
    EXPECT_EQ(Number("box", "permanent_row_position"), 0);

    // Rows past the count and columns past the box's are not written, even once the box grows.
    Control("box").OnEvent({.id = ControlEventId::SetCell, .arg1 = 20, .text = u"late"});
    Control("box").OnEvent({.id = ControlEventId::SetCell, .arg1 = 5, .arg2 = 1, .text = u"wide"});
    // The box grows to cover both cells that were refused above. They must still read empty: a
    // refused cell is dropped, not kept for later.
    Set("box", "permanent_rows", 30);
    Set("box", "cols", 2);
    Set("box", "permanent_row_position", 20);
    Control("box").SendEvent(ControlEventId::RebuildRows);
    EXPECT_EQ(cell(0, 0), "");
    Set("box", "permanent_row_position", 5);
    Control("box").SendEvent(ControlEventId::RebuildRows);
    EXPECT_EQ(cell(0, 0), "5");
    EXPECT_EQ(cell(0, 1), "");

    for (const auto& [selected, row] : {std::pair{43, 3}, {10, -30}}) {
        Set("box", "permanent_row_position", 40);
        Set("box", "permanent_row_selected", static_cast<float>(selected));
        Control("box").SendEvent(ControlEventId::RebuildRows);
        // The shown selection is the permanent one less the first row: 43 - 40 = 3 and 10 - 40 =
        // -30. A row out of view is not pulled to the edge of the window.
        EXPECT_EQ(Number("box", "row_selected"), row) << selected;
    }
}

TEST_F(ListControls, AScrollBoxRefusesMoreThan512Rows) {
    // The helper also sends cells for all 600 rows, so those beyond the limit reach the box too.
    ShowBox(600);
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("overflow : 600 rows ( limit = 512 )")));
}

TEST_F(ListControls, ASettingWrapsAndWritesOnlyWhenApplied) {
    cl_rain_quality_level->SetInt(2);
    Show(R"(setting s { cvar "cl_rain_quality_level" valuetype "int" num_options 3 requires_restart 1
            text0 "off" value0 "0" text1 "low" value1 "1" text2 "high" value2 "2" })");
    EXPECT_EQ(Value("s", "text"), "high");
    // From the last of three options a click wraps to the first. The form raises its restart alert
    // at once because the setting asks for it, while the variable keeps 2 until the form is
    // applied.
    Control("s").SendEvent(ControlEventId::Click);
    EXPECT_EQ(Value("s", "text"), "off");
    EXPECT_EQ(Value("form", "restart_alert"), "1");
    EXPECT_EQ(cl_rain_quality_level->intValue, 2);
    form->ApplyFormData();
    EXPECT_EQ(cl_rain_quality_level->intValue, 0);
}

TEST_F(ListControls, ASettingsFormatIsOneWellFormedNumberOrTheDefault) {
    // The setting has one number to print, so a format must not ask for more: "%f %f" needs a
    // second number and "%*f" a width. These and malformed ones fall back to two decimals, while a
    // format without any conversion, like "off", is shown as it is. In the first case the width of
    // 5 includes the sign, which gives +00.5.
    const std::pair<const char*, const char*> cases[] = {
        {"%+05.1f%%", "+00.5%"}, {"off", "off"},  {"%5-f", "0.50"}, {"%1.2.3f", "0.50"},
        {"%f %f", "0.50"},       {"%*f", "0.50"}, {"%1.", "0.50"},
    };
    game.clientConfig["level"] = "0.5";
    int number = 0;
    for (const auto& [format, shown] : cases) {
        Show(Format(R"(setting s { game_config_var "level" enumeration 0 format "%s" })", format),
             va("test%d", number++));
        EXPECT_EQ(Value("s", "text"), shown) << format;
    }
}

TEST_F(ListControls, ASettingsStepStopsAtABoundAndNeverWraps) {
    struct Case {
        const char* bounds;
        const char* start;
        ControlEventId event;
        const char* shown;
    };
    // The step is 0.1 unless the script sets one. A step beyond a bound ends on it. In the last
    // two cases 0.6 is above 0 and becomes 0, but it is not above 0.7, so the lower bound of 1
    // applies.
    const Case cases[] = {
        {"min_val 0 max_val 1", "1.0", ControlEventId::Click, "1.00"},
        {"min_val 0 max_val 1", "0.0", ControlEventId::RightClick, "0.00"},
        {"min_val 0 max_val 1", "0.5", ControlEventId::Click, "0.60"},
        // Above the upper bound is checked first, so crossed bounds give the upper one, and else the lower one.
        {"min_val 1 max_val 0", "0.5", ControlEventId::Click, "0.00"},
        {"min_val 1 max_val 0.7", "0.5", ControlEventId::Click, "1.00"},
    };
    int number = 0;
    for (const auto& [bounds, start, event, shown] : cases) {
        game.clientConfig["level"] = start;
        Show(Format(R"(setting s { game_config_var "level" enumeration 0 %s })", bounds), va("test%d", number++));
        Control("s").SendEvent(event);
        EXPECT_EQ(Value("s", "text"), shown) << bounds << " from " << start;
    }
}

TEST_F(ListControls, ASlidersValueSnapsToStepsWithinItsBounds) {
    game.clientConfig["level"] = "0.37";
    Show(
        R"(slider bar { } setting s { game_config_var "level" enumeration 0 step 0.4 associated_slider "bar" format "%d" })");
    // 0.37 is nearest to one step of 0.4. The format "%d" does not suit a fractional number, so
    // the default with two decimals is used.
    EXPECT_EQ(Value("s", "text"), "0.40");
    Set("bar", "position", 1.0f);
    // The setting has to follow its slider in a frame before the form is applied.
    Frame();
    form->ApplyFormData();
    // The steps next to 1.0 are 0.8 and 1.2; the value written is neither, as the upper bound
    // holds after the snapping.
    EXPECT_EQ(game.clientConfig["level"], "1.000000");
}

TEST_F(ListControls, TheResolutionIsWrittenOnlyOnceItHasBeenRead) {
    Load("vmsetting mode { }");
    // The form is loaded but not yet updated, so the setting has no mode of its own, and applying
    // it must not overwrite this 7.
    r_resolution->SetInt(7);
    form->ApplyFormData();
    EXPECT_EQ(r_resolution->intValue, 7);

    form->UpdateFormData();
    Control("mode").SendEvent(ControlEventId::RightClick);
    EXPECT_EQ(Value("mode", "text"), "640x480");
    Control("mode").SendEvent(ControlEventId::Click);
    form->ApplyFormData();
    // Both sizes share one number: the height in the upper 16 bits and the width in the lower.
    EXPECT_EQ(r_resolution->intValue, 600 * 65536 + 800);
}

TEST_F(ListControls, TheResolutionsAreTheDistinct32BitModesFromTheSmallest) {
    struct Case {
        int32_t leastWidth;
        std::vector<DisplayModeRecord> modes;
        uint32_t screenWidth, screenHeight;
        std::vector<std::string> stepsForward;  ///< From the chosen mode, clamped at the last.
        std::vector<std::string> stepsBack;     ///< From the chosen mode again, clamped at the first.
    };
    // The refresh rate comes last so that it can be left out; the one mode that differs only by
    // its rate must not appear twice in the list.
    const auto mode = [](uint32_t width, uint32_t height, uint32_t bits, uint32_t refreshRate = 60) {
        return DisplayModeRecord{.width = width, .height = height, .refreshRate = refreshRate, .bitsPerPixel = bits};
    };
    // The 16-bit mode is dropped and the two of 800x600 count once, which leaves 640x480, 800x600
    // and 1024x768. A least width of 700 removes the first of these as well.
    const std::vector<DisplayModeRecord> mixed = {mode(800, 600, 32), mode(640, 480, 16), mode(1024, 768, 32),
                                                  mode(640, 480, 32), mode(800, 600, 32, 75)};
    const Case cases[] = {
        {512, mixed, 800, 600, {"1024x768", "1024x768"}, {"640x480", "640x480"}},
        {0, mixed, 800, 600, {"1024x768", "1024x768"}, {"640x480", "640x480"}},
        {700, mixed, 800, 600, {"1024x768", "1024x768"}, {"800x600", "800x600"}},
        // A screen that is not listed starts from the first mode listed, wherever the sorting puts it.
        {512,
         {mode(1024, 768, 32), mode(640, 480, 32), mode(800, 600, 32)},
         320,
         240,
         {"1024x768"},
         {"800x600", "640x480", "640x480"}},
    };
    int number = 0;
    for (const Case& test : cases) {
        cl_minresolution->SetInt(test.leastWidth);
        engine.renderer.displayModes = test.modes;
        engine.renderer.SetScreenSize(test.screenWidth, test.screenHeight);
        const std::string screen = Format("%ux%u", test.screenWidth, test.screenHeight);
        // Both directions start from the screen's mode on a form of their own, so the steps
        // forward do not shift the start of the steps back.
        for (const auto& [event, steps] : {std::pair(ControlEventId::Click, &test.stepsForward),
                                           std::pair(ControlEventId::RightClick, &test.stepsBack)}) {
            Load("vmsetting mode { }", va("test%d", number++));
            form->UpdateFormData();
            // Before the first click the text shows the screen's own mode, even if the list does
            // not have it.
            EXPECT_EQ(Value("mode", "text"), screen);
            std::vector<std::string> shown;
            for (size_t step = 0; step < steps->size(); ++step) {
                Control("mode").SendEvent(event);
                shown.push_back(Value("mode", "text"));
            }
            EXPECT_EQ(shown, *steps) << test.leastWidth << " " << screen;
        }
    }
}

TEST_F(ListControls, TheResolutionsAreListedAtTheFirstActivationOnly) {
    // No 32-bit mode is offered, so the list falls back to 640x480, which can be chosen and
    // applied.
    engine.renderer.displayModes = {{.width = 1024, .height = 768, .bitsPerPixel = 16}};
    Load("vmsetting mode { }");
    form->UpdateFormData();
    Control("mode").SendEvent(ControlEventId::Click);
    EXPECT_EQ(Value("mode", "text"), "640x480");
    form->ApplyFormData();
    EXPECT_EQ(r_resolution->intValue, 480 * 65536 + 640);

    engine.renderer.displayModes = {{.width = 800, .height = 600, .bitsPerPixel = 32},
                                    {.width = 1024, .height = 768, .bitsPerPixel = 32}};
    form->UpdateFormData();
    Control("mode").SendEvent(ControlEventId::Click);
    // The new modes do not include 640x480, so seeing it again proves that the first list is still
    // in use.
    EXPECT_EQ(Value("mode", "text"), "640x480");

    // Once listed, the position stays where the player left it while each activation shows the screen's mode.
    engine.renderer.displayModes.insert(engine.renderer.displayModes.begin(),
                                        {.width = 640, .height = 480, .bitsPerPixel = 32});
    Load("vmsetting mode { }", "second");
    form->UpdateFormData();
    Control("mode").SendEvent(ControlEventId::Click);
    Control("mode").SendEvent(ControlEventId::Click);
    EXPECT_EQ(Value("mode", "text"), "1024x768");
    form->UpdateFormData();
    EXPECT_EQ(Value("mode", "text"), "640x480");
    Control("mode").SendEvent(ControlEventId::RightClick);
    EXPECT_EQ(Value("mode", "text"), "800x600");
}

TEST_F(ListControls, AKeySlotSwapsWithTheSlotThatHadTheKey) {
    // Engine bindings at the start are W for forward_on and S for backward_on.
    Show(R"(key_pair a { action_on_down "forward_on" } keyslot b { y 300 action_on_down "backward_on" })");
    // The first key is refused: it ends the wait, and the slot still shows W when the second round
    // begins. The second key is taken.
    for (const Key key : {Key::Grave, Key::S}) {
        EXPECT_EQ(Value("a", "text"), "W");
        Control("a").SendEvent(ControlEventId::Click);
        Press(key);
        Release(key);
        EXPECT_EQ(Value("a", "get_any_input"), "0");
    }
    EXPECT_EQ(Value("b", "text"), "W");
    // The swap has happened only in the form so far; the engine learns of it when the form is
    // applied.
    EXPECT_EQ(gm->pInput->FindKeyForCommand("forward_on"), Key::W);
    form->ApplyFormData();
    EXPECT_EQ(gm->pInput->FindKeyForCommand("forward_on"), Key::S);
    EXPECT_EQ(gm->pInput->FindKeyForCommand("backward_on"), Key::W);

    // The button that comes with the key pair clears its key.
    Control("a_button").SendEvent(ControlEventId::Click);
    EXPECT_EQ(Value("a", "key_dik"), "0");
}

TEST_F(ListControls, AKeyThatEndsOneSlotsWaitGoesToTheNextSlotThatWaits) {
    Show(R"(keyslot a { action_on_down "forward_on" } keyslot b { y 300 action_on_down "backward_on" })");
    Control("a").SendEvent(ControlEventId::Click);
    Press(Key::Grave);
    Release(Key::Grave);
    EXPECT_EQ(Value("a", "text"), "W");
    Control("b").SendEvent(ControlEventId::Click);
    Press(Key::D);
    Release(Key::D);
    // The slot whose wait ended with a refused key must not take part any more, or it would catch
    // the D meant for the other one.
    EXPECT_EQ(Value("a", "key_dik"), std::to_string(static_cast<int>(Key::W)));
    EXPECT_EQ(Value("b", "text"), "D");
    EXPECT_FALSE(gm->pInput->IsCaptureMode());
}

TEST_F(ListControls, AKeyCapturedTwiceSwapsOnceAndEscapeShowsTheLoadedKey) {
    Show(R"(keyslot a { action_on_down "forward_on" } keyslot b { y 300 action_on_down "backward_on" }
            keyslot c { y 400 action_on_down "left_on" })");
    const std::string w = std::to_string(static_cast<int>(Key::W));
    const std::string s = std::to_string(static_cast<int>(Key::S));
    // Now b and c both hold S. Setting the number alone does not change the text of c, which stays
    // A.
    Set("c", "key_dik", static_cast<float>(Key::S));
    Control("a").SendEvent(ControlEventId::Click);
    EXPECT_EQ(Value("a", "text"), "SYS_PressAnyKey");
    // While one slot waits, a click on another does not start a second wait.
    Control("b").SendEvent(ControlEventId::Click);
    EXPECT_EQ(Value("b", "get_any_input"), "0");
    Press(Key::S);
    Release(Key::S);
    EXPECT_EQ(Value("a", "text"), "S");
    // Only the first other slot with the captured key gets the old one in exchange, so b turns to
    // W and c keeps its S.
    EXPECT_EQ(Value("b", "key_dik"), w);
    EXPECT_EQ(Value("b", "text"), "W");
    EXPECT_EQ(Value("c", "key_dik"), s);
    EXPECT_EQ(Value("c", "text"), "A");

    Control("a").SendEvent(ControlEventId::Click);
    Press(Key::Escape);
    Release(Key::Escape);
    // Escape is not taken as a key. It brings back the text that the slot was loaded with, while
    // the code captured before, S, stays in key_dik.
    EXPECT_EQ(Value("a", "text"), "W");
    EXPECT_EQ(Value("a", "key_dik"), s);
    EXPECT_EQ(Value("a", "get_any_input"), "0");
    EXPECT_FALSE(gm->pInput->IsCaptureMode());
}

TEST_F(ListControls, AKeyPairsButtonSitsAtItsRightAndShowsOnlyWhileItTakesInput) {
    Show("key_pair p { x 100 y 50 }");
    EXPECT_EQ(Value("p", "width"), "80");
    EXPECT_EQ(Value("p", "height"), "20");
    // The button is a square with the height of the slot and starts at its right edge, 100 + 80 =
    // 180.
    for (const auto& [property, value] :
         {std::pair("x", "180"), std::pair("y", "50"), std::pair("width", "20"), std::pair("height", "20")}) {
        EXPECT_EQ(Value("p_button", property), value) << property;
    }
    EXPECT_EQ(Value("p_button", "visible"), "true");
    Set("p", "active", 0.0f);
    // The button follows its slot in a frame, not at the moment when the property changes.
    Frame();
    EXPECT_EQ(Value("p_button", "visible"), "false");
    Set("p", "active", 1.0f);
    Frame();
    EXPECT_EQ(Value("p_button", "visible"), "true");
}

TEST_F(ListControls, AKeySlotRebindsEachCommandItNamesOnApply) {
    Show(R"(keyslot a { action_on_down "forward_on" action_on_up "forward_off" }
            keyslot b { action_on_down "backward_on" }
            keyslot c { action_on_down "left_on" action_on_up "left_off" exec_in_console 1 })");
    // -1 stands for no key: the commands of this slot are unbound and not bound again.
    Set("a", "key_dik", -1.0f);
    Set("b", "key_dik", static_cast<float>(Key::J));
    Set("c", "key_dik", static_cast<float>(Key::K));
    TakeCalls();
    form->ApplyFormData();
    // Each command is unbound before it is bound, so its old key does not keep it. The first
    // number is 2 for a command on press and 0 for one on release, the second is the key, and the
    // last repeats exec_in_console.
    EXPECT_THAT(TakeCalls(), ElementsAre(R"(UnbindCommand("forward_on"))", R"(UnbindCommand("forward_off"))",
                                         R"(UnbindCommand("backward_on"))", R"(BindKey(2, 36, "backward_on", 0, 0))",
                                         R"(UnbindCommand("left_on"))", R"(BindKey(2, 37, "left_on", 0, 1))",
                                         R"(UnbindCommand("left_off"))", R"(BindKey(0, 37, "left_off", 0, 1))"));
    // The script of b names no command for the release, so that one stays on its old key.
    EXPECT_EQ(gm->pInput->FindKeyForCommand("backward_off", KeyEdge::Up), Key::S);
}

TEST_F(ListControls, ResettingAKeySlotBindsItsDefaultKeyAndShowsWhatTheEngineHas) {
    Show(
        R"(keyslot a { action_on_down "forward_on" default_binding "D" } keyslot b { action_on_down "backward_on" default_binding "nokey" })");
    Control("a").SendEvent(ControlEventId::ResetToDefaults);
    Control("b").SendEvent(ControlEventId::ResetToDefaults);
    EXPECT_THAT(TakeLog(), Contains("Incorrect default binding 'nokey' for slot 'b'"));
    // Resetting binds in the engine at once, without applying the form. An unknown key name is
    // logged and leaves the binding as it was.
    EXPECT_EQ(gm->pInput->FindKeyForCommand("forward_on"), Key::D);
    EXPECT_EQ(gm->pInput->FindKeyForCommand("backward_on"), Key::S);
    // Both the current and the loaded key are read again from the engine, so the slots do not
    // count as changed afterwards.
    for (const char* property : {"key_dik", "key_dik_original"}) {
        EXPECT_EQ(Value("a", property), std::to_string(static_cast<int>(Key::D))) << property;
        EXPECT_EQ(Value("b", property), std::to_string(static_cast<int>(Key::S))) << property;
    }
    EXPECT_EQ(Value("a", "text_original"), "D");
    EXPECT_EQ(Value("b", "text"), "S");
}

TEST_F(ListControls, AKeyPairsButtonTakesTheFormsClearIconAtEveryDraw) {
    Show("key_pair a { }");
    // Added after the form is shown, so only a later draw can bring the icon to the button, and
    // two frames must load it twice.
    form->properties.Add<CPropertyImage>("icon_clear", u"textures/ui/clear");
    TakeCalls();
    Frame();
    Frame();
    EXPECT_EQ(TakeCalls("LoadTexture(\"textures/ui/clear\"").size(), 2u);
    EXPECT_EQ(Value("a_button", "image"), "textures/ui/clear");
}

TEST_F(ListControls, ACaptureEndsWithItsFormOrItsSlot) {
    Show("key_pair a { }");
    Control("a").SendEvent(ControlEventId::Click);
    ASSERT_TRUE(gm->pInput->IsCaptureMode());
    // Leaving the capture on would hold back the events of every form, with no slot left to take a
    // key.
    form->Deactivate();
    EXPECT_FALSE(gm->pInput->IsCaptureMode());

    Control("a").SendEvent(ControlEventId::Click);
    // The button is a control of its own beside the slot, so it is removed separately.
    form->RemoveControl(Control("a_button"));
    Control("a").OnRemove();
    form->RemoveControl(Control("a"));
    EXPECT_FALSE(gm->pInput->IsCaptureMode());
}

}  // namespace
