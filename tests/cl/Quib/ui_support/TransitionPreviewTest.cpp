/*
 * Tests the preview of a form's transitions from the editor's tree, slider and clock. Checking a
 * transition, or selecting a row inside one, puts it among the previewed ones and switches on the
 * mode that keeps the script values apart from the live ones. The clock then drives the controls
 * from x 0 to x 100, and ending the preview puts the script values back. Both controls start with
 * a stored x of 10, which differs from either end of the movement.
 */
#include "tests/cl/Quib/ui_support/FormScriptRig.h"

namespace {

class TransitionPreview : public FormScriptTest {
protected:
    TransitionPreview() {
        Make("button", "b", {10, 0, 10, 10});
        Make("button", "c", {10, 0, 10, 10});
        form->StoreScriptProperties();
        panel->SetActivePage(panel->pg_forms_page);
    }

    CTransitionInfoTreeNode& Row(const FormTransition& transition) {
        for (CTransitionInfoTreeNode* row : Rows<CTransitionInfoTreeNode>(Group<CTransitionsInfoTreeNode>())) {
            if (row->transition == &transition) return *row;
        }
        // A missing row is reported as a failure, and the first row is returned so that the caller
        // still has a valid reference. The tree must therefore hold at least one transition.
        ADD_FAILURE() << transition.name.c_str();
        return *Rows<CTransitionInfoTreeNode>(Group<CTransitionsInfoTreeNode>()).front();
    }

    // This toggles the check, so a second call for the same transition takes it out of the preview
    // again.
    void Check(const FormTransition& transition) { panel->fp_tv_forms->ToggleNodeCheck(&Row(transition)); }

    void Play() {
        CMouseEvent event;
        event.butons = Button::Left;
        event.cn_mouse_clicked_at = panel->bt_play;
        panel->bt_play->CallExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &event);
    }

    /// Frames until `milliseconds` have passed on the clocks.
    void Run(uint32_t milliseconds) {
        // Time advances in whole steps of 50, rounded up: 1000 gives 20 frames, while 120 would
        // give 3 frames and 150 milliseconds.
        for (uint32_t step = 0; step < milliseconds; step += 50) RunFrame(50);
    }

    bool Previewing() const { return g_GUIModeFlags.Has(GUIMode::keep_script_values); }
};

TEST_F(TransitionPreview, ACheckedTransitionPlaysOverItsDurationAndEndsWithTheScriptValues) {
    FormTransition& slide = MakeTransition("slide", 2.0f);
    Check(slide);
    EXPECT_TRUE(Previewing());
    EXPECT_STREQ(panel->status_bar->text.text.c_str(), "Selected [1] Transitions");
    Frame();
    EXPECT_TRUE(panel->ctrl_bottom->IsVisible());
    EXPECT_EQ(panel->sb_slider->value, 0);
    // Before the clock has moved, the preview already shows the transition's start, 0, and not the
    // script's 10.
    EXPECT_EQ(Control("b").x.Get(), 0);

    Play();
    Run(1000);
    // One second of two is half the way, 50 of 100. The tolerance of 5 equals 100 milliseconds, or
    // two frames.
    EXPECT_NEAR(panel->sb_slider->value, 50, 5);
    EXPECT_NEAR(Control("b").x.Get(), 50, 5);
    // This brings the total to 2.5 seconds, past the duration of 2. The preview must stop at the
    // end and pause, not start over.
    Run(1500);
    EXPECT_EQ(panel->sb_slider->value, 100);
    EXPECT_EQ(Control("b").x.Get(), 100);
    EXPECT_TRUE(panel->preview.preview_timer.IsPaused());
    EXPECT_EQ(Control("b").scriptValues.FindProperty("x", Lookup::Quiet)->GetInt(), 10);

    panel->SetActivePage(panel->pg_options);
    EXPECT_FALSE(Previewing());
    EXPECT_EQ(Control("b").x.Get(), 10);
    Frame();
    EXPECT_FALSE(panel->ctrl_bottom->IsVisible());
}

TEST_F(TransitionPreview, TwoTransitionsShareTheLongerDuration) {
    FormTransition& quick = MakeTransition("quick", 1.0f, "c");
    FormTransition& slow = MakeTransition("slow", 2.0f, "b");
    Check(quick);
    Check(slow);
    EXPECT_STREQ(panel->status_bar->text.text.c_str(), "Selected [2] Transitions");
    EXPECT_EQ(panel->preview.preview_length, 2.0f);
    Play();
    Run(1000);
    // The quick transition lasts 1 second by itself and would be at 100 by now. It stands at 50
    // because it is stretched to the shared 2 seconds.
    EXPECT_NEAR(Control("c").x.Get(), 50, 5);
    Run(1100);
    EXPECT_EQ(Control("c").x.Get(), 100);
}

