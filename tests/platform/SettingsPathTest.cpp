/*
 * Tests where the settings are kept. chooseSettingsFile takes the file beside the executable,
 * whether that copy is portable, and the user's configuration path. A portable copy keeps the file
 * beside it; otherwise a usable file beside it seeds the user's file once, after which the user's
 * file alone counts. usableSettingsFile accepts only an absent or small regular file in an
 * existing folder, refusedSettingsMessage explains a refusal, and portableFolder decides
 * portability from the folder's owner and the install prefixes.
 */
#include "SettingsPath.h"

#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace veridi;

namespace {

// Gives an empty array when the file cannot be opened, so a missing file compares equal to empty
// content.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An ASSERT in a void helper only returns from the helper; the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(SettingsPath, AnAdministratorsReadOnlyFileGivesTheUsersStartingValues) {
    QTemporaryDir root;
    const QString beside = root.filePath(u"bin/veridi.ini"_qs);
    const QString user = root.filePath(u"config/veridi.ini"_qs);
    QDir(root.path()).mkpath(u"bin"_qs);

    EXPECT_EQ(chooseSettingsFile(beside, true, user), beside) << "a portable copy keeps its file";
    EXPECT_EQ(chooseSettingsFile(beside, false, user), user);
    // With no file beside the executable the user's path is chosen but not created.
    EXPECT_FALSE(QFile::exists(user)) << "no defaults: nothing is made up";

    writeFile(beside, "[Exam]\r\nRow=5\r\n");
    // Made read-only to stand for an administrator's file the user cannot change.
    QFile::setPermissions(beside, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_EQ(chooseSettingsFile(beside, false, user), user);
    EXPECT_EQ(contentOf(user), "[Exam]\r\nRow=5\r\n");
    // The copy must be writable by its owner although its source was read-only.
    EXPECT_TRUE(QFile::permissions(user) & QFile::WriteOwner);

    // From then on the user's own file counts, whatever the administrator's says.
    writeFile(user, "[Exam]\r\nRow=3\r\n");
    EXPECT_EQ(chooseSettingsFile(beside, false, user), user);
    EXPECT_EQ(contentOf(user), "[Exam]\r\nRow=3\r\n");
}

TEST(SettingsPath, OnlyASmallRegularFileOrNoneInAWritableFolderCanHoldTheSettings) {
    QTemporaryDir root;
    const auto at = [&](const char* name) { return root.filePath(QString::fromLatin1(name)); };
    writeFile(at("small.ini"), "[Exam]\r\nRow=5\r\n");
    // One byte over IniFile::kMaxBytes, the smallest size that must be refused.
    writeFile(at("large.ini"), QByteArray(IniFile::kMaxBytes + 1, ';'));
    QDir(root.path()).mkdir(u"folder.ini"_qs);
    // A named pipe exists under the name but is not a regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("fifo.ini")).constData(), 0600), 0);
    struct Row {
        const char* name;
        bool usable;
    };
    const Row rows[] = {{"absent.ini", true},  {"small.ini", true}, {"large.ini", false},
                        {"folder.ini", false}, {"fifo.ini", false}, {"no/folder/absent.ini", false}};
    for (const Row& row : rows)
        EXPECT_EQ(usableSettingsFile(at(row.name)), row.usable) << row.name;

    // A file too large to read is no administrator's defaults either.
    EXPECT_EQ(chooseSettingsFile(at("large.ini"), false, at("user.ini")), at("user.ini"));
    EXPECT_FALSE(QFile::exists(at("user.ini")));
}

TEST(SettingsPath, ARefusedFileIsNamedWithWhereTheSettingsGoInstead) {
    // With no refused path there is nothing to tell, so the message is empty.
    const SettingsLocation none{u"/home/u/.config/veridi.ini"_qs, QString(), FileKind::Missing};
    EXPECT_EQ(refusedSettingsMessage(none), QString());
    const SettingsLocation folder{u"/home/u/.config/veridi.ini"_qs, u"/opt/veridi/veridi.ini"_qs,
                                  FileKind::NotRegular};
    EXPECT_EQ(refusedSettingsMessage(folder),
              u"/opt/veridi/veridi.ini は通常のファイルではないため、設定ファイルとして読みません。\n"
              u"設定は /home/u/.config/veridi.ini に読み書きします。"_qs);
    // When the refused path is the settings path itself, the message ends with a different second
    // line from the case above.
    const SettingsLocation large{u"/home/u/.config/veridi.ini"_qs, u"/home/u/.config/veridi.ini"_qs,
                                 FileKind::TooLarge};
    EXPECT_EQ(
        refusedSettingsMessage(large),
        u"/home/u/.config/veridi.ini は大きすぎる (1 MiB を超える) ため、設定ファイルとして読みません。\n"
        u"既定の設定で始めます。設定は保存されません。"_qs);
}

// Settings go beside the executable only in a portable copy: a folder of the user's own outside
// the installation prefixes. An installed program keeps them in the configuration folder, also
// when root runs it.
TEST(SettingsPath, OnlyAFolderOfTheUsersOwnOutsideTheInstallPrefixesIsPortable) {
    QTemporaryDir root;
    for (const char* folder : {"prefix/bin", "prefix-copy/bin", "home/veridi"})
        QDir(root.path()).mkpath(QString::fromLatin1(folder));
    // A link into the prefix leads inside it, so it must not count as portable.
    QFile::link(root.filePath(u"prefix/bin"_qs), root.filePath(u"home/link"_qs));
    // prefix-copy begins with the same text as prefix but is not inside it, so it stays portable.
    const QStringList prefixes{u"/usr"_qs, u"/opt"_qs, root.filePath(u"prefix"_qs)};
    const uint me = ::geteuid(); // the owner of everything made here
    struct Row {
        const char* folder; // in the temporary folder unless absolute
        uint euid;
        bool portable;
    };
    // The same folder is not portable for a user other than its owner; /usr and /opt run as root
    // stay installed.
    const Row rows[] = {
        {"home/veridi", me, true}, {"home/veridi", me + 1, false}, {"prefix", me, false},
        {"prefix/bin", me, false}, {"home/link", me, false},       {"prefix-copy/bin", me, true},
        {"/usr/bin", 0, false},    {"/opt/veridi", 0, false},
    };
    for (const Row& row : rows) {
        const QString folder = row.folder[0] == '/' ? QString::fromLatin1(row.folder)
                                                    : root.filePath(QString::fromLatin1(row.folder));
        EXPECT_EQ(portableFolder(folder, prefixes, row.euid), row.portable) << row.folder << " " << row.euid;
    }
    EXPECT_TRUE(installPrefixes().contains(u"/usr"_qs));
    EXPECT_EQ(installPrefixes().size(), 3) << "and the prefix the program was built for";
}
