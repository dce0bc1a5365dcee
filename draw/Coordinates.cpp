// The coordinate model: page coordinates in the drawing unit to device pixels of the target,
// with negative values counting from the far edge, and texts measured in the drawing unit.
#include "Coordinates.h"
#include "DrawEngine.h"
#include "TextPainting.h"

#include <cmath>

namespace veridi {

namespace {
constexpr Real mmPerInch = 25.4L;

enum Unit { Pixel = 0, Inch = 1, Mm = 2 };

bool isKnownUnit(qint32 unit) {
    return unit == Pixel || unit == Inch || unit == Mm;
}

// Dots of the printer (pixel units, and units no menu offers) as the unit's extent.
Real inUnit(qint32 unit, qint32 dots, qint32 printerRes) {
    switch (unit) {
    case Inch:
        return Real(dots) / printerRes;
    case Mm:
        return dots * mmPerInch / printerRes;
    default:
        return dots;
    }
}
} // namespace

qint32 truncateReal(Real v) {
    if (std::isnan(v))
        return 0;
    if (v >= Real(INT32_MAX))
        return INT32_MAX;
    if (v <= Real(INT32_MIN))
        return INT32_MIN;
    // Truncating the extended real itself switches the x87 rounding mode, which costs more than
    // the rest of a command's reading. The nearest double is within far less than 1 of it, so
    // its cheap truncation is off by at most one, and the comparison mends that exactly.
    auto t = static_cast<qint64>(static_cast<double>(v));
    if (v >= 0 && Real(t) > v)
        --t;
    else if (v < 0 && Real(t) < v)
        ++t;
    return static_cast<qint32>(t);
}

qint32 RoundOff(Real v) {
    return truncateReal(v >= 0 ? v + 0.5L : v - 0.5L);
}

Real PageCoordinates::unitWidth() const {
    return inUnit(unitType_, facts_.PageW, facts_.PrinterResX);
}

Real PageCoordinates::unitHeight() const {
    return inUnit(unitType_, facts_.PageH, facts_.PrinterResY);
}

// A coordinate in the drawing unit as device pixels of the target along one axis: negative
// values count from the far edge of the page, whose extent (in the unit) is given.
qint32 PageCoordinates::toDevice(Real v, Real pageExtent, qint32 printerRes) const {
    if (!isKnownUnit(unitType_))
        return RoundOff(v);
    if (v < 0)
        v += pageExtent;
    const qint32 dpi = onPrinter_ ? printerRes : facts_.MonitorRes;
    switch (unitType_) {
    case Pixel:
        return RoundOff(onPrinter_ ? v : v * facts_.MonitorRes / printerRes);
    case Inch:
        return RoundOff(v * dpi);
    default:
        return RoundOff(v * dpi / mmPerInch);
    }
}

qint32 PageCoordinates::toDeviceX(Real x) const {
    return toDevice(x, unitWidth(), facts_.PrinterResX);
}

qint32 PageCoordinates::toDeviceY(Real y) const {
    return toDevice(y, unitHeight(), facts_.PrinterResY);
}

qint32 DrawEngine::targetFontDpi() const {
    // Fonts are realised at the screen's resolution on the page image and at the printer's
    // vertical resolution on the printer page.
    return onPrinter() ? facts.PrinterResY : facts.MonitorRes;
}

qint32 DrawEngine::targetLetterHeight() const {
    return FontHeightOnTarget(targetCanvas().font.size, targetFontDpi());
}

Real DrawEngine::GetWidth(const QString& ps) const {
    const qint32 unit = view.UnitType;
    if (!isKnownUnit(unit) || unit == Pixel)
        return textWidth(fonts_.get(PrinterCanvas_.font, facts.PrinterResY), ps);
    const qint32 width = textWidth(fonts_.get(targetCanvas().font, targetFontDpi()), ps);
    const Real inches = Real(width) / (onPrinter() ? facts.PrinterResX : facts.MonitorRes);
    return unit == Mm ? inches * mmPerInch : inches;
}

Real DrawEngine::GetHeight(const QString&) const {
    // A one-line text is as high as its font's line, whatever its characters.
    const qint32 unit = view.UnitType;
    if (!isKnownUnit(unit) || unit == Pixel)
        return lineHeight(fonts_.get(PrinterCanvas_.font, facts.PrinterResY)) + 1;
    const qint32 height = lineHeight(fonts_.get(targetCanvas().font, targetFontDpi()));
    const Real inches = Real(height) / (onPrinter() ? facts.PrinterResY : facts.MonitorRes);
    return unit == Mm ? inches * mmPerInch : inches;
}

void DrawEngine::SetFontSets(const DrawFont& v) {
    ImageCanvas_.font = v;
    PrinterCanvas_.font = v;
}

void DrawEngine::SetPageStr2Font(const TPageStr& ps, DrawFont& rFont) {
    rFont.name = ps.psName;
    rFont.size = ps.psSize;
    rFont.bold = ps.psBold;
    rFont.italic = ps.psItalic;
}

void DrawEngine::SelectPageStrFont(const QString& name, qint32 size, bool bold, bool italic) {
    DrawFont& font = ImageCanvas_.font;
    font.name = name;
    font.size = size;
    font.bold = bold;
    font.italic = italic;
    PrinterCanvas_.font = font;
}

Real DrawEngine::AlignPageStrX(qint32 mode, Real w) const {
    switch (mode) {
    case 1:
        return 0;
    case 2:
        return -w;
    case 3: {
        const qint32 unit = view.UnitType;
        Real page;
        if (!onPrinter() && (unit == Inch || unit == Mm))
            page = Real(Image1_.width()) / facts.MonitorRes * (unit == Mm ? mmPerInch : 1);
        else if (unit == Pixel)
            page = facts.PageW;
        else
            page = Real(facts.PageW) / facts.PrinterResX * (unit == Mm ? mmPerInch : 1);
        return (page - w) / 2;
    }
    default:
        return 0;
    }
}

} // namespace veridi
