/*
 * Tests readCommandFile: a leading byte order mark chooses the encoding, otherwise code page 932;
 * a file over the line or byte maximum, or one that cannot be read, throws a FileError whose text
 * names the file and the reason.
 */
#include "CommandFiles.h"
#include "FileError.h"
#include "TempFiles.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

namespace veridi {
namespace {

struct EncodingRow {
    const char* name;
    QByteArray bytes;
};

// Encodes without a mark, so each row puts its own mark bytes in front.
QByteArray encoded(QStringConverter::Encoding encoding, const QString& text) {
    QStringEncoder encoder(encoding);
    return encoder(text);
}

TEST(ReadCommandFile, ByteOrderMarkSelectsTheEncodingOtherwiseCodePage932) {
    const QString expected = QStringLiteral("TextOut,1,2,\"あいう\"");
    // The second line follows CR LF here; the code page 932 row uses a lone CR instead.
    const QString text = expected + "\r\nLine,1,2,3,4";
    const EncodingRow rows[] = {
        {"utf-8 mark", "\xEF\xBB\xBF" + text.toUtf8()},
        {"utf-16le mark", "\xFF\xFE" + encoded(QStringConverter::Utf16LE, text)},
        {"utf-16be mark", "\xFE\xFF" + encoded(QStringConverter::Utf16BE, text)},
        {"code page 932", "TextOut,1,2,\"\x82\xA0\x82\xA2\x82\xA4\"\rLine,1,2,3,4"},
    };
    for (const auto& row : rows) {
        test::WorkFolder folder;
        const QStringList lines = readCommandFile(folder.write("list.prv", row.bytes));
        EXPECT_EQ(lines, QStringList({expected, "Line,1,2,3,4"})) << row.name;
    }
}

TEST(ReadCommandFile, AFileOfTooManyLinesIsRefused) {
    test::WorkFolder folder;
    // kMaxCommandFileLines newline bytes make exactly that many empty lines, still accepted; one
    // more character after them starts a further line, which is refused.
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
        // The refusal must come from the byte maximum of 16777216 bytes, not the line maximum.
        readCommandFile(folder.endless("endless.prv"));
        FAIL() << "an endless file was read";
    } catch (const FileError& error) {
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
        EXPECT_TRUE(error.text().contains("\"broken.prv\"")) << error.text().toStdString();
        EXPECT_TRUE(error.text().contains("error", Qt::CaseInsensitive)) << error.text().toStdString();
    }
}

} // namespace
} // namespace veridi
