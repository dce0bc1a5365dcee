#include "PdfPrinter.h"

#include <QFileInfo>
#include <QPageSize>

namespace veridi {

PdfPrinter::PdfPrinter(const QString& path) : writer_(path) {
    writer_.setResolution(kDpi);
    writer_.setPageLayout(pageLayout());
    if (!QFileInfo(path).isDir())
        painter_.begin(&writer_);
}

QPageLayout PdfPrinter::pageLayout() {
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
    return isOpen() && painter_.end() && pages_ > 0;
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
