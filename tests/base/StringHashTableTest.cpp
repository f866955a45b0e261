/*
 * Checks a string table that keeps duplicate keys side by side, its listing order, and its state
 * after a failed allocation.
 */
#include "base/StringHashTable.h"

#include <gtest/gtest.h>

#include <new>

#include "tests/support/FailingHeap.h"

namespace {

TEST(StringHashTable, ALaterEntryHidesAnEarlierOne) {
    StringHashTable table;
    table.Insert("key", 1);
    table.Insert("key", 2);
    EXPECT_EQ(table.LookupIndex("KEY"), -1);
    // With a null second argument Find reports failure even though the key is present.
    EXPECT_FALSE(table.Find("key", nullptr));
    // Lookup sees the latest entry, 2, and removing it uncovers 1; the 7 comes back once neither
    // is left.
    for (const uint32_t expected : {2u, 1u}) {
        EXPECT_EQ(table.Lookup("key", 7), expected);
        EXPECT_TRUE(table.Remove("key"));
    }
    EXPECT_EQ(table.Lookup("key", 7), 7u);
    EXPECT_FALSE(table.Remove("key"));
    EXPECT_EQ(table.Count(), 0);
}

TEST(StringHashTable, ListsBucketByBucketLatestFirst) {
    StringHashTable table;
    // Buckets 98, 0, 97, 0, and 111 for a sum of 366.
    for (const char* key : {"ab", "x", "ba", "y", "zzz"}) table.Insert(key, 0);
    std::string keys;
    for (const auto& entry : table.CopyEntries()) (keys += entry.key.View()) += ' ';
    // Bucket 0 holds x and y, and y went in later, so it leads; buckets 97, 98 and 111 follow in
    // rising order, whatever the order of insertion.
    EXPECT_EQ(keys, "y x ba ab zzz ");

    table.Clear();
    EXPECT_TRUE(table.ListEntries().empty());
    EXPECT_EQ(table.FindNode("x"), nullptr);
}

// The table reports nothing of its own: a node that cannot be had throws, and the table stays as it was.
TEST(StringHashTable, AnEntryWithoutMemoryLeavesTheTableAsItWas) {
    StringHashTable table;
    table.Insert("kept", 1);
    {
        const auto failure = HeapFailure::Next(1);
        EXPECT_THROW(table.Insert("lost", 2), std::bad_alloc);
        EXPECT_EQ(failure.Refused(), 1);
    }
    EXPECT_EQ(table.Count(), 1);
    EXPECT_EQ(table.LookupIndex("lost"), -1);
    EXPECT_EQ(table.LookupIndex("kept"), 1);
}

}  // namespace
