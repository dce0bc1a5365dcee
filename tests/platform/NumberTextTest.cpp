#include "NumberText.h"

#include <QString>

#include <gtest/gtest.h>

#include <limits>

using veridi::parseCommandReal;
using veridi::parseDecimal;
using veridi::parseInteger32;
using veridi::parseInteger64;
using veridi::parseSettingsReal;

TEST(NumberText, ReadsTheTypedIntegerSyntax) {
    struct Row {
        const char16_t* text;
        std::optional<qint64> expected;
    };
    const Row rows[] = {
        {u"5", 5},
        {u"   5", 5},           // leading blanks are allowed
        {u"5 ", std::nullopt},  // nothing may follow
        {u"\t5", std::nullopt}, // only U+0020 counts as a blank
        {u"+12", 12},
        {u"-7", -7},
        {u"$1F", 31},
        {u"x1f", 31},
        {u"X1F", 31},
        {u"0x1f", 31},
        {u"0X1F", 31},
        {u"-$10", -16},
        {u"", std::nullopt},
        {u"   ", std::nullopt},
        {u"-", std::nullopt},
        {u"$", std::nullopt},
        {u"0x", std::nullopt},
        {u"５", std::nullopt}, // full-width digits are not digits here
        {u"1.5", std::nullopt},
        {u"12a", std::nullopt},
        {u"9223372036854775807", std::numeric_limits<qint64>::max()},
        {u"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {u"9223372036854775808", std::nullopt},
        {u"-9223372036854775809", std::nullopt},
        {u"$7FFFFFFFFFFFFFFF", std::numeric_limits<qint64>::max()},
        {u"$8000000000000000", std::nullopt},
        {u"0", 0},
        {u"007", 7},
    };
    for (const Row& row : rows) {
        const QString text = QString::fromUtf16(row.text);
        EXPECT_EQ(parseInteger64(text), row.expected) << text.toStdString();
    }
}

TEST(NumberText, Limits32BitValues) {
    EXPECT_EQ(parseInteger32(u"2147483647"), 2147483647);
    EXPECT_EQ(parseInteger32(u"-2147483648"), std::numeric_limits<qint32>::min());
    EXPECT_EQ(parseInteger32(u"2147483648"), std::nullopt);
    EXPECT_EQ(parseInteger32(u"0x14"), 20);
}

// A box refuses what it cannot take whole, so that the user hears of the typing error; the
// settings file always gives a value, so that a damaged file still starts the program with
// sensible numbers; a command field is a number or nothing (counted as 0), in extended precision,
// and arrives trimmed.
TEST(NumberText, ThreeReadingsOfAReal) {
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr auto none = std::nullopt;
    const struct {
        const char16_t* text;
        std::optional<double> typed;
        double settings;
        std::optional<long double> command;
    } rows[] = {
        // Read alike.
        {u"12.5", 12.5, 12.5, 12.5L},
        {u"-3", -3.0, -3.0, -3.0L},
        {u"+2", 2.0, 2.0, 2.0L},
        {u".5", 0.5, 0.5, 0.5L},
        {u"5.", 5.0, 5.0, 5.0L},
        {u"2.5E-1", 0.25, 0.25, 0.25L},
        {u"  7", 7.0, 7.0, 7.0L},
        // A tail: refused by a box and a command, ignored by the settings file. A comma is never
        // a decimal point.
        {u"7mm", none, 7.0, none},
        {u"1,5", none, 1.0, none},
        {u"1e", none, 1.0, none},
        {u"0x10", none, 0.0, none},
        {u"1.2.3", none, 1.2, none},
        // Blanks behind: a box trims them, a command field has none.
        {u"12.5 ", 12.5, 12.5, none},
        // No number at all: the settings file gives 0; a lone point is a command's 0.
        {u"", none, 0.0, none},
        {u"abc", none, 0.0, none},
        {u".", none, 0.0, 0.0L},
        {u"inf", none, 0.0, none},
        {u"１２", none, 0.0, none},
        // Beyond the range of a double: refused by a box, the largest double (or 0) in the
        // settings file, kept or
        // saturated in extended precision by a command.
        {u"1e400", none, kMax, 1e400L},
        {u"-1e999", none, -kMax, -1e999L},
        {u"1e99999", none, kMax, std::numeric_limits<long double>::max()},
        {u"1e-99999", none, 0.0, 0.0L},
    };
    for (const auto& row : rows) {
        const std::string text = QString::fromUtf16(row.text).toStdString();
        EXPECT_EQ(parseDecimal(row.text), row.typed) << text;
        EXPECT_EQ(parseSettingsReal(row.text), row.settings) << text;
        EXPECT_EQ(parseCommandReal(row.text), row.command) << text;
    }
}
