/*
 * Tests IniFile, which reads and writes a settings file in code page 932, switching to UTF-8 with
 * a byte order mark only while some text needs it. Reads are answered from the file as first read
 * and give the fallback for a missing file, section or key. A write outside a save goes to the
 * file at once and keeps the other lines. beginSave and endSave nest, and only the outermost
 * endSave writes. The tests also cover number syntax, refusal of non-regular or oversized files,
 * removal of stale temporary copies, and merging with another program's changes.
 */
#include "IniFile.h"
#include "SettingsFile.h"
#include "TextCodec.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sys/stat.h>

using namespace veridi;
using veridi::test::SettingsFile;

namespace {

// Each test gets its own settings file. settingsFile is declared before path so that it exists
// when path is initialized from it.
class IniFileTest : public ::testing::Test {
protected:
    SettingsFile settingsFile;
    QString path = settingsFile.path();
};

} // namespace

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheFallback) {
    IniFile ini(path);
    EXPECT_EQ(ini.readString(u"Page"_qs, u"Header"_qs, u"none"_qs), u"none"_qs);
    EXPECT_EQ(ini.readInteger(u"Exam"_qs, u"Row"_qs, 10), 10);
    settingsFile.writeRaw("[Exam]\r\nCol=3\r\n");
    // The file now exists, but it has no Row key and no Other section, so both reads still give
    // the fallback.
    EXPECT_EQ(ini.readInteger(u"Exam"_qs, u"Row"_qs, 10), 10);
    EXPECT_EQ(ini.readInteger(u"Other"_qs, u"Col"_qs, 1), 1);
}

TEST_F(IniFileTest, NamesMatchWithoutRegardToCase) {
    settingsFile.writeRaw(encodeCp932(QStringLiteral("[page]\r\npagetitle=たし算\r\n")));
    IniFile ini(path);
    EXPECT_EQ(ini.readString(u"Page"_qs, u"PageTitle"_qs, QString()), QStringLiteral("たし算"));
    // The write uses yet another case. It replaces the one key in place under the existing [page]
    // header, and the key takes the spelling just written.
    ASSERT_TRUE(ini.writeString(u"PAGE"_qs, u"PAGETITLE"_qs, QStringLiteral("ひき算")));
    // Replaced in place, not added a second time.
    EXPECT_EQ(settingsFile.readRaw(), encodeCp932(QStringLiteral("[page]\r\nPAGETITLE=ひき算\r\n")));
}

