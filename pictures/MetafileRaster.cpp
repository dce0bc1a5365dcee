/*
 * Draws a converted metafile's SVG into a picture. svgCost first turns away SVGs whose embedded
 * images go beyond the limits. QSvgRenderer then draws the view box, or the default size when
 * there is no view box, over a transparent image that rasterSize gives about kMaxMetafilePixels
 * pixels.
 */
#include "MetafileRaster.h"

#include "PictureLimits.h"
#include "SvgCheck.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace veridi {
namespace {

// The size of the document's proportions that has kMaxMetafilePixels pixels.
QSize rasterSize(QSizeF document) {
    // A document with no area, or with a NaN side, gives an empty size, which rasterizeSvg treats
    // as no picture.
    if (!(document.width() > 0 && document.height() > 0))
        return {};
    // The scale makes width times height times scale squared equal kMaxMetafilePixels: a 100 x 400
    // document gives sqrt(4,000,000 / 40,000) = 10, so 1000 x 4000.
    const double scale =
        std::sqrt(double(picturelimits::kMaxMetafilePixels) / (document.width() * document.height()));
    const auto side = [scale](double length) {
        // Flooring keeps the product at or under the target, and the clamp keeps a very thin
        // document from getting a side of 0 or one beyond kMaxSide.
        return int(std::clamp(std::floor(length * scale), 1.0, double(picturelimits::kMaxSide)));
    };
    return {side(document.width()), side(document.height())};
}

} // namespace

RasterizedMetafile rasterizeSvg(const QByteArray& svg) {
    const SvgCost cost = svgCost(svg);
    if (!cost.problem.none())
        return {{}, cost.problem};
    QSvgRenderer renderer;
    if (!renderer.load(svg) || !renderer.isValid())
        return {};
    const QRectF box = renderer.viewBoxF();
    const QSize size = rasterSize(box.isEmpty() ? QSizeF(renderer.defaultSize()) : box.size());
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return {std::move(image), {}};
}

} // namespace veridi
