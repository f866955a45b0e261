/*
 * Exercises CAdvList with owning elements (unique_ptr) and with plain pointers: growth and
 * shrinking, duplicates, moving, copying, removal and refused memory. Lists are often built by
 * CountTo and read back by ValuesOf, so that contents compare as plain numbers. ErrorRecorder
 * collects the reported messages, and its Take also empties it, so a check sees what was reported
 * since the previous one. HeapFailure makes chosen allocations fail inside a block.
 */
#include "base/AdvList.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "tests/support/ErrorRecorder.h"
#include "tests/support/FailingHeap.h"

namespace {

using Numbers = CAdvList<std::unique_ptr<int>>;
using Values = std::vector<int>;

// A step of 0 doubles the array, from 32 slots to 64 for the 33rd item; a step of 10 gives 10, 20,
// 30. Item i holds the value i, which later tells where it went.
Numbers CountTo(int count, int growStep = 0) {
    Numbers list(growStep);
    for (int value = 0; value < count; ++value) list.Emplace(value);
    return list;
}

Values ValuesOf(const auto& list) {
    Values values;
    for (const int* item : list) values.push_back(*item);
    return values;
}

TEST(AdvList, GrowsByDoublingOrByItsStep) {
    EXPECT_EQ(CountTo(1).Capacity(), 32);
    EXPECT_EQ(CountTo(33).Capacity(), 64);
    EXPECT_EQ(CountTo(21, 10).Capacity(), 30);
}

// At 32 of 64 slots the array stays; at 31, less than half, it shrinks to exactly the count. One
// list serves the three rows, so their counts must descend.
TEST(AdvList, ShrinksOnlyWhenFarTooLarge) {
    Numbers list = CountTo(64);
    for (const auto& [count, capacity] : {std::pair{32, 64}, {31, 31}, {0, 0}}) {
        while (list.Count() > count) list.RemoveAt(0);
        EXPECT_EQ(list.Capacity(), capacity) << count;
    }
}

// A refused item still yields an index, that of the entry already there, so 0 in the second round
// does not mean that something was added. Where duplicates are allowed, IndexOf finds the later of
// the two.
TEST(AdvList, RefusesADuplicateUnlessAllowed) {
    ErrorRecorder errors;
    int item = 0;
    CAdvList<int*> strict;
    CAdvList<const int*, Duplicates::Allowed> lenient;
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(strict.Add(&item), 0);
        EXPECT_EQ(lenient.Add(&item), round);
    }
    EXPECT_EQ(strict.Count(), 1);
    EXPECT_EQ(lenient.IndexOf(&item), 1);
    EXPECT_EQ(errors.Take(), ErrorRecorder::Messages{"Item Inserted Twice"});
}

TEST(AdvList, MovesInsertsAndTakesItems) {
    ErrorRecorder errors;
    Numbers list = CountTo(5);
    // The target index counts after the item has been lifted out: 0 1 2 3 4 becomes 1 2 3 0 4,
    // then 1 4 2 3 0. Index 5 is past the end, so the third move is reported and changes nothing.
    list.MoveItem(0, 3);
    list.MoveItem(4, 1);
    list.MoveItem(0, 5);
    EXPECT_EQ(ValuesOf(list), (Values{1, 4, 2, 3, 0}));
    EXPECT_EQ(errors.Take(), ErrorRecorder::Messages{"CAdvList::MoveItem, Illegal Index passed to function."});

    // Take has removed the 3 before InsertAt runs, so index 1 refers to the list 1 4 2 0.
    list.InsertAt(1, list.Take(list.FindIf([](int value) { return value == 3; })));
    list.RemoveAt(5);
    EXPECT_EQ(ValuesOf(list), (Values{1, 3, 4, 2, 0}));
    EXPECT_EQ(list.GetAt(-1), nullptr);
    EXPECT_EQ(list.GetAt(5), nullptr);
}

TEST(AdvList, CopiesOwnedItemsAndSharesBorrowedOnes) {
    const Numbers source = CountTo(3, 5);
    Numbers copy = CountTo(1);
    // The copy gets its own integers, and its capacity goes from 32 to the 5 of the source.
    copy = source;
    copy.Assign(copy);  // emptied first, as the steps of an assignment go, it would lose every item
    EXPECT_EQ(ValuesOf(copy), (Values{0, 1, 2}));
    EXPECT_NE(copy[0], source[0]);
    EXPECT_EQ(copy.Capacity(), 5);

    CAdvList<int*> borrowed;
    borrowed.Add(source[1]);
    EXPECT_EQ(CAdvList<int*>(borrowed).First(), source[1]);
}

