#include "engine/XViewer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::Each;

TEST(Viewer, LeavesNothingUnsetForTheEngine) {
    const XViewer viewer;
    EXPECT_EQ(viewer.GetClassID(), 3);
    EXPECT_EQ(viewer.view, XMatrix());
    EXPECT_EQ(viewer.projection, XMatrix());
    EXPECT_THAT(viewer.frustum.words, Each(0u));
    for (const XMatrix& matrix : viewer.engineMatrices) EXPECT_THAT(matrix.m, Each(0.0f));
}

TEST(Viewer, CopiesCarryTheEnginesData) {
    XViewer viewer;
    viewer.frustum.words[27] = 7;
    viewer.engineMatrices[1].m[15] = 2.0f;
    XViewer assigned;
    assigned = XViewer(viewer);
    EXPECT_EQ(assigned.frustum.words[27], 7u);
    EXPECT_EQ(assigned.engineMatrices[1].m[15], 2.0f);
}
