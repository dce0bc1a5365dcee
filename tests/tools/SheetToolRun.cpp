/*
 * Runs the sheet tool as a child process for tests, feeding bytes to its standard input and
 * keeping its exit code, standard output and standard error. The output can be split into lines
 * and fields, and matchesFields compares a line's fields with a pattern in which * matches
 * anything and numbers match within 1e-9.
 */
#include "SheetToolRun.h"

#include "CommandLine.h"
#include "NumberText.h"

#include <QDir>
#include <QProcess>

#include <cmath>

namespace veridi::test {

// Empty lines are dropped, including the one after the final newline, so an output with no text
// gives an empty list.
QStringList ToolRun::lines() const {
    return QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts);
}

ToolRun runSheet(const QStringList& args, const QByteArray& input) {
    QProcess process;
    process.setWorkingDirectory(QDir::currentPath());
    process.start(QStringLiteral(VERIDI_SHEET), args);
    process.write(input);
    process.closeWriteChannel();
    // Far longer than any page takes; a hang fails the test instead of blocking the run.
    if (!process.waitForFinished(60000)) {
        // The second wait reaps the killed process before it goes out of scope, and the caller
        // then gets a default-constructed run.
        process.kill();
        process.waitForFinished();
        return {};
    }
    // QProcess gives no meaningful exit code after a crash, so a crashed run reports -2.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
            process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

QStringList fieldsOf(const QString& line) {
    return splitFields(line);
}

bool matchesFields(const QStringList& fields, const QStringList& pattern) {
    if (fields.size() != pattern.size())
        return false;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (pattern[i] == u"*" || fields[i] == pattern[i])
            continue;
        // Fields that differ as text still match when both parse as numbers within 1e-9; a field
        // that does not parse fails the match.
        const auto got = parseCommandReal(fields[i]);
        const auto wanted = parseCommandReal(pattern[i]);
        if (!got || !wanted || std::abs(double(*got - *wanted)) > 1e-9)
            return false;
    }
    return true;
}

double realField(const QStringList& fields, int i) {
    return double(readReal(fields.value(i)));
}

} // namespace veridi::test
