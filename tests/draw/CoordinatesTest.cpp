/*
 * Checks how DrawEngine turns page units (0 pixels, 1 inches, 2 millimetres, per these cases) into
 * screen or printer device positions. Negative positions count back from the far page edge. The
 * file also covers rounding, reporting of a missing or failing printer, text measuring on each
 * target, font settings, and horizontal alignment of page strings. Most cases use EngineHarness,
 * whose page is 4800 dots wide at 600 dpi, against a 96 dpi screen.
 */
#include "CommandLine.h"
#include "EngineHarness.h"
#include "TextPainting.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace veridi;
using veridi::test::EngineHarness;
using veridi::test::inkBounds;

namespace {

// Halves round away from zero; values beyond 32 bits clamp to INT32_MAX or INT32_MIN, and NaN
// gives 0. 2147483646.5 rounds up to 2147483647, which still fits.
TEST(RoundOff, HalvesAwayFromZero) {
    const std::pair<Real, qint32> cases[] = {
        {2.5L, 3},
        {-2.5L, -3},
        {2.4999L, 2},
        {-2.4999L, -2},
        {0, 0},
        {-0.0L, 0},
        {236.22L, 236},
        {37.79L, 38},
        {1e30L, INT32_MAX},
        {-1e30L, INT32_MIN},
        {NAN, 0},
        // Just short of the next integer, closer than a double can tell.
        {2.5L - 0x1p-62L, 2},
        {-2.5L + 0x1p-62L, -2},
        {2147483646.5L - 0x1p-32L, 2147483646},
        {2147483646.5L, INT32_MAX},
        {-2147483647.5L + 0x1p-32L, -2147483647},
    };
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundOff(value), rounded) << double(value);
}

struct DeviceCase {
    const char* name;
    int unit;
    bool onPrinter;
    Real x;
    qint32 deviceX;
};

// Worked cases: 10 mm on the printer is 10/25.4×600 = 236.2 → 236. A negative position adds the
// page width, so −5 mm gives 4800 − 118.1 → 4682. On the screen the page is 768 pixels wide, so
// −10 mm gives 768 − 37.8 → 730. Pixel units are printer dots, so 600 becomes 96 on the screen. At
// −300 mm, 4800 − 7086.6 → −2287 stays left of the page. Unit 7 leaves values as device pixels,
// with no far-edge rule.
TEST(UnitToDevice, ConvertsByUnitAndTarget) {
    // The harness page is 4800 dots (203.2 mm, 8 inches) wide at 600 dpi; the screen has 96.
    const DeviceCase cases[] = {
        {"mm on the printer", 2, true, 25.4L, 600},
        {"mm on the screen", 2, false, 25.4L, 96},
        {"10 mm on the printer", 2, true, 10, 236},
        {"10 mm on the screen", 2, false, 10, 38},
        {"pixels on the printer", 0, true, 600, 600},
        {"pixels on the screen", 0, false, 600, 96},
        {"inches on the printer", 1, true, 1.5L, 900},
        {"inches on the screen", 1, false, 1.5L, 144},
        {"-5 mm counts from the right", 2, true, -5, 4682},
        {"-10 mm on the screen", 2, false, -10, 730},
        {"-1 inch from the right", 1, true, -1, 4200},
        {"-600 pixels from the right", 0, false, -600, 672},
        {"more negative than the page stays outside", 2, true, -300, -2287},
        {"zero stays at the left edge", 2, true, 0, 0},
        {"unknown unit: device pixels", 7, false, 12.5L, 13},
        {"unknown unit: no far-edge rule", 7, true, -5, -5},
    };
    const EngineHarness h;
    for (const auto& c : cases)
        EXPECT_EQ(PageCoordinates(h.engine.facts, c.unit, c.onPrinter).toDeviceX(c.x), c.deviceX) << c.name;
}

// The printer is 600×300 dpi and 4800×3000 dots, so the page is 10 inches high. −1 inch is 3000 −
// 300 = 2700 on the printer and 960 − 96 = 864 on the screen. 300 vertical dots are one inch, or
// 96 screen pixels. The ratios are 600/96 = 6.25 and 300/96 = 3.125.
TEST(UnitToDevice, VerticalUsesThePageHeightAndVerticalResolution) {
    veridi::test::FakePrompts prompts;
    ImagePrinter printer(600, 300, QSize(4800, 3000)); // 10 inches high
    const DrawEngine engine(prompts, &printer, 96);
    const PageCoordinates printerInches(engine.facts, 1, true);
    EXPECT_EQ(printerInches.toDeviceY(1), 300);
    EXPECT_EQ(printerInches.toDeviceY(-1), 2700);
    EXPECT_EQ(printerInches.toDeviceX(1), 600);
    EXPECT_EQ(PageCoordinates(engine.facts, 1, false).toDeviceY(-1), 864);
    const PageCoordinates screenDots(engine.facts, 0, false);
    EXPECT_EQ(screenDots.toDeviceY(300), 96);
    EXPECT_EQ(screenDots.toDeviceY(-300), 864);
    EXPECT_NEAR(double(screenDots.unitHeight()), 3000, 0);
    const PageCoordinates screenMm(engine.facts, 2, false);
    EXPECT_NEAR(double(screenMm.unitHeight()), 254, 1e-12);
    EXPECT_NEAR(double(screenMm.unitWidth()), 203.2, 1e-12);
    EXPECT_EQ(engine.facts.RatioX, 6.25L);
    EXPECT_EQ(engine.facts.RatioY, 3.125L);
}