TEST(AdvList, CopiesThroughCloneWhereThereIsOne) {
    struct Marked {
        bool cloned = false;
        std::unique_ptr<Marked> Clone() const { return std::make_unique<Marked>(true); }
    };
    CAdvList<std::unique_ptr<Marked>> list;
    list.Emplace();
    const auto copy = list;
    EXPECT_TRUE(copy.First()->cloned);
}

TEST(AdvList, ADyingItemIsNoLongerInTheList) {
    struct Watcher {
        std::function<void(Watcher*)> onDeath;
        ~Watcher() { onDeath(this); }
    };
    Values deaths;
    {
        CAdvList<std::unique_ptr<Watcher>> list;
        for (int id = 0; id < 3; ++id) {
            list.Emplace([&, id](Watcher* self) {
                // The item has left the list before its destructor runs, so a callback that tries
                // to remove it again finds nothing and cannot free it twice.
                EXPECT_FALSE(list.Remove(self));
                deaths.push_back(id);
            });
        }
        list.RemoveAt(1);
    }
    EXPECT_EQ(deaths, (Values{1, 0, 2}));
}

// The item's destructor still finds the array as large as it was; only then does the array shrink.
TEST(AdvList, AnOwnedItemIsFreedBeforeTheArrayShrinks) {
    struct Watcher {
        std::function<void()> onDeath;
        ~Watcher() {
            // Nearly every item here has no callback, and calling an empty std::function would
            // throw out of a destructor.
            if (onDeath) onDeath();
        }
    };
    CAdvList<std::unique_ptr<Watcher>> list;
    for (int item = 0; item < 33; ++item) list.Emplace();
    list.RemoveAt(0);
    ASSERT_EQ(list.Capacity(), 64);
    int seen = 0;
    list.First()->onDeath = [&] { seen = list.Capacity(); };
    list.RemoveAt(0);
    EXPECT_EQ(seen, 64);
    EXPECT_EQ(list.Capacity(), 31);
}

TEST(AdvList, CopiesAnItemIntoASlotWithoutAddingIt) {
    ErrorRecorder errors;
    Numbers list = CountTo(3);
    const int seven = 7;
    int* slot = nullptr;
    // A null slot receives a new item that belongs to the caller, hence the deletes further down.
    list.CopyItem(slot, &seven);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(*slot, 7);
    EXPECT_FALSE(list.Contains(slot));
    EXPECT_TRUE(errors.Take().empty());

    // The slot now holds an item unknown to the list, which is reported, freed and replaced. A
    // null source leaves such a slot as it is, without a report.
    list.CopyItem(slot, &seven);
    EXPECT_EQ(*slot, 7);
    EXPECT_EQ(errors.Take(),
              ErrorRecorder::Messages{"CAdvList::CopyItem, destination item not in list...will be destroyed."});
    list.CopyItem(slot, nullptr);
    EXPECT_EQ(*slot, 7);

    // An item of the list is taken out of it by CopyItem. With a null source the variable ends up
    // null; otherwise it points to a new item that the caller owns.
    int* entry = list[1];
    list.CopyItem(entry, nullptr);
    EXPECT_EQ(entry, nullptr);
    EXPECT_EQ(ValuesOf(list), (Values{0, 2}));
    entry = list[0];
    list.CopyItem(entry, &seven);
    EXPECT_EQ(ValuesOf(list), (Values{2}));
    EXPECT_EQ(*entry, 7);
    EXPECT_TRUE(errors.Take().empty());
    delete slot;
    delete entry;

    int borrowed = 3;
    CAdvList<int*> refers;
    int* reference = nullptr;
    refers.CopyItem(reference, &borrowed);
    EXPECT_EQ(reference, &borrowed);
}

TEST(AdvList, AnItemWithoutACopyIsCopiedAsANewOneWithAReport) {
    struct Uncopyable {
        Uncopyable() = default;
        Uncopyable(const Uncopyable&) = delete;
        int value = 0;
    };
    ErrorRecorder errors;
    CAdvList<std::unique_ptr<Uncopyable>> list;
    // With neither Clone nor a copy constructor, the copy holds a default item: the 5 becomes 0,
    // and the report is the sign of it.
    list.Emplace().value = 5;
    const auto copy = list;
    ASSERT_EQ(copy.Count(), 1);
    EXPECT_EQ(copy.First()->value, 0);
    EXPECT_EQ(errors.Take(), ErrorRecorder::Messages{"CAdvList::LowCopyItem, illegal call. method not overriden."});
}

