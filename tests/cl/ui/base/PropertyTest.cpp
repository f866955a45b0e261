/*
 * Checks how single properties and groups of them take, blend, copy and print their values. A
 * value can come from a plain text, from either of the two script readers, from a number or from a
 * blend of two other properties, and most tests compare the printed result, because text is the
 * form that all types share. The group tests at the end cover lookup by name and copying, which
 * also goes through text so that the types on both sides may differ.
 */
#include "Quib/Interpreter/Interpriter.h"
#include "cl/core/Script.h"
#include "tests/cl/ui/FormRig.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Property = CoreTest;

// The type must be one that CreateProperty can make: it returns null for others, such as font, and
// the result is used here without a check.
std::unique_ptr<CProperty> Make(const char* type, std::u16string_view text) {
    auto property = CreateProperty(type, "value");
    property->SetText(text);
    return property;
}

TEST_F(Property, TakesItsValueFromAText) {
    const struct {
        const char* type;
        const char16_t* text;
        const char* expected;
    } rows[] = {
        {"int", u"0x10", "16"},
        {"int", u"010", "8"},
        {"int", u"12abc", "12"},
        {"int", u"99999999999", "2147483647"},
        {"bool", u"true", "true"},
        {"bool", u"True", "false"},
        {"bool", u"1", "false"},
        {"float", u"0.5", "0.500000"},
        {"color", u"4294967295", "0xFFFFFFFF"},
        {"color", u"0x80ff0000", "0x80FF0000"},
        {"color", u"FFFFFFFF", "0x00000000"},
    };
    // Integers follow the C prefixes, so 010 is octal 8, reading stops at the first foreign
    // character, and too large a number ends at 2147483647. A bool is true for the exact word true
    // alone. A colour needs 0x for hexadecimal: FFFFFFFF has no leading decimal digit and gives 0.
    for (const auto& row : rows) EXPECT_STREQ(Make(row.type, row.text)->GetAnsi(), row.expected) << row.type;
    // Font has a type name but cannot be created by it.
    EXPECT_EQ(CreateProperty("font", "value"), nullptr);
    EXPECT_STREQ(GetPropertyTypeName(PropertyType::Font), "font");
    EXPECT_EQ(GetPropertyTypeName(static_cast<PropertyType>(-1)), nullptr);
}

TEST_F(Property, BothReadersAgree) {
    const struct {
        const char* type;
        const char* script;
        std::u16string_view expected;
    } rows[] = {
        {"bool", "1 ", u"true"},
        {"bool", "-1 ", u"true"},
        {"bool", "false ", u"false"},
        {"int", "-12 ", u"-12"},
        {"float", "-1.5 ", u"-1.500000"},
        {"color", "0xFF102030 ", u"0xFF102030"},
        {"text", "\"Да, сэр\" ", u"Да, сэр"},
        {"image", "\"\" ", u""},
    };
    for (const auto& row : rows) {
        // Each reader fills a property of its own, so a reader that does nothing cannot pass on
        // the value of the other. Both take any number but 0 as true, although SetText refuses
        // "1".
        const auto forGame = CreateProperty(row.type, "value");
        CScript script;
        script.LoadMemory(row.script);
        forGame->ReadScript(script);
        EXPECT_EQ(forGame->GetText(), row.expected) << row.script;

        const auto forEditor = CreateProperty(row.type, "value");
        CInterpriter source;
        source.SetText(row.script);
        EXPECT_EQ(forEditor->ReadTextSource(source), 0) << row.script;
        EXPECT_EQ(forEditor->GetText(), row.expected) << row.script;
    }
}

TEST_F(Property, AnIntegerCanNameAVariable) {
    CPropertyInt property("value");
    CScript script;
    script.LoadMemory("cl_msgbox_max_width");
    property.ReadScript(script);
    // The script holds a name where a number is expected, and the property takes the value of the
    // variable with that name.
    EXPECT_EQ(property.Get(), 500);
}

TEST_F(Property, Interpolates) {
    const struct {
        const char* type;
        const char16_t* from;
        const char16_t* to;
        float t;
        const char* expected;
    } rows[] = {
        {"int", u"0", u"10", 0.55f, "5"},
        {"int", u"0", u"-10", 0.55f, "-5"},
        {"float", u"1", u"2", 0.25f, "1.250000"},
        {"bool", u"false", u"true", 0.5f, "false"},
        {"bool", u"false", u"true", 0.5001f, "true"},
        {"text", u"a", u"b", 0.5f, "a"},
        {"image", u"a", u"b", 0.5001f, "b"},
        {"color", u"0", u"0xFFFFFFFF", 0.5f, "0x7F7F7F7F"},
        // 4/255 + (0 - 4/255) * 0.75 falls a hair below 1/255, and the packing truncates it.
        {"color", u"0x04040404", u"0", 0.75f, "0x00000000"},
    };
    for (const auto& row : rows) {
        const auto value = CreateProperty(row.type, "value");
        // Integers are cut toward zero: 5.5 gives 5 and -5.5 gives -5. Types without values in
        // between keep the first end up to and including t = 0.5 and switch just above it. Colour
        // channels are cut as well, so half of 255, 127.5, becomes 0x7F.
        value->Interpolate(row.t, *Make(row.type, row.from), *Make(row.type, row.to));
        EXPECT_STREQ(value->GetAnsi(), row.expected) << row.type << ' ' << row.t;
    }
}

