/*
 * Image output helpers for render. They turn -o into --output for the option parser and pick the
 * image format from the output's suffix. They also refuse an existing output that is not a regular
 * file before anything is written, and write the page image, turning a write failure into a
 * message and false.
 */
#include "PageImageOutput.h"

#include "FileError.h"
#include "ImageFileWriter.h"
#include "JpegWriter.h"
#include "Options.h"
#include "Prompts.h"
#include "WholeFile.h"

#include <QFileInfo>
#include <QImage>

namespace veridi::sheettool {

QStringList withLongOutputOption(QStringList args) {
    for (QString& arg : args)
        if (arg == u"-o")
            arg = QStringLiteral("--output");
    return args;
}

std::optional<QString> imageFormatOf(const QString& output) {
    // The suffix is compared lowercased, so "Sheet.PNG" gives "png", and ".jpeg" becomes "jpg",
    // the one word writePageImage tests for JPEG.
    const QString suffix = QFileInfo(output).suffix().toLower();
    if (suffix == u"png" || suffix == u"bmp")
        return suffix;
    if (suffix == u"jpg" || suffix == u"jpeg")
        return QStringLiteral("jpg");
    return std::nullopt;
}

void requireRegularOutput(const QString& output) {
    if (const auto refused = refusedOutput(output))
        throw UsageError(FileError::cannotWrite(output, *refused).text());
}

bool writePageImage(const QImage& image, const QString& output, const QString& format, int quality,
                    Prompts& prompts) {
    try {
        if (format == u"jpg")
            writeJpegFile(image, output, quality);
        else
            writeImageFile(image, output, format == u"png" ? "PNG" : "BMP");
        return true;
    } catch (const FileError& error) {
        prompts.message(error.text(), Prompts::Icon::Error);
        return false;
    }
}

} // namespace veridi::sheettool
