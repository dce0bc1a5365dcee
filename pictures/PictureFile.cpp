/*
 * Turns a picture file into a LoadedPicture. loadPictureFile checks existence, extension and size,
 * then reads the bytes up to the limit, and decode picks the JPEG decoder, Qt's readers or the
 * metafile converter by extension. Raster results are wrapped in a RasterPicture, and any failure
 * gives an empty slot with its problem. Each metafile runs in its own MetafileProcess, and its
 * picture is reduced to maxPixels and checked against roomPixels.
 */
#include "PictureFile.h"

#include "FileError.h"
#include "JpegDecoder.h"
#include "MetafileImage.h"
#include "MetafileProcess.h"
#include "PictureLimits.h"
#include "QtImageDecoder.h"
#include "RasterPicture.h"

#include <QFileInfo>

#include <cmath>

namespace veridi {
namespace {

LoadedPicture raster(const QImage& image, const PictureProblem& problem) {
    // A null image means the decoder failed; the problem it filled in is passed on, and a picture
    // carries none.
    if (image.isNull())
        return {nullptr, problem};
    return {std::make_shared<RasterPicture>(image), {}};
}

// A picture of at most maxPixels pixels, reduced in proportion when it has more.
QImage reducedTo(const QImage& image, qint64 maxPixels) {
    const qint64 pixels = qint64(image.width()) * image.height();
    if (pixels <= maxPixels)
        return image;
    // For example 8000 x 4000 with maxPixels 16,777,216 gives a factor of about 0.724, so 5792 x
    // 2896; std::max keeps each side at least 1.
    const double factor = std::sqrt(double(maxPixels) / double(pixels));
    return image.scaled(std::max(1, int(image.width() * factor)), std::max(1, int(image.height() * factor)),
                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

LoadedPicture metafile(MetafileKind kind, const QByteArray& bytes, const PictureLimits& limits) {
    // A refresh whose time is spent passes zero here. The problem is not lasting, so a later
    // refresh tries the file again.
    if (limits.metafileTime.count() <= 0)
        return {nullptr, PictureProblem::noConversionTime()};
    const MetafileOutput out = MetafileProcess().convert(kind, bytes, limits.metafileTime);
    switch (out.outcome) {
    case MetafileOutput::TimedOut:
        // Less than a metafile's own time was left to it: another refresh may give it more.
        return {nullptr,
                PictureProblem::conversionTooLong(limits.metafileTime.count(),
                                                  limits.metafileTime >= picturelimits::kMetafileTime)};
    case MetafileOutput::BeyondLimits:
        // The converter's own text becomes the problem, which is lasting by default.
        return {nullptr, {QString::fromUtf8(out.bytes)}};
    case MetafileOutput::NotConverted:
        return {nullptr, PictureProblem::notConverted()};
    case MetafileOutput::Converted:
        break;
    }
    // Only shrinks further when maxPixels is below kMaxMetafilePixels, as with the small limits.
    const QImage image =
        reducedTo(metafileImageFrom(out.bytes, picturelimits::kMaxMetafilePixels), limits.maxPixels);
    if (image.isNull())
        return {nullptr, PictureProblem::notConverted()};
    const qint64 pixels = qint64(image.width()) * image.height();
    // Room can only be checked once the picture exists; going over it gives noRoom, which is not
    // lasting.
    if (pixels > limits.roomPixels)
        return {nullptr, PictureProblem::noRoom(pixels)};
    return {std::make_shared<RasterPicture>(image), {}};
}

LoadedPicture decode(const QString& extension, const QByteArray& bytes, const PictureLimits& limits) {
    PictureProblem problem;
    if (extension == u"jpg" || extension == u"jpeg")
        return raster(decodeJpeg(bytes, limits.maxPixels, limits.roomPixels, &problem), problem);
    if (extension == u"wmf")
        return metafile(MetafileKind::Wmf, bytes, limits);
    if (extension == u"emf")
        return metafile(MetafileKind::Emf, bytes, limits);
    // What is left after isPictureExtension is tif or tiff, both read by Qt's tiff reader.
    const char* format = extension == u"bmp" ? "bmp" : extension == u"ico" ? "ico" : "tiff";
    return raster(decodeWithQt(bytes, format, limits.maxPixels, limits.roomPixels, &problem), problem);
}

bool isPictureExtension(const QString& extension) {
    static const QStringList known = {QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("ico"), QStringLiteral("wmf"), QStringLiteral("emf"),
                                      QStringLiteral("tif"), QStringLiteral("tiff")};
    // The comparison is case-sensitive, so loadPictureFile lowercases the suffix first.
    return known.contains(extension);
}

} // namespace

LoadedPicture loadPictureFile(const QString& fileName, const PictureLimits& limits) {
    if (!fileExists(fileName))
        return {nullptr, PictureProblem::missing()};
    const QFileInfo info(fileName);
    const QString extension = info.suffix().toLower();
    if (!isPictureExtension(extension))
        return {nullptr, PictureProblem::notAPictureName()};
    // The reported size spares reading a file known to be too large; a special file reports
    // none, so the reading itself stops at the limit too.
    if (info.size() > limits.maxFileBytes)
        return {nullptr, PictureProblem::fileTooLarge(limits.maxFileBytes)};
    // An empty result is reported the same as a file above maxFileBytes.
    const std::optional<QByteArray> bytes = readFileUpTo(fileName, limits.maxFileBytes);
    if (!bytes)
        return {nullptr, PictureProblem::fileTooLarge(limits.maxFileBytes)};
    return decode(extension, *bytes, limits);
}

qint64 keptPixels(const PictureSlot& picture) {
    // Only a RasterPicture keeps pixels: 1000 x 500 counts 500,000, and an empty slot or another
    // kind of Picture counts 0.
    const auto* raster = dynamic_cast<const RasterPicture*>(picture.get());
    return raster ? qint64(raster->image().width()) * raster->image().height() : 0;
}

} // namespace veridi
