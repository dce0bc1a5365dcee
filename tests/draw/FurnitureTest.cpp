/*
 * Checks what the engine draws around the command lists on the 768 × 960 screen image: the page
 * strings (header, title, subtitle, footer), the page note, the grid and the ruler. Page strings
 * are set either through TPageStr::SetSets or by Header, Footer, PageTitle and SubTitle command
 * lines. Their ink is found with inkBounds and inkIn, and psDrawn tells whether each was drawn.
 * Positions follow the harness scale: n mm is RoundOff(n * 96 / 25.4) pixels, so 10 mm is 38 and
 * 100 mm is 378. In the assertions, mode 1 puts a string at the left, 2 at the right, 3 in the
 * centre, and 4 at the x and y millimetres given.
 */
#include "EngineHarness.h"

#include <gtest/gtest.h>

using namespace veridi;
using veridi::test::EngineHarness;
using veridi::test::inkBounds;
using veridi::test::inkIn;

namespace {

// Every page string gets the same face at 20 points, neither bold nor italic, so one measured line
// height serves for all. x and y matter only in mode 4.
void configure(TPageStr& ps, const QString& text, qint32 mode, const QString& x = "0",
               const QString& y = "0") {
    ps.SetSets(text, QStringLiteral("ＭＳ ゴシック"), 20, mode, x, y, false, false);
}

// The screen height of a 20-point line of the test face, in pixels.
int lineHeightPixels(EngineHarness& h) {
    // Selects the face and size that configure uses, so GetHeight gives one page-string line.
    // Multiplying by 96 / 25.4 turns its millimetres into screen pixels.
    h.engine.SelectPageStrFont(QStringLiteral("ＭＳ ゴシック"), 20, false, false);
    return RoundOff(h.engine.GetHeight(QStringLiteral("x")) * 96 / 25.4L);
}

TEST(PageStrings, CentredTitleSitsBelowTheCentredHeader) {
    EngineHarness h(2);
    configure(h.engine.strings.Header, QStringLiteral("HHHH"), 3);
    configure(h.engine.strings.PageTitle, QStringLiteral("TTTT"), 3);
    const int line = lineHeightPixels(h);
    const QImage& screen = h.drawScreen();
    const QRect header = inkBounds(screen, QRect(0, 0, 768, line));
    const QRect title = inkBounds(screen, QRect(0, line, 768, line));
    ASSERT_FALSE(header.isEmpty());
    ASSERT_FALSE(title.isEmpty());
    // Both centres must lie within 3 pixels of 384, half the 768-pixel width.
    EXPECT_NEAR(header.center().x(), 384, 3);
    EXPECT_NEAR(title.center().x(), 384, 3);
    // No ink below two line heights shows the title sits directly under the header.
    EXPECT_EQ(inkIn(screen, QRect(0, 2 * line, 768, 960 - 2 * line)), 0);
    EXPECT_TRUE(h.engine.strings.Header.psDrawn);
    EXPECT_TRUE(h.engine.strings.PageTitle.psDrawn);
}

TEST(PageStrings, WithoutHeaderATitleStandsInTheTopLeftCorner) {
    EngineHarness h(2);
    // An empty text leaves the header undrawn, so the title takes the top line.
    configure(h.engine.strings.Header, QString(), 1);
    configure(h.engine.strings.PageTitle, QStringLiteral("TTTT"), 1);
    const QRect ink = inkBounds(h.drawScreen(), QRect(0, 0, 768, 960));
    EXPECT_LT(ink.top(), 10);
    EXPECT_LT(ink.left(), 10);
    EXPECT_FALSE(h.engine.strings.Header.psDrawn);
}

TEST(PageStrings, HeaderInModeFourMovesTheTitleDown) {
    EngineHarness h(2);
    // The header is at x 100 mm and y 20 mm, that is 378 and 76 pixels; the bounds below allow one
    // pixel of slack.
    configure(h.engine.strings.Header, QStringLiteral("HHHH"), 4, "100", "20");
    configure(h.engine.strings.SubTitle, QStringLiteral("SSSS"), 1);
    const int line = lineHeightPixels(h);
    const QImage& screen = h.drawScreen();
    const QRect sub = inkBounds(screen, QRect(0, 0, 300, 960));
    EXPECT_GE(sub.top(), 76 + line - 1); // 20 mm plus the header's height
    EXPECT_LT(sub.top(), 76 + 2 * line);
    const QRect header = inkBounds(screen, QRect(300, 0, 468, 960));
    EXPECT_GE(header.left(), 377);
    EXPECT_GE(header.top(), 75);
}

// Alone, the footer reaches within 10 pixels of the bottom edge. With a page note, the footer sits
// on top of the note's line instead.
TEST(PageStrings, FooterStandsOnTheBottomEdgeOrOnThePageNote) {
    EngineHarness h(2);
    configure(h.engine.strings.Footer, QStringLiteral("FFFF"), 1);
    const QRect alone = inkBounds(h.drawScreen(), QRect(0, 0, 768, 960));
    EXPECT_GT(alone.bottom(), 960 - 10);
    EXPECT_LT(alone.left(), 10);

    h.engine.SetCopyright(QStringLiteral("この問題はVeridiで印刷しました。"));
    const QImage& screen = h.drawScreen();
    const int note =
        RoundOff(h.engine.GetHeight(QStringLiteral("x")) * 96 / 25.4L); // the note's font is current
    const QRect footer = inkBounds(screen, QRect(0, 0, 768, 960 - note));
    EXPECT_LE(footer.bottom(), 960 - note);
    EXPECT_GT(footer.bottom(), 960 - note - 10);
    const QRect noteInk = inkBounds(screen, QRect(0, 960 - note, 768, note));
    EXPECT_FALSE(noteInk.isEmpty());
    EXPECT_LT(noteInk.left(), 10);
}

TEST(PageStrings, NegativeModes) {
    EngineHarness h(2);
    // With mode -1 the top half stays empty and the header is not drawn, while the footer at -1 is
    // still drawn at the left.
    configure(h.engine.strings.Header, QStringLiteral("HHHH"), -1);
    configure(h.engine.strings.Footer, QStringLiteral("FFFF"), -1);
    const QImage& screen = h.drawScreen();
    EXPECT_EQ(inkIn(screen, QRect(0, 0, 768, 480)), 0);
    const QRect footer = inkBounds(screen, QRect(0, 480, 768, 480));
    EXPECT_LT(footer.left(), 10);
    EXPECT_FALSE(h.engine.strings.Header.psDrawn);
    EXPECT_TRUE(h.engine.strings.Footer.psDrawn);
}

TEST(PageStrings, ModeFourNeedsNumbers) {
    EngineHarness h(2);
    // A y that is not a number makes a mode-4 string draw nothing and leaves psDrawn false.
    configure(h.engine.strings.SubTitle, QStringLiteral("SSSS"), 4, "10", "abc");
    EXPECT_EQ(inkIn(h.drawScreen(), QRect(0, 0, 768, 960)), 0);
    EXPECT_FALSE(h.engine.strings.SubTitle.psDrawn);
}

TEST(PageStringCommands, TheFirstThatDrawsWinsAndTheConfiguredOneIsNotDrawn) {
    EngineHarness h(2);
    configure(h.engine.strings.Header, QStringLiteral("CONF"), 1);
    // A copy taken before drawing, to show that commands never overwrite the configured header's
    // fields.
    const TPageStr configured = h.engine.strings.Header;
    h.engine.lists.ListbyProgram =
        QStringList{"INITPARAM", "FontSize,20", "Header,\"CMD1\",3,0,0", "Header,\"CMD2\",1,0,0"};
    const QImage& screen = h.drawScreen();
    const QRect ink = inkBounds(screen, QRect(0, 0, 768, 960));
    EXPECT_GT(ink.left(), 300); // only the centred command text
    EXPECT_LT(ink.right(), 468);
    EXPECT_TRUE(h.engine.strings.Header.psDrawn);
    EXPECT_EQ(h.engine.strings.Header.psStr, configured.psStr);
    EXPECT_EQ(h.engine.strings.Header.psPos, configured.psPos);
    EXPECT_EQ(h.engine.strings.Header.psSize, configured.psSize);
    EXPECT_EQ(h.engine.strings.Header.psName, configured.psName);
}

TEST(PageStringCommands, ModeZeroLeavesTheConfiguredStringToBeDrawn) {
    EngineHarness h(2);
    configure(h.engine.strings.PageTitle, QStringLiteral("CONF"), 2);
    // Mode 0 in a command draws nothing for the kind, so the configured right-aligned title (mode
    // 2) still appears near the right edge.
    h.engine.lists.ListbyProgram = QStringList{"PageTitle,\"CMD\",0,0,0"};
    const QRect ink = inkBounds(h.drawScreen(), QRect(0, 0, 768, 960));
    EXPECT_GT(ink.right(), 760); // the configured title at the right edge
    EXPECT_GT(ink.left(), 600);
}

TEST(PageStringCommands, AModeWithADecimalPointIsZero) {
    EngineHarness h(2);
    // Both "1.0" and "x" as the mode give mode 0; with nothing configured, the page stays blank.
    h.engine.lists.ListbyProgram = QStringList{"Header,\"CMD\",1.0,0,0", "Header,\"CMD\",x,0,0"};
    EXPECT_EQ(inkIn(h.drawScreen(), QRect(0, 0, 768, 960)), 0);
    EXPECT_FALSE(h.engine.strings.Header.psDrawn);
}

TEST(PageStringCommands, AShortCommandReportsAndLeavesTheStringAsItWas) {
    EngineHarness h(2);
    configure(h.engine.strings.Header, QStringLiteral("CONF"), 2);
    const TPageStr before = h.engine.strings.Header;
    // The header command lacks its last field. It raises "HEADER, FORMAT ERROR" and ends the
    // program list, so the line at 30 mm (row 113) is never drawn. The configured header is drawn
    // at the right all the same.
    h.engine.lists.ListbyProgram = QStringList{"Header,\"CMD\",1,0", "Line,1,30,50,30"};
    const QImage& screen = h.drawScreen();
    EXPECT_EQ(h.prompts.messages, QStringList{"HEADER, FORMAT ERROR"});
    EXPECT_EQ(h.engine.strings.Header.psStr, before.psStr);
    EXPECT_EQ(h.engine.strings.Header.psPos, before.psPos);
    EXPECT_EQ(h.engine.strings.Header.psX, before.psX);
    EXPECT_EQ(inkIn(screen, QRect(0, 100, 768, 20)), 0);             // the list stopped
    EXPECT_GT(inkBounds(screen, QRect(0, 0, 768, 960)).left(), 600); // configured header drawn
}

TEST(PageStringCommands, AnUnreadableCoordinateLeavesTheKindUndrawn) {
    EngineHarness h(2);
    configure(h.engine.strings.SubTitle, QStringLiteral("CONF"), 2);
    h.engine.lists.ListbyProgram =
        QStringList{"FontSize,20", "SubTitle,\"BAD\",4,10,y", "SubTitle,\"GOOD\",4,10,100"};
    const QImage& screen = h.drawScreen();
    const QRect ink = inkBounds(screen, QRect(0, 0, 768, 960));
    EXPECT_GE(ink.top(), 377); // only GOOD, at 100 mm
    EXPECT_GE(ink.left(), 37);
    EXPECT_LT(ink.right(), 600);
}

TEST(PageNote, SitsOnTheBottomEdgeInItsOwnFont) {
    EngineHarness h(2);
    h.engine.SetCopyright(QStringLiteral("この問題はVeridiで印刷しました。"));
    // The list's red font colour and 30-point size must not reach the note.
    h.engine.lists.ListbyProgram = QStringList{"FontColor,red", "FontSize,30"};
    const QImage& screen = h.drawScreen();
    const QRect ink = inkBounds(screen, screen.rect());
    // The note starts at the left edge and fits in the bottom 30 rows of the 960.
    EXPECT_LT(ink.left(), 6);
    EXPECT_GT(ink.top(), 930);
    EXPECT_LE(ink.bottom(), 959);
    // Drawn again after the lists: black, whatever the lists left.
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            EXPECT_EQ(qRed(screen.pixel(x, y)), qBlue(screen.pixel(x, y)));
    h.engine.SetCopyright(QString());
    EXPECT_EQ(inkIn(h.drawScreen(), screen.rect()), 0);
}

// Loose limits, so that softened edge pixels of the green grid still count.
bool isGreen(QRgb p) {
    return qGreen(p) > 100 && qRed(p) < 60 && qBlue(p) < 60;
}

// Columns of the top part of the image where a vertical green line runs.
QList<int> verticalGreenLines(const QImage& image, int fromRow, int toRow) {
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        int green = 0;
        for (int y = fromRow; y < toRow; ++y)
            if (isGreen(image.pixel(x, y)))
                ++green;
        // A column counts as a line when more than a fifth of the rows in range are green. Dotted
        // lines leave gaps, so a full run is not needed.
        if (green > (toRow - fromRow) / 5)
            columns << x;
    }
    return columns;
}

