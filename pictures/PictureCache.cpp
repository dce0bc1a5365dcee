/*
 * Keeps each file's result keyed by path and valid only while size and modification time match.
 * Problems are gathered into messages, each told once per file state.
 */
#include "PictureCache.h"

#include "FileError.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace veridi {

PictureCache::Stamp PictureCache::stampOf(const QString& fileName) {
    const QFileInfo info(fileName);
    // A missing file has no canonical path, so its cleaned absolute path keys it and size -1 marks
    // it.
    if (!fileExists(fileName))
        return {QDir::cleanPath(info.absoluteFilePath()), -1, 0};
    return {info.canonicalFilePath(), info.size(), info.lastModified().toMSecsSinceEpoch()};
}

const LoadedPicture* PictureCache::find(const Stamp& stamp) const {
    const auto found = entries_.find(stamp.path);
    // A changed file, with the same path but a different stamp, counts as absent until keep
    // overwrites its entry.
    return found != entries_.end() && found->second.stamp == stamp ? &found->second.loaded : nullptr;
}

void PictureCache::keep(const Stamp& stamp, const LoadedPicture& loaded) {
    entries_[stamp.path] = {stamp, loaded};
}

void PictureCache::releaseUnused() {
    std::erase_if(entries_, [](const auto& entry) {
        const PictureSlot& picture = entry.second.loaded.picture;
        // A use count of 1 means only this entry holds the picture; entries without a picture
        // stay, with their problems.
        return picture && picture.use_count() == 1;
    });
}

void PictureCache::tell(const Stamp& stamp, const QString& fileName, const PictureProblem& problem) {
    // The key joins stamp and text, so the same problem is told again once the file changes, and a
    // different problem for the same file is told too.
    const QString key =
        QStringLiteral("%1|%2|%3|%4").arg(stamp.path).arg(stamp.size).arg(stamp.modified).arg(problem.text);
    if (told_.insert(key).second)
        messages_ << pictureMessage(fileName, problem);
}

QStringList PictureCache::takeMessages() {
    return std::exchange(messages_, {});
}

} // namespace veridi
