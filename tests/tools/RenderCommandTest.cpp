/*
 * Runs the render subcommand of veridi-sheet and checks the files it writes. PDFs are read back as
 * pdftotext's word boxes and compared with where the page subcommand placed each text, and images
 * are sampled for dark or coloured pixels. Other tests cover batches of sheets with consecutive
 * seeds, sheet numbers in headers, refused outputs, and a batch ended by a signal that must leave
 * an existing PDF untouched. Millimetre positions from page commands become PDF points through the
 * printer's inset.
 */
#include "PdfPrinter.h"
#include "SheetToolRun.h"
#include "TempFiles.h"
#include "TextCodec.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include <csignal>
#include <sys/stat.h>

namespace veridi {
namespace {

using test::fieldsOf;
using test::realField;
using test::runSheet;
using test::ToolRun;

// Gives empty bytes when the file cannot be read, so a missing output fails the comparison.
QByteArray readBytes(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Word {
    QString text;
    double xMin = 0;
    double yMin = 0;
};

// The words of each page of a PDF as pdftotext places them, in points from the page's top left.
QList<QList<Word>> pdfWords(const QString& pdf) {
    QProcess process;
    // "-" sends pdftotext's output to standard output; after 60 seconds without finishing, the
    // result is no pages.
    process.start(QStringLiteral(PDFTOTEXT), {"-bbox", pdf, "-"});
    if (!process.waitForFinished(60000))
        return {};
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression tag(
        QString::fromUtf8(R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    QList<QList<Word>> pages;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // Each page tag opens a new list, and words met before any page are dropped.
        if (m.captured(0).startsWith(u"<page")) {
            pages << QList<Word>();
        } else if (!pages.isEmpty()) {
            pages.last() << Word{m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()};
        }
    }
    return pages;
}

QStringList textsOf(const QList<Word>& words) {
    QStringList texts;
    for (const Word& w : words)
        texts << w.text;
    return texts;
}

// Where a text command of the page subcommand puts its text, in millimetres.
QList<QPointF> placesOf(const ToolRun& page, const QString& text) {
    // Fields 1 and 2 of a TextOut are its x and y in millimetres.
    QList<QPointF> places;
    for (const QString& line : page.lines()) {
        const QStringList f = fieldsOf(line);
        if (f.value(0) == u"TextOut" && f.value(3) == text)
            places << QPointF(realField(f, 1), realField(f, 2));
    }
    return places;
}

// A millimetre of the printable area on the PDF page, in points: the area starts at the inset.
double pdfPoints(double mm) {
    // The inset is converted at kDpi into points and the millimetres at 72 / 25.4 are added, so 10
    // mm is the inset plus about 28.35 points.
    return PdfPrinter::kInsetDots * 72.0 / PdfPrinter::kDpi + mm * 72.0 / 25.4;
}

bool hasWordAt(const QList<Word>& words, const QString& text, QPointF mm) {
    for (const Word& w : words)
        if (w.text == text && std::abs(w.xMin - pdfPoints(mm.x())) < 1.0 &&
            std::abs(w.yMin - pdfPoints(mm.y())) < 1.5)
            return true;
    return false;
}

std::optional<Word> wordOf(const QList<Word>& words, const QString& text) {
    for (const Word& w : words)
        if (w.text == text)
            return w;
    return std::nullopt;
}

TEST(RenderCommand, PdfHasAProblemsAndAnAnswersPageWithTextWhereTheComposerPutIt) {
    test::WorkFolder folder;
    folder.write("set.txt", "12\t34\t46\n5\t6\t11\n70\t8\t78\n");
    // The PDF's printable page, in dots at 600 dpi, is handed to the page subcommand so that both
    // compose the same layout.
    const QSize a4 = PdfPrinter::printablePage();
    const QStringList common = {"--in", "set.txt", "--rows", "2", "--cols", "2"};
    const ToolRun render = runSheet(QStringList{"render", "--mode", "both", "-o", "sheet.pdf"} + common);
    ASSERT_EQ(render.status, 0) << render.err.toStdString();
    EXPECT_TRUE(render.err.isEmpty()) << render.err.toStdString();
    const QStringList geometry = {"--printer-dpi", "600", "--page",
                                  QStringLiteral("%1:%2").arg(a4.width()).arg(a4.height())};
    const ToolRun problems = runSheet(QStringList{"page", "--mode", "problems"} + common + geometry);
    const ToolRun answers = runSheet(QStringList{"page", "--mode", "answers"} + common + geometry);
    ASSERT_EQ(problems.status, 0) << problems.err.toStdString();
    ASSERT_EQ(answers.status, 0) << answers.err.toStdString();

    const auto pages = pdfWords("sheet.pdf");
    ASSERT_EQ(pages.size(), 2);
    // Words are joined without spaces so that texts split into several words still match.
    const QString first = textsOf(pages[0]).join(QString());
    const QString second = textsOf(pages[1]).join(QString());
    for (const char* text :
         {"かずの計算", "たしざんのもんだい", "なまえ", "この問題はVeridiで印刷しました。"}) {
        EXPECT_TRUE(first.contains(QString::fromUtf8(text))) << text;
        EXPECT_TRUE(second.contains(QString::fromUtf8(text))) << text;
    }
    EXPECT_FALSE(first.contains(QStringLiteral("(答)")));
    EXPECT_TRUE(second.contains(QStringLiteral("(答)")));

    // Each problem's first operand starts where its text command starts. The answers page, composed
    // after the problems page, writes each answer in the same column, never higher: its top margin
    // was measured after the problems page had been laid out and can only have been raised.
    const QStringList problemTexts = {"12 ＋ 34 = ", "5 ＋ 6 = ", "70 ＋ 8 = "};
    const QStringList firstOperands = {"12", "5", "70"};
    const QStringList answerTexts = {"46", "11", "78"};
    QList<double> answerDrops;
    for (int n = 0; n < 3; ++n) {
        const auto place = placesOf(problems, problemTexts[n]);
        ASSERT_EQ(place.size(), 1) << n;
        // The first operand's word box starts at the place the problem's text command gives.
        EXPECT_TRUE(hasWordAt(pages[0], firstOperands[n], place[0])) << n;
        // The answers page puts each answer at the very place its problem had.
        EXPECT_EQ(placesOf(answers, answerTexts[n]).value(0), place[0]) << n;
        const auto answer = wordOf(pages[1], answerTexts[n]);
        ASSERT_TRUE(answer) << n;
        EXPECT_NEAR(answer->xMin, pdfPoints(place[0].x()), 1.0) << n;
        // The drop is how far below its problem's y the answer's word lies on page 2.
        answerDrops << answer->yMin - pdfPoints(place[0].y());
        // left takes the operand and its sign (for "12 ＋ 34 = " that is "12 ＋"), which must not
        // appear on the answers page.
        EXPECT_FALSE(second.contains(problemTexts[n].left(problemTexts[n].indexOf(u' ') + 2))) << n;
    }
    for (const double drop : answerDrops)
        EXPECT_GT(drop, -1.5);
    // Problems 1 and 3 share the first row.
    EXPECT_NEAR(answerDrops[2], answerDrops[0], 1.5);
}

bool dark(const QImage& image, int x, int y) {
    // A grey level under 100 counts as ink.
    return qGray(image.pixel(x, y)) < 100;
}

bool anyDark(const QImage& image, QRect area) {
    // The area's bottom and right edges are included.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (dark(image, x, y))
                return true;
    return false;
}

TEST(RenderCommand, ImagesOfBothPagesWithTheListSourceFileUnderThem) {
    test::WorkFolder folder;
    folder.write("set.txt", "12\t34\t46\n");
    // A thick line across the lower page, where the grid of one problem leaves it empty.
    folder.write("ZezaVivo.prv", "PenSize,3\r\nLine,100,250,150,250\r\n");
    folder.write("other.prv", "PenSize,3\r\nLine,100,230,150,230\r\n");
    // v.ini names other.prv as the list source file in place of ZezaVivo.prv.
    folder.write("v.ini", "[ListFile]\r\nName=other.prv\r\n");
    const ToolRun run = runSheet({"render", "--mode", "both", "--in", "set.txt", "-o", "sheet.png"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QImage problems("sheet.png", "PNG");
    const QImage answers("sheet-answers.png", "PNG");
    // The printable page at screen resolution: 4760 x 6814 dots at 600 dpi seen at 96 dpi.
    ASSERT_EQ(problems.size(), QSize(761, 1090));
    ASSERT_EQ(answers.size(), QSize(761, 1090));
    EXPECT_NE(problems, answers);
    // 250 mm at 96 dpi is pixel 944, 230 mm is 869 and 125 mm is 472; each check looks at five
    // pixels of one column.
    const int y250 = int(250 / 25.4 * 96);
    const int y230 = int(230 / 25.4 * 96);
    const int x125 = int(125 / 25.4 * 96);
    for (const QImage* page : {&problems, &answers}) {
        EXPECT_TRUE(anyDark(*page, QRect(x125, y250 - 2, 1, 5)));
        // Without v.ini the list is ZezaVivo.prv, so nothing is drawn at 230 mm.
        EXPECT_FALSE(anyDark(*page, QRect(x125, y230 - 2, 1, 5)));
        // The page note is the bottom line of the page.
        EXPECT_TRUE(anyDark(*page, QRect(0, page->height() - 30, 200, 30)));
    }

    const ToolRun other = runSheet(
        {"render", "--mode", "answers", "--in", "set.txt", "--settings", "v.ini", "-o", "other.png"});
    ASSERT_EQ(other.status, 0) << other.err.toStdString();
    const QImage page("other.png", "PNG");
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(anyDark(page, QRect(x125, y230 - 2, 1, 5)));
    EXPECT_FALSE(anyDark(page, QRect(x125, y250 - 2, 1, 5)));
    // With only the answers page requested, no -answers file is written beside the output.
    EXPECT_FALSE(QFile::exists("other-answers.png"));
}

// Pixels of the grid and ruler colours, which nothing else on a worksheet has.
int colouredPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Grey and black keep red, green and blue close together, so only coloured ink differs
            // by more than 60 between channels.
            count += std::abs(qRed(p) - qGreen(p)) > 60 || std::abs(qGreen(p) - qBlue(p)) > 60;
        }
    return count;
}

TEST(RenderCommand, TheStoredRulerAndGridShowOnlyInTheOneToOneView) {
    test::WorkFolder folder;
    folder.write("set.txt", "1\t2\t3\n");
    folder.write("aids.ini", "[Sw]\r\nScale=1\r\nMesh=1\r\n");
    folder.write("page view.ini", "[PageView]\r\nIndex=2\r\n[Sw]\r\nScale=1\r\nMesh=1\r\n");
    // The name's ending chooses the format, whatever its case.
    const std::tuple<const char*, const char*, const char*> rows[] = {{"aids.ini", "page.bmp", "BMP"},
                                                                      {"page view.ini", "page.Png", "PNG"}};
    // Each row gives the settings, the output name and the format to read it back in; the second
    // name has an upper-case letter and the settings name a space.
    for (const auto& [settings, output, format] : rows) {
        const ToolRun run = runSheet(
            {"render", "--mode", "problems", "--in", "set.txt", "--settings", settings, "-o", output});
        ASSERT_EQ(run.status, 0) << settings << ": " << run.err.toStdString();
        const QImage page(output, format);
        ASSERT_EQ(page.size(), QSize(761, 1090)) << settings;
        if (settings == QStringLiteral("aids.ini"))
            EXPECT_GT(colouredPixels(page), 1000) << settings;
        else
            EXPECT_EQ(colouredPixels(page), 0) << settings;
    }
}

TEST(RenderCommand, FailuresAndBadOptions) {
    test::WorkFolder folder;
    folder.write("set.txt", "1\t2\t3\n");
    // Rows include a missing mode or output and an unknown mode or ending, page geometry given to
    // a PDF, a --second option, --sheets out of range or with --in, and --answers-at-end on images
    // or with a value. From 9223372036854765809, the ten thousandth seed would be one past the
    // largest 64-bit value.
    const QList<QStringList> usage = {
        {"--mode", "problems"},
        {"--mode", "all", "-o", "a.png"},
        {"-o", "a.png"},
        {"--mode", "both", "-o", "a.txt"},
        {"--mode", "both", "-o", "a.pdf", "--page", "4760:6814"},
        {"--mode", "both", "-o", "a.pdf", "--printer-dpi", "300"},
        {"--mode", "both", "-o", "a.png", "--in", "set.txt", "--second", "1:2"},
        {"--mode", "both", "-o"},
        {"--mode", "both", "-o", "a.pdf", "--sheets", "0"},
        {"--mode", "both", "-o", "a.pdf", "--sheets", "10001"},
        {"--mode", "both", "-o", "a.pdf", "--sheets", "two"},
        {"--mode", "both", "-o", "a.pdf", "--sheets", "2", "--in", "set.txt"},
        {"--mode", "both", "-o", "a.png", "--sheets", "2", "--answers-at-end"},
        {"--mode", "both", "-o", "a.pdf", "--answers-at-end=yes"},
        // The last seed would pass the largest one.
        {"--mode", "both", "-o", "a.pdf", "--seed", "9223372036854775807", "--sheets", "3"},
        {"--mode", "both", "-o", "a.pdf", "--seed", "9223372036854765809", "--sheets", "10000"},
        // Outputs that are not regular files: never replaced.
        {"--mode", "both", "-o", "fifo.pdf"},
        {"--mode", "both", "-o", "folder.pdf"},
        {"--mode", "both", "--sheets", "2", "-o", "fifo.png"},
    };
    ::mkfifo("fifo.pdf", 0600);
    ::mkfifo("fifo-2.png", 0600);
    // The fifos and the folder stand where outputs would go; fifo-2.png is the second sheet's name
    // for fifo.png in a batch of two.
    QDir().mkdir("folder.pdf");
    for (const QStringList& args : usage) {
        const ToolRun run = runSheet(QStringList{"render"} + args);
        const std::string name = args.join(u' ').toStdString();
        EXPECT_EQ(run.status, 2) << name << ": " << run.err.toStdString();
        EXPECT_EQ(run.err.count(u'\n'), 1) << name << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(u"veridi-sheet render: ")) << name;
    }
    // The fifos must still be fifos, not replaced by regular files.
    EXPECT_FALSE(QFileInfo("fifo.pdf").isFile());
    EXPECT_FALSE(QFileInfo("fifo-2.png").isFile());
    // The first sheet's image is not written either, since the refusal comes before any writing.
    EXPECT_FALSE(QFileInfo::exists("fifo-1.png")) << "nothing is written when one output is refused";
    // 9223372036854775805 plus two is exactly the largest value, so this batch is accepted.
    const ToolRun last = runSheet({"render", "--mode", "problems", "--rows", "1", "--sheets", "3", "--seed",
                                   "9223372036854775805", "-o", "l.png"});
    EXPECT_EQ(last.status, 0) << last.err.toStdString();
    EXPECT_TRUE(last.err.startsWith(u"seeds 9223372036854775805 to 9223372036854775807 "))
        << last.err.toStdString();
    for (const char* out : {"missing/sheet.png", "missing/sheet.pdf", "."}) {
        const ToolRun run = runSheet({"render", "--mode", "both", "--in", "set.txt", "-o", out});
        // A missing folder fails when the file is written, with status 1 and a Cannot message; "."
        // is refused as usage with status 2.
        EXPECT_EQ(run.status, out == QStringLiteral(".") ? 2 : 1) << out << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(u"Cannot") || run.status == 2) << out << ": " << run.err.toStdString();
    }
}

// Each page's words with their places, as one text per page that two PDFs can be compared by.
QStringList pageTexts(const QString& pdf) {
    // Places are rounded to a tenth of a point, so two renders compare equal when their words
    // match to that.
    QStringList texts;
    for (const QList<Word>& page : pdfWords(pdf)) {
        QString text;
        for (const Word& w : page)
            text += QStringLiteral("%1@%2,%3 ").arg(w.text).arg(w.xMin, 0, 'f', 1).arg(w.yMin, 0, 'f', 1);
        texts << text;
    }
    return texts;
}

TEST(RenderCommand, ABatchPdfHoldsEachSheetAsItsOwnRenderWithTheNextSeed) {
    test::WorkFolder folder;
    const QStringList common = {"--mode", "both", "--seed", "7", "--rows", "4"};
    const ToolRun batch = runSheet(QStringList{"render", "--sheets", "3", "-o", "batch.pdf"} + common);
    ASSERT_EQ(batch.status, 0) << batch.err.toStdString();
    // A batch reports its range of seeds and the option that makes it again on standard error.
    EXPECT_EQ(batch.err, u"seeds 7 to 9 (--seed 7 makes this batch again)\n");
    const QStringList pages = pageTexts("batch.pdf");
    ASSERT_EQ(pages.size(), 6);
    for (int sheet = 0; sheet < 3; ++sheet) {
        const QString seed = QString::number(7 + sheet);
        const ToolRun single =
            runSheet({"render", "--mode", "both", "--seed", seed, "--rows", "4", "-o", "single.pdf"});
        ASSERT_EQ(single.status, 0) << single.err.toStdString();
        EXPECT_TRUE(single.err.isEmpty()) << single.err.toStdString();
        // Sheet n of the batch equals a single render with seed 7 + n, page for page.
        EXPECT_EQ(pageTexts("single.pdf"), pages.mid(2 * sheet, 2)) << "sheet " << sheet + 1;
    }
    EXPECT_NE(pages[0], pages[2]);
    EXPECT_NE(pages[2], pages[4]);

    const ToolRun atEnd =
        runSheet(QStringList{"render", "--sheets", "3", "--answers-at-end", "-o", "end.pdf"} + common);
    ASSERT_EQ(atEnd.status, 0) << atEnd.err.toStdString();
    // With --answers-at-end all problems pages come first, then the answers in the same sheet
    // order.
    EXPECT_EQ(pageTexts("end.pdf"),
              (QStringList{pages[0], pages[2], pages[4], pages[1], pages[3], pages[5]}));

    const ToolRun answers = runSheet(
        {"render", "--sheets", "2", "--mode", "answers", "--seed", "-1", "--rows", "4", "-o", "answers.pdf"});
    ASSERT_EQ(answers.status, 0) << answers.err.toStdString();
    // Negative seeds work, and the range runs across zero.
    EXPECT_EQ(answers.err, u"seeds -1 to 0 (--seed -1 makes this batch again)\n");
    EXPECT_EQ(pageTexts("answers.pdf").size(), 2);
}

TEST(RenderCommand, NumberedSheetsCarryTheirNumberInTheHeaderOfBothPages) {
    test::WorkFolder folder;
    folder.write("header.ini", encodeCp932(u"[Page]\r\nHeader=3年2組\r\n[Header]\r\nPos=1\r\n"_qs));
    const struct {
        const char* name;
        QStringList options;
        QString header; // of sheet 1; the others count on
    } rows[] = {
        {"no header of its own: at the right", {}, "No. 1"},
        {"before the header's own text", {"--settings", "header.ini"}, "No. 1 3年2組"}, // 　 splits words
    };
    for (const auto& row : rows) {
        const ToolRun run = runSheet(QStringList{"render", "--sheets", "3", "--number-sheets", "--mode",
                                                 "both", "--seed", "1", "--rows", "2", "-o", "numbered.pdf"} +
                                     row.options);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const auto pages = pdfWords("numbered.pdf");
        ASSERT_EQ(pages.size(), 6) << row.name;
        for (int page = 0; page < 6; ++page) {
            QStringList top;
            for (const Word& w : pages[page])
                if (w.yMin < pages[page].constFirst().yMin + 1)
                    top << w.text;
            // Both pages of a sheet carry its number: pages 0 and 1 are No. 1, pages 2 and 3 No.
            // 2.
            const QString number = QStringLiteral("No. %1").arg(page / 2 + 1);
            EXPECT_EQ(top.join(u' '), QString(row.header).replace(u"No. 1"_qs, number))
                << row.name << " page " << page;
        }
    }
    const ToolRun plain =
        runSheet({"render", "--sheets", "2", "--mode", "problems", "--seed", "1", "-o", "plain.pdf"});
    ASSERT_EQ(plain.status, 0) << plain.err.toStdString();
    // Without --number-sheets no sheet number appears.
    EXPECT_FALSE(pageTexts("plain.pdf").join(u' ').contains(u"No."_qs));
}

TEST(RenderCommand, ABatchOfImagesIsNumberedWithEachSheetAsItsOwnRender) {
    test::WorkFolder folder;
    const ToolRun batch =
        runSheet({"render", "--sheets", "10", "--mode", "both", "--rows", "2", "-o", "s.png"});
    ASSERT_EQ(batch.status, 0) << batch.err.toStdString();
    // Without --seed one is taken from the clock and reported.
    static const QRegularExpression reported(QStringLiteral("^seeds (-?\\d+) to -?\\d+ \\(--seed \\1 "
                                                            "makes this batch again\\)\n$"));
    const auto seed = reported.match(batch.err);
    ASSERT_TRUE(seed.hasMatch()) << batch.err.toStdString();
    for (const char* name : {"s-01.png", "s-01-answers.png", "s-10.png", "s-10-answers.png"})
        EXPECT_TRUE(QFile::exists(name)) << name;
    // With ten sheets the names take two digits, from -01 to -10, and no file is written under the
    // bare name.
    EXPECT_FALSE(QFile::exists("s.png"));
    EXPECT_FALSE(QFile::exists("s-11.png"));

    // The tenth sheet used the first seed plus 9.
    const QString tenth = QString::number(seed.captured(1).toLongLong() + 9);
    const ToolRun single =
        runSheet({"render", "--mode", "both", "--rows", "2", "--seed", tenth, "-o", "t.png"});
    ASSERT_EQ(single.status, 0) << single.err.toStdString();
    EXPECT_EQ(QImage("s-10.png"), QImage("t.png"));
    EXPECT_EQ(QImage("s-10-answers.png"), QImage("t-answers.png"));
    EXPECT_NE(QImage("s-01.png"), QImage("s-10.png"));

    const ToolRun one =
        runSheet({"render", "--sheets", "1", "--mode", "problems", "--seed", "3", "-o", "one.jpg"});
    ASSERT_EQ(one.status, 0) << one.err.toStdString();
    // A single sheet gets the singular report and the bare name with no number.
    EXPECT_EQ(one.err, u"seed 3 (--seed 3 makes this sheet again)\n");
    EXPECT_TRUE(QFile::exists("one.jpg"));
    EXPECT_FALSE(QFile::exists("one-1.jpg"));
}

// A batch ended by a signal while its PDF is being written leaves the PDF that was there, whole,
// and nothing else.
TEST(RenderCommand, ABatchEndedBySignalLeavesTheOldPdf) {
    test::WorkFolder folder;
    const QByteArray old = QByteArray("%PDF-1.4 the user's own sheets\n").repeated(50);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        folder.write("out.pdf", old);
        QProcess batch;
        batch.start(QStringLiteral(VERIDI_SHEET),
                    {"render", "--mode", "both", "--sheets", "500", "--seed", "1", "-o", "out.pdf"});
        ASSERT_TRUE(batch.waitForStarted());
        // Writing has begun once a second file, hidden ones included, appears or the PDF has
        // changed.
        const auto begun = [&] {
            return QDir::current().entryList(QDir::Files | QDir::Hidden).size() > 1 ||
                   readBytes("out.pdf") != old;
        };
        // Waits at most 600 times 50 ms, that is 30 seconds.
        for (int waited = 0; waited < 600 && !begun(); ++waited)
            QThread::msleep(50);
        ASSERT_TRUE(begun()) << signal;
        ::kill(pid_t(batch.processId()), signal);
        ASSERT_TRUE(batch.waitForFinished(60000)) << signal;
        // The process ends by the signal rather than with an exit code.
        EXPECT_EQ(batch.exitStatus(), QProcess::CrashExit) << signal;
        EXPECT_EQ(readBytes("out.pdf"), old) << signal;
        // Only out.pdf remains, so any other file the batch made is gone.
        EXPECT_EQ(QDir::current().entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"}) << signal;
    }
}

} // namespace
} // namespace veridi