// With no printer device, the message appears once. A later printer draw with the view visible
// adds no second message.
TEST(Printer, MissingPrinterIsReportedOnce) {
    veridi::test::FakePrompts prompts;
    DrawEngine engine(prompts, nullptr, 96);
    EXPECT_FALSE(engine.printerReady());
    EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("デフォルトのプリンタの設定を確認下さい")});
    engine.view.Visible = true;
    engine.DrawGraphics(DrawTarget::Printer); // neither a crash nor a job
    EXPECT_EQ(prompts.messages.size(), 1);
}

// Every query throws, the way an unreachable printer is reported.
class RaisingPrinter : public PrinterDevice {
public:
    int dpiX() const override { throw NoPrinterError(); }
    int dpiY() const override { throw NoPrinterError(); }
    QSize printableSize() const override { throw NoPrinterError(); }
    QPaintDevice* beginJob() override { throw PrintJobError("no"); }
    void endJob() override {}
};

// The failed query leaves the harness's earlier 600 dpi and 6.25 ratio in place and shows the
// printer message once.
TEST(Printer, ANoPrinterErrorKeepsTheOldFacts) {
    EngineHarness h;
    RaisingPrinter broken;
    h.engine.setPrinterDevice(&broken);
    h.engine.GetPrinterRes();
    EXPECT_FALSE(h.engine.printerReady());
    EXPECT_EQ(h.engine.facts.PrinterResX, 600);
    EXPECT_EQ(h.engine.facts.RatioX, 6.25L);
    EXPECT_EQ(h.prompts.messages, QStringList{QStringLiteral("デフォルトのプリンタの設定を確認下さい")});
}

DrawFont font(const char* face, int size) {
    DrawFont f;
    f.name = QString::fromUtf8(face);
    f.size = size;
    return f;
}

// Screen widths are whole pixels converted to inches, so width × 96 is an integer. Switching to
// millimetres scales both measures by exactly 25.4.
TEST(Measuring, InchesAndMillimetresOnTheScreen) {
    EngineHarness h(1);
    h.engine.SetFontSets(font("ＭＳ 明朝", 12));
    const QString text = QStringLiteral("12 ＋ 34 = ");
    const Real inches = h.engine.GetWidth(text);
    const Real height = h.engine.GetHeight(text);
    EXPECT_GT(inches, 0.5L);
    // Screen measurements are whole screen pixels.
    EXPECT_NEAR(double(inches * 96), std::round(double(inches * 96)), 1e-9);
    h.engine.view.UnitType = 2;
    EXPECT_NEAR(double(h.engine.GetWidth(text)), double(inches * 25.4L), 1e-12);
    EXPECT_NEAR(double(h.engine.GetHeight(text)), double(height * 25.4L), 1e-12);
    // A 12-point line is a little more than 12 points high.
    EXPECT_GT(height, 12.0L / 72);
    EXPECT_LT(height, 2 * 12.0L / 72);
}

// For inches and millimetres, the right-aligned header must end within 1/24 inch of the right
// edge. The title must start below the header, within 1/6 inch, at both 96 and 600 dpi.
TEST(Measuring, EachTargetMeasuresInItsOwnResolution) {
    // A right-aligned header ends on the right edge and the title stands below it, on the screen
    // and on the printer alike.
    for (int unit : {1, 2}) {
        EngineHarness h(unit);
        h.engine.strings.Header.SetSets(u"HHHH"_qs, u"ＭＳ 明朝"_qs, 20, 2, u"0"_qs, u"0"_qs, false, false);
        h.engine.strings.PageTitle.SetSets(u"TTTT"_qs, u"ＭＳ 明朝"_qs, 20, 1, u"0"_qs, u"0"_qs, false,
                                           false);
        const QImage screen = h.drawScreen();
        const QImage printed = h.drawPrinter();
        // The top inch of each page is split in halves: the header's ink is sought in the right
        // half and the title's in the left half.
        for (const auto& [page, dpi] : {std::pair(screen, 96), std::pair(printed, 600)}) {
            const QRect top(0, 0, page.width(), dpi);
            const QRect header = inkBounds(page, top.adjusted(page.width() / 2, 0, 0, 0));
            const QRect title = inkBounds(page, top.adjusted(0, 0, -page.width() / 2, 0));
            EXPECT_NEAR(header.right(), page.width() - 1, dpi / 24.0) << unit << " " << dpi;
            EXPECT_GT(title.top(), header.bottom()) << unit << " " << dpi;
            EXPECT_LT(title.top(), header.bottom() + dpi / 6) << unit << " " << dpi;
        }
    }
}

