#pragma once

#include <QStringList>

namespace veridi {

// Command files (the list source file and the files it names) are read whole; a larger file
// is refused rather than read until memory runs out: a file such as /proc/self/pagemap is
// regular, readable and practically endless.
constexpr qint64 kMaxCommandFileBytes = qint64{16} * 1024 * 1024;
// Nor may it have more lines than this: a line costs about a hundred bytes of memory however short
// it is, and a list draws far fewer commands on a page than this anyway.
constexpr qsizetype kMaxCommandFileLines = 1'000'000;

// Splits a text into lines; CR LF, LF and CR each end a line. A line end at the very end of
// the text does not start another, empty line.
QStringList splitLines(const QString& text);
// How many lines splitLines gives.
qsizetype countLines(const QString& text);

// The lines of a command file: a UTF-8 or UTF-16 byte-order mark selects that encoding,
// otherwise the bytes are code page 932. Throws FileError when the file cannot be read, holds
// more than kMaxCommandFileBytes bytes or has more than kMaxCommandFileLines lines.
QStringList readCommandFile(const QString& fileName);

// The first line of a file, decoded as its lines are: by its byte-order mark when it has one,
// as code page 932 otherwise. Throws FileError when the file cannot be read.
QString readFirstLine(const QString& fileName);

} // namespace veridi
