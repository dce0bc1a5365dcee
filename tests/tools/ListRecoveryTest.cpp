/*
 * Tests ListRecovery in two parts. The unsaved check compares a list with the file named as its
 * save, line by line rather than byte by byte. The keep and report cycle writes each list into the
 * folder's new subfolder under a time-stamped, numbered name, and report then names the lists in
 * the folder itself, where their bytes are found.
 */
#include "ListRecovery.h"
#include "TempFiles.h"
#include "TextCodec.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace veridi;
using veridi::test::WorkFolder;

namespace {

// Gives empty bytes when the file cannot be opened, so a kept file that is missing fails the
// comparison instead of the test.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ListRecovery, AListIsUnsavedUnlessEmptyOrAsInItsFile) {
    WorkFolder folder;
    // same.prv holds the list with CRLF endings and utf8.prv holds it with a UTF-8 byte order mark
    // and LF endings; both must count as the same list.
    folder.writeAll({{u"same.prv"_qs, "Line,0,0,9,9\r\nTextOut,1,1,\"a\",Nil\r\n"},
                     {u"utf8.prv"_qs, "\xEF\xBB\xBFLine,0,0,9,9\nTextOut,1,1,\"a\",Nil\n"},
                     {u"other.prv"_qs, "Line,0,0,9,9\r\n"}});
    // A folder with a .prv name cannot be read as a file, so a list whose save names it counts as
    // unsaved.
    QDir(folder.path()).mkdir(u"folder.prv"_qs);
    const QStringList list{u"Line,0,0,9,9"_qs, u"TextOut,1,1,\"a\",Nil"_qs};
    struct Row {
        QStringList lines;
        const char* savedName;
        bool unsaved;
    };
    // An empty list is never unsaved, whatever its name; a non-empty one is unsaved unless its
    // file holds exactly those lines.
    const Row rows[] = {
        {{}, "", false},
        {{}, "other.prv", false},
        {list, "", true},
        {list, "same.prv", false},
        {list, "utf8.prv", false},
        {list, "other.prv", true},
        {list, "missing.prv", true},
        {list, "folder.prv", true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ListRecovery::unsaved(row.lines, QString::fromLatin1(row.savedName)), row.unsaved)
            << row.savedName << " " << row.lines.size();
}

// Kept lists wait until a start names them, each under a name of its own, each once.
TEST(ListRecovery, KeptListsAreNamedOnceAtTheNextStart) {
    WorkFolder folder;
    const ListRecovery recovery(folder.path());
    const QDateTime now(QDate(2026, 12, 13), QTime(12, 34, 56));
    const QStringList list{u"TextOut,1,1,\"なまえ\",Nil"_qs};
    // The first list kept in that second is numbered 1, and a second keep in the same second gets
    // 2.
    ASSERT_EQ(recovery.keep(list, now), folder.path() + u"/new/recovered-20261213-123456-1.prv"_qs);
    ASSERT_FALSE(recovery.keep(list, now).isEmpty());

    const QString first = folder.path() + u"/recovered-20261213-123456-1.prv"_qs;
    // Report names each kept list once, at the folder itself, after a fixed two-line notice.
    EXPECT_EQ(recovery.report(),
              u"前回の終了時に保存されていなかった入力リストを、次のファイルに保存しました。"
              u"「ファイル」の「開く」で開けます。\n"_qs +
                  first + u'\n' + folder.path() + u"/recovered-20261213-123456-2.prv"_qs);
    EXPECT_EQ(contentOf(first), encodeCommandFile(list));
    // Reporting a second time gives nothing, because each list is named once.
    EXPECT_EQ(recovery.report(), QString());
    // Numbering carries on past the names already reported, so the next list gets 3 rather than 1
    // again.
    EXPECT_TRUE(recovery.keep(list, now).endsWith(u"-3.prv"_qs)) << "not a name already reported";
    // Rooted at a regular file, the recovery cannot make its folder, so keep returns an empty
    // path.
    EXPECT_EQ(ListRecovery(folder.write(u"file"_qs, "x")).keep(list, now), QString());
}