// In pixel units, text is measured with the font realised at 600 dpi, and the height is one dot
// more than the line height. Five 10-point characters are about 5 × 10 × 600/72 ≈ 417 dots.
TEST(Measuring, PixelUnitsMeasureOnThePrinterCanvasWithOneDotMore) {
    EngineHarness h(0);
    const DrawFont gothic = font("ＭＳ ゴシック", 10);
    h.engine.SetFontSets(gothic);
    const QString text = QStringLiteral("あいうえお");
    const QFont atPrinter = realiseFont(gothic, 600);
    EXPECT_EQ(h.engine.GetWidth(text), textWidth(atPrinter, text));
    EXPECT_EQ(h.engine.GetHeight(text), lineHeight(atPrinter) + 1);
    // A monospaced face of 10 points: five full-width characters of 10/72 inch each.
    EXPECT_NEAR(double(h.engine.GetWidth(text)), 5 * 10 * 600 / 72.0, 5);
}

// Unit 9 measures exactly like unit 0, in printer dots.
TEST(Measuring, UnknownUnitsMeasureInPrinterDots) {
    EngineHarness h(9);
    h.engine.SetFontSets(font("ＭＳ 明朝", 12));
    const Real width = h.engine.GetWidth(QStringLiteral("abc"));
    h.engine.view.UnitType = 0;
    EXPECT_EQ(width, h.engine.GetWidth(QStringLiteral("abc")));
}

// SetPageStr2Font takes name, size, bold and italic from the page string but leaves underline and
// colour as g had them. SelectPageStrFont likewise keeps underline and red, with its last true
// turning italic on.
TEST(Fonts, SetFontSetsAndPageStringFonts) {
    EngineHarness h;
    DrawFont f = font("ＭＳ 明朝", 14);
    f.underline = true;
    f.color = Qt::red;
    h.engine.SetFontSets(f);
    EXPECT_EQ(h.engine.ImageCanvas().font, f);
    EXPECT_EQ(h.engine.PrinterCanvas().font, f);

    TPageStr ps;
    ps.psName = QStringLiteral("ＭＳ Ｐゴシック");
    ps.psSize = 20;
    ps.psBold = true;
    DrawFont g = f;
    DrawEngine::SetPageStr2Font(ps, g);
    EXPECT_EQ(g.name, ps.psName);
    EXPECT_EQ(g.size, 20);
    EXPECT_TRUE(g.bold);
    EXPECT_FALSE(g.italic);
    EXPECT_TRUE(g.underline);
    EXPECT_EQ(g.color, QColor(Qt::red));

    // The page image's font is changed and then copied whole onto the printer canvas.
    h.engine.SelectPageStrFont(QStringLiteral("ＭＳ ゴシック"), 8, false, true);
    EXPECT_EQ(h.engine.ImageCanvas().font.name, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_TRUE(h.engine.ImageCanvas().font.italic);
    EXPECT_TRUE(h.engine.ImageCanvas().font.underline);
    EXPECT_EQ(h.engine.PrinterCanvas().font, h.engine.ImageCanvas().font);
    EXPECT_EQ(h.engine.PrinterCanvas().font.color, QColor(Qt::red));
}

// Mode 1 gives 0, and mode 2 gives −width, so the text ends at the far edge. Mode 3 centres:
// (203.2 − 3.2)/2 = 100 mm, (4800 − 800)/2 = 2000 dots, (8 − 2)/2 = 3 inches. Other modes give 0.
TEST(AlignPageStrX, PlacesByMode) {
    EngineHarness h(2);
    EXPECT_EQ(h.engine.AlignPageStrX(1, 30), 0);
    EXPECT_EQ(h.engine.AlignPageStrX(2, 30), -30);
    EXPECT_EQ(h.engine.AlignPageStrX(5, 30), 0);
    EXPECT_EQ(h.engine.AlignPageStrX(-1, 30), 0);
    // Centred on the page image: 768 pixels at 96 dpi are 203.2 mm.
    EXPECT_NEAR(double(h.engine.AlignPageStrX(3, 3.2L)), 100, 1e-12);
    // Right edge: the text ends on the page's right edge.
    EXPECT_EQ(h.engine.UnitToDeviceX(h.engine.AlignPageStrX(2, 25.4L)), 768 - 96);
    EXPECT_EQ(PageCoordinates(h.engine.facts, 2, true).toDeviceX(h.engine.AlignPageStrX(2, 25.4L)),
              4800 - 600);
    h.engine.view.UnitType = 0;
    EXPECT_EQ(h.engine.AlignPageStrX(3, 800), 2000);
    h.engine.view.UnitType = 1;
    EXPECT_EQ(h.engine.AlignPageStrX(3, 2), 3);
}

} // namespace
