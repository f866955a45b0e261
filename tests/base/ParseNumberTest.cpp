/*
 * Feeds tables of text to the number parsers and compares the value and the count of characters
 * consumed, so a parser that finds the right number but stops in the wrong place fails as well.
 * Values out of range are expected to clamp, and text without a number to give zero with nothing
 * consumed.
 */
#include "base/ParseNumber.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

TEST(ParseNumber, WholeNumbersSaturateAt32Bits) {
    // The two readings part below zero: -2147483649 clamps to INT32_MIN when signed, but unsigned
    // it keeps its low 32 bits, 0x7fffffff.
    const struct {
        const char* text;
        int base;
        int32_t asSigned;
        uint32_t asUnsigned;
        size_t used;
    } rows[] = {
        {" \t+12px", 10, 12, 12, 5},
        {"-1", 10, -1, 0xffffffff, 2},
        {"-2147483649", 10, INT32_MIN, 0x7fffffff, 11},
        {"4294967296", 10, INT32_MAX, UINT32_MAX, 10},
        {"99999999999999999999999", 10, INT32_MAX, UINT32_MAX, 23},
        {"0x80FF0000", kAutoBase, INT32_MAX, 0x80ff0000, 10},
        {"0x10", 10, 0, 0, 1},
        {"0xg", kAutoBase, 0, 0, 1},
        {"017", kAutoBase, 15, 15, 3},
        {"ff", 16, 255, 255, 2},
        {"FFFFFFFF", kAutoBase, 0, 0, 0},
        {" --1", 10, 0, 0, 0},
        {"", 10, 0, 0, 0},
    };
    for (const auto& row : rows) {
        size_t used = 99;
        EXPECT_EQ(ParseInt(row.text, row.base, &used), row.asSigned) << row.text;
        EXPECT_EQ(ParseUInt(row.text, row.base), row.asUnsigned) << row.text;
        EXPECT_EQ(used, row.used) << row.text;
    }
    EXPECT_EQ(ParseInt64("-9223372036854775808"), INT64_MIN);
}

TEST(ParseNumber, RealsStopAtTheFirstBadCharacterAndStayFinite) {
    // An exponent without digits is given back, so "2e" consumes one character, while "1e999" is
    // consumed whole although its value is clamped.
    const struct {
        const char* text;
        double value;
        size_t used;
    } rows[] = {
        {" -1.5e2f", -150.0, 7}, {"+.25", 0.25, 4},     {"1,5", 1.0, 1},         {"2e", 2.0, 1},
        {"0x10", 0.0, 1},        {"1e999", DBL_MAX, 5}, {"-1e999", -DBL_MAX, 6}, {"1e-999", 0.0, 6},
        {"nan", 0.0, 0},         {"inf", 0.0, 0},       {"--1", 0.0, 0},         {".", 0.0, 0},
    };
    for (const auto& row : rows) {
        size_t used = 99;
        EXPECT_EQ(ParseDouble(row.text, &used), row.value) << row.text;
        EXPECT_EQ(used, row.used) << row.text;
    }
    EXPECT_EQ(ParseFloat("1e100"), FLT_MAX);
}

}  // namespace