TEST(AdvList, AnItemThatCannotBeMadeIsReportedAndNotAdded) {
    struct Unmakeable {
        Unmakeable() { throw std::bad_alloc(); }
    };
    ErrorRecorder errors;
    CAdvList<std::unique_ptr<Unmakeable>> list;
    EXPECT_EQ(list.TryEmplace(), nullptr);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(errors.Take(), ErrorRecorder::Messages{"CAdvList::AllocateItem, no memory allocated"});
    Numbers numbers;
    ASSERT_NE(numbers.TryEmplace(7), nullptr);
    EXPECT_EQ(ValuesOf(numbers), Values{7});
    EXPECT_TRUE(errors.Take().empty());
}

// The arrays are large enough that nothing else which the test allocates is refused with them.
TEST(AdvList, AFullArrayThatCannotGrowKeepsItsItemsAndTakesNoMore) {
    const std::function<bool(Numbers&)> adds[] = {
        [](Numbers& list) { return list.Add(std::make_unique<int>(99)) < 0; },
        [](Numbers& list) { return list.TryEmplace(99) == nullptr; },
    };
    for (const auto& [growStep, full] : {std::pair{0, 256}, {300, 300}}) {
        for (const auto& add : adds) {
            ErrorRecorder errors;
            Numbers list = CountTo(full, growStep);
            const Values before = ValuesOf(list);
            {
                // With 8-byte pointers and 256 items the limit is 2056 bytes, one slot more than
                // the full array. The larger array is refused, while the integer itself can still
                // be allocated.
                const auto failure = HeapFailure::FromSize(sizeof(void*) * (full + 1));
                EXPECT_TRUE(add(list)) << growStep;
                EXPECT_EQ(failure.Refused(), 1) << growStep;
            }
            EXPECT_EQ(list.Capacity(), full) << growStep;
            EXPECT_EQ(ValuesOf(list), before) << growStep;
            EXPECT_EQ(errors.Take(), ErrorRecorder::Messages{"CAdvList::IntAllocate-> no memory allocated"});
        }
    }
}

TEST(AdvList, KeepsItsLargeArrayWhenTheSmallerOneCannotBeHad) {
    ErrorRecorder errors;
    Numbers list = CountTo(64);
    while (list.Count() > 32) list.RemoveAt(0);
    {
        const auto failure = HeapFailure::Next(1);
        // Dropping to 31 items asks for a smaller array. The removal succeeds although that is
        // refused: 0 to 32 are gone and the list starts at 33.
        list.RemoveAt(0);
        EXPECT_EQ(failure.Refused(), 1);
    }
    EXPECT_EQ(list.Capacity(), 64);
    EXPECT_EQ(list.Count(), 31);
    EXPECT_EQ(*list.First(), 33);
    EXPECT_EQ(errors.Take(), ErrorRecorder::Messages{"CAdvList::IntAllocate-> no memory allocated"});
}

TEST(AdvList, ACopyThatCannotBeMadeLeavesItsSlotNull) {
    struct Large {
        std::array<char, 4096> bytes{};
    };
    using LargeItems = CAdvList<std::unique_ptr<Large>>;
    ErrorRecorder errors;
    LargeItems source;
    source.Emplace();
    source.Emplace();
    auto* slot = new Large;
    LargeItems copy;
    {
        const auto failure = HeapFailure::FromSize(sizeof(Large));
        // Both items of the copy and then the one for the slot fail, which makes three refusals.
        // CopyItem has freed the old item by then, so the slot must become null rather than point
        // at freed memory.
        copy = source;
        copy.CopyItem(slot, source.First());
        EXPECT_EQ(failure.Refused(), 3);
    }
    // A null copy is added as any item, so the second one is a duplicate of the first.
    ASSERT_EQ(copy.Count(), 1);
    EXPECT_EQ(copy.First(), nullptr);
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(errors.Take(),
              (ErrorRecorder::Messages{"CAdvList::AllocateItem, no memory allocated",
                                       "CAdvList::AllocateItem, no memory allocated", "Item Inserted Twice",
                                       "CAdvList::CopyItem, destination item not in list...will be destroyed.",
                                       "CAdvList::AllocateItem, no memory allocated"}));
}

TEST(AdvList, ABackwardLoopMayRemoveItems) {
    Numbers list = CountTo(5);
    // Walks 4, 3, 2, 1, 0. Removing the current item shifts only those behind it, which the loop
    // has already passed.
    for (const int* item : list.Reversed()) {
        if (*item % 2 == 0) list.Remove(item);
    }
    EXPECT_EQ(ValuesOf(list), (Values{1, 3}));
    EXPECT_EQ(list.FindLastIf([](int value) { return value > 0; }), list.Last());
}

}  // namespace
