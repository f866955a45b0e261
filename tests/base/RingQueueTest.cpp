/*
 * Checks a queue of fixed capacity through both ways of pushing into it when it is full.
 */
#include "base/RingQueue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RingQueue, DropsTheNewItemOrTheOldestWhenFull) {
    RingQueue<int, 3> queue;
    for (const int item : {1, 2, 3}) EXPECT_TRUE(queue.Push(item));
    EXPECT_FALSE(queue.Push(4));
    EXPECT_EQ(queue.Pop(), 1);
    // After the pop 2 and 3 remain; 5 takes the free place and 6 displaces 2.
    for (const int item : {5, 6}) queue.PushOverwriting(item);

    std::vector<int> items;
    for (const int item : queue) items.push_back(item);
    EXPECT_EQ(items, (std::vector{3, 5, 6}));
    EXPECT_EQ(queue.Newest(), 6);

    queue.Clear();
    EXPECT_EQ(queue.Pop(), std::nullopt);
}

}  // namespace
