/*
 * Checks the arguments that events carry and the pool that the events come from. A line of text is
 * split into a CVarsContainer of CEventVar values, which convert between text, numbers and vectors
 * and can be joined, dumped and checked again. Their texts live in entries borrowed from the
 * engine's string pool, so several tests end by counting what is still lent. The last tests work
 * on the shared g_EventPool and expect its first index to be 0, so each needs to find it empty.
 */
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/EngineInterface.h"
#include "engine/EventPool.h"
#include "engine/IEngineStringPool.h"
#include "tests/support/EngineRig.h"

namespace {

using testing::ElementsAre;
using EventArguments = EngineTest;

EngineRig::Lines TextsOf(const CVarsContainer& args) {
    EngineRig::Lines texts;
    for (const CEventVar& argument : args) texts.push_back(argument.GetString());
    return texts;
}

TEST_F(EventArguments, ReadInEveryForm) {
    // A text in brackets gives a vector only when spaces part the numbers: at the comma of "(1, 2,
    // 3)" reading stops after the 1. The text made from a vector has commas, so it would not read
    // back as the same vector. A plain text number fills x, while a variable holding a number
    // gives a zero vector.
    const struct {
        CEventVar value;
        const char* text;
        int integer;
        float real;
        XVec3 vector;
    } cases[] = {
        {"12.5", "12.5", 12, 12.5f, {12.5f, 0, 0}},
        {"(1 2 3)", "(1 2 3)", 0, 0.0f, {1, 2, 3}},
        {"(1, 2, 3)", "(1, 2, 3)", 0, 0.0f, {1, 0, 0}},
        {static_cast<const char*>(nullptr), "", 0, 0.0f, {}},
        {7, "7", 7, 7.0f, {}},
        {-2.7f, "-2.700000", -2, -2.7f, {}},
        {XVec3{1, 2, 3}, "(1.000000, 2.000000, 3.000000)", 0, 0.0f, {1, 2, 3}},
        {{}, "", 0, 0.0f, {}},
    };
    // One variable takes them all in turn, so a cached form that outlived its value would show. The last, none, reads
    // as zero in every form: had its vector been left unchanged, a none would read back the vector held before it.
    CEventVar variable;
    for (const auto& c : cases) {
        variable = c.value;
        EXPECT_STREQ(variable.GetString(), c.text);
        EXPECT_EQ(variable.GetInt(), c.integer) << c.text;
        EXPECT_EQ(variable.GetFloat(), c.real) << c.text;
        EXPECT_EQ(variable.GetVector(), c.vector) << c.text;
        EXPECT_TRUE(variable.Equals(c.value)) << c.text;
    }
}

TEST_F(EventArguments, AreEqualOnlyInTheSameType) {
    EXPECT_FALSE(CEventVar(7).Equals("7"));
    EXPECT_FALSE(CEventVar("a").Equals("A"));
    // The tolerance for floats lies between 0.000005 and 0.00002, and the one for vectors below
    // between 0.0009 and 0.0011.
    EXPECT_TRUE(CEventVar(1.0f).Equals(1.000005f));
    EXPECT_FALSE(CEventVar(1.0f).Equals(1.00002f));
    EXPECT_TRUE(CEventVar(XVec3{}).Equals(XVec3{0.0009f, 0, 0}));
    EXPECT_FALSE(CEventVar(XVec3{}).Equals(XVec3{0.0011f, 0, 0}));
}

TEST_F(EventArguments, BorrowTheirTextsAndGiveThemBack) {
    {
        CEventVar original("a long enough text");
        const CEventVar copy = original;
        const size_t allocations = engine.allocator.GetAllocationCount();
        // The new text is a part of the old one in the same entry, so clearing or overwriting the
        // old text before it is read would spoil it. The unchanged allocation count shows that no
        // second buffer helps out.
        original.SetText(original.GetString() + 2);
        EXPECT_EQ(engine.allocator.GetAllocationCount(), allocations);
        EXPECT_STREQ(original.GetString(), "long enough text");
        EXPECT_STREQ(copy.GetString(), "a long enough text");
        // One block for the original and one for its copy, which is why changing the original
        // leaves the copy as it was.
        EXPECT_EQ(engine.allocator.GetAccount(MemoryTag{12}).blocks, 2u);
    }
    EXPECT_EQ(engine.stringPool.GetLentCount(), 0u);

    // With nothing left to lend, the variable reads as an empty text and the failure is logged.
    engine.stringPool.limit = 0;
    EXPECT_STREQ(CEventVar("lost").GetString(), "");
    EXPECT_THAT(TakeLog(host::LogChannel::Error), ElementsAre("Can't alloc string from pool"));
}

TEST_F(EventArguments, AskTheHandleOfAnEntryOnlyWhenTheyBorrowIt) {
    /// Counts what is asked of the rig's pool.
    struct CountingPool final : IEngineStringPool {
        explicit CountingPool(IEngineStringPool& pool) : inner(pool) {}
        PooledString* Alloc() override {
            ++allocs;
            return inner.Alloc();
        }
        void Free(int32_t handle) override { inner.Free(handle); }
        int32_t GetHandle(const PooledString* entry) override {
            ++handles;
            return inner.GetHandle(entry);
        }
        PooledString* GetBuffer(int32_t handle) override {
            ++buffers;
            return inner.GetBuffer(handle);
        }
        IEngineStringPool& inner;
        int allocs = 0, handles = 0, buffers = 0;
    } counting(engine.stringPool);
    // The variable below must find the counting pool in place from its first borrowing to its
    // return.
    gm->pStringPool = &counting;
    {
        CEventVar variable("first");
        variable.SetText("second");
        variable.SetText("third");
        EXPECT_STREQ(variable.GetString(), "third");
    }
    // Put back only after the variable has returned its entry through the counting pool, and
    // before that local pool goes away.
    gm->pStringPool = &engine.stringPool;
    EXPECT_EQ(counting.allocs, 1);
    EXPECT_EQ(counting.handles, 1);
    // Two buffers for the two SetText calls: the handle kept from the first borrowing is used
    // again, with no new entry.
    EXPECT_EQ(counting.buffers, 2);
}

TEST_F(EventArguments, AreSplitFromALine) {
    // Spaces, tabs, line ends and commas separate. Brackets and quotes that begin an item are
    // dropped, while inner brackets, and a quote within a word, stay. An item left open runs to
    // the end of the line. Of 1500 characters 1023 are kept and the rest skipped, so "y" is still
    // the second item, and after 16 items the others are ignored.
    const std::pair<std::string, Lines> cases[] = {
        {"a, (b c), \"d e\"", {"a", "b c", "d e"}},
        {" \t\n,", {}},
        {"f(x (y) z)w", {"f", "x (y) z", "w"}},
        {"() \"\" a\"b", {"", "", "a\"b"}},
        {"(open (still", {"open (still"}},
        {"\"open", {"open"}},
        {std::string(1500, 'x') + " y", {std::string(1023, 'x'), "y"}},
        {"1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 2 2 2 2", Lines(16, "1")},
    };
    for (const auto& [line, items] : cases) EXPECT_EQ(TextsOf(CVarsContainer(line.c_str())), items) << line;
    // An index past the last argument gives an empty one.
    EXPECT_STREQ(CVarsContainer("a")[1].GetString(), "");
}

TEST_F(EventArguments, AreJoinedWithinTheBuffer) {
    using enum CVarsContainer::JoinMode;
    CVarsContainer args("say (a b) c");
    EXPECT_STREQ(args.ToText(1), "a b c");
    EXPECT_STREQ(args.ToText(1, Semicolons), "a b; c; ");
    EXPECT_STREQ(args.ToText(1, Parentheses), "(a b) (c) ");
    // The arguments are numbered from 0, so starting at 3 is just past the last of three.
    EXPECT_STREQ(args.ToText(3), "");

    args.Clear();
    // Sixteen arguments are kept, each taking 1023 + 3 characters with its brackets and space.
    // That makes 16416, more than the 16383 at which the text is cut.
    for (int i = 0; i < 17; ++i) args.Parse(std::string(1023, 'x').c_str());
    EXPECT_EQ(std::strlen(args.ToText(0, Parentheses)), 16383u);
}

TEST_F(EventArguments, DumpAndCheckThemselves) {
    CVarsContainer args("go");
    for (const CEventVar& value : {CEventVar(XVec3{3, 4, 0}), CEventVar(26), CEventVar(0.5f), CEventVar()}) {
        args.Add(value);
    }
    // Binary mode keeps the line ends as they are written, so the bytes compare alike on every
    // platform.
    std::FILE* file = std::fopen("dump", "wb");
    args.Dump(file);
    std::fclose(file);
    EXPECT_EQ(ReadFile("dump"),
              "\t Number of arguments 5 \n\t\t string: go \n"
              "\t\t vector: [3.000000 4.000000 0.000000], length 5.000000 \n"
              "\t\t integer: 26, ( 0x1a ) \n\t\t float: 0.500000 \n\t\t <BAD ARGUMENT> \n");

    EXPECT_TRUE(args.SelfCheck());
    // Add does not cut a text to 1023 characters as Parse does, so this one arrives whole. It is
    // the sixth argument, reported as number 5.
    args.Add(std::string(100001, 'x').c_str());
    EXPECT_FALSE(args.SelfCheck());
    EXPECT_THAT(TakeLog(), ElementsAre("CEventVar::SelfCheck : Suspicious string (100001 is too long)",
                                       "CVarsContainer::SelfCheck : variable 5 is corrupted"));
}

std::vector<int> UsedEntries(const EventPool& pool) {
    std::vector<int> used;
    // Follows the pool's own links, so the result shows the order of the list and not merely which
    // entries are taken.
    for (int index = pool.GetFirstUsed(); index != EventPool::kNone; index = pool.GetNextUsed(index)) {
        used.push_back(index);
    }
    return used;
}

TEST_F(EventArguments, ThePoolHandsOutTheEntryFreedLast) {
    for (int i = 0; i < 256; ++i) ASSERT_EQ(g_EventPool.Alloc(), i);
    EXPECT_EQ(g_EventPool.Alloc(), -1);
    g_EventPool.Free(7);
    EXPECT_EQ(g_EventPool.Alloc(), 7);
    EXPECT_EQ(g_EventPool.GetCount(), 256);
}

TEST_F(EventArguments, AnEntryTakenAgainGoesBackToItsPlaceInTheListOfThoseInUse) {
    for (int i = 0; i < 4; ++i) ASSERT_EQ(g_EventPool.Alloc(), i);
    g_EventPool.Free(1);
    g_EventPool.Free(2);
    EXPECT_THAT(UsedEntries(g_EventPool), ElementsAre(0, 3));
    // The free entries form a stack: 1 was freed before 2, so 2 comes out first. The list in use
    // stays in order of index all the same.
    EXPECT_EQ(g_EventPool.Alloc(), 2);
    EXPECT_EQ(g_EventPool.Alloc(), 1);
    EXPECT_THAT(UsedEntries(g_EventPool), ElementsAre(0, 1, 2, 3));

    // Now the first and the last of the list, where an entry has a neighbour on one side only.
    g_EventPool.Free(0);
    g_EventPool.Free(3);
    EXPECT_THAT(UsedEntries(g_EventPool), ElementsAre(1, 2));
    EXPECT_EQ(g_EventPool.Alloc(), 3);
    EXPECT_EQ(g_EventPool.Alloc(), 0);
    EXPECT_EQ(g_EventPool.Alloc(), 4);
    EXPECT_THAT(UsedEntries(g_EventPool), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(g_EventPool.GetCount(), 5);
}

TEST_F(EventArguments, AnEventReleasedAfterAResetIsNotFreedTwice) {
    EventPtr event = g_EventPool.Take();
    g_EventPool.Reset();
    // The reset has already taken the entry back. Freeing it again would put it among the free
    // ones twice, and the loop below would meet one index two times.
    event.reset();
    EXPECT_EQ(g_EventPool.GetCount(), 0);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(g_EventPool.Alloc(), i);
    EXPECT_EQ(g_EventPool.Alloc(), -1);
    g_EventPool.Reset();
}

TEST_F(EventArguments, AnEventGoesBackEmptyToThePool) {
    EventPtr event = g_EventPool.Take();
    event->args.Parse("sound 1 step");
    event->eventType = event->flags = 2;
    event.reset();
    EXPECT_EQ(g_EventPool.GetCount(), 0);
    EXPECT_EQ(engine.stringPool.GetLentCount(), 0u);

    event = g_EventPool.Take();
    // The OR is zero only if all three are.
    EXPECT_EQ(event->args.GetCount() | event->eventType | event->flags, 0);
}

// The host builds the events that it posts, and the module cannot give them to the host's pool.
TEST_F(EventArguments, AnEventOfAnotherPoolOrOfNoneIsOnlyEmptied) {
    const EventPtr own = g_EventPool.Take();
    const auto other = std::make_unique<EventPool>();
    // The pointer gives up the event without returning it, so the other pool still counts it as
    // taken.
    CEvent* const fromOther = other->Take().release();
    CEvent built;
    for (CEvent* event : {fromOther, &built}) {
        event->args.Parse("sound 1 step");
        // The release empties the event but leaves its memory alone, so it can be read afterwards,
        // even the one on the stack.
        EventPtr(event).reset();
        EXPECT_EQ(event->args.GetCount(), 0);
    }
    EXPECT_EQ(engine.stringPool.GetLentCount(), 0u);
    // Freeing a foreign event by its index could have returned the entry that own still holds.
    EXPECT_EQ(g_EventPool.GetCount(), 1);
    EXPECT_THAT(UsedEntries(g_EventPool), ElementsAre(0));
    EXPECT_EQ(other->GetCount(), 1);
}

}  // namespace
