/*
 * Tests a pool of fixed capacity whose nodes in use are linked by age, newest at the head. Take
 * puts a free node at the head, or returns null when none is left; Release unlinks a node and
 * leaves its contents. The later tests run loops whose bodies release or take nodes on the way.
 */
#include "base/FxPool.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Values = std::vector<int>;

Values ValuesOf(auto&& range) {
    Values values;
    for (const int node : range) values.push_back(node);
    return values;
}

/// Each node holds its place in the block.
FxPool<int> FullPool(int capacity) {
    FxPool<int> pool(capacity);
    while (int* node = pool.Take()) *node = pool.IndexOf(node);
    return pool;
}

TEST(FxPool, KeepsNodesInOrderOfAge) {
    FxPool<int> pool = FullPool(5);
    EXPECT_EQ(ValuesOf(pool), (Values{4, 3, 2, 1, 0}));
    // Releasing 2 a second time has no effect, so two nodes remain, 3 at the head and 1 at the
    // tail.
    for (const int index : {0, 4, 2, 2}) pool.Release(pool.NodeAt(index));
    EXPECT_EQ(ValuesOf(pool.OldestFirst()), (Values{1, 3}));
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(pool.Next(pool.Head()), pool.Tail());
    EXPECT_EQ(pool.Prev(pool.Head()), nullptr);
}

TEST(FxPool, TakesTheNodeReleasedLastWithItsContents) {
    FxPool<int> pool = FullPool(3);
    pool.Release(pool.NodeAt(2));
    pool.Release(pool.NodeAt(1));
    // Free nodes come back last in, first out, so node 1 precedes node 2. After Init they are
    // handed out from the start of the block again.
    EXPECT_EQ(*pool.Take(), 1);
    pool.Init();
    EXPECT_EQ(pool.Take(), pool.NodeAt(0));
    EXPECT_EQ(pool.Count(), 1);
}

TEST(FxPool, RecyclesTheOldestNodeWhenFull) {
    FxPool<int> pool = FullPool(3);
    *pool.TakeOrRecycle() = 9;
    EXPECT_EQ(ValuesOf(pool), (Values{9, 2, 1}));
    EXPECT_EQ(FxPool<int>(-1).TakeOrRecycle(), nullptr);
}

TEST(FxPool, ALoopSurvivesTheReuseOfItsOwnNodeAndTheNext) {
    // The pool's own cursor and its newest-first range walk alike; the inner loop takes the other way.
    const auto loop = [](FxPool<int>& pool, auto& walk, auto& innerWalk) {
        Values visited;
        // At 3 the body frees that node and, through the inner loop, its successor 2, then takes
        // both again as 9s at the head. The outer loop must go on with 1 and not follow the links
        // of the reused nodes.
        for (int& node : walk(pool)) {
            visited.push_back(node);
            if (node != 3) continue;
            pool.Release(&node);
            for (const int& inner : innerWalk(pool)) {
                if (inner == 2) pool.Release(&inner);
            }
            while (int* spawned = pool.Take()) *spawned = 9;
        }
        EXPECT_EQ(visited, (Values{4, 3, 1, 0}));
        EXPECT_EQ(ValuesOf(pool), (Values{9, 9, 4, 1, 0}));
    };
    // The return type is spelled out because a plain lambda would return a copy of the pool.
    auto itself = [](FxPool<int>& pool) -> FxPool<int>& { return pool; };
    auto newestFirst = [](FxPool<int>& pool) { return pool.NewestFirst(); };
    FxPool<int> first = FullPool(5);
    loop(first, itself, newestFirst);
    FxPool<int> second = FullPool(5);
    loop(second, newestFirst, itself);
}

TEST(FxPool, AnOldestFirstLoopVisitsEveryNodeThatIsNotReleasedBeforeItsTurn) {
    struct Case {
        int at;
        int released;
        Values visited;
    };
    const Case cases[] = {
        {.at = 2, .released = 2, .visited = {0, 1, 2, 3, 4}},  // the current node
        {.at = 2, .released = 3, .visited = {0, 1, 2, 4}},     // the next one
        {.at = 2, .released = 4, .visited = {0, 1, 2, 3}},     // the last one
        {.at = 3, .released = 4, .visited = {0, 1, 2, 3}},     // the next one, which is the last
        {.at = 2, .released = 0, .visited = {0, 1, 2, 3, 4}},  // one already visited
    };
    for (const Case& row : cases) {
        FxPool<int> pool = FullPool(5);
        Values visited;
        for (int& node : pool.OldestFirst()) {
            visited.push_back(node);
            if (node == row.at) pool.Release(pool.NodeAt(row.released));
        }
        EXPECT_EQ(visited, row.visited) << row.at << " releases " << row.released;
        // A full pool reads 0 to 4 from oldest to newest, so what remains is that sequence without
        // the released value.
        Values kept{0, 1, 2, 3, 4};
        std::erase(kept, row.released);
        EXPECT_EQ(ValuesOf(pool.OldestFirst()), kept) << row.at << " releases " << row.released;
    }
}

}  // namespace
