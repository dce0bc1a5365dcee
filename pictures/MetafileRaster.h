#pragma once

#include "PictureProblem.h"

#include <QByteArray>
#include <QImage>

namespace veridi {

// A converted metafile drawn into a picture; no picture when the SVG does not parse, or when
// its images are beyond the limits: the problem then says so.
struct RasterizedMetafile {
    QImage image;
    PictureProblem problem;
};

// Draws the SVG of a converted metafile, its view box stretched over a transparent picture of
// its own proportions and kMaxMetafilePixels pixels. Images inside it beyond the limits of
// picture files are a problem. Drawing a large SVG takes long:
// only the converter program, which the program kills when its time is up, and its fuzz target
// call this. It needs a QGuiApplication for the fonts of texts.
RasterizedMetafile rasterizeSvg(const QByteArray& svg);

} // namespace veridi
