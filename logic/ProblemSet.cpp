/*
 * Builds the text of problem-set lists and the answer text of a division from its quotient and
 * remainder.
 */
#include "ProblemSet.h"

namespace veridi {

QString textOf(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + u'\n';
    return text;
}

QString divisionAnswer(qint64 quotient, qint64 remainder) {
    if (remainder == 0)
        return QString::number(quotient);
    // Quotient 7 and remainder 2 give "7 あまり 2".
    return QStringLiteral("%1 あまり %2").arg(quotient).arg(remainder);
}

} // namespace veridi
