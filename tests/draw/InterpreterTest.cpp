/*
 * Drives DrawGraphics over the three command lists and checks the screen image or the printed page
 * pixel by pixel, along with the format-error messages that the fake prompts collect. In unit 2,
 * coordinates are millimetres: n mm lands on screen at RoundOff(n * 96 / 25.4), so 1, 10, 20 and
 * 30 mm give 4, 38, 76 and 113. On the printer it lands at n * 600 / 25.4 dots, so 10 mm gives
 * 236. A faulty line ends only the list it is in. Drawing state such as colour passes from the
 * file list to the program list until INITPARAM, but each new drawing starts from the reset state.
 */
#include "EngineHarness.h"

#include <gtest/gtest.h>

#include <memory>

using namespace veridi;
using veridi::test::darkSpanInColumn;
using veridi::test::darkSpanInRow;
using veridi::test::EngineHarness;
using veridi::test::inkBounds;
using veridi::test::inkIn;
using veridi::test::isDark;
using veridi::test::isWhite;

namespace {

using Span = std::optional<std::pair<int, int>>;

TEST(Lines, TenMillimetresOnScreenAndPrinter) {
    EngineHarness h(2);
    h.engine.lists.ListByFile = QStringList{"Line,10,10,20,10"};
    const QImage& screen = h.drawScreen();
    // Row 38 runs from 38 to 76, both ends inked, and the rows above and below stay clear: a
    // one-pixel line.
    EXPECT_EQ(darkSpanInRow(screen, 38), Span(std::pair(38, 76)));
    EXPECT_EQ(darkSpanInRow(screen, 37), Span());
    EXPECT_EQ(darkSpanInRow(screen, 39), Span());
    // 39 pixels in all means nothing but the line was drawn.
    EXPECT_EQ(inkIn(screen, screen.rect()), 39);

    const QImage printed = h.drawPrinter();
    // Each DrawGraphics(DrawTarget::Printer) call yields exactly one page.
    ASSERT_EQ(h.printer.pages().size(), 1u);
    EXPECT_EQ(darkSpanInRow(printed, 236), Span(std::pair(236, 472)));
    EXPECT_EQ(darkSpanInRow(printed, 235), Span());
    EXPECT_EQ(darkSpanInRow(printed, 237), Span());
    EXPECT_TRUE(h.prompts.messages.isEmpty());
}

TEST(Lines, NegativeCoordinatesCountFromTheFarEdges) {
    EngineHarness h(2);
    // Negative coordinates count from the right and bottom edges: 193.2 mm gives column 730, and
    // 244 and 234 mm give rows 922 and 884.
    h.engine.lists.ListByFile = QStringList{"Line,-10,-10,-10,-20"};
    const QImage& screen = h.drawScreen();
    // 193.2 mm and 244 mm / 234 mm on a 203.2 × 254 mm page.
    EXPECT_EQ(darkSpanInColumn(screen, 730), Span(std::pair(884, 922)));
}

TEST(FormatErrors, AMissingLineFieldStopsOnlyItsList) {
    EngineHarness h(2);
    // Line words and fields are read without regard to case or surrounding blanks (the 5 mm line,
    // row 19, is drawn). "LINE,1,2,3" lacks a field, so it ends the file list and the 20 mm line
    // (row 76) is never drawn. The manual list still draws at row 113.
    h.engine.lists.ListByFile =
        QStringList{"Line,1,1,50,1", "  line , 1 , 5 , 50 , 5 ", "LINE,1,2,3", "Line,1,20,50,20"};
    h.engine.lists.ListByManual = QStringList{"Line,1,30,50,30"};
    const QImage& screen = h.drawScreen();
    EXPECT_TRUE(darkSpanInRow(screen, 4));
    EXPECT_TRUE(darkSpanInRow(screen, 19));
    EXPECT_FALSE(darkSpanInRow(screen, 76));
    EXPECT_TRUE(darkSpanInRow(screen, 113));
    EXPECT_EQ(h.prompts.messages, QStringList{"LINE, FORMAT ERROR"});
    // Nothing is remembered: every redraw reports the line again.
    h.drawScreen();
    EXPECT_EQ(h.prompts.messages, (QStringList{"LINE, FORMAT ERROR", "LINE, FORMAT ERROR"}));
}

TEST(FormatErrors, ALineOfTooManyFieldsStopsItsListNamingItsWord) {
    EngineHarness h(2);
    // 100000 commas make a line with too many fields.
    const QString commas(100000, u',');
    h.engine.lists.ListByFile = QStringList{"Line,1,1,50,1", "Line" + commas, "Line,1,20,50,20"};
    // The message names the command word in capitals, and a Rem line of too many fields also ends
    // its list, so row 113 stays blank.
    h.engine.lists.ListByManual = QStringList{"Rem" + commas, "Line,1,30,50,30"};
    const QImage& screen = h.drawScreen();
    EXPECT_TRUE(darkSpanInRow(screen, 4));
    EXPECT_FALSE(darkSpanInRow(screen, 76));
    EXPECT_FALSE(darkSpanInRow(screen, 113));
    EXPECT_EQ(h.prompts.messages, (QStringList{"LINE, FORMAT ERROR", "REM, FORMAT ERROR"}));
}

// Each list is split once; every way of changing a list must still be drawn at the next redraw.
TEST(DrawGraphics, EveryChangeOfAListIsDrawn) {
    // The lists are changed in every way a caller might; each next draw must show the new content.
    EngineHarness h(2);
    h.engine.lists.ListByManual = QStringList{"Line,1,1,50,1"};
    EXPECT_TRUE(darkSpanInRow(h.drawScreen(), 4));
    h.engine.lists.ListByManual[0] = "Line,1,20,50,20"; // edited in place
    EXPECT_FALSE(darkSpanInRow(h.drawScreen(), 4));
    EXPECT_TRUE(darkSpanInRow(h.engine.Image1(), 76));
    h.engine.lists.ListByManual << "Line,1,30,50,30"; // appended
    EXPECT_TRUE(darkSpanInRow(h.drawScreen(), 113));
    h.engine.DeleteManualList(1); // a line removed
    EXPECT_FALSE(darkSpanInRow(h.drawScreen(), 113));
    // An equal list assigned after the edits must still draw, here at 1 mm (row 4).
    h.engine.lists.ListByManual = QStringList{"Line,1,1,50,1"}; // replaced by an equal list
    EXPECT_TRUE(darkSpanInRow(h.drawScreen(), 4));
    h.engine.ClearManualList();
    h.engine.lists.ListByFile = QStringList{"Line,1,30,50,30"}; // another list replaced
    const QImage& last = h.drawScreen();
    EXPECT_FALSE(darkSpanInRow(last, 4));
    EXPECT_TRUE(darkSpanInRow(last, 113));
}

// One case: a command line placed before a 30 mm line, and the outcome expected from it.
struct StopCase {
    const char* line;
    const char* message; // nullptr: the list stops silently; "" : the list goes on
};

// For each command, whether a short or odd line ends the program list, and whether it says so.
// PenSize reports as PENWIDTH. Unknown words, unknown styles or colours and unquoted text do not
// stop the list.
TEST(FormatErrors, EachCommandsMissingFieldBehaviour) {
    const StopCase cases[] = {
        {"TextOut,1,2", nullptr},
        {"TextOutAngle,1,2,\"x\"", nullptr},
        {"Color", nullptr},
        {"FontColor", nullptr},
        {"FontSize", nullptr},
        {"FontName", nullptr},
        {"BrushColor", nullptr},
        {"PenColor", nullptr},
        {"FontStyle", "FONTSTYLE FORMAT ERROR"},
        {"PenWidth", "PENWIDTH, NOT VALUE"},
        {"PenSize", "PENWIDTH, NOT VALUE"},
        {"PenStyle", "PENSTYLE FORMAT ERROR"},
        {"Header,\"x\",1,0", "HEADER, FORMAT ERROR"},
        {"Footer,\"x\",1,0", "FOOTER, FORMAT ERROR"},
        {"PageTitle", "PAGETITLE, FORMAT ERROR"},
        {"subtitle,\"x\"", "SUBTITLE, FORMAT ERROR"},
        {"TextOut,1,2,x", ""},
        {"Line,1,,3,4,", ""},
        {"Bogus,1,2", ""},
        {"INCLUDE,other.prv", ""},
        {"INITPARAM", ""},
        {"Picture,a.bmp", ""}, // no picture in its slot: the fields are not looked at
        {"FontStyle,WAVY", ""},
        {"PenStyle,psWavy", ""},
        {"Color,pink", ""},
    };
    for (const auto& c : cases) {
        EngineHarness h(2);
        h.engine.lists.ListbyProgram = QStringList{QString::fromUtf8(c.line), "Line,1,30,50,30"};
        const QImage& screen = h.drawScreen();
        // Only the empty message means the list goes on. nullptr and a real message both mean the
        // 30 mm line (row 113) must be missing.
        const bool goesOn = c.message && *c.message == 0;
        EXPECT_EQ(bool(darkSpanInRow(screen, 113)), goesOn) << c.line;
        // Only a real message is expected among the prompts; the other two cases expect none.
        const QStringList expected = c.message && *c.message ? QStringList{c.message} : QStringList{};
        EXPECT_EQ(h.prompts.messages, expected) << c.line;
    }
}

// A picture that records where it was asked to draw and fills that place.
class RecordingPicture : public Picture {
public:
    explicit RecordingPicture(QColor color) : color_(color) {}
    // Records the rectangle it is asked to fill, so that the slot used and the corners given can
    // both be checked.
    void draw(QPainter& painter, const QRectF& target) const override {
        targets.push_back(target);
        painter.fillRect(target, color_);
    }
    // mutable because draw is const.
    mutable std::vector<QRectF> targets;

private:
    QColor color_;
};

// Each list owns five Bmp slots, filled by its picture lines in order: slots 0 to 4 for the file
// list and 10 to 14 for the program list. A picture line past its list's fifth has no slot.
TEST(Pictures, EachListDrawsItsFirstFivePictureLinesFromItsSlots) {
    EngineHarness h(2);
    std::vector<std::shared_ptr<RecordingPicture>> pictures;
    for (int slot = 0; slot < 15; ++slot) {
        pictures.push_back(std::make_shared<RecordingPicture>(QColor(0, 0, 255)));
        h.engine.lists.Bmp[size_t(slot)] = pictures.back();
    }
    // With slot 11 empty, the second program picture is skipped without reading its fields, so a
    // line with no coordinates is accepted.
    h.engine.lists.Bmp[11] = nullptr; // the program list's second picture did not load
    QStringList program;
    program << "Picture,a.bmp,10,10,20,30"
            << "Picture,missing.bmp"; // empty slot: its missing coordinates do not matter
    // The third to seventh program picture lines, at k * 20 mm: k = 2, 3 and 4 use slots 12 to 14,
    // while k = 5 and 6 have no slot.
    for (int k = 2; k < 7; ++k)
        program << QStringLiteral("Picture,p.bmp,%1,40,%2,50").arg(k * 20).arg(k * 20 + 5);
    h.engine.lists.ListbyProgram = program;
    h.engine.lists.ListByFile = QStringList{"Picture,f.bmp,20,20,10,10"};
    h.drawScreen();

    ASSERT_EQ(pictures[10]->targets.size(), 1u);
    // The corners 10,10 and 20,30 mm become (38,38) and (76,113).
    EXPECT_EQ(pictures[10]->targets[0], QRectF(QPointF(38, 38), QPointF(76, 113)));
    for (int slot = 12; slot < 15; ++slot) {
        ASSERT_EQ(pictures[size_t(slot)]->targets.size(), 1u) << slot;
        const int k = slot - 10;
        // k * 20 mm for k = 2 gives 40 mm, that is 151 pixels.
        EXPECT_EQ(pictures[size_t(slot)]->targets[0].left(), RoundOff(k * 20 * 96 / 25.4L)) << slot;
    }
    // The file list's inverted rectangle is drawn in its own first slot, normalised.
    ASSERT_EQ(pictures[0]->targets.size(), 1u);
    // The corners 20,20,10,10 are swapped, so the top left comes first.
    EXPECT_EQ(pictures[0]->targets[0], QRectF(QPointF(38, 38), QPointF(76, 76)));
    for (int slot : {1, 2, 3, 4, 5, 6, 7, 8, 9})
        EXPECT_TRUE(pictures[size_t(slot)]->targets.empty()) << slot;
    // The sixth and seventh PICTURE lines have no slot; nothing was drawn at 120 mm and beyond.
    EXPECT_EQ(inkIn(h.engine.Image1(), QRect(RoundOff(120 * 96 / 25.4L), 140, 200, 60)), 0);
    EXPECT_TRUE(h.prompts.messages.isEmpty());
}

TEST(Pictures, ALoadedPictureWithoutCoordinatesIsAFormatError) {
    EngineHarness h(2);
    auto picture = std::make_shared<RecordingPicture>(Qt::blue);
    // Slot 5 is the manual list's first; with a picture loaded, a line of only three coordinates
    // is a format error.
    h.engine.lists.Bmp[5] = picture;
    h.engine.lists.ListByManual = QStringList{"Picture,a.bmp,1,2,3", "Line,1,30,50,30"};
    const QImage& screen = h.drawScreen();
    EXPECT_EQ(h.prompts.messages, QStringList{"PICTURE, FORMAT ERROR"});
    EXPECT_TRUE(picture->targets.empty());
    EXPECT_FALSE(darkSpanInRow(screen, 113));
}

// Sets the program list, draws, and returns the ink bounds of rows 0 to 699.
QRect textInk(EngineHarness& h, const QStringList& program) {
    h.engine.lists.ListbyProgram = program;
    const QImage& screen = h.drawScreen();
    return inkBounds(screen, QRect(0, 0, screen.width(), 700));
}

TEST(TextOut, PitchRules) {
    EngineHarness h(2);
    const QRect normal = textInk(h, {"TextOut,10,10,\"iiiii\",NIL"});
    ASSERT_FALSE(normal.isEmpty());
    EXPECT_GE(normal.left(), 38);
    EXPECT_LT(normal.right(), 38 + 60);
    EXPECT_GE(normal.top(), 38);
    // A pitch that is nil in any case, zero, negative, not a number or empty, or a missing pitch,
    // must all draw the text as NIL does.
    for (const char* pitch : {"nil", "0", "-5", "abc", ""})
        EXPECT_EQ(textInk(h, {QStringLiteral("TextOut,10,10,\"iiiii\",%1").arg(pitch)}), normal) << pitch;
    EXPECT_EQ(textInk(h, {"TextOut,10,10,\"iiiii\""}), normal);
    // Typed by hand: the blank ends the text, and the second word is a pitch that is no number.
    EXPECT_EQ(textInk(h, {"textout,10,10,iiiii world"}), normal);
    // One character every 10 mm: the fifth starts 40 mm (151 pixels) after the first.
    const QRect pitched = textInk(h, {"TextOut,10,10,\"iiiii\",10"});
    // A pitch moves only the later characters; the first stays where the unpitched text begins.
    EXPECT_EQ(pitched.left(), normal.left());
    EXPECT_GE(pitched.right(), 38 + 151);
    EXPECT_LT(pitched.right(), 38 + 151 + 20);
    // A pitch of 250 is cut to 100 mm: the second character stands at 110 mm.
    const QRect capped = textInk(h, {"TextOut,10,10,\"ii\",250"});
    EXPECT_GE(capped.right(), RoundOff(110 * 96 / 25.4L));
    EXPECT_LT(capped.right(), RoundOff(110 * 96 / 25.4L) + 20);
}

TEST(TextOut, PitchedTextIsCutTo200Characters) {
    // Unit 0: coordinates and pitch are printer dots. 250 characters at a pitch of 10 are cut to
    // 200, so the last starts at dot 1990 and ink ends before 2050, far short of the 2490 the full
    // text would reach.
    EngineHarness h(0);
    const QString text(250, u'I');
    h.engine.lists.ListbyProgram = QStringList{QStringLiteral("TextOut,0,0,\"%1\",10").arg(text)};
    const QImage printed = h.drawPrinter();
    const QRect ink = inkBounds(printed, QRect(0, 0, 3000, 120));
    EXPECT_GE(ink.right(), 1990);
    EXPECT_LT(ink.right(), 2050);
}

TEST(TextOut, TopLeftCornerIsThePosition) {
    EngineHarness h(0);
    // FontSize applies to the TextOut after it.
    h.engine.lists.ListbyProgram = QStringList{"FontSize,40", "TextOut,600,600,\"■\",NIL"};
    const QImage printed = h.drawPrinter();
    const QRect ink = inkBounds(printed, QRect(500, 500, 800, 800));
    // 40 points at 600 dpi: a 333-dot character cell; the square sits inside it.
    EXPECT_GE(ink.top(), 600);
    EXPECT_LT(ink.top(), 600 + 120);
    EXPECT_GE(ink.left(), 600);
    EXPECT_LT(ink.left(), 600 + 60);
    EXPECT_GT(ink.height(), 200);
    EXPECT_LT(ink.bottom(), 600 + 333 + 40);
}

TEST(TextOut, SolidBrushGivesTheTextABackgroundBox) {
    EngineHarness h(2);
    // A yellow brush fills a box behind each text, so the top-left pixel of both texts is yellow.
    // An INITPARAM after it brings back a white background.
    h.engine.lists.ListbyProgram =
        QStringList{"BrushColor,yellow", "TextOut,10,10,\"ab\",NIL", "TextOut,10,30,\"ab\",NIL"};
    const QImage& screen = h.drawScreen();
    EXPECT_EQ(screen.pixel(38, 38), qRgb(255, 255, 0));
    EXPECT_EQ(screen.pixel(38, 113), qRgb(255, 255, 0));
    h.engine.lists.ListbyProgram = QStringList{"BrushColor,yellow", "INITPARAM", "TextOut,10,10,\"ab\",NIL"};
    EXPECT_TRUE(isWhite(h.drawScreen(), 38, 38));
}

TEST(Colours, ColorSetsTextAndPenFontColorOnlyText) {
    EngineHarness h(2);
    h.engine.lists.ListbyProgram =
        QStringList{"Color,red", "Line,10,10,20,10", "FontColor,blue", "Line,10,20,20,20",
                    "PenSize,3", "Line,10,40,20,40", "FontSize,30",    "TextOut,10,50,\"■\",NIL"};
    const QImage& screen = h.drawScreen();
    EXPECT_EQ(screen.pixel(50, 38), qRgb(255, 0, 0));
    EXPECT_EQ(screen.pixel(50, 76), qRgb(255, 0, 0));
    const QRect square = inkBounds(screen, QRect(30, 180, 200, 100));
    EXPECT_EQ(screen.pixel(square.center()), qRgb(0, 0, 255));
}

TEST(Colours, StateFlowsFromListToListUntilInitParam) {
    EngineHarness h(2);
    h.engine.lists.ListByFile = QStringList{"Color,lime"};
    h.engine.lists.ListbyProgram = QStringList{"Line,10,10,20,10"};
    EXPECT_EQ(h.drawScreen().pixel(50, 38), qRgb(0, 255, 0));
    h.engine.lists.ListbyProgram = QStringList{"INITPARAM", "Line,10,10,20,10"};
    EXPECT_EQ(h.drawScreen().pixel(50, 38), qRgb(0, 0, 0));
    // A new drawing starts from the reset state.
    h.engine.lists.ListByFile.clear();
    h.engine.lists.ListbyProgram = QStringList{"Line,10,10,20,10"};
    EXPECT_EQ(h.drawScreen().pixel(50, 38), qRgb(0, 0, 0));
}

// Dark pixels in one column between two rows, that is, the thickness of a horizontal line crossing
// it.
int lineThickness(const QImage& image, int column, int from, int to) {
    int count = 0;
    for (int y = from; y < to; ++y)
        if (isDark(image, column, y))
            ++count;
    return count;
}

// PenWidth is in units, here mm: 0.5 mm is 11.8 dots at 600 dpi, so 12. PenSize is in pixels and
// truncated (5.9 gives 5). Zero, negative or unreadable values give 1. A huge width fills all 160
// counted rows around the 20 mm line (dot 472).
TEST(Pens, WidthsInUnitsAndInPixels) {
    struct PenCase {
        const char* command;
        int thickness;
    } cases[] = {
        {"PenWidth,0.5", 12}, {"PenSize,0.5", 1},        {"PenSize,5", 5},
        {"PenSize,5.9", 5},   {"PenWidth,0", 1},         {"PenWidth,abc", 1},
        {"PenSize,-3", 1},    {"PenWidth,1e99999", 160}, // saturates: the pen covers the page
    };
    for (const auto& c : cases) {
        EngineHarness h(2);
        h.engine.lists.ListByFile = QStringList{QString::fromLatin1(c.command), "Line,10,20,100,20"};
        const QImage printed = h.drawPrinter();
        EXPECT_EQ(lineThickness(printed, 1000, 400, 560), c.thickness) << c.command;
    }
}

TEST(Pens, WidthGoesBackToOnePixelAtEveryList) {
    EngineHarness h(2);
    // The file list's pen size must not carry over, though its colour does: the line is one dot
    // wide and red.
    h.engine.lists.ListByFile = QStringList{"PenSize,9", "Color,red"};
    h.engine.lists.ListbyProgram = QStringList{"Line,10,20,100,20"};
    const QImage printed = h.drawPrinter();
    EXPECT_EQ(lineThickness(printed, 1000, 400, 560), 1);
    EXPECT_EQ(printed.pixel(1000, 472), qRgb(255, 0, 0));
}

TEST(Pens, StyleWordsBreakTheLine) {
    EngineHarness h(2);
    // Style words ignore case (PSSOLID). A dotted line inks under two thirds of its pixels, a
    // solid one every pixel, and dash-dot between a third and all.
    h.engine.lists.ListbyProgram =
        QStringList{"PenStyle,psDot",    "Line,10,10,100,10",  "PenStyle,PSSOLID",
                    "Line,10,20,100,20", "PenStyle,psDashDot", "Line,10,30,100,30"};
    const QImage& screen = h.drawScreen();
    // From 10 mm (38) to 100 mm (378) inclusive: 341 pixels.
    const int length = RoundOff(100 * 96 / 25.4L) - 38 + 1;
    EXPECT_LT(inkIn(screen, QRect(38, 38, length, 1)), length * 2 / 3);
    EXPECT_EQ(inkIn(screen, QRect(38, 76, length, 1)), length);
    EXPECT_LT(inkIn(screen, QRect(38, 113, length, 1)), length);
    EXPECT_GT(inkIn(screen, QRect(38, 113, length, 1)), length / 3);
}

TEST(FontStyle, SwitchesOnAndOff) {
    EngineHarness h(2);
    const QString text = QStringLiteral("TextOut,10,10,\"Veridi\",NIL");
    h.engine.lists.ListbyProgram = QStringList{"FontSize,20", text};
    // copy() because drawScreen returns the engine's own image, which the next draw overwrites.
    const QImage plain = h.drawScreen().copy();
    h.engine.lists.ListbyProgram =
        QStringList{"FontSize,20", "FontStyle,UNDERLINE", "FontStyle,underline-", text};
    EXPECT_EQ(h.drawScreen(), plain);
    h.engine.lists.ListbyProgram =
        QStringList{"FontSize,20", "FontStyle,BOLD", "FontStyle,Italic", "FontStyle,NONE", text};
    EXPECT_EQ(h.drawScreen(), plain);
    h.engine.lists.ListbyProgram = QStringList{"FontSize,20", "FontStyle,UNDERLINE", text};
    const QImage underlined = h.drawScreen().copy();
    EXPECT_NE(underlined, plain);
    h.engine.lists.ListbyProgram = QStringList{"FontSize,20", "FontStyle,BOLD", text};
    EXPECT_GT(inkIn(h.drawScreen(), QRect(0, 0, 400, 150)), inkIn(plain, QRect(0, 0, 400, 150)));
    h.engine.lists.ListbyProgram = QStringList{"FontSize,20", "FontName,\"ＭＳ 明朝\"", text};
    EXPECT_NE(h.drawScreen(), plain);
    h.engine.lists.ListbyProgram =
        QStringList{"FontSize,0.3", "FontSize,-4", "FontSize,x", "FontSize,20", text};
    EXPECT_EQ(h.drawScreen(), plain);
}

TEST(TextOutAngle, RotatesCounterClockwiseAboutTheTopLeftCorner) {
    EngineHarness h(2);
    const QString text = QStringLiteral("WWWWWWWW");
    auto inkOf = [&](const char* angle) {
        h.engine.lists.ListbyProgram =
            QStringList{"FontSize,14", QStringLiteral("TextOutAngle,100,100,\"%1\",%2").arg(text, angle)};
        const QImage& screen = h.drawScreen();
        return inkBounds(screen, QRect(0, 0, screen.width(), 700));
    };
    const int x = RoundOff(100 * 96 / 25.4L); // 378
    const QRect flat = inkOf("0");
    EXPECT_GT(flat.width(), flat.height());
    EXPECT_GE(flat.left(), x - 1);
    EXPECT_GE(flat.top(), x - 1);
    const QRect up = inkOf("900");
    EXPECT_GT(up.height(), up.width());
    EXPECT_LE(up.bottom(), x + 1); // the text runs upwards from the corner
    EXPECT_GE(up.left(), x - 1);   // its top edge now faces left
    EXPECT_NEAR(up.height(), flat.width(), 3);
    // 3700 tenths draw like 100: whole turns are dropped.
    EXPECT_EQ(inkOf("3700"), inkOf("100"));
    const QRect tilted = inkOf("100");
    EXPECT_LT(tilted.top(), x - 10); // 10 degrees: the end of the text rises
    EXPECT_EQ(inkOf("900.9"), up);   // the angle is truncated

    // A negative angle draws nothing, yet the list goes on: row 113 is drawn.
    h.engine.lists.ListbyProgram = QStringList{"TextOutAngle,100,100,\"WWW\",-10", "Line,1,30,50,30"};
    const QImage& screen = h.drawScreen();
    EXPECT_EQ(inkIn(screen, QRect(x - 100, x - 200, 300, 300)), 0);
    EXPECT_TRUE(darkSpanInRow(screen, 113));
}

TEST(TextOutAngle, UsesTheStyleFlagsNotTheFont) {
    EngineHarness h(2);
    // Draws the given lines plus one flat TextOutAngle and returns a copy of the image.
    auto draw = [&](QStringList program) {
        program << "TextOutAngle,50,50,\"Veridi\",0";
        h.engine.lists.ListbyProgram = program;
        return h.drawScreen().copy();
    };
    const QImage plain = draw({"FontSize,20"});
    // The font name is ignored here, while the style flags and the size still change the ink.
    EXPECT_EQ(draw({"FontSize,20", "FontName,\"ＭＳ 明朝\""}), plain);
    EXPECT_NE(draw({"FontSize,20", "FontStyle,BOLD"}), plain);
    EXPECT_NE(draw({"FontSize,30"}), plain);
}

TEST(DrawGraphics, HiddenPreviewDrawsAndPrintsNothing) {
    EngineHarness h(2);
    // The second line is faulty, yet no message is expected, because nothing is drawn while the
    // preview is hidden.
    h.engine.lists.ListbyProgram = QStringList{"Line,10,10,20,10", "LINE,1"};
    h.engine.view.Visible = false;
    h.engine.DrawGraphics();
    EXPECT_EQ(inkIn(h.engine.Image1(), h.engine.Image1().rect()), 0);
    h.engine.DrawGraphics(DrawTarget::Printer);
    EXPECT_TRUE(h.printer.pages().empty());
    EXPECT_TRUE(h.prompts.messages.isEmpty());
}

TEST(DrawGraphics, OneJobPerPrintAndScreenNotifications) {
    EngineHarness h(2);
    int notified = 0;
    // pageImageChanged fires only for screen draws, once each.
    h.engine.pageImageChanged = [&] { ++notified; };
    h.engine.lists.ListbyProgram = QStringList{"Line,10,10,20,10"};
    h.drawPrinter();
    h.drawPrinter();
    EXPECT_EQ(h.printer.pages().size(), 2u);
    EXPECT_EQ(notified, 0);
    // The screen image was not touched by printing.
    EXPECT_EQ(inkIn(h.engine.Image1(), h.engine.Image1().rect()), 0);
    h.drawScreen();
    EXPECT_EQ(notified, 1);
}

TEST(DrawGraphics, PageViewReducesThePageImage) {
    EngineHarness h(2);
    h.engine.view.PageView = 2;
    // In PageView 2 the page image is half size, so the 100 mm line lands on row 378 / 2, that is
    // 189.
    h.engine.SetPageImageSize(384, 480);
    h.engine.view.fMesh = 1;
    h.engine.view.fScale = 1;
    h.engine.lists.ListbyProgram = QStringList{"PenSize,4", "Line,20,100,100,100"};
    h.drawScreen();
    const QImage& reduced = h.engine.Image2();
    EXPECT_TRUE(darkSpanInRow(reduced, RoundOff(100 * 96 / 25.4L / 2)));
    // No grid or ruler in the page view.
    EXPECT_EQ(inkIn(h.engine.Image1(), QRect(0, 0, 768, 20)), 0);
}

// Prompts that ask the engine to redraw while a format error is shown, as a resized window would.
class RedrawingPrompts : public veridi::test::FakePrompts {
public:
    // Set once the engine exists, since the engine needs the prompts first.
    DrawEngine* engine = nullptr;
    // Records the message, then asks for a redraw while the first draw is still running.
    void message(const QString& text, Icon icon) override {
        FakePrompts::message(text, icon);
        engine->DrawGraphics();
    }
};

// The nested DrawGraphics must not start a second pass: only one message may appear. The next
// plain draw must still work.
TEST(DrawGraphics, ARedrawFromInsideAMessageIsNotStartedOnTop) {
    RedrawingPrompts prompts;
    ImagePrinter printer(600, 600, QSize(4800, 6000));
    DrawEngine engine(prompts, &printer, 96);
    prompts.engine = &engine;
    engine.view.UnitType = 2;
    engine.view.Visible = true;
    engine.SetImageSize(768, 960);
    engine.lists.ListbyProgram = QStringList{"LINE,1", "Line,10,10,20,10"};
    engine.DrawGraphics();
    EXPECT_EQ(prompts.messages, QStringList{"LINE, FORMAT ERROR"});
    engine.lists.ListbyProgram = QStringList{"Line,10,10,20,10"};
    engine.DrawGraphics();
    EXPECT_TRUE(darkSpanInRow(engine.Image1(), 38));
}

} // namespace

