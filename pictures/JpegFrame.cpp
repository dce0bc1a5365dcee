#include "JpegFrame.h"

#include "PictureLimits.h"

#include <QtEndian>

#include <algorithm>

namespace veridi {
namespace {

constexpr uchar kStartOfScan = 0xDA;
constexpr uchar kEndOfImage = 0xD9;
constexpr qint64 kCoefficientBytesPerBlock = qint64{64} * 2;

bool isFrameHeader(uchar marker) {
    // SOF0 to SOF15, apart from DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool isProgressive(uchar marker) {
    return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}

// Markers that stand alone, or bytes after 0xFF that are no marker (a stuffed zero, fill).
bool standsAlone(uchar marker) {
    return marker == 0x00 || marker == 0x01 || marker == 0xFF || (marker >= 0xD0 && marker <= 0xD8);
}

qint64 ceilDiv(qint64 a, qint64 b) {
    return (a + b - 1) / b;
}

// The frame header's size and, for a progressive frame, the blocks of every component.
void readFrameHeader(const uchar* segment, qsizetype length, uchar marker, JpegFrame& frame) {
    if (length < 8)
        return;
    frame.height = qFromBigEndian<quint16>(segment + 3);
    frame.width = qFromBigEndian<quint16>(segment + 5);
    const int components = segment[7];
    if (!isProgressive(marker) || length < 8 + 3 * components)
        return;
    int maxH = 1, maxV = 1;
    for (int c = 0; c < components; ++c) {
        maxH = std::max(maxH, segment[9 + 3 * c] >> 4);
        maxV = std::max(maxV, segment[9 + 3 * c] & 15);
    }
    frame.coefficientBytes = 0;
    for (int c = 0; c < components; ++c) {
        const int h = std::max(1, segment[9 + 3 * c] >> 4), v = std::max(1, segment[9 + 3 * c] & 15);
        const qint64 blocks =
            ceilDiv(ceilDiv(frame.width * h, maxH), 8) * ceilDiv(ceilDiv(frame.height * v, maxV), 8);
        frame.coefficientBytes += blocks * kCoefficientBytesPerBlock;
    }
}

} // namespace

JpegFrame jpegFrame(const QByteArray& bytes) {
    JpegFrame frame;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype at = 0;
    // Segments carry their length; the coded data after a scan's header is searched for the
    // next marker.
    while (at + 1 < size) {
        if (data[at] != 0xFF || standsAlone(data[at + 1])) {
            ++at;
            continue;
        }
        const uchar marker = data[at + 1];
        if (marker == kEndOfImage || at + 3 >= size)
            break;
        const qsizetype length = qFromBigEndian<quint16>(data + at + 2);
        if (isFrameHeader(marker) && at + 2 + length <= size)
            readFrameHeader(data + at + 2, length, marker, frame);
        if (marker == kStartOfScan)
            ++frame.scans;
        at += 2 + std::max<qsizetype>(length, 2);
    }
    return frame;
}

PictureProblem jpegFrameProblem(const JpegFrame& frame) {
    if (frame.width == 0 || frame.height == 0)
        return {};
    if (!picturelimits::acceptableSize(frame.width, frame.height))
        return PictureProblem::tooManyPixels(frame.width, frame.height);
    if (frame.scans * frame.width * frame.height > picturelimits::kMaxJpegScanPixels)
        return PictureProblem::tooManyScans(frame.scans, frame.width, frame.height);
    if (frame.coefficientBytes > picturelimits::kMaxJpegDecoderBytes)
        return PictureProblem::tooMuchDecoderMemory(frame.coefficientBytes);
    return {};
}

} // namespace veridi
