#pragma once

#include "PictureProblem.h"

#include <QByteArray>

namespace veridi {

// What a JPEG's markers say before any of it is decoded: its size, how many scans it has and,
// for a progressive picture, the memory its coefficients take while it is decoded.
struct JpegFrame {
    qint64 width = 0;
    qint64 height = 0;
    qint64 scans = 0;
    qint64 coefficientBytes = 0; // 0 for a sequential picture, which is decoded row by row
};

// Walks the markers of the bytes; a frame of 0 x 0 when they hold none.
JpegFrame jpegFrame(const QByteArray& bytes);

// Why the JPEG of this frame is not decoded: a size beyond the pixel limits, more scans than
// its size allows (each scan goes over the whole picture) or more coefficient memory than the
// decoder may take. Nothing for a frame within the limits or one that has no size yet (the
// decoder then finds what is wrong).
PictureProblem jpegFrameProblem(const JpegFrame& frame);

} // namespace veridi
