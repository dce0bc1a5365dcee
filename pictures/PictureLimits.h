#pragma once

#include <QtGlobal>

#include <chrono>

namespace veridi::picturelimits {

// A picture file is read into memory whole; anything larger is not taken for a picture.
constexpr qint64 kMaxFileBytes = qint64{128} * 1024 * 1024;

// The largest picture a file may describe, checked before any pixel memory is allocated: a
// large camera picture, and no side longer than a painter can address.
constexpr qint64 kMaxPixels = 64'000'000;
constexpr int kMaxSide = 32767;

inline bool acceptableSize(qint64 width, qint64 height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

// Pictures are drawn stretched into a rectangle of the printer page, which has fewer dots than
// this (an A3 page at 600 dpi has about 70 M, a picture takes a part of it); a larger picture is
// decoded reduced to at most this many pixels.
constexpr qint64 kMaxKeptPixels = qint64{16} * 1024 * 1024;

// Decoded pictures stay in their slots between redraws; all fifteen slots together hold at
// most this many pixels (256 MB), a picture beyond it leaves its slot empty.
constexpr qint64 kMaxSlotPixels = qint64{64} * 1024 * 1024;

// Metafiles are converted by the converter program (veridi-metafile), which is killed when its
// time is up: each one gets at most kMetafileTime, and all those of one refresh
// kRefreshMetafileTime together, so that a refresh waits at most that long for its metafiles.
constexpr std::chrono::milliseconds kMetafileTime{2000};
constexpr std::chrono::milliseconds kRefreshMetafileTime{5000};
// The converter's own limit on the processor time it takes, for when nobody waits to kill it
// (run by hand, or where it cannot die with its parent); the program kills it sooner.
constexpr std::chrono::seconds kMetafileCpuTime{3};

// A JPEG's scans each go over the whole picture, however little they hold: a file of hundreds
// of nearly empty scans keeps the decoder busy for seconds. Scans times pixels stay below
// this (a 64 M pixel picture may have 31 scans, a 12 M pixel one 166; real files have a dozen
// at most), which the decoder goes through in well under a second.
constexpr qint64 kMaxJpegScanPixels = 2'000'000'000;
// The decoder's own working memory: a progressive JPEG's coefficients are held whole while it
// is decoded (two bytes for every pixel of every component, fewer when the colours are
// subsampled). A 64 M pixel picture with halved colours fits.
constexpr qint64 kMaxJpegDecoderBytes = qint64{256} * 1024 * 1024;

// A metafile is drawn by the converter program into a picture of this many pixels (2,000 x
// 2,000 for a square one, about 200 dots per inch over a whole A4 page), so that however long
// its vectors take to draw, the converter's time limit bounds it, and a redraw draws pixels.
// Drawing goes with the pixels: a thousand lines across the whole picture take two seconds.
constexpr qint64 kMaxMetafilePixels = 4'000'000;
// A converter that writes more than such a picture is stopped.
constexpr qint64 kMaxConverterOutputBytes = 8 + 4 * kMaxMetafilePixels;
// The images inside a metafile are decoded at their full size to draw it: all of them together
// stay below this, the size of a picture kept after decoding.
constexpr qint64 kMaxSvgImagePixels = kMaxKeptPixels;

} // namespace veridi::picturelimits

namespace veridi {

// What the pictures of a load, or one picture file, may take; the tests make it small.
struct PictureLimits {
    qint64 maxFileBytes = picturelimits::kMaxFileBytes;
    // A raster picture with more pixels is decoded reduced to fit.
    qint64 maxPixels = picturelimits::kMaxKeptPixels;
    // The pixels the pictures may keep: all slots together for a load, what is left of that for
    // one file. A raster picture that would keep more is not decoded: its slot stays empty.
    qint64 roomPixels = picturelimits::kMaxSlotPixels;
    // Each metafile's conversion; all those of a refresh share its time too (MetafileTime).
    std::chrono::milliseconds metafileTime = picturelimits::kMetafileTime;
};

} // namespace veridi
