#pragma once

#include "PictureProblem.h"

#include <QByteArray>

namespace veridi {

// The images inside a converted metafile's SVG, looked at before the SVG is drawn.
struct SvgCost {
    qint64 imagePixels = 0;
    PictureProblem problem; // why it is not drawn; none when its images are within the limits
};

// Reads the SVG's image elements: images of more pixels together than kMaxSvgImagePixels, an
// image beyond the size of picture files, one whose size cannot be read, one that is not inside
// the SVG (a link to a file) or a JPEG image beyond the decoder's limits is a problem.
SvgCost svgCost(const QByteArray& svg);

} // namespace veridi
