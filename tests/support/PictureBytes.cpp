/*
 * Builds image and metafile bytes for tests. It covers Qt-encoded images, copies with their
 * headers patched to claim other sizes, and libjpeg-made CMYK and progressive JPEGs. It also
 * writes a progressive JPEG by hand whose scans hold no coefficients, and WMF and EMF files with a
 * red rectangle or an embedded JPEG. putWords, putDwords and putSegment append fields in the byte
 * orders these formats use. The random sources are seeded, so every run gets the same bytes.
 */
#include "PictureBytes.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <jpeglib.h>

namespace veridi::test {
namespace {

// Appends each 16-bit value low byte first.
void putWords(QByteArray& out, std::initializer_list<quint16> words) {
    for (quint16 w : words) {
        out.append(char(w & 0xFF));
        out.append(char(w >> 8));
    }
}

// Appends each 32-bit value as four bytes, lowest first.
void putDwords(QByteArray& out, std::initializer_list<quint32> values) {
    for (quint32 v : values)
        for (int shift = 0; shift < 32; shift += 8)
            out.append(char((v >> shift) & 0xFF));
}

} // namespace

QImage filledImage(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QImage noiseImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // A fixed seed makes the noise repeat from run to run. The alpha byte is forced to 0xFF so
    // each pixel is opaque RGB32.
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

QByteArray qtEncoded(const QImage& image, const char* format) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return buffer.data();
}

QByteArray withJpegSize(QByteArray jpeg, quint16 width, quint16 height) {
    // The baseline frame header: FF C0, length, precision, height, width (big-endian).
    const qsizetype sof = jpeg.indexOf("\xFF\xC0");
    if (sof < 0)
        return {};
    auto* data = reinterpret_cast<uchar*>(jpeg.data());
    qToBigEndian<quint16>(height, data + sof + 5);
    qToBigEndian<quint16>(width, data + sof + 7);
    return jpeg;
}

QByteArray withTiffSize(QByteArray tiff, quint32 width, quint32 height) {
    auto* data = reinterpret_cast<uchar*>(tiff.data());
    // Only little-endian TIFF is handled; anything else gives an empty array.
    if (!tiff.startsWith("II*"))
        return {};
    // The first directory's offset is at byte 4. Each 12-byte entry holds its tag, type, count and
    // value, after the 2-byte entry count.
    const quint32 directory = qFromLittleEndian<quint32>(data + 4);
    const quint16 entries = qFromLittleEndian<quint16>(data + directory);
    for (quint16 i = 0; i < entries; ++i) {
        uchar* entry = data + directory + 2 + 12 * i;
        const quint16 tag = qFromLittleEndian<quint16>(entry);
        if (tag != 256 && tag != 257)
            continue;
        const quint32 value = tag == 256 ? width : height;
        // The field type is rewritten as well, so a 32-bit size is not read as 16 bits.
        qToLittleEndian<quint16>(4, entry + 2); // a LONG holds any size
        qToLittleEndian<quint32>(value, entry + 8);
    }
    return tiff;
}

// Makes a 4×4 CMYK JPEG of one colour at quality 100, with each ink stored as 255 minus its value.
QByteArray invertedCmykJpeg(quint8 c, quint8 m, quint8 y, quint8 k) {
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = 4;
    info.image_height = 4;
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    const JSAMPLE pixel[4] = {JSAMPLE(255 - c), JSAMPLE(255 - m), JSAMPLE(255 - y), JSAMPLE(255 - k)};
    // Every scanline is the same, so this one row is written four times.
    JSAMPLE row[16];
    for (int x = 0; x < 4; ++x)
        std::copy(pixel, pixel + 4, row + 4 * x);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // jpeg_mem_dest allocates the output with malloc, so it is copied out and then released with
    // free.
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    std::free(out);
    return bytes;
}

QByteArray withBmpSize(QByteArray bmp, qint32 width, qint32 height) {
    auto* data = reinterpret_cast<uchar*>(bmp.data());
    // The width is at byte 18, after the 14-byte file header and the info header's 4-byte size,
    // and the height follows at 22.
    qToLittleEndian<qint32>(width, data + 18);
    qToLittleEndian<qint32>(height, data + 22);
    return bmp;
}

QByteArray randomBytes(int count, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray bytes(count, '\0');
    for (char& c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

QByteArray progressiveJpeg(const QImage& image) {
    // Converting to RGB888 gives scanlines of 3 bytes a pixel, matching input_components.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg takes non-const rows but only reads them.
        JSAMPROW rows[1] = {const_cast<JSAMPLE*>(rgb.constScanLine(int(info.next_scanline)))};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    std::free(out);
    return bytes;
}

namespace {

void putSegment(QByteArray& out, quint8 marker, const QByteArray& body) {
    out.append(char(0xFF));
    out.append(char(marker));
    // The length counts its own two bytes but not the marker, so a 10-byte body is written as 12.
    out.append(char((body.size() + 2) >> 8));
    out.append(char((body.size() + 2) & 0xFF));
    out.append(body);
}

// Huffman-coded bits, with a zero stuffed after every 0xFF byte and the last byte filled with ones.
class BitWriter {
public:
    // Writes the low length bits of code, most significant first. For example, put(5, 3) writes 1,
    // 0, 1.
    void put(quint32 code, int length) {
        for (int i = length - 1; i >= 0; --i) {
            byte_ = quint8((byte_ << 1) | ((code >> i) & 1));
            if (++bits_ == 8)
                flush();
        }
    }
    QByteArray finish() {
        while (bits_ != 0)
            put(1, 1);
        return out_;
    }

private:
    // A zero after each 0xFF byte keeps entropy-coded data from reading as a marker.
    void flush() {
        out_.append(char(byte_));
        if (byte_ == 0xFF)
            out_.append('\0');
        byte_ = 0;
        bits_ = 0;
    }
    QByteArray out_;
    quint8 byte_ = 0;
    int bits_ = 0;
};

} // namespace

QByteArray emptyScansJpeg(quint16 width, quint16 height, int components, int scans) {
    QByteArray out("\xFF\xD8", 2);
    // Quantisation table 0 at 8-bit precision.
    putSegment(out, 0xDB, QByteArray(1, '\0') + QByteArray(64, '\1')); // a table of ones
    QByteArray frame;
    frame.append(char(8));
    frame.append(char(height >> 8)).append(char(height & 0xFF));
    frame.append(char(width >> 8)).append(char(width & 0xFF));
    frame.append(char(components));
    for (int c = 0; c < components; ++c)
        frame.append(char(c + 1)).append(char(0x11)).append('\0');
    putSegment(out, 0xC2, frame); // progressive
    // AC table 0: the end-of-band runs of 2^r blocks (r = 0 to 14), each a 4-bit code.
    QByteArray table(1, char(0x10));
    // The sixteen code-length counts: fifteen codes of length 4. Canonical assignment gives symbol
    // r the 4-bit code r, which is why the loop below writes r directly.
    table.append(QByteArray(3, '\0')).append(char(15)).append(QByteArray(12, '\0'));
    for (int r = 0; r < 15; ++r)
        table.append(char(r << 4));
    putSegment(out, 0xC4, table);
    // Blocks are counted in 8×8 units rounded up, so a 100×50 image has 13 × 7 = 91.
    const qint64 blocks = qint64((width + 7) / 8) * ((height + 7) / 8);
    for (int s = 0; s < scans; ++s) {
        // One component, its coefficients 1 to 63: a first AC scan, no coefficient in any block.
        const char header[] = {1, char(s % components + 1), 0x00, 1, 63, 0x00};
        putSegment(out, 0xDA, QByteArray(header, sizeof header));
        BitWriter bits;
        for (qint64 left = blocks; left > 0;) {
            // One code covers at most 2^15 - 1 = 32767 blocks, so larger counts are split into
            // several runs.
            const qint64 run = std::min<qint64>(left, 32767);
            int r = 0;
            // r ends as the largest value with 2^r ≤ run. For example, a run of 5 gives r = 2:
            // code 2, then 5 - 4 = 1 in two extra bits.
            while ((qint64{2} << r) <= run)
                ++r;
            bits.put(quint32(r), 4);
            bits.put(quint32(run - (qint64{1} << r)), r);
            left -= run;
        }
        out.append(bits.finish());
    }
    return out.append("\xFF\xD9", 2);
}

QByteArray redRectangleWmf() {
    QByteArray records;
    // Each record starts with its size in 16-bit words: a 2-word size, a 1-word function, then its
    // parameters. For example, 5 = 2 + 1 + 2.
    putDwords(records, {5});
    putWords(records, {0x020B, 0, 0}); // window origin
    putDwords(records, {5});
    putWords(records, {0x020C, 100, 100}); // window extent
    putDwords(records, {7});
    putWords(records, {0x02FC, 0});   // solid brush
    putDwords(records, {0x000000FF}); // red as a colour reference
    putWords(records, {0});
    putDwords(records, {4});
    putWords(records, {0x012D, 0}); // select the brush
    putDwords(records, {7});
    putWords(records, {0x041B, 100, 100, 0, 0}); // rectangle: bottom, right, top, left
    putDwords(records, {3});
    putWords(records, {0x0000}); // end of file

    QByteArray placeable;
    putDwords(placeable, {0x9AC6CDD7});
    putWords(placeable, {0, 0, 0, 100, 100, 96}); // 96 units an inch
    putDwords(placeable, {0});
    quint16 checksum = 0;
    // The checksum is the XOR of the ten words before it.
    for (int i = 0; i < 20; i += 2)
        checksum ^= qFromLittleEndian<quint16>(placeable.constData() + i);
    putWords(placeable, {checksum});

    QByteArray header;
    // The header is 18 bytes; the placeable header in front is not counted in the total.
    const quint32 totalWords = quint32((18 + records.size()) / 2);
    putWords(header, {1, 9, 0x0300});
    putDwords(header, {totalWords});
    putWords(header, {1});
    // The largest record is 7 words long.
    putDwords(header, {7});
    putWords(header, {0});
    return placeable + header + records;
}

namespace {

// An EMF of the records given (this many), framed by its header and end record.
QByteArray emfOf(QByteArray records, quint32 count) {
    // The end record, so count excludes it.
    putDwords(records, {14, 20, 0, 16, 20}); // end of file

    QByteArray header;
    // The total includes the 88-byte header. For redRectangleEmf's 60 bytes of records plus the
    // 20-byte end record, that is 168.
    const quint32 total = quint32(88 + records.size());
    putDwords(header, {1, 88});
    putDwords(header, {0, 0, 100, 100});      // bounds in device pixels
    putDwords(header, {0, 0, 2646, 2646});    // frame in 0.01 mm
    putDwords(header, {0x464D4520, 0x10000}); // signature, version
    // The record count adds the header and the end record.
    putDwords(header, {total, count + 2});    // bytes, records
    putWords(header, {2, 0});                 // handles, reserved
    putDwords(header, {0, 0, 0});             // description, palette
    putDwords(header, {1024, 768, 271, 203}); // reference device in pixels and millimetres
    return header + records;
}

} // namespace

QByteArray redRectangleEmf() {
    QByteArray records;
    putDwords(records, {39, 24, 1, 0, 0x000000FF, 0}); // solid red brush as object 1
    putDwords(records, {37, 12, 1});                   // select it
    putDwords(records, {43, 24, 0, 0, 100, 100});      // rectangle
    return emfOf(records, 3);
}

QByteArray emfWithJpeg(const QByteArray& jpeg, qint32 width, qint32 height) {
    constexpr quint32 kJpegCompression = 4;
    constexpr quint32 kRecordBytes = 80, kInfoBytes = 40;
    // Rounded up to a whole number of dwords. For example, 1001 bytes pad to 1004.
    const auto padded = quint32((jpeg.size() + 3) / 4 * 4);
    QByteArray records;
    // EMR_STRETCHDIBITS: bounds, destination, source, where the bitmap's header and bits lie,
    // their usage and raster operation, the destination's size.
    putDwords(records, {81,
                        kRecordBytes + kInfoBytes + padded,
                        0,
                        0,
                        100,
                        100,
                        0,
                        0,
                        0,
                        0,
                        quint32(width),
                        quint32(height),
                        kRecordBytes,
                        kInfoBytes,
                        kRecordBytes + kInfoBytes,
                        quint32(jpeg.size()),
                        0,
                        0x00CC0020,
                        100,
                        100});
    // The bitmap header follows the 80-byte record at offset 80, with the JPEG bytes at 120. The
    // height is stored negated.
    putDwords(records, {kInfoBytes, quint32(width), quint32(-height)});
    putWords(records, {1, 0});
    // The JPEG's byte count is given as the image size; the remaining fields are zero.
    putDwords(records, {kJpegCompression, quint32(jpeg.size()), 0, 0, 0, 0});
    records += jpeg;
    // Pads with zeros so the record length stays a multiple of four.
    records += QByteArray(padded - jpeg.size(), '\0');
    return emfOf(records, 1);
}

} // namespace veridi::test