TEST(Grid, OneDottedLineEveryTenMillimetres) {
    EngineHarness h(2);
    h.engine.view.fMesh = 1;
    const QImage& screen = h.drawScreen();
    // Lines at 10, 20, ... 200 mm, that is 38, 76, ... 756 pixels; none at 0 mm or past the last
    // full 10 mm.
    QList<int> expected;
    for (int mm = 10; mm <= 200; mm += 10)
        expected << RoundOff(mm * 96 / 25.4L);
    EXPECT_EQ(verticalGreenLines(screen, 100, 900), expected);
    // Dotted: a vertical grid line leaves gaps.
    int gaps = 0;
    // Column 38 carries the 10 mm line; more than 20 white pixels in 100 rows show it is dotted.
    for (int y = 100; y < 200; ++y)
        gaps += screen.pixel(38, y) == qRgb(255, 255, 255);
    EXPECT_GT(gaps, 20);
}

TEST(Grid, InchAndPixelSteps) {
    EngineHarness h(1);
    h.engine.view.fMesh = 1;
    // Unit 1 is inches: a line every 96 pixels, up to 672.
    EXPECT_EQ(verticalGreenLines(h.drawScreen(), 100, 900), (QList<int>{96, 192, 288, 384, 480, 576, 672}));
    h.engine.view.UnitType = 0;
    // Unit 0 is printer dots: 100 dots at 600 dpi is 16 screen pixels, and 47 lines fit, from 16
    // to 752.
    EXPECT_EQ(verticalGreenLines(h.drawScreen(), 100, 900).size(), 47); // every 100 dots, 16 pixels
}

