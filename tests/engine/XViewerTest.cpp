/*
 * Checks what an XViewer holds after construction and after copying. Part of it belongs to the
 * engine, and the constructors must not write there, while copies must carry it. Scribbled makes
 * such a write visible by building the object over known bytes.
 */
#include "engine/XViewer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <new>

using testing::Each;

namespace {

constexpr std::byte kScribble{0xA5};

/// Storage for a T, filled with kScribble, so that what a constructor leaves shows.
template <class T>
struct Scribbled {
    Scribbled() { std::memset(bytes, static_cast<int>(kScribble), sizeof bytes); }
    // True if the given range of bytes, counted from the start of the object, still holds the
    // pattern.
    bool Untouched(size_t from, size_t size) const {
        for (size_t i = from; i < from + size; ++i) {
            if (bytes[i] != kScribble) return false;
        }
        return true;
    }
    alignas(T) std::byte bytes[sizeof(T)];
};

TEST(Viewer, StartsFromItsDefaults) {
    const XViewer viewer;
    EXPECT_EQ(viewer.GetClassID(), 3);
    EXPECT_EQ(viewer.header, 0);
    EXPECT_EQ(viewer.room, 0);
    EXPECT_FALSE(viewer.anglesSet);
    EXPECT_EQ(viewer.origin, (XVec3{0, 0, 0}));
    EXPECT_EQ(viewer.lookAt, (XVec3{1, 0, 0}));
    EXPECT_EQ(viewer.roll, 0.0f);
    EXPECT_EQ(viewer.fov, 90.0f);
    EXPECT_EQ(viewer.hudFov, 90.0f);
    EXPECT_EQ(viewer.aspect, 1.3333334f);
    EXPECT_EQ(viewer.nearDistance, 150.1f);
    EXPECT_EQ(viewer.farDistance, 50000.0f);
    EXPECT_EQ(viewer.view, XMatrix());
    EXPECT_EQ(viewer.projection, XMatrix());
}

// The engine fills these before it reads them, so the constructors leave what the memory held.
TEST(Viewer, TheConstructorsLeaveTheEnginesDataAlone) {
    Scribbled<XFrustum> frustum;
    // Built in place over the pattern. The empty parentheses would zero the memory first if the
    // type had no constructor of its own, so this also depends on its having one.
    new (frustum.bytes) XFrustum();
    EXPECT_TRUE(frustum.Untouched(0, sizeof(XFrustum)));

    Scribbled<XViewer> viewer;
    new (viewer.bytes) XViewer();
    EXPECT_TRUE(viewer.Untouched(offsetof(XViewer, frustum), sizeof(XFrustum)));
    EXPECT_TRUE(viewer.Untouched(offsetof(XViewer, angles), sizeof(XEuler)));
    EXPECT_TRUE(viewer.Untouched(offsetof(XViewer, engineMatrices), 2 * sizeof(XMatrix)));
    // The counterpart: the default of (1, 0, 0) was written here, so the constructor did run on
    // this memory.
    EXPECT_FALSE(viewer.Untouched(offsetof(XViewer, lookAt), sizeof(XVec3)));
}

TEST(Viewer, CopiesCarryTheEnginesData) {
    XViewer viewer;
    for (uint32_t& word : viewer.frustum.words) word = 7;
    viewer.angles = {.yaw = 1, .pitch = 2, .roll = 3};
    viewer.engineMatrices[0] = viewer.engineMatrices[1] = XMatrix();
    // Makes the second matrix differ from the first, so a copy that took the first one twice would
    // fail.
    viewer.engineMatrices[1].m[15] = 2.0f;
    XViewer assigned;
    // Goes through a temporary, so both construction from another viewer and assignment have to
    // carry the data.
    assigned = XViewer(viewer);
    EXPECT_THAT(assigned.frustum.words, Each(7u));
    EXPECT_EQ(assigned.angles, viewer.angles);
    EXPECT_EQ(assigned.engineMatrices[0], XMatrix());
    EXPECT_EQ(assigned.engineMatrices[1].m[15], 2.0f);
}

}  // namespace
