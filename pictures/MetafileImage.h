#pragma once

#include <QByteArray>
#include <QImage>

namespace veridi {

// The picture the converter program draws a metafile into, as it passes it to the program: its
// width and height (32 bits each, little-endian), then its rows of premultiplied ARGB pixels
// in the byte order of the machine both run on.
QByteArray metafileImageBytes(const QImage& image);

// The picture of those bytes; a null image when they are not one of at most maxPixels pixels.
QImage metafileImageFrom(const QByteArray& bytes, qint64 maxPixels);

} // namespace veridi
