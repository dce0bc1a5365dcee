#pragma once

#include "EngineParts.h"

namespace veridi {

// The coordinate model of one drawing target: page coordinates in the drawing unit (printer
// dots, inches or millimetres) to device pixels of the target, with negative values counting
// from the far edge of the printable page.
class PageCoordinates {
public:
    PageCoordinates(const PrinterFacts& facts, qint32 unitType, bool onPrinter)
        : facts_(facts), unitType_(unitType), onPrinter_(onPrinter) {}

    qint32 toDeviceX(Real x) const;
    qint32 toDeviceY(Real y) const;
    // The printable page in the drawing unit.
    Real unitWidth() const;
    Real unitHeight() const;

private:
    qint32 toDevice(Real v, Real pageExtent, qint32 printerRes) const;

    const PrinterFacts& facts_;
    qint32 unitType_;
    bool onPrinter_;
};

} // namespace veridi
