#include "Quib/GUIShared/StringList.h"

#include <gtest/gtest.h>

#include "tests/support/ErrorRecorder.h"
#include "tests/support/FailingHeap.h"

namespace {

TEST(StringList, AnEntryThatCannotBeMadeIsReportedAndNotAdded) {
    ErrorRecorder errors;
    CStringList list;
    list.AddString("kept");
    {
        const auto failure = HeapFailure::Next(1);
        EXPECT_EQ(list.AddString("lost"), -1);
        EXPECT_EQ(failure.Refused(), 1);
    }
    {
        const auto failure = HeapFailure::Next(1);
        list.SetString(3, "lost");
        EXPECT_EQ(failure.Refused(), 1);
    }
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(*list.First(), "kept");
    EXPECT_EQ(errors.Take(), ErrorRecorder::Messages(2, "CAdvList::AllocateItem, no memory allocated"));
}

}  // namespace
