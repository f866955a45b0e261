#include "host/services/scene/InstanceIndex.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/EntityState.h"
#include "host/services/scene/Scene.h"

namespace {

constexpr InstanceHandle kFirst = host::Scene::kFirstInstance;
constexpr InstanceHandle kStaticBit = kStaticInstanceBit;

/// Stands for the instance of a handle: the index only keeps the pointer.
host::Instance* Fake(InstanceHandle handle) {
    return reinterpret_cast<host::Instance*>(static_cast<intptr_t>(handle) * 16);
}

// Erasing from an open table is where such a table goes wrong: an entry that its search can no longer reach.
TEST(InstanceIndex, FindsWhatItHoldsAfterEveryInsertAndErase) {
    host::InstanceIndex index;
    std::map<InstanceHandle, host::Instance*> held;
    const auto expectSame = [&](int step) {
        ASSERT_EQ(index.Count(), held.size()) << step;
        for (InstanceHandle handle = kFirst - 2; handle < kFirst + 1200; ++handle) {
            for (const InstanceHandle kind : {0, kStaticBit}) {
                const auto found = held.find(handle | kind);
                ASSERT_EQ(index.Find(handle | kind), found == held.end() ? nullptr : found->second)
                    << step << " " << (handle | kind);
            }
        }
    };

    for (InstanceHandle handle = kFirst; handle < kFirst + 1000; ++handle) {
        const InstanceHandle kinded = handle % 7 == 0 ? handle | kStaticBit : handle;
        index.Insert(kinded, Fake(kinded));
        held[kinded] = Fake(kinded);
    }
    expectSame(0);

    // Every third, then runs of neighbours, then what is left, with handles that it never held among them.
    int step = 1;
    for (const int stride : {3, 1}) {
        for (InstanceHandle handle = kFirst - 2; handle < kFirst + 1100; handle += stride) {
            for (const InstanceHandle kind : {0, kStaticBit}) {
                index.Erase(handle | kind);
                held.erase(handle | kind);
            }
            if (handle % 97 == 0) expectSame(step++);
        }
        expectSame(step++);
    }
    EXPECT_EQ(index.Count(), 0u);

    index.Insert(kFirst, Fake(kFirst));
    index.Insert(kFirst, Fake(kFirst + 1));
    EXPECT_EQ(index.Find(kFirst), Fake(kFirst + 1));
    EXPECT_EQ(index.Count(), 1u);
    index.Clear();
    EXPECT_EQ(index.Find(kFirst), nullptr);
    EXPECT_EQ(index.Find(kNoHandle), nullptr);
}

}  // namespace
