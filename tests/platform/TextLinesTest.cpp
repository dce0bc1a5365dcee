/*
 * Checks that splitLines treats CR LF, a lone CR and a lone LF each as one line end, keeps blank
 * lines and adds no empty line after a final end, and that countLines agrees with the split.
 */
#include "TextLines.h"

#include <gtest/gtest.h>

namespace veridi {
namespace {

struct SplitRow {
    const char* name;
    QString text;
    QStringList lines;
};

TEST(SplitLines, EveryLineEndEndsALineAndTheLastEndAddsNone) {
    const SplitRow rows[] = {
        {"crlf", "a\r\nb", {"a", "b"}},
        {"lf", "a\nb", {"a", "b"}},
        {"cr", "a\rb", {"a", "b"}},
        {"mixed", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"trailing end", "a\r\n", {"a"}},
        {"cr then crlf is two ends", "a\r\r\nb", {"a", "", "b"}},
        {"lf then cr is two ends", "a\n\rb", {"a", "", "b"}},
        {"blank lines kept", "\n\nx", {"", "", "x"}},
        {"empty text", "", {}},
        {"only an end", "\r\n", {""}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(splitLines(row.text), row.lines) << row.name;
        // countLines is checked against the split's size for each row.
        EXPECT_EQ(countLines(row.text), row.lines.size()) << row.name;
    }
}

} // namespace
} // namespace veridi
