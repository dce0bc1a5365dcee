#pragma once

#include "Printer.h"
#include "WholeFile.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace veridi {

// A printer whose pages go into one PDF file as they are drawn: A4 at 600 dots per inch with a
// printable area inset like a real printer's. Text stays text. One painter stays open on the
// file for the whole run; each job's painter draws through it, so fonts and the PDF's resources
// are set up once for all pages. The file is written whole or not at all (WholeFile): until
// finish() it is a temporary beside the old file, which stays as it was when the run fails or
// is cut short.
class PdfPrinter : public PrinterDevice {
public:
    static constexpr int kDpi = 600;
    static constexpr int kInsetDots = 100; // one sixth of an inch on every side

    explicit PdfPrinter(const QString& path);

    // A4 portrait with the inset as its margins.
    static QPageLayout pageLayout();
    static QSize printablePage();

    // False when the file cannot be written; no job may then be started.
    bool isOpen() const { return painter_.isActive(); }

    int dpiX() const override { return kDpi; }
    int dpiY() const override { return kDpi; }
    QSize printableSize() const override { return printablePage(); }
    QPaintDevice* beginJob() override;
    void endJob() override;

    // Ends the file and puts it in place; false when it could not be written whole or holds no
    // page, and the old file is then unchanged.
    bool finish();
    // Why the file could not be opened or finished.
    const QString& reason() const { return file_.reason(); }

private:
    // The page a job draws on: every painter begun on it draws through the file's painter,
    // starting from that painter's state and leaving it as it found it.
    class Page : public QPaintDevice {
    public:
        explicit Page(PdfPrinter& printer) : printer_(printer) {}
        QPaintEngine* paintEngine() const override { return printer_.painter_.paintEngine(); }

    protected:
        int metric(PaintDeviceMetric metric) const override;
        QPainter* sharedPainter() const override { return &printer_.painter_; }

    private:
        PdfPrinter& printer_;
    };

    WholeFile file_; // first made, last gone: the writer and painter write to it to their end
    QPdfWriter writer_;
    QPainter painter_;
    Page page_{*this};
    int pages_ = 0;
};

} // namespace veridi
