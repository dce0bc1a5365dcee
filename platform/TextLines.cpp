/*
 * Splits text at CR LF, LF or a lone CR, and countLines computes the same count ahead of time so
 * that splitLines can reserve its list once.
 */
#include "TextLines.h"

namespace veridi {

qsizetype countLines(const QString& text) {
    const qsizetype size = text.size();
    qsizetype ends = 0;
    for (qsizetype i = 0; i < size; ++i)
        ends += text[i] == u'\n' || (text[i] == u'\r' && (i + 1 == size || text[i + 1] != u'\n'));
    const bool unended = size > 0 && text[size - 1] != u'\n' && text[size - 1] != u'\r';
    return ends + (unended ? 1 : 0);
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    lines.reserve(countLines(text)); // the list of a long file is not copied again and again as it grows
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines << text.mid(start);
    return lines;
}

} // namespace veridi
