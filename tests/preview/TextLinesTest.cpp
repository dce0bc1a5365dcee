/*
 * Tests the text helpers that split command-file text into lines and read command files from disk.
 * splitLines and countLines share the same line-end rules. A byte order mark selects the encoding,
 * with code page 932 used when there is none. readFirstLine returns only the first line, and
 * FileError is raised for files over the line or byte limits or that cannot be read. Each file is
 * written into a fresh WorkFolder.
 */
#include "TextLines.h"
#include "FileError.h"
#include "TempFiles.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

namespace veridi {
namespace {

// One case: a label printed on failure, the input text and the lines it must split into.
struct SplitRow {
    const char* name;
    QString text;
    QStringList lines;
};

TEST(SplitLines, EveryLineEndEndsALineAndTheLastEndAddsNone) {
    // A CR, an LF or a CRLF each end one line; CR then CRLF, or LF then CR, are two ends with an
    // empty line between; a final end adds no empty line, so empty text has no lines and a lone
    // CRLF has one empty line.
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
        // countLines must agree with the number of lines splitLines returns for every row.
        EXPECT_EQ(countLines(row.text), row.lines.size()) << row.name;
    }
}

struct EncodingRow {
    const char* name;
    QByteArray bytes;
};

// Encodes text with no mark of its own; the rows add the mark bytes themselves.
QByteArray encoded(QStringConverter::Encoding encoding, const QString& text) {
    QStringEncoder encoder(encoding);
    return encoder(text);
}

TEST(ReadCommandFile, ByteOrderMarkSelectsTheEncodingOtherwiseCodePage932) {
    const QString expected = QStringLiteral("TextOut,1,2,\"あいう\"");
    const QString text = expected + "\r\nLine,1,2,3,4";
    // The same two lines in three marked encodings and one unmarked; the unmarked row also ends
    // its first line with a lone CR.
    const EncodingRow rows[] = {
        {"utf-8 mark", "\xEF\xBB\xBF" + text.toUtf8()},
        {"utf-16le mark", "\xFF\xFE" + encoded(QStringConverter::Utf16LE, text)},
        {"utf-16be mark", "\xFE\xFF" + encoded(QStringConverter::Utf16BE, text)},
        {"code page 932", "TextOut,1,2,\"\x82\xA0\x82\xA2\x82\xA4\"\rLine,1,2,3,4"},
    };
    for (const auto& row : rows) {
        // A new folder per row, so each row reads only its own list.prv.
        test::WorkFolder folder;
        const QStringList lines = readCommandFile(folder.write("list.prv", row.bytes));
        EXPECT_EQ(lines, QStringList({expected, "Line,1,2,3,4"})) << row.name;
    }
}

TEST(ReadFirstLine, DecodesByTheMarkOtherwiseCodePage932) {
    const QString name = QStringLiteral("表.prv");
    const QString text = name + "\r\nLine,1,2,3,4";
    // Only the first line is returned, whichever line end follows it or when none does.
    const EncodingRow rows[] = {
        {"code page 932", "\x95\x5c.prv\r\nLine,1,2,3,4"},
        {"utf-8 mark", "\xEF\xBB\xBF" + text.toUtf8()},
        {"utf-16le mark", "\xFF\xFE" + encoded(QStringConverter::Utf16LE, text)},
        {"utf-16be mark", "\xFE\xFF" + encoded(QStringConverter::Utf16BE, text)},
        {"utf-16le, cr alone", "\xFF\xFE" + encoded(QStringConverter::Utf16LE, name + "\rx")},
        {"utf-8 mark, no line end", "\xEF\xBB\xBF" + name.toUtf8()},
    };
    for (const auto& row : rows) {
        test::WorkFolder folder;
        EXPECT_EQ(readFirstLine(folder.write("list.prv", row.bytes)), name) << row.name;
    }
    test::WorkFolder folder;
    // An empty file and a file holding only a mark both give an empty string.
    EXPECT_EQ(readFirstLine(folder.write("empty.prv", "")), QString());
    EXPECT_EQ(readFirstLine(folder.write("mark only.prv", "\xEF\xBB\xBF")), QString());
}

TEST(ReadCommandFile, AFileOfTooManyLinesIsRefused) {
    test::WorkFolder folder;
    // Exactly kMaxCommandFileLines line ends give that many empty lines; the extra "x" makes one
    // line more, which is refused with the file named in the error.
    EXPECT_EQ(readCommandFile(folder.write("full.prv", QByteArray(kMaxCommandFileLines, '\n'))).size(),
              kMaxCommandFileLines);
    const QString name = folder.write("over.prv", QByteArray(kMaxCommandFileLines, '\n') + "x");
    try {
        readCommandFile(name);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_TRUE(error.text().contains("\"over.prv\". It has more than 1000000 lines."))
            << error.text().toStdString();
    }
}

// The command files' own maximum, as the list source file and its includes are read.
TEST(ReadCommandFile, AnEndlessFileIsRefusedAtTheMaximum) {
    test::WorkFolder folder;
    try {
        readCommandFile(folder.endless("endless.prv"));
        FAIL() << "an endless file was read";
    } catch (const FileError& error) {
        // 16777216 is 2 to the 24th bytes.
        EXPECT_TRUE(error.text().contains("\"endless.prv\". It holds more than 16777216 bytes."))
            << error.text().toStdString();
    }
}

TEST(ReadCommandFile, AFileThatCannotBeReadNamesItselfAndTheReason) {
    test::WorkFolder folder;
    const QString name = folder.unreadable("broken.prv");
    try {
        readCommandFile(name);
        FAIL() << "no error";
    } catch (const FileError& error) {
        // The error names the file and mentions an error in any letter case.
        EXPECT_TRUE(error.text().contains("\"broken.prv\"")) << error.text().toStdString();
        EXPECT_TRUE(error.text().contains("error", Qt::CaseInsensitive)) << error.text().toStdString();
    }
}

} // namespace
} // namespace veridi
