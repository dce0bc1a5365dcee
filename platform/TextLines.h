#pragma once

#include <QStringList>

namespace veridi {

// Splits a text into lines; CR LF, LF and CR each end a line. A line end at the very end of
// the text does not start another, empty line. Every text of lines is split this way: the
// settings file, command files, problem lists.
QStringList splitLines(const QString& text);
// How many lines splitLines gives.
qsizetype countLines(const QString& text);

} // namespace veridi
