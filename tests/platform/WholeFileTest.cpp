/*
 * Tests writeWholeFile and WholeFile, which put new content in place of a file: the content goes
 * to a temporary of its own beside the target, a link is followed so the file it leads to is
 * replaced and the link kept, the old file's permissions carry over, a temporary that is cancelled
 * or destroyed is removed with the old content kept, and a link to nothing is refused with a
 * reason.
 */
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>

using namespace veridi;

namespace {

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keeps the permission and special bits only, dropping the file type.
mode_t modeOf(const QString& path) {
    struct stat info = {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

// Hidden entries are listed too, so a leftover temporary would show.
QStringList entriesOf(const QTemporaryDir& dir) {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(WholeFile, ReplacesTheFileItNamesOrLeadsToAndKeepsItsPermissions) {
    struct Row {
        const char* name;
        bool old;     // a file is there before
        bool viaLink; // written through a link to it
        mode_t mode;  // the old file's
    };
    const Row rows[] = {
        {"new file", false, false, 0}, {"old file", true, false, 0640}, {"link", true, true, 0604}};
    // A umask of 022 makes a new file's expected mode 0644; the old mask is restored after all the
    // rows.
    const mode_t mask = ::umask(022);
    for (const Row& row : rows) {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"list.prv"_qs);
        if (row.old) {
            ASSERT_TRUE(writeWholeFile(file, "old"));
            ::chmod(QFile::encodeName(file).constData(), row.mode);
        }
        const QString named = row.viaLink ? dir.filePath(u"link.prv"_qs) : file;
        if (row.viaLink) {
            ASSERT_TRUE(QFile::link(file, named));
        }
        ASSERT_TRUE(writeWholeFile(named, "new content")) << row.name;
        EXPECT_EQ(contentOf(file), "new content") << row.name;
        // A new file gets the default mode under the umask; a replaced file keeps its old one,
        // 0640 or 0604.
        EXPECT_EQ(modeOf(file), row.old ? row.mode : 0644) << row.name;
        EXPECT_EQ(QFileInfo(named).isSymLink(), row.viaLink) << row.name;
        // Only the target, plus the link when there is one: no temporary is left behind.
        EXPECT_EQ(entriesOf(dir).size(), row.viaLink ? 2 : 1)
            << row.name << ": " << entriesOf(dir).join(' ').toStdString();
    }
    ::umask(mask);
}

TEST(WholeFile, WritesToAHiddenTemporaryOfItsOwnAndDropsItUnlessCommitted) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"veridi.ini"_qs);
    ASSERT_TRUE(writeWholeFile(path, "old"));
    for (const bool destroyed : {false, true}) {
        auto file = std::make_unique<WholeFile>(path);
        ASSERT_TRUE(file->open());
        ASSERT_EQ(file->write(QByteArray(100000, 'x')), 100000);
        const QStringList during = entriesOf(dir);
        // While open, the folder holds the old file and one temporary, which comes first in name
        // order.
        ASSERT_EQ(during.size(), 2);
        EXPECT_TRUE(WholeFile::isTemporaryName(during[0], u"veridi.ini"_qs)) << during[0].toStdString();
        EXPECT_FALSE(WholeFile::isTemporaryName(u"veridi.ini.backup"_qs, u"veridi.ini"_qs));
        // Both ways of giving up, destroying the object or calling cancel, must leave only the old
        // file with its old content.
        if (destroyed)
            file.reset();
        else
            file->cancel();
        EXPECT_EQ(entriesOf(dir), QStringList{u"veridi.ini"_qs});
        EXPECT_EQ(contentOf(path), "old");
    }
}

TEST(WholeFile, ALinkToNothingIsRefused) {
    QTemporaryDir dir;
    const QString link = dir.filePath(u"sheet.pdf"_qs);
    ASSERT_TRUE(QFile::link(dir.filePath(u"gone/sheet.pdf"_qs), link));
    QString reason;
    EXPECT_FALSE(writeWholeFile(link, "new", &reason));
    EXPECT_EQ(reason, u"It is a link to nothing."_qs);
    // The dangling link stays a link and no file or temporary appears beside it.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(entriesOf(dir), QStringList{u"sheet.pdf"_qs});
}