TEST_F(Property, EveryChannelValueSurvivesTheFractions) {
    CPropertyColor white;
    white.Set(kColorWhite);
    for (int level = 0; level < 256; ++level) {
        CPropertyColor color;
        CPropertyColor faded;
        color.Set(PackUniform(level));
        // At t = 1 the blend must land exactly on its end. Packing truncates, so a fraction even
        // slightly below level / 255 would come out as level - 1.
        faded.Interpolate(1.0f, white, color);
        EXPECT_EQ(color.Get(), PackUniform(level));
        EXPECT_EQ(faded.Get(), PackUniform(level));
    }
}

TEST_F(Property, ABoolIsTrueAboveAThousandth) {
    CPropertyBool property;
    property.SetFloat(0.001f);
    EXPECT_FALSE(property.Get());
    // The size counts, not the sign, and exactly 0.001 is still false.
    property.SetFloat(-0.0011f);
    EXPECT_TRUE(property.Get());
}

TEST_F(Property, AnImageShowsThePlaceholderOnlyForItsFirstEmptyNameAndLeaksNoTexture) {
    // Taken first, so that textures held by others do not disturb the comparison.
    const int references = engine.renderer.textures.CountReferences();
    {
        CPropertyImage image("image");
        const auto copy = image.Clone();
        copy->CopyFrom(image);
        EXPECT_EQ(copy->GetInt(), kNoHandle);

        // The first empty name brings the placeholder; the second one, below, clears the image.
        image.SetText(u"");
        EXPECT_EQ(TextureName(image.Get()), "textures/system/uninit_shdr");
        copy->CopyFrom(image);
        image.SetText(u"");
        EXPECT_EQ(image.Get(), kNoHandle);
        // The image gave up its reference with the second empty name, so only the copy's is left
        // above the starting count.
        EXPECT_EQ(engine.renderer.textures.CountReferences(), references + 1);

        image.SetInt(copy->GetInt());
        EXPECT_STREQ(image.GetAnsi(), "<none>");
    }
    EXPECT_EQ(engine.renderer.textures.CountReferences(), references);
}

TEST_F(Property, AGroupFindsTheLatestOfAName) {
    CPropertyGroup group;
    const CProperty& first = group.Add<CPropertyInt>("size");
    const CProperty& other = group.Add<CPropertyInt>("y");
    const CProperty& second = group.Add<CPropertyInt>("size");
    EXPECT_EQ(group.FindProperty("size"), &second);
    // Names are compared with their case, and a quiet lookup does not log its miss.
    EXPECT_EQ(group.FindProperty("Y", Lookup::Quiet), nullptr);
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_EQ(group.FindProperty("Y"), nullptr);
    EXPECT_THAT(TakeLog(host::LogChannel::Warning),
                ElementsAre("CPropertyGroup::FindProperty : can't find property 'Y'"));

    // Index 2 is the later "size". Once it is gone, the earlier one must be found again, and after
    // the next removal "y" must still be found although it moved from index 1 to 0.
    group.RemoveAt(2);
    EXPECT_EQ(group.FindProperty("size"), &first);
    group.RemoveAt(0);
    EXPECT_EQ(group.FindProperty("y"), &other);
}

TEST_F(Property, GroupsCopyValuesAsTexts) {
    CPropertyGroup source;
    source.Add<CPropertyText>("x", u"0x10");
    source.Add<CPropertyFloat>("z", 0.5f);
    CPropertyGroup target;
    target.Add<CPropertyInt>("x");
    target.Add<CPropertyText>("y", u"say \"Да\"");

    // The text "0x10" is read by the integer as 16. The source's z has no partner here and is
    // skipped at first, then added after the others by the second call.
    target.CopyValues(source, Missing::Skip);
    EXPECT_EQ(target.Count(), 2);
    target.CopyValues(source, Missing::Add);

    // A copy holds clones, values and all, that its own names find. Made as new plain properties that take only the
    // names, and left out of the name table, its properties would lose their values and could not be found.
    const CPropertyGroup copy(target);
    ASSERT_NE(copy.FindProperty("z", Lookup::Quiet), nullptr);
    EXPECT_NE(copy.FindProperty("z"), target.FindProperty("z"));
    EXPECT_STREQ(copy.FindProperty("z")->GetAnsi(), "0.500000");
    TSmartStr lines;
    copy.WriteScript(lines);
    // Double quotes inside a text are written as single ones, since double quotes enclose the
    // value.
    EXPECT_EQ(lines.View(), "\t\tx\t16\n\t\ty\t\"say 'Да'\"\n\t\tz\t0.500000\n");
}

}  // namespace
