/*
 * Checks the ordered set of selected controls and the geometry records that follow it, without a
 * desktop. Three controls with distinct rectangles live in one form, and each test selects some of
 * them, changes them and compares pointers or recorded numbers. Records are made or dropped by
 * Follow, but they take new geometry from a control already recorded only through Store.
 */
#include "cl/Quib/QXControls/DesignSelection.h"

#include <vector>

#include "cl/ui/base/CForm.h"
#include "gtest/gtest.h"
#include "tests/support/ErrorRecorder.h"

namespace {

class DesignSelectionTest : public testing::Test {
protected:
    // The rectangle comes as position and size but is written as corners: {10, 20, 30, 40} becomes
    // {10, 20, 40, 60}. The form owns the control, so the returned reference lives as long as the
    // form.
    CControl& Add(const char* name, FormRect rect) {
        CControl& control = form.AddControl(std::make_unique<CControl>(&form, name));
        ControlRect{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height}.WriteTo(control);
        return control;
    }

    std::vector<const CControl*> Selected() const {
        std::vector<const CControl*> controls;
        for (const CControl* control : selection) controls.push_back(control);
        return controls;
    }

    // Must stay above a, b and c, whose initializers call Add and put controls into it.
    CForm form;
    CControl& a = Add("a", {10, 20, 30, 40});
    CControl& b = Add("b", {50, 60, 70, 80});
    CControl& c = Add("c", {90, 100, 110, 120});
    DesignSelection selection;
    SelectionRects rects;
};

TEST_F(DesignSelectionTest, KeepsTheOrderOfSelectionAndEachControlOnce) {
    ErrorRecorder errors;
    selection.Append(b);
    selection.Append(a);
    selection.Append(b);
    EXPECT_EQ(Selected(), (std::vector<const CControl*>{&b, &a}));
    // Adding a selected control again is an ordinary request, not a fault to report.
    EXPECT_TRUE(errors.Take().empty());
    // Appending b again left it in first place, whereas toggling it off and on moves it behind a.
    selection.Toggle(b);
    EXPECT_EQ(Selected(), (std::vector<const CControl*>{&a}));
    selection.Toggle(b);
    EXPECT_EQ(Selected(), (std::vector<const CControl*>{&a, &b}));
    EXPECT_FALSE(selection.Remove(c));
}

TEST_F(DesignSelectionTest, RecordsKeepTheirStartGeometryUntilStoredAgain) {
    selection.Append(a);
    selection.Append(b);
    rects.Follow(selection);
    a.x.Set(500);
    b.x.Set(600);

    selection.Remove(b);
    // Following again drops the record of b but does not refresh the one of a, which still has x
    // at 10 although the control is at 500.
    rects.Follow(selection);
    ASSERT_EQ(rects.Count(), 1);
    EXPECT_EQ(rects.Find(&b), -1);
    EXPECT_EQ(rects.Get(&a)->x, 10);
    EXPECT_EQ(rects.Get(&a)->Rect(), (ControlRect{10, 20, 40, 60}));

    rects.Store();
    EXPECT_EQ(rects.Get(&a)->x, 500);
    // After a clear there is nothing to keep, so the next Follow makes fresh records for both a
    // and c.
    rects.Clear();
    selection.Append(c);
    rects.Follow(selection);
    EXPECT_EQ(rects.Count(), 2);
    EXPECT_EQ(rects.Get(&c)->height, 120);
}

TEST_F(DesignSelectionTest, AWalkFromTheLastSkipsWhatAnEarlierStepTookAway) {
    for (CControl* control : {&a, &b, &c}) selection.Append(*control);
    std::vector<const CControl*> visited;
    // Removing c takes b along, as a key slot takes its button.
    selection.ForEachFromLast([&](CControl& control) {
        visited.push_back(&control);
        selection.Remove(control);
        if (&control == &c) selection.Remove(b);
    });
    EXPECT_EQ(visited, (std::vector<const CControl*>{&c, &a}));
    EXPECT_TRUE(selection.IsEmpty());
}

}  // namespace