TEST_F(IniFileTest, WritingKeepsOtherLinesAndAppendsNewSections) {
    settingsFile.writeRaw("; kept\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    IniFile ini(path);
    // Section a matches [A], so z goes at the end of that section, before its blank line. The new
    // section C is added at the end of the file.
    ASSERT_TRUE(ini.writeInteger(u"a"_qs, u"z"_qs, 5));
    ASSERT_TRUE(ini.writeInteger(u"C"_qs, u"w"_qs, 7));
    EXPECT_EQ(settingsFile.readRaw(),
              QByteArray("; kept\r\n[A]\r\nx=1\r\nz=5\r\n\r\n[B]\r\ny=2\r\n[C]\r\nw=7\r\n"));
}

TEST_F(IniFileTest, IntegersAndBooleansAsTheUserMayWriteThem) {
    // Expected results: $1F gives 31, 0x14 gives 20, and " 12 " gives 12 with its blanks trimmed.
    // An unreadable x gives the fallback. As a boolean, 2 is true, and yes is not a number, so it
    // gives whichever fallback is passed.
    settingsFile.writeRaw(
        "[S]\r\nhex1=$1F\r\nhex2=0x14\r\nbad=x\r\nblank= 12 \r\nbool2=2\r\nboolx=yes\r\nneg=-3\r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.readInteger(u"S"_qs, u"hex1"_qs, 0), 31);
    EXPECT_EQ(ini.readInteger(u"S"_qs, u"hex2"_qs, 0), 20);
    EXPECT_EQ(ini.readInteger(u"S"_qs, u"bad"_qs, 10), 10);
    EXPECT_EQ(ini.readInteger(u"S"_qs, u"blank"_qs, 0), 12);
    EXPECT_EQ(ini.readInteger(u"S"_qs, u"neg"_qs, 0), -3);
    EXPECT_TRUE(ini.readBool(u"S"_qs, u"bool2"_qs, false));
    EXPECT_FALSE(ini.readBool(u"S"_qs, u"boolx"_qs, false));
    EXPECT_TRUE(ini.readBool(u"S"_qs, u"boolx"_qs, true));
}

TEST_F(IniFileTest, RealsAreReadAndWrittenIndependentlyOfTheLocale) {
    struct Row {
        const char* stored;
        double expected;
    };
    // readReal takes the longest leading number and ignores any tail: 7mm gives 7, 1e gives 1, and
    // 1,5 gives 1. With no number at all it gives 0, never the fallback 99.
    const Row rows[] = {{"12.5", 12.5}, {"10", 10}, {"abc", 0},      {"-3.25e1", -32.5},
                        {" +.5", 0.5},  {"7mm", 7}, {"12.5x", 12.5}, {"1e", 1},
                        {"", 0},        {"1,5", 1}};
    for (const Row& row : rows) {
        settingsFile.writeRaw(QByteArray("[W]\r\nTop=") + row.stored + "\r\n");
        EXPECT_DOUBLE_EQ(IniFile(path).readReal(u"W"_qs, u"Top"_qs, 99), row.expected) << row.stored;
    }
    EXPECT_EQ(IniFile::formatReal(10), u"10"_qs);
    EXPECT_EQ(IniFile::formatReal(12.5), u"12.5"_qs);
    // The sum is 0.30000000000000004, but it is written to fewer digits than a double holds, so it
    // comes out as 0.3.
    EXPECT_EQ(IniFile::formatReal(0.1 + 0.2), u"0.3"_qs);
    EXPECT_EQ(IniFile::formatReal(-0.25), u"-0.25"_qs);
}

// 15 digits round the largest doubles up past the largest one; they read back as that, never as 0.
TEST_F(IniFileTest, RealsNearTheLargestDoubleReadBackAsStored) {
    constexpr double kMax = std::numeric_limits<double>::max();
    struct Row {
        double written;
        double expected;
    };
    // DBL_MAX is 1.7976931348623157e308, which rounds at 15 digits to 1.79769313486232e308, above
    // the largest double. It must read back clamped to DBL_MAX, not as 0. denorm_min reads back as
    // its own 15-digit text.
    const Row rows[] = {{kMax, kMax},
                        {-kMax, -kMax},
                        {std::nextafter(kMax, 0.0), kMax},
                        {1.7976931348623e308, 1.7976931348623e308},
                        {std::numeric_limits<double>::denorm_min(), 4.94065645841247e-324},
                        {std::numeric_limits<double>::lowest(), -kMax}};
    for (const Row& row : rows) {
        IniFile ini(path);
        ASSERT_TRUE(ini.writeReal(u"W"_qs, u"Top"_qs, row.written));
        EXPECT_EQ(IniFile(path).readReal(u"W"_qs, u"Top"_qs, 99), row.expected) << row.written;
    }
}

TEST_F(IniFileTest, TextsRoundTripIncludingEdgeBlanksAndQuotes) {
    IniFile ini(path);
    const QString texts[] = {QStringLiteral("　　月　　日"),
                             QStringLiteral(" lead"),
                             QStringLiteral("trail "),
                             QStringLiteral("\"quoted\""),
                             QString(),
                             QStringLiteral("a=b")};
    for (const QString& text : texts) {
        ASSERT_TRUE(ini.writeString(u"P"_qs, u"T"_qs, text));
        // The empty text reads back empty, not as the fallback, so an empty value still counts as
        // present. Edge blanks and quotes must also survive the write.
        EXPECT_EQ(ini.readString(u"P"_qs, u"T"_qs, u"fallback"_qs), text);
    }
    // A full-width blank is part of the text, so it needs no quotes.
    ASSERT_TRUE(ini.writeString(u"P"_qs, u"T"_qs, QStringLiteral("　月")));
    EXPECT_TRUE(settingsFile.readRaw().contains(encodeCp932(QStringLiteral("T=　月\r\n"))));
    // A line break cannot be stored on one line; it becomes a blank instead of breaking the file.
    ASSERT_TRUE(ini.writeString(u"P"_qs, u"T"_qs, QStringLiteral("a\nb")));
    EXPECT_EQ(ini.readString(u"P"_qs, u"T"_qs, QString()), u"a b"_qs);
}

TEST_F(IniFileTest, TextsCodePage932CannotHoldAreKeptInUtf8) {
    IniFile ini(path);
    ASSERT_TRUE(ini.writeString(u"Page"_qs, u"Header"_qs, QStringLiteral("かず")));
    ASSERT_TRUE(ini.writeString(u"Page"_qs, u"PageTitle"_qs, QStringLiteral("テスト€한😀")));
    // The bytes EF BB BF mark the file as UTF-8 once €, 한 or 😀 appears. The other key's かず is
    // still read correctly.
    EXPECT_TRUE(settingsFile.readRaw().startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(ini.readString(u"Page"_qs, u"PageTitle"_qs, QString()), QStringLiteral("テスト€한😀"));
    EXPECT_EQ(ini.readString(u"Page"_qs, u"Header"_qs, QString()), QStringLiteral("かず"));
    // Once every text fits again, the file is code page 932 again.
    ASSERT_TRUE(ini.writeString(u"Page"_qs, u"PageTitle"_qs, QStringLiteral("テスト")));
    EXPECT_EQ(settingsFile.readRaw(),
              encodeCp932(QStringLiteral("[Page]\r\nHeader=かず\r\nPageTitle=テスト\r\n")));
}

TEST_F(IniFileTest, AFolderInPlaceOfTheFileIsNotWrittenOver) {
    ASSERT_TRUE(QDir().mkdir(path));
    IniFile ini(path);
    // The write fails and leaves the folder in place, and a read then gives the fallback.
    EXPECT_FALSE(ini.writeInteger(u"A"_qs, u"x"_qs, 2));
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(ini.readInteger(u"A"_qs, u"x"_qs, 7), 7);
}

TEST_F(IniFileTest, APathInAMissingFolderCannotBeWritten) {
    IniFile ini(settingsFile.inFolder(QStringLiteral("no/such/folder/v.ini")));
    // No folder is created for the file, so the write fails.
    EXPECT_FALSE(ini.writeInteger(u"A"_qs, u"x"_qs, 2));
}

TEST_F(IniFileTest, WhatIsNotASmallRegularFileIsNeitherReadNorWrittenOver) {
    const QString fifo = settingsFile.inFolder(QStringLiteral("fifo.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = settingsFile.inFolder(QStringLiteral("folder.ini"));
    QDir().mkdir(folder);
    QByteArray large = "[Exam]\r\nRow=5\r\n";
    // The file is 15 bytes more than kMaxBytes, so despite its Row=5 it is too large to be read.
    large.append(IniFile::kMaxBytes, ';');
    settingsFile.writeRaw(large);

    // For a FIFO, a folder and an oversized file, the read gives the fallback and the write is
    // refused.
    for (const QString& file : {fifo, folder, path}) {
        IniFile ini(file);
        EXPECT_EQ(ini.readInteger(u"Exam"_qs, u"Row"_qs, 10), 10) << file.toStdString();
        EXPECT_FALSE(ini.writeInteger(u"Exam"_qs, u"Row"_qs, 3)) << file.toStdString();
    }
    EXPECT_TRUE(QFileInfo(fifo).isSymLink() || !QFileInfo(fifo).isFile());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // The oversized file is left byte for byte as it was.
    EXPECT_EQ(settingsFile.readRaw(), large);
}

TEST_F(IniFileTest, ASaveReadsTheFileOnceAndReplacesItOnce) {
    settingsFile.write(QStringLiteral("[Other]\r\nKept=1\r\n"));
    IniFile ini(path);
    EXPECT_EQ(ini.readInteger(u"Other"_qs, u"Kept"_qs, 0), 1);
    // The reads are answered from the first reading; a save starts from the file as it is now.
    settingsFile.write(QStringLiteral("[Other]\r\nKept=2\r\n"));
    EXPECT_EQ(ini.readInteger(u"Other"_qs, u"Kept"_qs, 0), 1);

    const QByteArray before = settingsFile.readRaw();
    ini.beginSave();
    EXPECT_TRUE(ini.writeInteger(u"Exam"_qs, u"Row"_qs, 5));
    ini.beginSave(); // a nested save, such as a page string's within the preview's
    EXPECT_TRUE(ini.writeString(u"Page"_qs, u"Name"_qs, u"なまえ"_qs));
    EXPECT_TRUE(ini.endSave());
    EXPECT_EQ(settingsFile.readRaw(), before) << "nothing is written before the outermost save ends";
    EXPECT_TRUE(ini.endSave());
    // The save started from the file as it was then, keeping Kept=2, and the new sections follow
    // in the order they were written.
    EXPECT_EQ(settingsFile.read(), u"[Other]\r\nKept=2\r\n[Exam]\r\nRow=5\r\n[Page]\r\nName=なまえ\r\n"_qs);
    // Once the save ends, reads are answered from what was saved rather than from the first
    // reading.
    EXPECT_EQ(ini.readInteger(u"Other"_qs, u"Kept"_qs, 0), 2) << "the reads see what was saved";
}

TEST_F(IniFileTest, OnlyStaleTemporaryCopiesOfTheFileAreRemoved) {
    struct CopyRow {
        const char* name;
        int ageSeconds;
        bool removed;
    };
    // Ours are ".NAME.veridi-" and six letters or digits; a user's own files are never taken.
    const CopyRow rows[] = {
        {".veridi.ini.veridi-Ab12Cd", 120, true}, {".veridi.ini.veridi-Xy34Zw", 5, false},
        {"veridi.ini.backup", 120, false},        {"veridi.ini.2024ok", 120, false},
        {"veridi.ini.Ab12Cd", 120, false},        {".veridi.ini.veridi-Ab12Cd7", 120, false},
        {".other.ini.veridi-Ab12Cd", 120, false}, {".veridi.ini.veridi-Ab-2Cd", 120, false},
    };
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const CopyRow& row : rows) {
        QFile file(settingsFile.inFolder(QString::fromLatin1(row.name)));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write("[A]\r\n");
        file.flush();
        // The modification time is set back from the current time, giving each copy its listed
        // age.
        ASSERT_TRUE(file.setFileTime(now.addSecs(-row.ageSeconds), QFileDevice::FileModificationTime));
    }
    // Of the eight files, only the first has both our exact name form and an age over 60 s. The
    // 5-second copy is ours but still fresh. removeStaleCopies returns how many files it removed.
    EXPECT_EQ(IniFile::removeStaleCopies(path, std::chrono::seconds(60)), 1);
    for (const CopyRow& row : rows)
        EXPECT_EQ(QFile::exists(settingsFile.inFolder(QString::fromLatin1(row.name))), !row.removed)
            << row.name;
}

// A save writes the keys this object changed since it read them; a key it writes as it read it
// keeps what another program has stored there since.
TEST_F(IniFileTest, AKeyWrittenAsItWasReadKeepsAnotherProgramsChange) {
    struct Row {
        const char* name;
        bool read;
        const char* atRead;    // the key's line when read ("" for none)
        const char* written;   // the value this object writes
        const char* meanwhile; // the key's line just before the save ("" for none)
        const char* saved;     // the key's line after the save
    };
    // Worked rows: absent when read, the read gave the fallback 0, so writing 0 counts as
    // unchanged and the other program's k=5 stays. The other program's removal is not kept: k=1 is
    // written back. A value stored as 0x01 and written unchanged comes out as k=1.
    const Row rows[] = {
        {"unchanged, changed by the other", true, "k=1", "1", "k=2", "k=2"},
        {"unchanged, absent when read", true, "", "0", "k=5", "k=5"},
        {"changed here and by the other", true, "k=1", "3", "k=2", "k=3"},
        {"unchanged, same in the file", true, "k=1", "1", "k=1", "k=1"},
        {"unchanged, stored in another form", true, "k=0x01", "1", "k=0x01", "k=1"},
        {"unchanged, removed by the other", true, "k=1", "1", "", "k=1"},
        {"never read", false, "", "4", "k=2", "k=4"},
    };
    // Builds the whole file: the section header, then the key's line if one is given.
    const auto fileWith = [](const char* line) {
        return *line ? QByteArray("[S]\r\n") + line + "\r\n" : QByteArray("[S]\r\n");
    };
    for (const Row& row : rows) {
        settingsFile.writeRaw(fileWith(row.atRead));
        IniFile ini(path);
        // Only a read records the key's value. A key never read is written whatever the file holds
        // by then.
        if (row.read)
            ini.readInteger(u"S"_qs, u"k"_qs, 0);
        settingsFile.writeRaw(fileWith(row.meanwhile));
        // The write is outside a save, so it reaches the file at once, after the other program's
        // change.
        ASSERT_TRUE(ini.writeString(u"S"_qs, u"k"_qs, QString::fromLatin1(row.written)));
        EXPECT_EQ(settingsFile.readRaw(), fileWith(row.saved)) << row.name;
    }
}