namespace {

// Extreme sizes, coordinates, pens, angles and a 5000-character text with a tiny pitch must draw
// without any message.
TEST(HostileValues, DrawWithoutCrashOrHang) {
    const QStringList lines[] = {
        {"FontSize,1e12", "TextOut,0,0,\"あいう\",NIL", "TextOutAngle,10,10,\"あ\",450"},
        {"Line,-1e30,-1e30,1e30,1e30", "Line,1e400,0,0,1e400"},
        {"PenSize,1e12", "Line,0,0,10,10", "PenStyle,psDash", "Line,0,20,100,20"},
        {"TextOut,1e30,-1e30,\"x\",1e30", "TextOutAngle,1,1,\"x\",1e30"},
        {"BrushColor,red", "TextOut,0,0,\"" + QString(5000, u'W') + "\",0.0001"},
    };
    for (const QStringList& program : lines) {
        EngineHarness h(2);
        h.engine.lists.ListbyProgram = program;
        h.drawScreen();
        EXPECT_TRUE(h.prompts.messages.isEmpty()) << program.join(u'|').left(80).toStdString();
    }
}

// 40000 page-long lines exceed the file list's budget. The rest of that list is dropped with one
// message, and the program list still draws at 120 mm (row 454).
TEST(HostileValues, AListBeyondItsDrawingBudgetIsCutShortAndSaidOnce) {
    EngineHarness h(2);
    // Far more page-long lines than a real page draws; the line at 100 mm is never reached.
    QStringList heavy(40000, QStringLiteral("Line,0,0,0,250"));
    heavy << QStringLiteral("Line,100,100,150,100");
    h.engine.lists.ListByFile = heavy;
    h.engine.lists.ListbyProgram = QStringList{"Line,100,120,150,120"};
    const QString cutShort = QStringLiteral("TOO MUCH TO DRAW, THE REST OF THE LIST IS LEFT OUT");
    const QImage& screen = h.drawScreen();
    // The 100 mm line of the file list (row 378) is never drawn.
    EXPECT_EQ(inkIn(screen, QRect(370, 368, 200, 20)), 0);
    EXPECT_GT(inkIn(screen, QRect(370, 450, 200, 10)), 0); // every list has a budget of its own
    EXPECT_EQ(h.prompts.messages, QStringList{cutShort});
    // Redrawing the same list does not repeat the message.
    h.drawScreen();
    EXPECT_EQ(h.prompts.messages, QStringList{cutShort});
    // A changed list is a new one: its draw reports again.
    heavy[0] = QStringLiteral("Line,0,0,1,250");
    h.engine.lists.ListByFile = heavy;
    h.drawScreen();
    EXPECT_EQ(h.prompts.messages, (QStringList{cutShort, cutShort}));
}

} // namespace

namespace {

TEST(DrawGraphics, AnyViewModeDrawsOnTheScreen) {
    // Every PageView value, 7 included, draws the line into Image1 and never prints a page.
    for (int view : {0, 1, 2, 7}) {
        EngineHarness h(2);
        h.engine.view.PageView = view;
        h.engine.SetImageSize(768, 960);
        h.engine.lists.ListbyProgram = QStringList{"Line,10,10,20,10"};
        h.engine.DrawGraphics();
        EXPECT_TRUE(h.printer.pages().empty()) << view;
        EXPECT_TRUE(darkSpanInRow(h.engine.Image1(), 38)) << view;
    }
}

} // namespace
