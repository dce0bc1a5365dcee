#pragma once

#include "PictureFile.h"

#include <QStringList>

#include <map>
#include <set>

namespace veridi {

// The pictures read from files, kept for as long as each file is unchanged, so that a file is
// decoded or converted once however often it is loaded: at every refresh of a window, for
// every sheet of a batch. Problems are kept too, and each is told once for the file as it is.
class PictureCache {
public:
    // A file as it is now: found by its canonical path, changed when its size or modification
    // time is.
    struct Stamp {
        QString path;        // canonical; the absolute path of a file that does not exist
        qint64 size = -1;    // -1 for a file that does not exist
        qint64 modified = 0; // milliseconds since the epoch
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const QString& fileName);

    // What the file gave when it was last read, if it is unchanged since.
    const LoadedPicture* find(const Stamp& stamp) const;
    // Keeps what the file gave, in place of what an older version of it gave.
    void keep(const Stamp& stamp, const LoadedPicture& loaded);
    // Forgets the pictures that nothing but this cache holds, so that their memory is free
    // before another picture is decoded. Problems stay.
    void releaseUnused();

    // Takes the problem of a file to tell the user, unless it was told for the file as it is.
    void tell(const Stamp& stamp, const QString& fileName, const PictureProblem& problem);
    // The messages to tell ("Cannot draw picture ..."), taken once.
    QStringList takeMessages();

private:
    struct Entry {
        Stamp stamp;
        LoadedPicture loaded;
    };
    std::map<QString, Entry> entries_; // by canonical path
    std::set<QString> told_;
    QStringList messages_;
};

} // namespace veridi
