/*
 * Reads command files within fixed byte and line limits and caches, for one load, each name's
 * lookup and each file's lines. find records every name as written, including a missing file as
 * empty text, and lines keys its cache on the canonical path, so a file reached under two names is
 * read once.
 */
#include "CommandFiles.h"

#include "FileError.h"
#include "TextCodec.h"
#include "TextLines.h"

#include <QFileInfo>

namespace veridi {

QStringList readCommandFile(const QString& fileName) {
    const QString text = decodeCommandFile(readWholeFile(fileName, kMaxCommandFileBytes));
    // The line count is checked on the decoded text before it is split, so a file over the limit
    // throws before any list is built.
    if (countLines(text) > kMaxCommandFileLines)
        throw FileError::tooManyLines(fileName, kMaxCommandFileLines);
    return splitLines(text);
}

QString CommandFiles::find(const QString& fileName) {
    if (const auto known = found_.constFind(fileName); known != found_.constEnd())
        return *known;
    QString canonical;
    if (fileExists(fileName)) {
        const QFileInfo info(fileName);
        canonical = info.canonicalFilePath();
        if (canonical.isEmpty())
            canonical = info.absoluteFilePath();
    }
    return *found_.insert(fileName, canonical);
}

const QStringList& CommandFiles::lines(const QString& fileName) {
    const QString canonical = find(fileName);
    if (const auto known = lines_.find(canonical); known != lines_.end())
        return known->second;
    QStringList read = readCommandFile(fileName);
    // Only files actually read raise longest_; a cache hit leaves it as it was.
    longest_ = std::max(longest_, read.size());
    return lines_.emplace(canonical, std::move(read)).first->second;
}

} // namespace veridi
