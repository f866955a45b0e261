/*
 * Compares Format with the C library's snprintf and pins down its own rules: text of either
 * character width, conversions without a fitting argument, and limits on length. Format sees the
 * types of its arguments, whereas FormatV gets a va_list and must rely on the format for them.
 */
#include "base/Format.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "base/FixedString.h"
#include "base/SmartStr.h"
#include "platform/AnsiLiteral.h"

namespace {

template <class T>
void ExpectAsPrintf(std::initializer_list<const char*> formats, std::initializer_list<T> values) {
    for (const char* format : formats) {
        for (const T value : values) {
            // The longest case, 1e308 with %f, takes 309 digits, a point and six decimals, so 512
            // is enough.
            char expected[512];
            std::snprintf(expected, sizeof(expected), format, value);
            EXPECT_EQ(Format(format, value), expected) << format;
        }
    }
}

template <class Char>
std::basic_string<Char> FormatVariadic(const Char* format, ...) {
    Char buffer[64];
    va_list args;
    va_start(args, format);
    FormatV(buffer, format, args);
    va_end(args);
    return buffer;
}

TEST(Format, AgreesWithPrintf) {
    ExpectAsPrintf({"%d", "%i%%", "%u", "%02d", "%+5d", "% d", "%-05d|", "%8.3d", "%.0d", "%08X", "%#x", "%#o"},
                   {0, 7, -42, INT32_MIN, INT32_MAX});
    ExpectAsPrintf({"%f", "%.0f", "%2.02f", "%+09.3f", "%-9.1f|", "%e", "%g", "%.3G"},
                   {0.0, -0.0, 0.5, 2.675, -1234567.891, 1e-7, 1e308});
    ExpectAsPrintf({"%s", "%-20s|", "%6.2s"}, {"", "name"});
    ExpectAsPrintf({"%c", "%3c"}, {'a', '\xe0'});
    EXPECT_EQ(Format("%I64d %llu", INT64_MIN, UINT64_MAX), "-9223372036854775808 18446744073709551615");
    EXPECT_EQ(Format("%*d|%.*s", -3, 1, 2, "abc"), "1  |ab");
}

TEST(Format, TakesEveryKindOfTextInEitherWidth) {
    // The byte after the view is an exclamation mark, so reading past its end would show in the
    // result.
    const std::string_view unterminated = std::string_view("view!").substr(0, 4);
    EXPECT_EQ(Format("%s %s %s %s", XString("fixed"), TSmartStr("smart"), std::string("std"), unterminated),
              "fixed smart std view");
    EXPECT_EQ(Format(u"%s %S %c%C", u"Да", "Нет"_ansi, u'ж', "я"_ansi[0]), u"Да Нет жя");
    // The Chinese character does not exist in the ANSI code page and becomes a question mark.
    EXPECT_EQ(Format("%S %C", XStringW(u"Да中"), u'ж'), "Да? ж"_ansi);
    EXPECT_EQ(Format("%s", static_cast<const char*>(nullptr)), "(null)");
}

TEST(Format, CopiesConversionsThatItsArgumentsCannotFill) {
    EXPECT_EQ(Format("%d and %d, %s", 5), "5 and %d, %s");
    // %s cannot take a number and does not use it up, so the 5 goes to %d.
    EXPECT_EQ(Format("%s got %d", 5), "%s got 5");
    EXPECT_EQ(Format("%n %1 %d 100%", "text"), "%n %1 %d 100%");
    // Width and precision are limited, so a huge number in the format cannot ask for gigabytes of
    // text.
    EXPECT_LE(Format("%99999999999d%.99999999999f", 1, 1e308).size(), 5000u);
}

TEST(Format, VariadicTextHasTheWidthOfTheFormatUnlessCapital) {
    EXPECT_EQ(FormatVariadic(u"%s %S %.1f", u"wide", "narrow", 1.5), u"wide narrow 1.5");
    EXPECT_EQ(FormatVariadic("%s %S %I64d %d", "narrow", u"wide", 1LL << 40, -1), "narrow wide 1099511627776 -1");
}

TEST(Format, OnlyFixedBuffersCut) {
    const std::string text(3000, 'x');
    EXPECT_EQ(Format("%s!", text), text + "!");
    EXPECT_EQ(va("%s", text), text.substr(0, 1023));
    EXPECT_EQ(vaW(u"%S", text), std::u16string(1023, u'x'));

    char buffer[4];
    // The result counts the characters written, 3, where snprintf would return the 6 that were
    // needed.
    EXPECT_EQ(FormatTo(buffer, "%d", 123456), 3);
    EXPECT_STREQ(buffer, "123");
}

TEST(Format, SixteenRotatingResultsLiveAtOnce) {
    const char* first = va("first");
    // Calls 2 to 16 fill the other fifteen buffers; the seventeenth comes round to the first.
    for (int call = 2; call <= 16; ++call) va("%d", call);
    EXPECT_STREQ(first, "first");
    EXPECT_EQ(va("again"), first);
}

}  // namespace
