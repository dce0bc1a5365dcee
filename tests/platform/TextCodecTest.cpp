/*
 * Tests conversion between text and code page 932 bytes, and the reading and writing of command
 * files, which follow a byte order mark when reading and are written in code page 932 unless a
 * line cannot be encoded.
 */
#include "TextCodec.h"

#include <gtest/gtest.h>

using namespace veridi;

TEST(TextCodec, JapaneseTextRoundTripsThroughCodePage932) {
    const QString text = QStringLiteral("かずの計算　～①ＭＳ Ｐゴシック");
    bool ok = false;
    // ok tells whether every character could be encoded.
    const QByteArray bytes = encodeCp932(text, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(bytes.left(2), QByteArray("\x82\xa9")); // "か"
    EXPECT_EQ(decodeCp932(bytes), text);
}

TEST(TextCodec, CharactersTheCodePageLacksBecomeQuestionMarks) {
    bool ok = true;
    // The emoji, a surrogate pair, becomes a single question mark, not two.
    EXPECT_EQ(encodeCp932(QStringLiteral("a😀b"), &ok), QByteArray("a?b"));
    EXPECT_FALSE(ok);
}

TEST(TextCodec, BrokenBytesDecodeWithoutLosingTheRest) {
    // A byte that cannot end a character must not take the text before it with it.
    const QString decoded = decodeCp932(QByteArray("ab\x82", 3));
    EXPECT_TRUE(decoded.startsWith(QStringLiteral("ab")));
    EXPECT_EQ(decodeCp932(QByteArray("\x81")).size(), 1);
}

TEST(TextCodec, CommandFilesHonourByteOrderMarks) {
    EXPECT_EQ(decodeCommandFile(QByteArray("\xEF\xBB\xBF") + QStringLiteral("線").toUtf8()),
              QStringLiteral("線"));
    QByteArray utf16le("\xFF\xFE", 2);
    utf16le.append("A\0", 2);
    EXPECT_EQ(decodeCommandFile(utf16le), QStringLiteral("A"));
    QByteArray utf16be("\xFE\xFF", 2);
    utf16be.append("\0B", 2);
    EXPECT_EQ(decodeCommandFile(utf16be), QStringLiteral("B"));
    EXPECT_EQ(decodeCommandFile(encodeCp932(QStringLiteral("なまえ"))), QStringLiteral("なまえ"));
}

TEST(TextCodec, CommandFilesAreWrittenInCodePage932UnlessALineDoesNotFit) {
    // An empty list gives no bytes, not even a line end.
    EXPECT_EQ(encodeCommandFile({}), QByteArray());
    EXPECT_EQ(encodeCommandFile({u"TextOut,1,1,\"なまえ\",Nil"_qs, u"Line,0,0,9,9"_qs}),
              encodeCp932(u"TextOut,1,1,\"なまえ\",Nil\r\nLine,0,0,9,9\r\n"_qs));
    const QStringList wide{u"a"_qs, u"TextOut,1,1,\"한\",Nil"_qs};
    // One line in Korean moves the whole file, not only that line, to UTF-8 with a mark.
    EXPECT_EQ(encodeCommandFile(wide), "\xEF\xBB\xBF" + u"a\r\nTextOut,1,1,\"한\",Nil\r\n"_qs.toUtf8());
    EXPECT_EQ(decodeCommandFile(encodeCommandFile(wide)), wide.join(u"\r\n"_qs) + u"\r\n"_qs);
}
