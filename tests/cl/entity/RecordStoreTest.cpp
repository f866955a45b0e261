/*
 * Checks the store that maps entity numbers to records: walking the present numbers in order,
 * stable addresses and the refusal of numbers out of reach.
 */
#include "cl/entity/RecordStore.h"

#include <gmock/gmock.h>

namespace {

std::vector<int32_t> NumbersOf(const RecordStore<int>& store) {
    std::vector<int32_t> numbers;
    for (auto [number, record] : store) numbers.push_back(number);
    return numbers;
}

TEST(RecordStore, EnumeratesPresentNumbersAcrossWords) {
    EXPECT_EQ(RecordStore<int>().First(), -1);

    RecordStore<int> store(100);
    // 31, 32 and 64 lie on both sides of 32-bit boundaries. The second 31 must not count twice,
    // nor the second removal of 64 count down again.
    for (const int32_t number : {99, 0, 31, 32, 64, 31}) store.Emplace(number);
    store.Remove(64);
    store.Remove(64);

    EXPECT_THAT(NumbersOf(store), testing::ElementsAre(0, 31, 32, 99));
    EXPECT_EQ(store.GetCount(), 4);
    // Next takes any number, not just a present one; at INT32_MAX a plain step to the following
    // number would overflow.
    EXPECT_EQ(store.Next(INT32_MIN), 0);
    EXPECT_EQ(store.Next(INT32_MAX), -1);
    for (const int32_t absent : {-1, 1, 64, 100, INT32_MAX}) EXPECT_EQ(store.Find(absent), nullptr) << absent;
}

TEST(RecordStore, RecordsKeepTheirAddressThroughGrowthAndReplacement) {
    RecordStore<int> store(4095);
    const int* record = store.Emplace(3, 30);

    // Forces growth while record still points at number 3, so growing must not move existing
    // records.
    store.Emplace(5000);
    EXPECT_EQ(store.GetCapacity(), 5005);
    EXPECT_EQ(store.Find(3), record);
    EXPECT_EQ(*record, 30);

    store.Remove(3);
    EXPECT_EQ(store.Emplace(3, 31), record);
    EXPECT_EQ(*record, 31);
}

TEST(RecordStore, RefusesNumbersThatItCannotHold) {
    RecordStore<int> store(8);
    // A refused number gives null and leaves both capacity and count as they were.
    for (const int32_t number : {-1, 1'000'000'000, INT32_MAX}) EXPECT_EQ(store.Emplace(number), nullptr) << number;
    EXPECT_EQ(store.GetCapacity(), 8);
    EXPECT_EQ(store.GetCount(), 0);
}

}  // namespace
