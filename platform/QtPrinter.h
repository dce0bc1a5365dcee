#pragma once

#include "PdfPrinter.h"
#include "Printer.h"

#include <QPrinter>

#include <memory>
#include <optional>

class QPrinterInfo;

namespace veridi {

class Prompts;

// A printer of the system, through Qt's print support; one page per job.
class QtPrinter : public PrinterDevice {
public:
    explicit QtPrinter(const QPrinterInfo& info);

    int dpiX() const override { return printer_.resolution(); }
    int dpiY() const override { return printer_.resolution(); }
    QSize printableSize() const override;
    QPaintDevice* beginJob() override;
    void endJob() override;

    QPrinter& qprinter() { return printer_; }

private:
    QPrinter printer_;
};

// When the system has no printer: each printed page becomes a PDF file the user names when the
// job starts; a job whose name is not given draws nothing.
class PdfFilePrinter : public PrinterDevice {
public:
    explicit PdfFilePrinter(Prompts& prompts) : prompts_(prompts) {}

    int dpiX() const override { return PdfPrinter::kDpi; }
    int dpiY() const override { return PdfPrinter::kDpi; }
    QSize printableSize() const override { return PdfPrinter::printablePage(); }
    QPaintDevice* beginJob() override;
    void endJob() override;

private:
    Prompts& prompts_;
    QString lastName_;
    std::optional<PdfPrinter> file_; // the job under way
};

// The system's default printer (or its first one), or the PDF printer when it has none.
std::unique_ptr<PrinterDevice> openSystemPrinter(Prompts& prompts);

} // namespace veridi
