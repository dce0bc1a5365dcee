#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <map>

namespace veridi {

// Command files (the list source file and the files it names) are read whole; a larger file
// is refused rather than read until memory runs out: a file such as /proc/self/pagemap is
// regular, readable and practically endless.
constexpr qint64 kMaxCommandFileBytes = qint64{16} * 1024 * 1024;
// Nor may it have more lines than this: a line costs about a hundred bytes of memory however short
// it is, and a list draws far fewer commands on a page than this anyway.
constexpr qsizetype kMaxCommandFileLines = 1'000'000;

// The lines of a command file: a UTF-8 or UTF-16 byte-order mark selects that encoding,
// otherwise the bytes are code page 932. Throws FileError when the file cannot be read, holds
// more than kMaxCommandFileBytes bytes or has more than kMaxCommandFileLines lines.
QStringList readCommandFile(const QString& fileName);

// The command files of one load of the file list. Each file is read once and each name looked
// up once: a file named many times over is taken from here after its first reading. Files are
// not expected to change during a load.
class CommandFiles {
public:
    // The canonical path of the existing file of that name (the absolute path for a file that
    // has none), or an empty text when no such file exists.
    QString find(const QString& fileName);

    // The lines of an existing file (as readCommandFile gives them). Throws FileError.
    const QStringList& lines(const QString& fileName);

    // How many files were read.
    int filesRead() const { return int(lines_.size()); }
    // The line count of the longest file read.
    qsizetype longestFile() const { return longest_; }

private:
    QHash<QString, QString> found_;        // by name as written
    std::map<QString, QStringList> lines_; // by canonical path
    qsizetype longest_ = 0;
};

} // namespace veridi
