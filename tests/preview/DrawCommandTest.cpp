/*
 * Runs the veridi-sheet draw command as a separate process on command files written to a temporary
 * work folder, then inspects the image it writes and its standard error. The cases cover where a
 * line falls for each unit, target and resolution, format errors, include cycles and pictures that
 * cannot be drawn, JPEG quality, screen-only aids, and the exit statuses: 0 when drawn, 1 when a
 * file cannot be read or written, 2 for bad options or a command file or output that is not a
 * regular file.
 */
#include "JpegWriter.h"
#include "PictureBytes.h"
#include "TempFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <gtest/gtest.h>

namespace veridi {
namespace {

// status stays -1 when the tool did not finish in time and is -2 when it did not exit normally.
struct ToolRun {
    int status = -1;
    QString err;
};

// Runs veridi-sheet draw in the work folder, as a user would.
ToolRun draw(const QStringList& args) {
    QProcess process;
    // Relative names such as page.prv resolve in the current folder, where the tests also read the
    // output.
    process.setWorkingDirectory(QDir::currentPath());
    process.start(QStringLiteral(VERIDI_SHEET), QStringList{"draw"} + args);
    // Far longer than any drawing takes; a hang fails the test instead of blocking the run.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
            QString::fromUtf8(process.readAllStandardError())};
}

bool dark(const QImage& image, int x, int y) {
    // A pixel counts as ink when its grey level is below 100 of 255, which allows for antialiasing
    // and JPEG noise.
    return qGray(image.pixel(x, y)) < 100;
}

// The dark columns of one row, as first and last; (-1, -1) when the row is white.
std::pair<int, int> darkRun(const QImage& image, int y) {
    // Scans the whole row, so first is the leftmost dark column and last the rightmost, any white
    // gaps between ignored.
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        if (dark(image, x, y)) {
            if (first < 0)
                first = x;
            last = x;
        }
    return {first, last};
}

// size is the expected image size, row the pixel row the line lies on, and run its expected first
// and last dark columns.
struct LineRow {
    const char* name;
    QByteArray list;
    QStringList options;
    QSize size;
    int row;
    std::pair<int, int> run;
};

TEST(DrawCommand, DrawsTheLineWhereTheUnitAndTargetPutIt) {
    // At 96 dpi, 10 mm is 10 / 25.4 × 96 ≈ 37.8, so 38, and 20 mm ≈ 75.6, so 76; at 600 dpi they
    // are 236 and 472. One inch is 96 pixels, as are 600 dots of a 600 dpi printer.
    const LineRow rows[] = {
        {"mm on screen", "Line,10,10,20,10", {}, {761, 1090}, 38, {38, 76}},
        {"mm on the printer", "Line,10,10,20,10", {"--target", "printer"}, {4760, 6814}, 236, {236, 472}},
        {"inch", "Line,1,1,2,1", {"--unit", "inch"}, {761, 1090}, 96, {96, 192}},
        {"printer dots", "Line,600,600,1200,600", {"--unit", "pixel"}, {761, 1090}, 96, {96, 192}},
        {"resolutions and page size",
         "Line,1,1,2,1",
         {"--unit=inch", "--page", "1200:600", "--printer-dpi", "300:150", "--screen-dpi", "100"},
         {400, 400},
         100,
         {100, 200}},
    };
    for (const auto& row : rows) {
        test::WorkFolder folder;
        folder.write("page.prv", row.list);
        const ToolRun run = draw(QStringList{"page.prv", "-o", "page.png"} << row.options);
        ASSERT_EQ(run.status, 0) << row.name << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << row.name << ": " << run.err.toStdString();
        const QImage page("page.png");
        // The screen image is the printer page scaled from 600 to 96 dpi with the fraction
        // dropped: 4760 × 96 / 600 ≈ 761.6 gives 761 and 6814 gives 1090; 1200 by 600 dots at 300
        // by 150 dpi is 4 by 4 inches, 400 pixels at 100 dpi.
        ASSERT_EQ(page.size(), row.size) << row.name;
        const auto [first, last] = darkRun(page, row.row);
        EXPECT_NEAR(first, row.run.first, 1) << row.name;
        EXPECT_NEAR(last, row.run.second, 1) << row.name;
        EXPECT_EQ(darkRun(page, row.row - 3), std::make_pair(-1, -1)) << row.name;
    }
}

TEST(DrawCommand, FormatErrorIsPrintedAndStopsItsList) {
    test::WorkFolder folder;
    // The third line of real.prv is malformed: the two lines before it are drawn, the fourth is
    // not, and the tool still exits with 0.
    folder.write("real.prv", "Line,10,10,20,10\r\nLine,10,20,20,20\r\nLINE,1,2,3\r\nLine,10,30,20,30\r\n");
    folder.write("page.prv", "real.prv\r\n");
    const ToolRun run = draw({"page.prv", "-o", "page.bmp"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "LINE, FORMAT ERROR\n");
    const QImage page("page.bmp");
    EXPECT_TRUE(dark(page, 50, 38));
    EXPECT_TRUE(dark(page, 50, 76));
    // Row 113 is where 30 mm would fall: 30 / 25.4 × 96 ≈ 113.4.
    EXPECT_EQ(darkRun(page, 113), std::make_pair(-1, -1));
}

TEST(DrawCommand, IncludeCyclesAndHostilePicturesStillGiveAPage) {
    test::WorkFolder folder;
    const QByteArray jpeg = encodeJpeg(test::noiseImage(64, 64), 90);
    // a.prv and b.prv include each other and page.prv, so drawing ends only if the cycle is cut;
    // the pictures are a JPEG cut in half, one whose header gives 60000 by 60000 pixels, and a BMP
    // of random bytes.
    folder.writeAll({
        {"page.prv", "INCLUDE,a.prv\nPicture,cut.jpg,0,0,50,50\nPicture,huge.jpg,0,0,50,50\n"
                     "Picture,noise.bmp,0,0,50,50\nLine,10,60,20,60"},
        {"a.prv", "INCLUDE,b.prv\nLine,10,10,20,10"},
        {"b.prv", "INCLUDE,a.prv\nINCLUDE,page.prv"},
        {"cut.jpg", jpeg.left(jpeg.size() / 2)},
        {"huge.jpg", test::withJpegSize(jpeg, 60000, 60000)},
        {"noise.bmp", test::randomBytes(5000, 9)},
    });
    const ToolRun run = draw({"page.prv", "-o", "page.png"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Each picture left out is told on a line of its own, with its reason.
    const QStringList told = run.err.trimmed().split(u'\n');
    ASSERT_EQ(told.size(), 3) << run.err.toStdString();
    EXPECT_TRUE(told[0].startsWith(u"Cannot draw picture \"cut.jpg\". It is damaged"))
        << run.err.toStdString();
    EXPECT_TRUE(told[1].startsWith(u"Cannot draw picture \"huge.jpg\". It is 60000 x 60000 pixels"));
    EXPECT_TRUE(told[2].startsWith(u"Cannot draw picture \"noise.bmp\"."));
    const QImage page("page.png");
    EXPECT_TRUE(dark(page, 50, 38));
    // The line at 60 mm after the pictures is still drawn, 60 / 25.4 × 96 ≈ 226.8 giving row 227,
    // so a picture left out does not stop the list.
    EXPECT_TRUE(dark(page, 50, 227));
    EXPECT_EQ(darkRun(page, 100), std::make_pair(-1, -1)) << "no picture was drawn";
}

TEST(DrawCommand, JpegOutputHonoursTheQuality) {
    test::WorkFolder folder;
    folder.write("page.prv", "Line,10,10,20,10\nLine,10,20,20,20");
    // The extension is matched regardless of case, as low.JPG shows.
    ASSERT_EQ(draw({"page.prv", "-o", "low.JPG", "--quality", "5"}).status, 0);
    ASSERT_EQ(draw({"page.prv", "-o", "high.jpeg", "--quality=100"}).status, 0);
    ASSERT_EQ(draw({"page.prv", "-o", "default.jpg"}).status, 0);
    const QFileInfo low("low.JPG"), high("high.jpeg"), standard("default.jpg");
    // Quality 5 gives a smaller file than the default and 100 a larger one.
    EXPECT_LT(low.size(), standard.size());
    EXPECT_LT(standard.size(), high.size());
    const QImage page("default.jpg", "JPEG");
    ASSERT_EQ(page.size(), QSize(761, 1090));
    EXPECT_TRUE(dark(page, 50, 38));
}

TEST(DrawCommand, GridAndRulerAreScreenAidsOnlyAndTheNoteIsDrawnWhenGiven) {
    test::WorkFolder folder;
    folder.write("empty.prv", "");
    const auto anyInk = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
        return false;
    };
    ASSERT_EQ(draw({"empty.prv", "-o", "plain.png"}).status, 0);
    ASSERT_EQ(draw({"empty.prv", "-o", "grid.png", "--grid"}).status, 0);
    ASSERT_EQ(draw({"empty.prv", "-o", "ruler.png", "--ruler"}).status, 0);
    ASSERT_EQ(draw({"empty.prv", "-o", "note.png", "--note", "この問題はVeridiで印刷しました。"}).status, 0);
    ASSERT_EQ(draw({"empty.prv", "-o", "printer.png", "--grid", "--ruler", "--target", "printer", "--page",
                    "1000:1000"})
                  .status,
              0);
    EXPECT_FALSE(anyInk(QImage("plain.png")));
    EXPECT_TRUE(anyInk(QImage("grid.png")));
    EXPECT_TRUE(anyInk(QImage("ruler.png")));
    EXPECT_TRUE(anyInk(QImage("note.png")));
    // Grid and ruler leave the printer target white, being screen aids only.
    EXPECT_FALSE(anyInk(QImage("printer.png")));
}

TEST(DrawCommand, UnreadableFileOrUnwritableOutputEndsWithStatusOne) {
    test::WorkFolder folder;
    // An include of an unreadable file gives one line on standard error, status 1 and no image.
    folder.unreadable("bad.prv");
    folder.write("page.prv", "INCLUDE,bad.prv");
    ToolRun run = draw({"page.prv", "-o", "page.png"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.count('\n'), 1);
    EXPECT_TRUE(run.err.contains("\"bad.prv\"")) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists("page.png"));

    // The output folder does not exist; the jpg case also checks that the output path is named.
    run = draw({"page.prv", "-o", "missing folder/page.png"});
    EXPECT_EQ(run.status, 1);
    folder.write("empty.prv", "");
    run = draw({"empty.prv", "-o", "missing folder/page.jpg"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("\"missing folder/page.jpg\"")) << run.err.toStdString();
}

TEST(DrawCommand, BadOptionsGiveOneLineAndStatusTwo) {
    test::WorkFolder folder;
    folder.write("page.prv", "Line,10,10,20,10");
    // Refused: no output, no input, two inputs, an unsupported extension, a missing value, quality
    // 0 or 101, an unknown unit or target, zero dpi, an incomplete or non-numeric resolution, a
    // page of one number or one too large, a value given to a flag, and an unknown option.
    const QStringList bad[] = {
        {"page.prv"},
        {"-o", "page.png"},
        {"page.prv", "other.prv", "-o", "page.png"},
        {"page.prv", "-o", "page.gif"},
        {"page.prv", "-o"},
        {"page.prv", "-o", "page.png", "--quality", "0"},
        {"page.prv", "-o", "page.png", "--quality", "101"},
        {"page.prv", "-o", "page.png", "--unit", "cm"},
        {"page.prv", "-o", "page.png", "--target", "plotter"},
        {"page.prv", "-o", "page.png", "--screen-dpi", "0"},
        {"page.prv", "-o", "page.png", "--printer-dpi", "600:"},
        {"page.prv", "-o", "page.png", "--printer-dpi", "x"},
        {"page.prv", "-o", "page.png", "--page", "4760"},
        {"page.prv", "-o", "page.png", "--page", "32767:32767"},
        // 250 M pixels: a page image of 1 GB is beyond what one drawing may hold.
        {"page.prv", "-o", "page.png", "--target", "printer", "--printer-dpi", "600", "--screen-dpi", "600",
         "--page", "15811:15811"},
        {"page.prv", "-o", "page.png", "--grid=1"},
        {"page.prv", "-o", "page.png", "--colour", "red"},
    };
    for (const QStringList& args : bad) {
        const ToolRun run = draw(args);
        EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << args.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists("page.png")) << args.join(' ').toStdString();
    }
}

TEST(DrawCommand, PagesOfAFewDotsDrawWhatFits) {
    test::WorkFolder folder;
    folder.write("page.prv", "Line,0,0,1,1");
    // A 7-dot side at 600 dpi is 7 × 96 / 600 ≈ 1.1 screen pixels and a 1-dot side 0.16, yet each
    // must still give an image.
    for (const char* target : {"screen", "printer"})
        for (int side = 1; side <= 7; ++side) {
            const QString page = QStringLiteral("%1:%1").arg(side);
            const ToolRun run = draw({"page.prv", "-o", "tiny.png", "--page", page, "--target", target});
            EXPECT_EQ(run.status, 0) << target << " " << side << ": " << run.err.toStdString();
            EXPECT_FALSE(QImage("tiny.png").isNull()) << target << " " << side;
        }
}

// As root a device node of the test's own stands in for /dev/null, so that a fault could never
// replace the system's; others cannot replace /dev/null.
QString linkToADevice(const QString& name) {
    // own is true when the node was made now or is already there from an earlier call; only when
    // neither holds does the link lead to /dev/null.
    const bool own =
        ::mknod("null-device", S_IFCHR | 0666, makedev(1, 3)) == 0 || QFileInfo::exists("null-device");
    QFile::link(own ? QDir::current().filePath("null-device") : QStringLiteral("/dev/null"), name);
    return name;
}

TEST(DrawCommand, ACommandFileOrOutputThatIsNotARegularFileIsRefused) {
    test::WorkFolder folder;
    folder.write("page.prv", "Line,10,10,20,10");
    QDir().mkdir("folder.prv");
    QDir().mkdir("folder.png");
    ::mkfifo("fifo.prv", 0600);
    ::mkfifo("fifo.png", 0600);
    // A missing input, a folder, a named pipe and /dev/zero as input, and a folder, a pipe and a
    // link to a character device as output, are each refused with status 2.
    const QStringList bad[] = {
        {"missing.prv", "-o", "page.png"},
        {"folder.prv", "-o", "page.png"},
        {"fifo.prv", "-o", "page.png"},
        {"/dev/zero", "-o", "page.png"},
        {"page.prv", "-o", "folder.png"},
        {"page.prv", "-o", "fifo.png"},
        {"page.prv", "-o", linkToADevice("device.png")},
    };
    for (const QStringList& args : bad) {
        const ToolRun run = draw(args);
        EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << args.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists("page.png")) << args.join(' ').toStdString();
    }
    // The refused outputs are left as they were.
    EXPECT_TRUE(QFileInfo("folder.png").isDir());
    EXPECT_FALSE(QFileInfo("fifo.png").isFile());
    EXPECT_TRUE(QFileInfo("device.png").isSymLink());
}

} // namespace
} // namespace veridi
