#include "Quib/GUIShared/NumberText.h"

#include <gtest/gtest.h>

#include "base/SmartStr.h"

namespace {

TEST(NumberText, ReadsIntegersInEveryForm) {
    const std::pair<const char*, int64_t> rows[] = {
        {"  42  ", 42},
        {"+ 7", 7},
        {"-12", -12},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"18446744073709551617", 1},
        {"0x1F", 31},
        {"0X1fz", 31},
        {"0x", 0},
        {"0xFFFFFFFF", 4294967295},
        {"0x123456789", 4294967295},
        {"0d-5", -5},
        {"0dz", 0},
        {"-0d12", 12},
        {"0b011", 6},
        {"0b110", 3},
    };
    for (const auto& [text, value] : rows) {
        int error = 1;
        EXPECT_EQ(TextToInt64(text, &error), value) << text;
        EXPECT_EQ(error, 0) << text;
    }
}

TEST(NumberText, ABadIntegerIsZeroWithAnError) {
    for (const char* text : {"", "-", "12a", "a12", "1 2", "\t1", "0.5", "0a", "0b2"}) {
        int64_t value = 1;
        EXPECT_EQ(TextToInt64(text, &value), -1) << text;
        EXPECT_EQ(value, 0) << text;
    }
}

TEST(NumberText, NarrowFormsKeepTheLowBits) {
    int32_t color = 0;
    EXPECT_EQ(TextToInt32("0xFF808080", &color), 0);
    EXPECT_EQ(static_cast<uint32_t>(color), 0xFF808080);
    int8_t byte = 0;
    EXPECT_EQ(TextToInt8("257", &byte), 0);
    EXPECT_EQ(byte, 1);
}

TEST(NumberText, ReadsRealsUpToWhatCannotContinueThem) {
    const struct {
        const char* text;
        double value;
        int error;
    } rows[] = {
        {"3.25", 3.25, 0}, {"-.5", -0.5, 0}, {"+2.", 2, 0},    {"1,5", 1, 0},  {"5-", 5, 0},   {".", 0, 0},
        {"+", 0, 0},       {"", 0, -1},      {"1.2.3", 0, -1}, {"--1", 0, -1}, {"1e5", 0, -1}, {" 1", 0, -1},
    };
    for (const auto& row : rows) {
        int error = 1;
        EXPECT_EQ(TextToDouble(row.text, &error), row.value) << row.text;
        EXPECT_EQ(error, row.error) << row.text;
    }
}

TEST(NumberText, WritesTheLongestInteger) {
    TSmartStr text("old");
    Int64ToText(INT64_MIN, text);
    EXPECT_STREQ(text.c_str(), "-9223372036854775808");
}

}  // namespace
