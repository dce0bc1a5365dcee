#pragma once

#include "MetafileTime.h"
#include "Picture.h"
#include "PictureCache.h"
#include "PictureLimits.h"

#include <QString>

#include <map>

namespace veridi {

// One load of pictures into slots. A file named several times is read and decoded once and
// its picture shared; a file the cache holds unchanged is not read again. The pixels of the
// pictures loaded, together with those the other slots already hold, stay within the limits'
// room: a picture beyond it is not kept. Metafiles are converted within the time of the
// refresh. Every problem goes to the cache, which tells each once.
class PictureLoader {
public:
    PictureLoader(const PictureLimits& limits, qint64 heldPixels, MetafileTime& metafileTime,
                  PictureCache& cache);

    // The picture for a slot, or nothing for an empty slot. Throws FileError when the file
    // exists but cannot be read.
    PictureSlot load(const QString& fileName);

    // How many files were read and decoded.
    int decoded() const { return decoded_; }

private:
    LoadedPicture decode(const QString& fileName);

    PictureLimits limits_;
    qint64 freePixels_;
    MetafileTime& metafileTime_;
    PictureCache& cache_;
    std::map<QString, PictureSlot> loaded_; // by canonical path
    int decoded_ = 0;
};

} // namespace veridi
