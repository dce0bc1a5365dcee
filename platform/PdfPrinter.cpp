/*
 * Draws every job onto one PDF through a single painter that stays active on a QPdfWriter, which
 * writes into a WholeFile. The constructor opens the file and begins the painter. beginJob hands
 * out the shared Page and starts a new PDF page before every job but the first, endJob counts the
 * finished job, and finish ends the painter before committing the file. Page passes the writer's
 * metrics on, so a painter begun on it sees the writer's page size and resolution.
 */
#include "PdfPrinter.h"

#include <QPageSize>

namespace veridi {

PdfPrinter::PdfPrinter(const QString& path) : file_(path), writer_(&file_) {
    writer_.setResolution(kDpi);
    writer_.setPageLayout(pageLayout());
    // When the file opens but the painter cannot begin, the temporary is dropped; isOpen() then
    // reports false, as it does when the file itself cannot be opened.
    if (file_.open() && !painter_.begin(&writer_))
        file_.cancel();
}

QPageLayout PdfPrinter::pageLayout() {
    // For example, 100 dots at 600 dpi is 100 × 25.4 / 600, about 4.23 mm on each side.
    const qreal insetMm = kInsetDots * 25.4 / kDpi;
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(insetMm, insetMm, insetMm, insetMm), QPageLayout::Millimeter);
}

QSize PdfPrinter::printablePage() {
    return pageLayout().paintRectPixels(kDpi).size();
}

QPaintDevice* PdfPrinter::beginJob() {
    if (!isOpen())
        throw PrintJobError("the PDF file cannot be written");
    // The file starts with a blank page, which the first job fills.
    if (pages_ > 0 && !writer_.newPage())
        throw PrintJobError("the PDF file cannot take another page");
    return &page_;
}

void PdfPrinter::endJob() {
    ++pages_;
}

bool PdfPrinter::finish() {
    if (!isOpen())
        return false;
    // The writer writes the file's end when its painter ends; only then is the file whole.
    if (!painter_.end() || pages_ == 0) {
        file_.cancel();
        return false;
    }
    return file_.commit();
}

int PdfPrinter::Page::metric(PaintDeviceMetric metric) const {
    const QPdfWriter& w = printer_.writer_;
    switch (metric) {
    case PdmWidth:
        return w.width();
    case PdmHeight:
        return w.height();
    case PdmWidthMM:
        return w.widthMM();
    case PdmHeightMM:
        return w.heightMM();
    case PdmNumColors:
        return w.colorCount();
    case PdmDepth:
        return w.depth();
    case PdmDpiX:
        return w.logicalDpiX();
    case PdmDpiY:
        return w.logicalDpiY();
    case PdmPhysicalDpiX:
        return w.physicalDpiX();
    case PdmPhysicalDpiY:
        return w.physicalDpiY();
    case PdmDevicePixelRatio:
        return int(w.devicePixelRatio());
    case PdmDevicePixelRatioScaled:
        return int(w.devicePixelRatio() * devicePixelRatioFScale());
    }
    return QPaintDevice::metric(metric);
}

} // namespace veridi
