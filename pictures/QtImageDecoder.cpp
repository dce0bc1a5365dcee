/*
 * Decodes bmp, ico and tiff with QImageReader, checking the size before any pixels are read. The
 * size from the header is checked against acceptableSize, reduced in proportion to maxPixels and
 * checked against roomPixels, and the reader is asked to scale while reading. After reading, an
 * image still too large is scaled down, and a last fits check turns away anything beyond the
 * limits. decodeWithQt turns a null image with no reason into damaged.
 */
#include "QtImageDecoder.h"

#include <QBuffer>
#include <QImageReader>

#include <cmath>

namespace veridi {
namespace {

// The largest size of the same proportions that has at most maxPixels pixels.
QSize reducedSize(QSize size, qint64 maxPixels) {
    if (qint64(size.width()) * size.height() <= maxPixels)
        return size;
    // For example 8000 x 6000 with maxPixels 16,777,216 gives a factor of about 0.591, so 4729 x
    // 3547 = 16,773,763 pixels.
    const double factor = std::sqrt(double(maxPixels) / (double(size.width()) * size.height()));
    QSize reduced(qMax(1, int(size.width() * factor)), qMax(1, int(size.height() * factor)));
    // Rounding may leave a few pixels too many; a side of 1 is not shortened further.
    while (qint64(reduced.width()) * reduced.height() > maxPixels && reduced.width() + reduced.height() > 2) {
        if (reduced.width() >= reduced.height())
            reduced.rwidth() -= 1;
        else
            reduced.rheight() -= 1;
    }
    return reduced;
}

bool fits(const QImage& image, qint64 maxPixels) {
    return !image.isNull() && picturelimits::acceptableSize(image.width(), image.height()) &&
           qint64(image.width()) * image.height() <= maxPixels;
}

QImage readWithQt(const QByteArray& bytes, const char* format, qint64 maxPixels, qint64 roomPixels,
                  PictureProblem& problem) {
    // The readers' own guard, in case a plugin allocates before it reports a size.
    constexpr int kAllocationLimitMb = int(picturelimits::kMaxPixels * 4 / (qint64{1024} * 1024)) + 1;
    QImageReader::setAllocationLimit(kAllocationLimitMb);

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false); // the extension decides, as for every picture
    const QSize size = reader.size();
    // When the reader cannot tell the size beforehand, these checks are skipped and only the
    // checks after reading apply.
    if (size.isValid()) {
        if (!picturelimits::acceptableSize(size.width(), size.height())) {
            problem = PictureProblem::tooManyPixels(size.width(), size.height());
            return {};
        }
        const QSize kept = reducedSize(size, maxPixels);
        // Room is checked against the reduced size, because that is what the slot would keep.
        if (qint64(kept.width()) * kept.height() > roomPixels) {
            problem = PictureProblem::noRoom(qint64(kept.width()) * kept.height());
            return {};
        }
        if (kept != size)
            reader.setScaledSize(kept);
    }
    QImage image = reader.read();
    // Some readers ignore the scaled size, so an image still above maxPixels is scaled here; one
    // outside acceptableSize is left for fits to turn away.
    if (!image.isNull() && picturelimits::acceptableSize(image.width(), image.height()) &&
        qint64(image.width()) * image.height() > maxPixels)
        image = image.scaled(reducedSize(image.size(), maxPixels), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    // A failure here leaves problem empty, so decodeWithQt reports damaged.
    if (!fits(image, std::min(maxPixels, roomPixels)))
        return {};
    return image;
}

} // namespace

QImage decodeWithQt(const QByteArray& bytes, const char* format, qint64 maxPixels, qint64 roomPixels,
                    PictureProblem* problem) {
    PictureProblem why;
    QImage image = readWithQt(bytes, format, maxPixels, roomPixels, why);
    // Only a null image with no reason becomes damaged; a reason given by the reader is kept.
    if (image.isNull() && why.none())
        why = PictureProblem::damaged();
    if (problem)
        *problem = why;
    return image;
}

} // namespace veridi
