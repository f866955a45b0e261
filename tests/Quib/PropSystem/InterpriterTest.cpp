#include "Quib/PropSystem/EnumTypes.h"
#include "tests/Quib/PropSystem/SampleTypes.h"

namespace {

class Interpriter : public ObjectModelTest {
protected:
    int Compile(const std::string& text) {
        files.Put("types.txt", text);
        return script.CompileFile("types.txt");
    }

    /// "a=1 b=2 "
    static std::string ValuesOf(const char* typeName) {
        std::string text;
        if (const auto* type = dynamic_cast<const CNamedValuesVariableType*>(&Type(typeName))) {
            for (const auto& entry : type->GetValues()) text += Format("%s=%d ", entry.name, entry.value);
        }
        return text;
    }
};

TEST_F(Interpriter, ReadsIntegers) {
    constexpr int kUntouched = 99;
    const struct {
        const char* text;
        int result;
        int32_t value;
    } rows[] = {{"-12;", 0, -12}, {"0x10,", 0, 16}, {"abc;", -1, 0}, {"5", 2, kUntouched}, {"+5 ", -1, 0}};
    for (const auto& row : rows) {
        int32_t value = kUntouched;
        EXPECT_EQ(Load(row.text).ReadInteger(&value), row.result) << row.text;
        EXPECT_EQ(value, row.value) << row.text;
    }
    EXPECT_EQ(script.GetErrors().size(), 2u);
    EXPECT_EQ(LastScriptError(), "integer expected, but '+' found");
}

TEST_F(Interpriter, ReadsFloatsStringsAndLiteralKinds) {
    float number = 0.0f;
    TSmartStr text;
    Load("-1.5 1,5 x \"a b\" 42 y");
    EXPECT_EQ(script.ReadFloat(&number), 0);
    EXPECT_EQ(number, -1.5f);
    EXPECT_EQ(script.ReadFloat(&number), 0);
    EXPECT_EQ(number, 1.0f);
    EXPECT_EQ(script.ReadString(text), -1);
    EXPECT_EQ(script.ReadFloat(&number), -1);
    EXPECT_EQ(LastScriptError(), "float expected, but 'x' found");
    EXPECT_EQ(script.ReadString(text), 0);
    EXPECT_EQ(text, "a b");
    EXPECT_EQ(script.PeekLiteralKind(), 1);
    EXPECT_EQ(script.Expect("42"), 0);
    EXPECT_EQ(CInterpriter::GetLiteralKind(" \"x\" "), TypeKind::String);
    EXPECT_EQ(CInterpriter::GetLiteralKind("\""), TypeKind::Unknown);
}

TEST_F(Interpriter, NotesWhereAnErrorLies) {
    Load("a\nbc (").SkipToken();
    script.SkipToken();
    EXPECT_EQ(script.Expect("{"), 4);
    EXPECT_STREQ(script.GetErrors().back().GetReportLine().c_str(),
                 "Offset 4, (3:1) : Event 3, Code 4, '{' expected, but '(' found.\n");
    EXPECT_EQ(script.ExpectReservedWord(ReservedWord{9}), 3);
    EXPECT_EQ(LastScriptError(), "reserved word by id 9 not found in internal table.");
}

TEST_F(Interpriter, CompilesDeclarations) {
    const struct {
        const char* body;
        int size;
        const char* values;
    } rows[] = {
        {"_int;", 4, ""},
        {"_int [2, unsigned];", 2, ""},
        {"_enum [2] { a = 1 }", 2, "a=1 "},
        {"_enum { a, b = 300, c, d = 5; e }", 2, "a=0 b=300 c=301 d=5 e=303 "},
        {"_enum { a,, b = 255 }", 1, "a=0 b=255 "},
        {"_enum { a = -1 }", 4, "a=-1 "},
        {"_enum;", 0, ""},
        {"_set { a, b = 7, c }", 1, "a=1 b=128 c=4 "},
        {"_set { a = 16 }", 3, "a=65536 "},
        {"_set { a=0, a=0, a=0, a=0, a=0, a=0, a=0, a=0, a=0 }", 2, "a=1 a=1 a=1 a=1 a=1 a=1 a=1 a=1 a=1 "},
    };
    for (const auto& row : rows) {
        ASSERT_EQ(Compile(Format("type { T = %s }", row.body)), 0) << row.body;
        EXPECT_EQ(Type("T").GetValueSize(), row.size) << row.body;
        EXPECT_EQ(ValuesOf("T"), row.values);
    }
}

TEST_F(Interpriter, AddsNoTypeOfABrokenDeclaration) {
    const std::pair<const char*, int> rows[] = {{"_int [0]; }", -1},
                                                {"_int [9]; }", -1},
                                                {"_int 2; }", 4},
                                                {"_enum [5] { a } }", -1},
                                                {"_int [2 ", CTextSource::kEndOfText},
                                                {"_int [2, ", CTextSource::kEndOfText},
                                                {"_enum ( a ) }", -1},
                                                {"_enum { a b } }", 4},
                                                {"_enum { a = 1,", 2},
                                                {"_enum { a = 1, } }", 4},
                                                {"_set { a = 1, } }", 4},
                                                {"_set { a = -1 } }", -1},
                                                {"_set { a = 1; b } }", 4},
                                                {"_set { a = 32 } }", -1}};
    for (const auto& [body, result] : rows) {
        EXPECT_EQ(Compile(Format("type { T = %s", body)), result) << body;
        EXPECT_EQ(Types().FindType("T"), nullptr) << body;
    }
    EXPECT_EQ(LastScriptError(),
              "type 'set' bitfield limited to 32 bit, can not complite enumeration 'T' fault field 'a'");
    EXPECT_EQ(script.CompileFile("missing.txt"), -1);
}

TEST_F(Interpriter, GoesOnAfterAnUnknownBaseWord) {
    EXPECT_EQ(Compile("other type { Size = _int; }"), 0);
    EXPECT_EQ(Types().FindType("Size"), nullptr);

    EXPECT_EQ(Compile("type { Size = _int [ 2 ] ; Flag = _bogus ; }"), 4);
    EXPECT_EQ(Type("Size").GetValueSize(), 2);
    EXPECT_EQ(script.GetErrors()[0].message, "base type '_boguss' not found, compilation of type 'Flags' impossible.");
    EXPECT_EQ(LastScriptError(), "'=' expected, but '}' found.");
}

TEST_F(Interpriter, RunsFormConstructors) {
    const auto readArgument = [](CIdentifier& function, CInterpriter& source) {
        source.SkipToken();
        function.value = &source;
    };
    script.AddIdentifier({.name = "Make"});
    script.AddIdentifier({.name = "Make", .type = "Thing", .interpret = readArgument});
    script.AddIdentifier({.name = "Void"});

    EXPECT_EQ(Load("x formconstructor Main ; { a = Make 1 a.b = c; d = Make 2 }").RunFormConstructor("Main"), 0);
    EXPECT_EQ(script.FindIdentifier("a")->value, &script);
    EXPECT_EQ(script.CheckIdentifierType(script.FindIdentifier("d"), "Thing"), 0);
    EXPECT_EQ(script.CheckIdentifierType(script.FindIdentifier("d"), "Other"), 8);

    const struct {
        const char* text;
        int result;
        const char* error;
    } rows[] = {{"formconstructor Other; { }", -1, "Form Constructor not found"},
                {"formconstructor Main; { v = Nope }", 5, "identifier expected"},
                {"formconstructor Main; { v = Void }", 6, "identifier has no return type"},
                {"formconstructor Main; { v = CreateControl }", -1, "no interpritation func"},
                {"formconstructor Main; { v.", 2, "don't know how to handle"}};
    for (const auto& row : rows) {
        EXPECT_EQ(Load(row.text).RunFormConstructor("Main"), row.result) << row.text;
        EXPECT_EQ(LastScriptError(), row.error);
    }
}

TEST_F(Interpriter, CreatesControlsOfControlClasses) {
    ClassBuilderBase::AddClass({.name = "CBaseControl"});
    EXPECT_EQ(Load("CWidget { }").CreateObject(), -1);
    EXPECT_EQ(LastScriptError(), "object 'CWidget' not support 'CBaseControl' methods");
    EXPECT_EQ(Load("CBaseControl { }").CreateObject(), -1);
    EXPECT_EQ(LastScriptError(), "internal error, object 'CBaseControl' not created");
    EXPECT_EQ(Load("CNope { }").CreateObject(), -1);
    EXPECT_EQ(LastScriptError(), "control class 'CNope'not found");

    Types().FindClassInfo("CObjWithProps")->SetParent(Types().FindClassInfo("CBaseControl"));
    EXPECT_EQ(Load("CWidget { ids \"Whole\" } CWidget { ids \"Half\" nope 1 }").CreateObject(), -1);
    ASSERT_EQ(objects.GetCount(), 2);
    for (const char* name : {"Whole", "Half"}) {
        const TObjectEntry* entry = objects.FindObjectByName(name);
        ASSERT_NE(entry, nullptr) << name;
        delete entry->AsToolkitObject();
    }
}

}  // namespace
