#pragma once

#include "Picture.h"
#include "PictureLimits.h"
#include "PictureProblem.h"

#include <QString>

namespace veridi {

// A picture file read: its picture, or none and the problem that says why.
struct LoadedPicture {
    PictureSlot picture;
    PictureProblem problem;
};

// Reads the picture a PICTURE command names. The extension (bmp, jpg, jpeg, ico, wmf, emf,
// tif, tiff, in any case) decides how it is decoded; another extension, a missing file, one
// larger than maxFileBytes (whatever size it reports), one that does not decode or one beyond
// the limits of its kind gives no picture. A metafile is converted and drawn into a picture by
// the converter program, within the limits' metafile time. A file that exists but cannot be
// read throws FileError.
LoadedPicture loadPictureFile(const QString& fileName, const PictureLimits& limits = {});

// The pixels a picture keeps in memory; none for an empty slot.
qint64 keptPixels(const PictureSlot& picture);

} // namespace veridi
