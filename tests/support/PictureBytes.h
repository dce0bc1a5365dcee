#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>

namespace veridi::test {

// Small pictures made in the test, plus hostile variants of them.

QImage filledImage(int width, int height, QColor color);
// Noise that compresses badly, so that a JPEG of it has a long body to cut.
QImage noiseImage(int width, int height);
QByteArray qtEncoded(const QImage& image, const char* format);

// A JPEG whose frame header claims another size; the body stays that of the real picture.
QByteArray withJpegSize(QByteArray jpeg, quint16 width, quint16 height);
// A little-endian TIFF whose first directory claims another size.
QByteArray withTiffSize(QByteArray tiff, quint32 width, quint32 height);
// A 4 x 4 CMYK JPEG of one colour, stored inverted as Adobe's programs store CMYK (give the
// plain ink values; 0, 255, 255, 0 is red).
QByteArray invertedCmykJpeg(quint8 c, quint8 m, quint8 y, quint8 k);
// A BMP whose header claims another size.
QByteArray withBmpSize(QByteArray bmp, qint32 width, qint32 height);
QByteArray randomBytes(int count, quint32 seed);
// A progressive JPEG as libjpeg writes it (ten scans for colour).
QByteArray progressiveJpeg(const QImage& image);
// A progressive JPEG of the given size whose every scan is empty: each codes its whole
// component as one run of blocks without coefficients, so that a large picture of many scans
// takes a few bytes a scan. Its frame header holds the size, and its decoder walks every block
// of every scan.
QByteArray emptyScansJpeg(quint16 width, quint16 height, int components, int scans);

// Metafiles of one 100 x 100 rectangle filled red with a black outline.
QByteArray redRectangleWmf();
QByteArray redRectangleEmf();
// An EMF that draws one JPEG image, passed through whole as EMF lets a JPEG be.
QByteArray emfWithJpeg(const QByteArray& jpeg, qint32 width, qint32 height);

} // namespace veridi::test
