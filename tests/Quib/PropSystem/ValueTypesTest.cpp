/*
 * Looks up value types by name and checks how they turn text into stored values, write them back,
 * read them out of a script, compare, copy and free them. Most tests walk a table whose rows hold
 * an input and the exact outcome, including the value left behind by a failure. Integer, string,
 * enumeration, set and struct types go through the same calls, so a row often marks where one kind
 * answers differently from another. Script tests load a source first and then check both the text
 * taken and the place where reading stopped.
 */
#include "Quib/PropSystem/EnumTypes.h"
#include "tests/Quib/PropSystem/SampleTypes.h"

namespace {

using ValueTypes = ObjectModelTest;

TEST_F(ValueTypes, TurnTextIntoValuesAndBack) {
    // Success does not mean that the text fitted: "-1" as a word wraps to 65535, and 4294967295 as
    // a dword is written as the signed -1. For a bool, 256 ends as 0 but 2 as 1. A float takes
    // "abc" as 0 with result 0, where an int refuses it. The set's 8 is stored, but no name
    // matches that bit, so the written list is empty.
    const struct {
        const char* type;
        const char* text;
        int result;
        const char* written;
    } rows[] = {
        {"int", "-5", 0, "-5"},
        {"int", " 0x1F ", 0, "31"},
        {"int", "abc", -1, "0"},
        {"word", "-1", 0, "65535"},
        {"dword", "4294967295", 0, "-1"},
        {"TInt64", "-1099511627776", 0, "-1099511627776"},
        {"bool", "256", 0, "0"},
        {"bool", "2", 0, "1"},  // the byte 2 would be no value of a bool
        {"bool", "true", -1, "0"},
        {"TColor32", "18", 0, "0x00000012"},
        {"TColor32", "0xff7f0000", 0, "0xFF7F0000"},
        {"float", "1.5x", 0, "1.500000"},
        {"float", "abc", 0, "0.000000"},
        {"XStr", "a \"b\"", 0, "a \"b\""},
        {"TAlign", "left", 0, "left"},
        {"TAlign", "2", -1, "none"},
        {"TLetters", "c,a", 0, "( a, c )"},
        {"TLetters", "8", 0, "(  )"},
        {"TPoint2D", "1", -1, "( int y = 0,int x = 0,)"},
        {"CWidget", "1", -1, "void*"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Format("%s %s", row.type, row.text));
        void* value = nullptr;
        // The failing rows rely on this start value: a refused text leaves what NewValue made,
        // which is written as "0", "none" or a point of zeros.
        Type(row.type).NewValue(&value);
        EXPECT_EQ(Type(row.type).TextToValue(row.text, value), row.result);
        EXPECT_EQ(TextOf(row.type, value), row.written);

        // Once its value is deleted, the holder must be refused by reading and writing alike,
        // whatever the type.
        Type(row.type).DeleteValue(&value);
        EXPECT_EQ(Type(row.type).TextToValue(row.text, value), -1);
        EXPECT_EQ(TextOf(row.type, value), "<failed>");
    }
}

TEST_F(ValueTypes, SetsAreAssignedAddedToAndTakenFrom) {
    // With a and b set, each outcome can be told apart: "+c" gives 3 | 4 = 7 and "- (a)" gives 3 &
    // ~1 = 2. "+6" is taken as a number and assigned, giving 6, where adding its bits would give
    // 7.
    constexpr uint16_t kBefore = 3;
    const struct {
        const char* text;
        int result;
        uint16_t value;
    } rows[] = {{"( a, c )", 0, 5},
                {"((a), c)", 0, 5},
                {"a, a", 0, 1},
                {"(  )", 0, 0},
                {"()", 0, 0},
                {"+c", 0, 7},
                {"- (a)", 0, 2},
                {"+6", 0, 6},
                {"", -1, kBefore},
                {"+", -1, kBefore},
                {"( a, x )", -1, kBefore},
                {"a;b", -1, kBefore},
                {"a ;", -1, kBefore},
                {"(a", -1, kBefore},
                {"a|b", -1, kBefore},
                // Only the whole text and a single name lose their parentheses, and only "()" itself is empty.
                {"a),(b", -1, kBefore},
                {"+()", -1, kBefore}};
    for (const auto& row : rows) {
        uint16_t value = kBefore;
        EXPECT_EQ(Type("TLetters").TextToValue(row.text, &value), row.result) << row.text;
        EXPECT_EQ(value, row.value) << row.text;
    }
}

TEST_F(ValueTypes, SetBitsAreTestedAndChangedByName) {
    using Mode = CSetVariableType::FlagMode;
    const auto& letters = static_cast<const CSetVariableType&>(Type("TLetters"));
    // Bit 0x100 belongs to none of the names used here and must survive. The steps run 0x101,
    // 0x103 with b on, 0x102 with a off, 0x106 with c toggled; the unknown x changes nothing.
    uint16_t value = 0x101;
    EXPECT_EQ(letters.SetFlag("b", &value, Mode::On), 0);
    EXPECT_EQ(letters.SetFlag("a", &value, Mode::Off), 0);
    EXPECT_EQ(letters.SetFlag("c", &value, Mode::Toggle), 0);
    EXPECT_EQ(letters.SetFlag("x", &value, Mode::On), -1);
    EXPECT_EQ(value, 0x106);
    EXPECT_EQ(letters.IsFlagSet("a", &value), 0);
    EXPECT_EQ(letters.IsFlagSet("c", &value), 1);
    EXPECT_EQ(letters.IsFlagSet("x", &value), -1);
}

TEST_F(ValueTypes, AnEnumerationShowsItsLastNameAndFailsWithoutOne) {
    RegisterEnum<int32_t>("Twins", {{"x", -1}, {"y", -1}});
    RegisterStruct<TPoint2D>("Pair").Property("x", &TPoint2D::x, "Twins").Property("y", &TPoint2D::y, "Twins");
    const TPoint2D pair(-1, 3);
    EXPECT_EQ(TextOf("Pair", &pair), "( Twins y = ???,Twins x = y,)");
}

TEST_F(ValueTypes, CutTheirValueOutOfAScript) {
    // A set's text comes out without its blanks. In a string a doubled quote stands for one quote,
    // and "//" does not start a comment.
    const struct {
        const char* type;
        const char* source;
        const char* value;
        const char* next;
    } rows[] = {{"int", "-12, 5", "-12", ","},      {"float", "-1.5;", "-1.5", ";"},
                {"TAlign", "top }", "top", "}"},    {"TLetters", "( a, b ) x", "(a,b)", "x"},
                {"TLetters", "+b x", "+b", "x"},    {"TLetters", "- ( a | c ) x", "-(a|c)", "x"},
                {"TLetters", "(  )\r\n", "()", ""}, {"XStr", R"( "a ""b"" // c" "d")", R"(a "b" // c)", R"("d")"},
                {"XStr", R"("" x)", "", "x"}};
    for (const auto& row : rows) {
        TSmartStr text;
        EXPECT_EQ(Type(row.type).ReadFromScript(text, Load(row.source)), 0) << row.source;
        EXPECT_STREQ(text.c_str(), row.value);
        EXPECT_EQ(script.Expect(row.next), 0) << row.source;
    }
    TSmartStr text;
    EXPECT_EQ(Type("TLetters").ReadFromScript(text, Load("( a, b")), CTextSource::kEndOfText);
    // The doubled quote does not close the string, so this one never ends.
    EXPECT_EQ(Type("XStr").ReadFromScript(text, Load(R"("a""b)")), -1);
}

TEST_F(ValueTypes, CompareAndCopy) {
    const TSmartStr lower = "ok";
    const TSmartStr upper = "OK";
    void* holder = nullptr;
    // Compare gives 1 for equal, 0 for different and -1 when it cannot compare. The null holder
    // receives a value of its own here; assigning null later succeeds but leaves nothing to
    // compare.
    EXPECT_EQ(Type("XStr").AssignValue(&holder, &lower), 0);
    EXPECT_EQ(Type("XStr").Compare(holder, &lower), 1);
    EXPECT_EQ(Type("XStr").Compare(holder, &upper), 0);
    EXPECT_EQ(Type("XStr").AssignValue(&holder, nullptr), 0);
    EXPECT_EQ(Type("XStr").Compare(holder, &upper), -1);

    const TPoint2D a(1, 2);
    const TPoint2D b(3, 4);
    EXPECT_EQ(Type("TPoint2D").Compare(&a, &b), 1) << "its value size is 0";
    EXPECT_EQ(Type("TPoint2D").AssignValue(&holder, &a), -1);
    Type("TPoint2D").DeleteValue(&holder);
}

TEST_F(ValueTypes, OnlyIntegerTypesCompileFromAScript) {
    const struct {
        const char* type;
        std::vector<std::string> errors;
    } rows[] = {{"float", {}}, {"XStr", {"CBaseVariableType::CompliteFromInterpriter, can not be called."}}};
    // Both types refuse, but only the string type reports an error; the float fails silently.
    for (const auto& row : rows) {
        EXPECT_EQ(Type(row.type).CompliteFromInterpriter(Load("[ 2 ] ;")), -1) << row.type;
        EXPECT_EQ(TakeErrors(), row.errors) << row.type;
    }
}

TEST_F(ValueTypes, ATypeWithoutASizeFreesNothingOfItsHolder) {
    const CBaseVariableType bare("", TypeKind::Unknown);
    int32_t elsewhere = 7;
    // The holder points at a local variable, so freeing it would corrupt memory. DeleteValue may
    // only clear the pointer.
    void* holder = &elsewhere;
    bare.DeleteValue(&holder);
    EXPECT_EQ(holder, nullptr);
    EXPECT_EQ(elsewhere, 7);
}

TEST(TypeKinds, HaveNames) {
    const std::pair<int, const char*> rows[] = {
        {8, "string"}, {9, "array"}, {31, "operator"}, {10, "unknown"}, {-1, "unknown"}};
    for (const auto& [kind, name] : rows) EXPECT_STREQ(CBaseVariableType("", TypeKind{kind}).GetKindName(), name);
}

}  // namespace
