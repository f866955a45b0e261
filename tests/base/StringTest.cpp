/*
 * Exercises two string types: one with a fixed buffer that cuts what does not fit, and one that
 * moves to the heap when it grows. Both must accept their own text as a source, and the growing
 * one must report a buffer it cannot get and keep its old text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/FixedString.h"
#include "base/SmartStr.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/FailingHeap.h"

namespace {

TEST(FixedString, CutsWhatDoesNotFit) {
    XString name = std::string(200, 'a');
    name.Append('b');
    EXPECT_EQ(name.length, 127);
    EXPECT_EQ(name.c_str(), std::string(127, 'a'));
    EXPECT_EQ(XPathString(std::string(300, 'p')).length, 259);
    EXPECT_EQ(XStringW(std::u16string(128, u'я')), std::u16string(127, u'я'));
}

TEST(FixedString, TakesNullOtherStringsAndPartsOfItself) {
    XString name = TSmartStr("sound/step");
    // The source overlaps the destination here, and in the next line it is the destination itself.
    name.Assign(name.text + 6);
    name.Append(name);
    EXPECT_EQ(name, "stepstep");
    EXPECT_EQ(name, XString("stepstep"));
    EXPECT_EQ(name, XPathString(name));
    EXPECT_EQ(name, TSmartStr(name));
    EXPECT_EQ(std::string_view("stepstep"), name);
    name.Assign(nullptr);
    EXPECT_STREQ(name.c_str(), "");
}

TEST(FixedString, StaysInsideItsBufferWhateverTheLengthSays) {
    XString name;
    // The length is a public field, so the string clamps it on reading: 5000 becomes 127 and -3
    // counts as empty.
    name.length = 5000;
    EXPECT_EQ(name.View().size(), 127u);
    name.length = -3;
    EXPECT_TRUE(name.IsEmpty());
}

TEST(SmartStr, MovesToTheHeapInPowersOfTwoAndStaysThere) {
    TSmartStr text;
    // The zero takes a byte too: 255 characters just fill 256, and 256 need 512. Capacity 0 means
    // the text still lies inside the object, and the last row shows that a short text does not
    // bring it back.
    for (const auto& [length, capacity] : {std::pair{252, 0}, {253, 256}, {255, 256}, {256, 512}, {1, 512}}) {
        const std::string source(length, 'x');
        text = source;
        EXPECT_EQ(text.Capacity(), capacity) << length;
        EXPECT_EQ(text.c_str(), source);
    }
}

TEST(SmartStr, CopiesAndMovesWithoutSharing) {
    for (const size_t length : {5u, 400u}) {
        const std::string source(length, 'x');
        TSmartStr original(source);
        const TSmartStr copy = original;
        // The target already owns a heap buffer, which the move has to deal with.
        TSmartStr moved(std::string(300, 'o'));
        moved = std::move(original);
        original = "other";
        EXPECT_EQ(copy, source);
        EXPECT_EQ(moved, source);
    }
}

TEST(SmartStr, EditsOnlyInsideTheText) {
    TSmartStr text = "bd";
    text.Insert(0, "a");
    text.Insert(2, "cXX", 1);
    text.Insert(4, "e");
    // The text is "abcde" by now, so positions -1 and 6 lie outside it. These calls, like a
    // negative count or a null source, change nothing.
    text.Insert(-1, "X");
    text.Insert(6, "X");
    text.Insert(0, "X", -1);
    text.Insert(0, nullptr, 1);
    text.Assign(nullptr);
    text.Erase(-1, 2);
    EXPECT_EQ(text, "abcde");
    text.Erase(1, 1);
    // A count past the end is cut to the text: "acde" loses its last character.
    text.Erase(3, 100);
    EXPECT_STREQ(text.c_str(), "acd");
}

TEST(SmartStr, AcceptsAPartOfItselfAsTheSource) {
    TSmartStr text = "abcdef";
    // Inserting at the front shifts the very characters being inserted, so "de" must survive the
    // shift.
    text.Insert(0, text.c_str() + 3, 2);
    EXPECT_EQ(text, "deabcdef");
    text.Assign(text.c_str() + 1);
    EXPECT_EQ(text, "eabcdef");

    text = std::string(300, 'x');
    // 601 bytes do not fit the buffer of 512, so the source lies in the buffer being replaced.
    text += text;
    EXPECT_EQ(text, std::string(600, 'x'));
}

TEST(SmartStr, FindsFromAStartWithOrWithoutCase) {
    const TSmartStr text = "xxABab";
    // A start of -1 searches from the beginning, but -2 finds nothing.
    EXPECT_EQ(text.Find("ab", -1, false), 2);
    EXPECT_EQ(text.Find("ab", 0, true), 4);
    EXPECT_EQ(text.Find("ab", 5, false), -1);
    EXPECT_EQ(text.Find("ab", -2, false), -1);
    EXPECT_EQ(text.Find("xxABabc"), -1);
}

TEST(SmartStr, AppendsLittleEndianBytesAsHex) {
    const unsigned char bytes[] = {0x34, 0x12, 0xef, 0x00};
    TSmartStr text;
    // The bytes read as 0x00EF1234, and three digits keep the lowest, 234.
    text.AppendHex(bytes, 3, false);
    text += ' ';
    text.AppendHex(bytes, 8, true);
    EXPECT_EQ(text, "234 0x00EF1234");
}

TEST(SmartStr, ReportsASizeItCannotHave) {
    ErrorRecorder errors;
    TSmartStr text = "kept";
    EXPECT_FALSE(text.SetBufSize(1 << 30));
    // The message names the rounded size: 1 << 30 goes up to the next power of two, 2147483648.
    EXPECT_EQ(errors.Take(), ErrorRecorder::Messages{"TSmartStr::SetBufSize(2147483648), no memory allocated"});
    EXPECT_EQ(text, "kept");
}

// 300 characters and the zero need a buffer of 512, the smallest power of two above 301, which the
// string asks for under the default tag.
TEST(SmartStr, ReportsABufferItCannotHaveAndKeepsItsText) {
    const std::string longer(300, 'x');
    const std::function<void(TSmartStr&)> growths[] = {
        [&](TSmartStr& text) { text.Assign(longer.c_str()); },
        [&](TSmartStr& text) { text.Append(longer); },
        [&](TSmartStr& text) { text.Insert(0, longer.c_str(), 300); },
    };
    for (const auto& grow : growths) {
        ErrorRecorder errors;
        TSmartStr text = "kept";
        {
            const auto failure = HeapFailure::OfTag(MemoryTag::Default);
            grow(text);
            EXPECT_EQ(failure.Refused(), 1);
        }
        EXPECT_EQ(errors.Take(), ErrorRecorder::Messages{"TSmartStr::SetBufSize(512), no memory allocated"});
        EXPECT_EQ(text, "kept");
    }
}

}  // namespace