TEST(Ruler, TicksEveryTenMillimetresLongerEveryFifty) {
    EngineHarness h(2);
    h.engine.view.fScale = 1;
    const QImage& screen = h.drawScreen();
    // Ticks are dark green, qRgb(0, 128, 0), and hang from the top edge: 10 pixels long at
    // multiples of 50 mm, 4 otherwise, with one pixel of slack.
    for (int mm = 0; mm <= 200; mm += 10) {
        const int x = RoundOff(mm * 96 / 25.4L);
        const int expectedLength = mm % 50 == 0 ? 10 : 4;
        int length = 0;
        while (length < 20 && screen.pixel(x, length) == qRgb(0, 128, 0))
            ++length;
        EXPECT_GE(length, expectedLength) << mm;
        EXPECT_LE(length, expectedLength + 1) << mm;
    }
    // Between ticks (x 20) the top edge stays white.
    EXPECT_EQ(screen.pixel(20, 2), qRgb(255, 255, 255));
    // Along the left edge too.
    EXPECT_EQ(screen.pixel(3, RoundOff(30 * 96 / 25.4L)), qRgb(0, 128, 0));
    EXPECT_EQ(screen.pixel(8, RoundOff(30 * 96 / 25.4L)), qRgb(255, 255, 255));
    EXPECT_EQ(screen.pixel(8, RoundOff(250 * 96 / 25.4L)), qRgb(0, 128, 0));
}

TEST(GridAndRuler, NeverInThePageViewOrOnThePrinter) {
    EngineHarness h(2);
    h.engine.view.fMesh = 1;
    h.engine.view.fScale = 1;
    // PageView 2 hides both on screen, and printing never shows them. Back at PageView 1, the
    // screen shows ink again.
    h.engine.view.PageView = 2;
    EXPECT_EQ(inkIn(h.drawScreen(), QRect(0, 0, 768, 960)), 0);
    h.engine.view.PageView = 1;
    const QImage printed = h.drawPrinter();
    EXPECT_EQ(inkIn(printed, QRect(0, 0, 1000, 1000)), 0);
    EXPECT_GT(inkIn(h.drawScreen(), QRect(0, 0, 768, 960)), 0);
}

} // namespace
