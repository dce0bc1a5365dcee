// Every file the programs write, over an old one, when the new one cannot be written whole: on a
// full disk, past a file size limit, or over something that is not a regular file.
#include "DrawEngine.h"
#include "FakePrompts.h"
#include "FileError.h"
#include "FileSizeLimit.h"
#include "ImageFileWriter.h"
#include "ImagePrinter.h"
#include "IniFile.h"
#include "JpegWriter.h"
#include "PdfPrinter.h"
#include "PictureBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace veridi {
namespace {

// What a failed write reported, or an empty text when nothing was.
QString reportOf(const std::function<void()>& write) {
    try {
        write();
        return {};
    } catch (const FileError& error) {
        return error.text();
    }
}

struct Writer {
    const char* name;
    const char* fileName;
    // Writes the file anew and returns what was reported.
    std::function<QString(const QString& path)> write;
};

const std::vector<Writer>& writers() {
    static const std::vector<Writer> table = {
        {"settings file", "veridi.ini",
         [](const QString& path) {
             IniFile ini(path);
             IniSave save(ini);
             for (int i = 0; i < 40; ++i)
                 ini.writeString(u"Page"_qs, QStringLiteral("Key%1").arg(i),
                                 QStringLiteral("value %1").arg(i));
             return save.commit() ? QString() : QStringLiteral("not saved");
         }},
        {"command list", "list.prv",
         [](const QString& path) {
             test::FakePrompts prompts;
             ImagePrinter printer(600, 600, QSize(4760, 6814));
             DrawEngine engine(prompts, &printer, 96);
             engine.lists.ListByManual = QStringList{"Line,10,10,20,10", "Line,10,20,20,20", "INITPARAM"};
             prompts.saveAnswers.push_back(path);
             engine.SaveList();
             return prompts.messages.join(u'\n');
         }},
        {"JPEG image", "page.jpg",
         [](const QString& path) {
             return reportOf([&] { writeJpegFile(test::noiseImage(64, 64), path, 90); });
         }},
        {"BMP image", "page.bmp",
         [](const QString& path) {
             return reportOf([&] { writeImageFile(test::noiseImage(64, 64), path, "BMP"); });
         }},
        {"PDF", "sheet.pdf",
         [](const QString& path) {
             PdfPrinter pdf(path);
             if (!pdf.isOpen())
                 return QStringLiteral("not opened");
             QPainter(pdf.beginJob()).drawText(100, 100, u"1 + 2 ="_qs);
             pdf.endJob();
             return pdf.finish() ? QString() : QStringLiteral("not written");
         }},
    };
    return table;
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An old file for every writer, of a few hundred bytes each.
std::map<QString, QByteArray> writeOldFiles(const QDir& folder) {
    std::map<QString, QByteArray> old;
    for (const Writer& writer : writers()) {
        const QString path = folder.filePath(QString::fromLatin1(writer.fileName));
        const QByteArray bytes = QByteArray("the user's own ").append(writer.name).repeated(20);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << writer.name;
        old[path] = bytes;
    }
    return old;
}

// Each write must be reported, leave its old file byte for byte and no file of its own.
void expectEveryWriteFailsWhole(const QDir& folder, const std::map<QString, QByteArray>& old) {
    const QStringList before =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const Writer& writer : writers()) {
        const QString path = folder.filePath(QString::fromLatin1(writer.fileName));
        EXPECT_FALSE(writer.write(path).isEmpty()) << writer.name << ": the failure was not reported";
        EXPECT_EQ(contentOf(path), old.at(path)) << writer.name;
    }
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              before);
}

TEST(FailedWrite, KeepsTheOldFileByteForByteAndIsReported) {
    QTemporaryDir dir;
    const auto old = writeOldFiles(QDir(dir.path()));
    test::FileSizeLimit limit(16);
    expectEveryWriteFailsWhole(QDir(dir.path()), old);
}

// The same on a small file system that is full, mounted by the test program run again in a mount
// namespace of its own; that needs root (or user namespaces), and the test is skipped without.
TEST(FullDisk, KeepsTheOldFilesByteForByteAndReportsTheFailure) {
    const QString disk = qEnvironmentVariable("VERIDI_FULL_DISK");
    if (!disk.isEmpty()) {
        const QDir folder(disk);
        const auto old = writeOldFiles(folder);
        QFile filler(folder.filePath(u"filler"_qs));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        while (filler.write(QByteArray(4096, 'x')) > 0) {
        }
        while (filler.write("x", 1) == 1) {
        }
        expectEveryWriteFailsWhole(folder, old);
        return;
    }
    QTemporaryDir mountPoint;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"VERIDI_FULL_DISK"_qs, mountPoint.path());
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    const QString script = u"mount -t tmpfs -o size=64k tmpfs \"$0\" || exit 77; exec \"$@\""_qs;
    run.start(u"unshare"_qs, {u"-m"_qs, u"sh"_qs, u"-c"_qs, script, mountPoint.path(),
                              QCoreApplication::applicationFilePath(), u"--gtest_filter=FullDisk.*"_qs});
    if (!run.waitForFinished(120000) || run.exitStatus() != QProcess::NormalExit)
        GTEST_SKIP() << "unshare could not be run: " << run.errorString().toStdString();
    const QString output = QString::fromUtf8(run.readAll());
    if (run.exitCode() == 77 || output.startsWith(u"unshare: "_qs))
        GTEST_SKIP() << "a small file system cannot be mounted here (run as root): " << output.toStdString();
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
}

struct NonRegular {
    const char* kind;
    // Makes it at the path; false when it cannot be made here.
    std::function<bool(const QString& path)> make;
    std::function<bool(const QString& path)> stillThere;
};

bool isCharacterDevice(const QString& path) {
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISCHR(info.st_mode);
}

TEST(NonRegularOutput, IsNeverReplacedAndTheRefusalIsReported) {
    QTemporaryDir dir;
    // As root a device node of the test's own (the null device's numbers) stands in for
    // /dev/null, so that a fault could never replace the system's; others link to /dev/null,
    // which they cannot replace.
    const QString device = dir.filePath(u"null-device"_qs);
    const bool ownDevice = ::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    const NonRegular kinds[] = {
        {"FIFO", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
         [](const QString& p) {
             return QFileInfo(p).exists() && !QFileInfo(p).isFile() && !QFileInfo(p).isDir();
         }},
        {"link to a device",
         [&](const QString& p) { return QFile::link(ownDevice ? device : u"/dev/null"_qs, p); },
         [](const QString& p) { return QFileInfo(p).isSymLink() && isCharacterDevice(p); }},
        {"folder", [](const QString& p) { return QDir().mkdir(p); },
         [](const QString& p) { return QFileInfo(p).isDir(); }},
    };
    for (const NonRegular& kind : kinds)
        for (const Writer& writer : writers()) {
            QTemporaryDir folder;
            const QString path = QDir(folder.path()).filePath(QString::fromLatin1(writer.fileName));
            ASSERT_TRUE(kind.make(path)) << kind.kind;
            EXPECT_FALSE(writer.write(path).isEmpty()) << kind.kind << ", " << writer.name;
            EXPECT_TRUE(kind.stillThere(path)) << kind.kind << ", " << writer.name;
            EXPECT_EQ(QDir(folder.path())
                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                      QStringList{QString::fromLatin1(writer.fileName)})
                << kind.kind << ", " << writer.name;
        }
    EXPECT_TRUE(!ownDevice || isCharacterDevice(device));
}

} // namespace
} // namespace veridi
