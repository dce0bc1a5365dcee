#pragma once

#include "Picture.h"
#include "PictureLimits.h"

#include <QString>

namespace veridi {

// Reads the picture a PICTURE command names. The extension (bmp, jpg, jpeg, ico, wmf, emf,
// tif, tiff, in any case) decides how it is decoded; another extension, a missing file, one
// larger than maxFileBytes (whatever size it reports) or one that does not decode gives an
// empty slot. A file that exists but cannot be read throws FileError.
PictureSlot loadPictureFile(const QString& fileName, const PictureLimits& limits = {});

// The pixels a picture keeps in memory: those of a raster picture, none for a vector picture
// or an empty slot.
qint64 keptPixels(const PictureSlot& picture);

} // namespace veridi
