/*
 * Turns an image into an 8-byte header holding width and height as little-endian 32-bit values,
 * followed by packed premultiplied ARGB rows, and reads that format back. The reader checks the
 * size limits, and that the byte count matches the header exactly, before it allocates an image.
 */
#include "MetafileImage.h"

#include "PictureLimits.h"

#include <QtEndian>

#include <cstring>

namespace veridi {
namespace {

constexpr qsizetype kHeaderBytes = 8;

} // namespace

QByteArray metafileImageBytes(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    // A 3 x 2 image takes 8 + 12 * 2 = 32 bytes.
    QByteArray bytes(kHeaderBytes + rowBytes * pixels.height(), Qt::Uninitialized);
    auto* data = reinterpret_cast<uchar*>(bytes.data());
    qToLittleEndian<quint32>(quint32(pixels.width()), data);
    qToLittleEndian<quint32>(quint32(pixels.height()), data + 4);
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(data + kHeaderBytes + rowBytes * y, pixels.constScanLine(y), size_t(rowBytes));
    return bytes;
}

QImage metafileImageFrom(const QByteArray& bytes, qint64 maxPixels) {
    if (bytes.size() < kHeaderBytes)
        return {};
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 width = qFromLittleEndian<quint32>(data);
    const qint64 height = qFromLittleEndian<quint32>(data + 4);
    // The exact length check rejects truncated input as well as trailing bytes.
    if (!picturelimits::acceptableSize(width, height) || width * height > maxPixels ||
        bytes.size() != kHeaderBytes + width * height * 4)
        return {};
    // A null image here means the allocation failed.
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), data + kHeaderBytes + width * 4 * y, size_t(width * 4));
    return image;
}

} // namespace veridi
