/*
 * Totals the pixels of the images an SVG embeds before the SVG is drawn: svgCost streams through
 * the start elements, hrefOf picks each image element's link, and imagePixels decodes its data URL
 * and reads only the image's size. The first problem found ends the walk, and the running total is
 * checked against kMaxSvgImagePixels after each element.
 */
#include "SvgCheck.h"

#include "JpegFrame.h"
#include "PictureLimits.h"

#include <QBuffer>
#include <QImageReader>
#include <QXmlStreamReader>

namespace veridi {
namespace {

// Matches the local name only, so href and xlink:href both count; the first one wins, and an
// element with neither gives an empty view, which imagePixels reports as an outside image.
QStringView hrefOf(const QXmlStreamAttributes& attributes) {
    for (const QXmlStreamAttribute& attribute : attributes)
        if (attribute.name() == u"href")
            return attribute.value();
    return {};
}

// The pixels of an image given as a data URL ("data:image/png;base64,..."), or a problem.
qint64 imagePixels(QStringView href, PictureProblem& problem) {
    const qsizetype comma = href.indexOf(u',');
    if (!href.startsWith(u"data:") || comma < 0) {
        problem = PictureProblem::outsideImage();
        return 0;
    }
    const QByteArray bytes = QByteArray::fromBase64(href.mid(comma + 1).toLatin1());
    if (href.left(comma).contains(u"jpeg") || href.left(comma).contains(u"jpg")) {
        problem = jpegFrameProblem(jpegFrame(bytes));
        if (!problem.none())
            return 0;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Only the size is asked for, so the pixels are not decoded here.
    const QSize size = QImageReader(&buffer).size();
    if (!size.isValid()) {
        problem = PictureProblem::damaged();
        return 0;
    }
    if (!picturelimits::acceptableSize(size.width(), size.height()))
        problem = PictureProblem::tooManyPixels(size.width(), size.height());
    // Taken in 64 bits; an image beyond the size limit still adds its pixels, with its problem
    // set.
    return qint64(size.width()) * size.height();
}

} // namespace

SvgCost svgCost(const QByteArray& svg) {
    SvgCost cost;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd() && cost.problem.none()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"image") {
            const QXmlStreamAttributes attributes = reader.attributes();
            cost.imagePixels += imagePixels(hrefOf(attributes), cost.problem);
        }
        if (cost.problem.none() && cost.imagePixels > picturelimits::kMaxSvgImagePixels)
            cost.problem = PictureProblem::imagesTooLarge(picturelimits::kMaxSvgImagePixels);
    }
    return cost;
}

} // namespace veridi
