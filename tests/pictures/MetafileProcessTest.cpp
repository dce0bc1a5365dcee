/*
 * Tests MetafileProcess, which hands a metafile to a separate converter program and takes its
 * output, and then tests the real converter program. Shell scripts play the converter to pin down
 * how the exit status, a signal, a timeout and a missing or non-executable program each map to the
 * result. The last test starts the program found by besideProgram with each row's arguments and
 * input. It checks the exit code against the metafileprogram constants, and checks that the output
 * decodes only on success.
 */
#include "MetafileProcess.h"
#include "MetafileImage.h"
#include "MetafileProgram.h"
#include "PictureBytes.h"
#include "PictureLimits.h"
#include "TempFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

namespace veridi {
namespace {

using namespace std::chrono_literals;

// A shell script in place of veridi-metafile.
QString fakeConverter(const test::WorkFolder& folder, const QByteArray& script) {
    // The path names the same file that folder.write creates on the next line.
    QString path = folder.path() + QStringLiteral("/fake-converter");
    folder.write("fake-converter", "#!/bin/sh\n" + script + "\n");
    // Owner execute permission is what lets the process be started; the first line then runs it
    // with /bin/sh.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

struct FakeRow {
    const char* name;
    QByteArray script;
    QByteArray input;
    QByteArray expected;
};

TEST(MetafileProcess, TakesTheOutputOfAConverterThatSaysItConverted) {
    // 8 MiB, seeded with 9, is far more than a pipe holds at once, so the whole input must pass
    // through and come back intact.
    const QByteArray large = test::randomBytes(8 << 20, 9);
    // Across these rows, output is kept only with exit 0 or exit 5. Exit 1, exit 3 and a kill give
    // empty bytes even though the script printed something.
    const FakeRow rows[] = {
        {"converted", "cat >/dev/null; printf 'picture'", "x", "picture"},
        {"beyond the limits, saying why", "cat >/dev/null; printf 'Too large.'; exit 5", "x", "Too large."},
        {"the kind and the program's process id as arguments, the whole input on standard input",
         "[ \"$1\" = emf ] && [ \"$2\" = \"$PPID\" ] && exec cat", large, large},
        {"fails after writing", "cat >/dev/null; printf '<svg/>'; exit 1", "x", ""},
        {"no fonts", "cat >/dev/null; printf '<svg/>'; exit 3", "x", ""},
        {"killed by a signal", "cat >/dev/null; printf '<svg/>'; kill -9 $$", "x", ""},
    };
    for (const auto& row : rows) {
        test::WorkFolder folder;
        MetafileProcess converter(fakeConverter(folder, row.script));
        // Only the bytes are compared here; each row gets a new folder and converter.
        EXPECT_EQ(converter.convert(MetafileKind::Emf, row.input, 20s).bytes, row.expected) << row.name;
    }
}

TEST(MetafileProcess, GivesUpAConverterThatNeverEndsAndLeavesNoProcess) {
    test::WorkFolder folder;
    // The script records its process id, writes a partial SVG, then execs sleep, so the recorded
    // id is the process that must be ended.
    MetafileProcess converter(fakeConverter(folder, "echo $$ >pid; printf '<svg'; exec sleep 60"));
    EXPECT_EQ(converter.convert(MetafileKind::Wmf, test::redRectangleWmf(), 300ms).outcome,
              MetafileOutput::TimedOut);
    QFile pidFile(folder.path() + "/pid");
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly)) << "the fake converter did not start";
    bool read = false;
    const int pid = pidFile.readAll().trimmed().toInt(&read);
    ASSERT_TRUE(read);
    // Signal 0 only tests for the process. ESRCH means it no longer exists; a zombie would still
    // answer, so this also shows it was waited for.
    EXPECT_EQ(::kill(pid, 0), -1) << "the converter still runs";
    EXPECT_EQ(errno, ESRCH);
}

TEST(MetafileProcess, MissingOrUnusableConverterOrNoTimeGivesNothing) {
    test::WorkFolder folder;
    // A path with no file cannot start; this gives NotConverted, not TimedOut.
    EXPECT_EQ(MetafileProcess(folder.path() + "/absent")
                  .convert(MetafileKind::Wmf, test::redRectangleWmf(), 2s)
                  .outcome,
              MetafileOutput::NotConverted);
    // This script is written without execute permission, so starting it fails like a missing file.
    EXPECT_EQ(MetafileProcess(folder.path() + '/' + folder.write("plain", "#!/bin/sh\nprintf '<svg/>'\n"))
                  .convert(MetafileKind::Wmf, test::redRectangleWmf(), 2s)
                  .outcome,
              MetafileOutput::NotConverted)
        << "not executable";
    MetafileProcess converter(fakeConverter(folder, "touch started; printf '<svg/>'"));
    // With no time at all the result is TimedOut, and the missing "started" file shows the script
    // never ran.
    EXPECT_EQ(converter.convert(MetafileKind::Wmf, test::redRectangleWmf(), 0ms).outcome,
              MetafileOutput::TimedOut);
    EXPECT_FALSE(QFile::exists(folder.path() + "/started")) << "started without time";
}

struct ProgramRow {
    const char* name;
    QStringList arguments;
    QByteArray input;
    int status;
};

// veridi-metafile itself, as the program starts it.
TEST(MetafileProgram, ConvertsItsInputOrSaysWhyNot) {
    // The test's own process id goes as the second argument, since the program is started as the
    // test's child. The row passing "1" must give kParentGone, while rows that omit the argument
    // still convert.
    const QString parent = QString::number(QCoreApplication::applicationPid());
    const ProgramRow rows[] = {
        {"wmf", {"wmf", parent}, test::redRectangleWmf(), metafileprogram::kConverted},
        {"emf", {"emf"}, test::redRectangleEmf(), metafileprogram::kConverted},
        {"an EMF as WMF", {"wmf", parent}, test::redRectangleEmf(), metafileprogram::kNotConverted},
        {"random bytes", {"emf", parent}, test::randomBytes(4096, 3), metafileprogram::kNotConverted},
        {"another kind", {"png"}, test::redRectangleEmf(), metafileprogram::kWrongArguments},
        {"no kind", {}, test::redRectangleEmf(), metafileprogram::kWrongArguments},
        {"an EMF holding a JPEG of too many scans",
         {"emf", parent},
         test::emfWithJpeg(test::emptyScansJpeg(16000, 2000, 3, 990), 16000, 2000),
         metafileprogram::kBeyondLimits},
        {"its parent is another process",
         {"wmf", "1"},
         test::redRectangleWmf(),
         metafileprogram::kParentGone},
    };
    for (const auto& row : rows) {
        QProcess process;
        process.start(MetafileProcess::besideProgram(), row.arguments);
        process.write(row.input);
        process.closeWriteChannel();
        // Sixty seconds leaves room for the row whose JPEG the program must examine.
        ASSERT_TRUE(process.waitForFinished(60000)) << row.name;
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << row.name;
        EXPECT_EQ(process.exitCode(), row.status) << row.name;
        const QByteArray out = process.readAllStandardOutput();
        // The output must decode as a picture within kMaxMetafilePixels exactly when the status is
        // kConverted.
        EXPECT_EQ(!metafileImageFrom(out, picturelimits::kMaxMetafilePixels).isNull(),
                  row.status == metafileprogram::kConverted)
            << row.name;
    }
}

} // namespace
} // namespace veridi