TEST_F(TransitionPreview, DraggingTheSliderCountsThePositionBackFromItsMaximum) {
    Check(MakeTransition("slide", 2.0f));
    CScrollBar& slider = *panel->sb_slider;
    ASSERT_NE(slider.scroller, nullptr);
    // The clock runs before the first drag, so finding it paused afterwards is the drag's doing.
    Play();
    struct Case {
        int max;
        int value;
        bool held;
        float time;
    };
    // The distance from the maximum is divided by 100, not by the maximum, and taken from 1. With
    // a length of 2, 200 and 150 give (1 - 50 / 100) * 2 = 1.0, and 50 and 10 give (1 - 40 / 100)
    // * 2 = 1.2. In the last case the scroller is not held, so the time stays at 1.2 instead of
    // becoming 1.5.
    for (const auto& [max, value, held, time] : {Case{100, 25, true, 0.5f}, Case{200, 150, true, 1.0f},
                                                 Case{50, 10, true, 1.2f}, Case{100, 75, false, 1.2f}}) {
        slider.max = max;
        slider.value = value;
        slider.scroller->press_point = held ? TPoint2D{1, 1} : CBaseControl::kNoPressPoint;
        slider.CallExternalHandler(EV_VALUE_CHANGED);
        EXPECT_FLOAT_EQ(panel->preview.preview_time, time) << max << " " << value;
        EXPECT_TRUE(panel->preview.preview_timer.IsPaused());
    }
    slider.scroller->press_point = CBaseControl::kNoPressPoint;
}

TEST_F(TransitionPreview, ARowInsideAnUncheckedTransitionPreviewsItAlone) {
    FormTransition& shown = MakeTransition("shown", 1.0f);
    MakeTransition("other", 1.0f, "c");
    auto& actions = Child<CActionsInfoTreeNode>(Row(shown));
    // Neither transition is checked, so the selected action row alone decides, and its own
    // transition is the one previewed.
    SelectRow(*Rows<CActionInfoTreeNode>(actions).front());
    ASSERT_EQ(panel->preview.sel_transitions.Count(), 1);
    EXPECT_EQ(panel->preview.sel_transitions.First(), &shown);
    EXPECT_TRUE(Previewing());
}

TEST_F(TransitionPreview, AnEditMadeBeforeThePreviewSurvivesIt) {
    FormTransition& slide = MakeTransition("slide", 1.0f);
    Control("b").x.Set(33);
    // Storing makes 33 the script value. Without this call the preview would end by putting back
    // the 10 stored by the fixture.
    form->StoreScriptProperties();
    Check(slide);
    Play();
    Run(600);
    // After 600 of 1000 milliseconds x is near 60, so the preview has clearly moved it away from
    // 33.
    EXPECT_GT(Control("b").x.Get(), 40);
    Check(slide);
    EXPECT_FALSE(Previewing());
    EXPECT_EQ(Control("b").x.Get(), 33);
}

TEST_F(TransitionPreview, RemovingThePreviewedTransitionEndsThePreview) {
    FormTransition& slide = MakeTransition("slide", 1.0f);
    Check(slide);
    Play();
    Run(600);
    CTransitionInfoTreeNode& row = Row(slide);
    SelectRow(row);
    Click(row.ib_remove, Button::Left);
    EXPECT_TRUE(panel->preview.sel_transitions.IsEmpty());
    EXPECT_FALSE(Previewing());
    EXPECT_EQ(Control("b").x.Get(), 10);
    // Two more frames run with the transition gone, so a pointer to it left in the preview would
    // be used here.
    Run(100);
}

// The duration's editor is made on demand. Were it bound to no handler, it would tell the panel nothing of the edit,
// since a value editor calls its own handler only, and the preview would go on with the old length.
TEST_F(TransitionPreview, AnEditedDurationTakesEffectAtOnce) {
    FormTransition& slide = MakeTransition("slide", 1.0f);
    Check(slide);
    // Selecting the row is what makes the value editor, so it has to come before the editor is
    // used.
    SelectRow(Child<CDefaultVarTreeNode>(Row(slide), "Duration"));
    ASSERT_TRUE(panel->values.__ec);
    *panel->values.__ec->GetTextPtr() = "4";
    // Writes the text back into the duration. No frame follows, so the new length must reach the
    // preview within this call.
    panel->values.__ec->EditorToValue();
    EXPECT_EQ(slide.duration, 4.0f);
    EXPECT_EQ(panel->preview.preview_length, 4.0f);
}

}  // namespace
