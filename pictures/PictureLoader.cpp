/*
 * Loads the pictures of one load. load reuses a file already loaded here by canonical path, then
 * the cache, and decodes only otherwise. Every picture, cached or new, is charged against
 * freePixels_, and every problem goes to the cache to be told. decode narrows the limits to the
 * pixels still free and runs metafiles inside the shared MetafileTime.
 */
#include "PictureLoader.h"

#include <QFileInfo>

namespace veridi {
namespace {

bool isMetafile(const QString& fileName) {
    const QString extension = QFileInfo(fileName).suffix().toLower();
    return extension == u"wmf" || extension == u"emf";
}

} // namespace

PictureLoader::PictureLoader(const PictureLimits& limits, qint64 heldPixels, MetafileTime& metafileTime,
                             PictureCache& cache)
    : limits_(limits), freePixels_(limits.roomPixels - heldPixels), metafileTime_(metafileTime),
      cache_(cache) {}

PictureSlot PictureLoader::load(const QString& fileName) {
    const PictureCache::Stamp stamp = PictureCache::stampOf(fileName);
    // A file named again gets the same slot, even an empty one, and is not charged twice.
    if (const auto found = loaded_.find(stamp.path); found != loaded_.end())
        return found->second;
    LoadedPicture loaded;
    if (stamp.size < 0) {
        loaded.problem = PictureProblem::missing();
    } else if (const LoadedPicture* kept = cache_.find(stamp)) {
        loaded = *kept;
    } else {
        cache_.releaseUnused();
        loaded = decode(fileName);
        // Pictures and lasting problems are cached; a time-out or a refresh out of time is retried
        // at the next load.
        if (loaded.problem.lasting)
            cache_.keep(stamp, loaded);
    }
    const qint64 pixels = keptPixels(loaded.picture);
    // A cache hit is charged too and can still be refused: 20 M pixels with 10 M free gives noRoom
    // and an empty slot.
    if (pixels > freePixels_)
        loaded = {nullptr, PictureProblem::noRoom(pixels)};
    else
        freePixels_ -= pixels;
    if (!loaded.problem.none())
        cache_.tell(stamp, fileName, loaded.problem);
    loaded_[stamp.path] = loaded.picture;
    return loaded.picture;
}

LoadedPicture PictureLoader::decode(const QString& fileName) {
    ++decoded_;
    PictureLimits limits = limits_;
    // A negative balance is passed as 0, so decoders refuse any picture rather than compare
    // against a negative room.
    limits.roomPixels = std::max<qint64>(freePixels_, 0); // no pixel memory beyond the budget
    if (!isMetafile(fileName))
        return loadPictureFile(fileName, limits);
    LoadedPicture loaded;
    // The conversion's slot is dropped here; loaded, filled by reference, carries the picture with
    // its problem, while metafileTime_ charges the time the call took.
    metafileTime_.convert(limits_.metafileTime, [&](std::chrono::milliseconds given) {
        limits.metafileTime = given;
        loaded = loadPictureFile(fileName, limits);
        return loaded.picture;
    });
    return loaded;
}

} // namespace veridi
