#include "DrawEngine.h"

#include "ImageMemory.h"
#include "Printer.h"
#include "Prompts.h"

namespace veridi {

namespace {

const QString pageNoteFace = QStringLiteral("ＭＳ Ｐ明朝");

void makeBlankImage(QImage& image, qint32 width, qint32 height, qint32 dpi, bool blank = true) {
    // A size beyond the image limit, or one the platform cannot hold, leaves no image; drawing
    // then skips the screen.
    const QSize size(width, height);
    image = imageSizeAllowed(size, QImage::Format_RGB32) ? QImage(size, QImage::Format_RGB32) : QImage();
    if (image.isNull())
        return;
    if (blank)
        image.fill(Qt::white);
    if (dpi > 0) {
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
    }
}

} // namespace

DrawEngine::DrawEngine(Prompts& prompts, PrinterDevice* printer, qint32 monitorRes)
    : prompts_(prompts), printer_(printer) {
    facts.MonitorRes = monitorRes;
    TPageStr& note = strings.PageNote;
    note.psPos = 4;
    note.psX = QStringLiteral("0");
    note.psName = pageNoteFace;
    note.psSize = 12;
    // Until a drawing or the composer sets them, both targets measure in the reset font.
    ImageCanvas_.font.name = QStringLiteral("ＭＳ Ｐゴシック");
    PrinterCanvas_.font = ImageCanvas_.font;
    GetPrinterRes();
    if (ErrorNum < 0)
        GetPageSize();
}

void DrawEngine::GetPrinterRes() {
    try {
        if (!printer_)
            throw NoPrinterError();
        const qint32 x = printer_->dpiX();
        const qint32 y = printer_->dpiY();
        facts.PrinterResX = x;
        facts.PrinterResY = y;
        facts.RatioX = Real(x) / facts.MonitorRes;
        facts.RatioY = Real(y) / facts.MonitorRes;
    } catch (const NoPrinterError&) {
        prompts_.message(QStringLiteral("デフォルトのプリンタの設定を確認下さい"));
        ErrorNum = 1;
    }
}

void DrawEngine::GetPageSize() {
    if (!printer_)
        throw NoPrinterError();
    const QSize size = printer_->printableSize();
    facts.PageW = size.width();
    facts.PageH = size.height();
}

QSize DrawEngine::oneToOneSize() const {
    if (!(facts.RatioX > 0 && facts.RatioY > 0))
        return {0, 0};
    return {truncateReal(Real(facts.PageW) / facts.RatioX), truncateReal(Real(facts.PageH) / facts.RatioY)};
}

void DrawEngine::SetImageSize(qint32 width, qint32 height) {
    // An image nobody draws on or looks at only gives the page its size; whitening it would be
    // wasted on every page of a long print run.
    makeBlankImage(Image1_, width, height, facts.MonitorRes, view.DrawsPageImage);
}

void DrawEngine::SetPageImageSize(qint32 width, qint32 height) {
    makeBlankImage(Image2_, width, height, facts.MonitorRes);
}

} // namespace veridi
