/*
 * Tests the bounds applied to picture data before decoding. jpegFrame reads scan counts and
 * coefficient memory from a JPEG's markers, and decodeJpeg refuses with a PictureProblem text.
 * metafileImageFrom takes converter output only at its exact size. svgCost sums and checks the
 * images embedded in a converted metafile's SVG. The last test follows an EMF holding such a JPEG
 * through loadPictureFile to the converter's own reason.
 */
#include "JpegDecoder.h"
#include "JpegFrame.h"
#include "MetafileImage.h"
#include "PictureBytes.h"
#include "PictureFile.h"
#include "PictureLimits.h"
#include "SvgCheck.h"
#include "TempFiles.h"

#include <gtest/gtest.h>

#include <functional>

namespace veridi {
namespace {

struct JpegRow {
    const char* name;
    std::function<QByteArray()> bytes;
    // The scan count jpegFrame must read from the markers, even for refused pictures.
    qint64 scans;
    bool decoded;
    const char* problem; // a part of the problem's text; empty for none
};

// Hostile JPEGs are refused from their markers, before the decoder spends time or memory.
TEST(JpegFrame, ScansAndCoefficientsOfALargePictureAreBoundedBeforeDecoding) {
    const QImage picture = test::noiseImage(64, 48);
    const JpegRow rows[] = {
        {"sequential", [&] { return test::qtEncoded(picture, "JPEG"); }, 1, true, ""},
        {"progressive as libjpeg writes it", [&] { return test::progressiveJpeg(picture); }, 10, true, ""},
        {"small with many empty scans", [] { return test::emptyScansJpeg(64, 48, 3, 300); }, 300, true, ""},
        {"990 empty scans of 32767 x 1953 grey pixels",
         [] { return test::emptyScansJpeg(32767, 1953, 1, 990); }, 990, false, "990 scans"},
        {"one scan whose colour coefficients take 384 MB",
         [] { return test::emptyScansJpeg(32767, 1953, 3, 1); }, 1, false, "memory"},
        {"larger than any picture drawn",
         [&] { return test::withJpegSize(test::qtEncoded(picture, "JPEG"), 60000, 60000); }, 1, false,
         "60000 x 60000"},
    };
    for (const auto& row : rows) {
        const QByteArray bytes = row.bytes();
        EXPECT_EQ(jpegFrame(bytes).scans, row.scans) << row.name;
        PictureProblem problem;
        const QImage image =
            decodeJpeg(bytes, picturelimits::kMaxKeptPixels, picturelimits::kMaxSlotPixels, &problem);
        EXPECT_EQ(!image.isNull(), row.decoded) << row.name;
        // A picture that decodes must report no problem, and one that does not must report one.
        EXPECT_EQ(problem.none(), row.decoded) << row.name;
        // Every string contains the empty string, so rows with no problem rely only on the check
        // above.
        EXPECT_TRUE(problem.text.contains(QLatin1String(row.problem)))
            << row.name << ": " << qPrintable(problem.text);
    }
}

TEST(JpegFrame, CoefficientsOfAProgressivePictureCountItsSubsampledColours) {
    // 64 x 48 with halved colours: 8 x 6 blocks of brightness, 4 x 3 of each colour.
    EXPECT_EQ(jpegFrame(test::progressiveJpeg(test::noiseImage(64, 48))).coefficientBytes,
              (48 + 2 * 12) * 128);
    // A sequential JPEG is expected to report no coefficient bytes.
    EXPECT_EQ(jpegFrame(test::qtEncoded(test::noiseImage(64, 48), "JPEG")).coefficientBytes, 0)
        << "sequential";
}

// The converter's picture is taken only when its bytes are exactly one of the pixels allowed.
TEST(MetafileImage, PictureFromTheConverterIsTakenOnlyWhole) {
    const QByteArray bytes = metafileImageBytes(test::filledImage(30, 20, Qt::red));
    // 30 × 20 = 600 pixels, exactly the limit, so the picture is taken.
    const QImage back = metafileImageFrom(bytes, 600);
    ASSERT_EQ(back.size(), QSize(30, 20));
    EXPECT_EQ(back.pixel(29, 19), qRgb(255, 0, 0));
    QByteArray huge = bytes;
    huge[2] = 1; // 65566 pixels wide
    const struct {
        const char* name;
        QByteArray bytes;
        qint64 maxPixels;
    } refused[] = {
        {"more pixels than allowed", bytes, 599},       {"cut short", bytes.chopped(1), 600},
        {"a byte too many", bytes + 'x', 600},          {"a header alone", bytes.left(8), 600},
        {"a side beyond any picture", huge, 1LL << 40}, {"nothing", QByteArray(), 600},
    };
    for (const auto& row : refused)
        EXPECT_TRUE(metafileImageFrom(row.bytes, row.maxPixels).isNull()) << row.name;
}

QByteArray svgOf(const QByteArray& body) {
    // The xlink namespace is declared for the xlink:href that imageOf writes.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">)" + body +
           "</svg>";
}

QByteArray repeated(const QByteArray& element, qint64 times) {
    QByteArray body;
    // Appends the element times over; zero or a negative count gives an empty body.
    for (qint64 k = 0; k < times; ++k)
        body += element;
    return body;
}

QByteArray imageOf(const char* type, const QByteArray& bytes) {
    // Each image is drawn 10 × 10, but its cost comes from the pixels encoded in the data URI, as
    // the first row shows.
    return QByteArray(R"(<image width="10" height="10" xlink:href="data:image/)") + type + ";base64," +
           bytes.toBase64() + R"("/>)";
}

struct SvgRow {
    const char* name;
    QByteArray svg;
    qint64 imagePixels;
    const char* problem; // a part of the problem's text; empty for none
};

TEST(SvgCost, ImagesInsideAConvertedMetafileObeyTheLimitsOfPictureFiles) {
    const QByteArray bmp = test::qtEncoded(test::filledImage(40, 30, Qt::red), "BMP");
    const SvgRow rows[] = {
        {"shapes and two images",
         svgOf(R"(<path d="M 0,0 L 5,5 10,0 Z"/>)" + repeated(imageOf("bmp", bmp), 2)), 2400, ""},
        {"an image too large",
         svgOf(imageOf("jpeg", test::withJpegSize(test::qtEncoded(test::filledImage(8, 8, Qt::red), "JPEG"),
                                                  60000, 60000))),
         0, "60000 x 60000"},
        {"images too large together", svgOf(repeated(imageOf("bmp", test::withBmpSize(bmp, 4000, 3000)), 2)),
         0, "images inside it"},
        {"a JPEG image of too many scans", svgOf(imageOf("jpeg", test::emptyScansJpeg(32767, 1953, 1, 990))),
         0, "990 scans"},
        {"an image whose size cannot be read", svgOf(imageOf("png", "not a picture")), 0, "damaged"},
        {"an image outside it", svgOf(R"(<image width="1" height="1" xlink:href="/etc/picture.png"/>)"), 0,
         "outside"},
    };
    for (const auto& row : rows) {
        const SvgCost cost = svgCost(row.svg);
        EXPECT_TRUE(cost.problem.text.contains(QLatin1String(row.problem)))
            << row.name << ": " << qPrintable(cost.problem.text);
        // An empty problem string in the row means the SVG must pass.
        EXPECT_EQ(cost.problem.none(), *row.problem == '\0') << row.name;
        if (cost.problem.none()) {
            EXPECT_EQ(cost.imagePixels, row.imagePixels) << row.name;
        }
    }
}

// The converter checks the images inside a metafile and says why it does not draw it.
TEST(LoadPictureFile, MetafileHoldingAnImageBeyondTheLimitsIsLeftOutWithTheConvertersReason) {
    test::WorkFolder folder;
    const QString name =
        folder.write("scans.emf", test::emfWithJpeg(test::emptyScansJpeg(16000, 2000, 3, 990), 16000, 2000));
    const LoadedPicture loaded = loadPictureFile(name);
    EXPECT_FALSE(loaded.picture);
    // The converter's reason reaches the loader's problem text unchanged.
    EXPECT_EQ(loaded.problem.text, u"Its 990 scans of 16000 x 2000 pixels would take too long to decode.");
}

} // namespace
} // namespace veridi
