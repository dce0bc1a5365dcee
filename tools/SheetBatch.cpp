/*
 * Reads render's batch options into a SheetBatch and checks that every seed of the batch stays
 * within the signed 64-bit range. It also derives the line that reports the seeds and the image
 * file name of each page. seedsLine and sheetImageName only read the batch that sheetBatchFrom
 * fills in, and seedOf gives sheet k the seed firstSeed + k.
 */
#include "SheetBatch.h"

#include "GeneratorOptions.h"

#include <QFileInfo>

#include <limits>

namespace veridi::sheettool {
namespace {

const QString kSheets = QStringLiteral("sheets");
const QString kAnswersAtEnd = QStringLiteral("answers-at-end");
const QString kNumberSheets = QStringLiteral("number-sheets");

// A seed as --seed reads it back: a seed past the largest signed one wraps to a negative number.
QString seedText(quint64 seed) {
    return QString::number(qint64(seed));
}

} // namespace

std::set<QString> sheetBatchOptions() {
    return {kSheets};
}

std::set<QString> sheetBatchSwitches() {
    return {kAnswersAtEnd, kNumberSheets};
}

SheetBatch sheetBatchFrom(const Options& options) {
    SheetBatch batch;
    // --sheets is read as a whole number from 1 to kMaxSheets; without it the batch is a single
    // sheet.
    batch.sheets = options.integer(kSheets, 1, SheetBatch::kMaxSheets).value_or(1);
    // Only an explicit --sheets reports the seeds, even --sheets 1.
    batch.reported = options.has(kSheets);
    if (batch.reported && options.has(QStringLiteral("in")))
        throw UsageError(QStringLiteral("--sheets cannot go with --in: every sheet would be the same"));
    batch.answersAtEnd = options.has(kAnswersAtEnd);
    batch.numbered = options.has(kNumberSheets);
    batch.firstSeed = seedFrom(options);
    // The seeds are whole numbers a user can type again; a batch does not wrap past the largest.
    constexpr qint64 kLargestSeed = std::numeric_limits<qint64>::max();
    // The last seed is firstSeed + sheets - 1. The limit is lowered rather than the seed raised,
    // so the test itself cannot overflow. With 50 sheets the first seed may be at most the largest
    // qint64 minus 49.
    if (qint64(batch.firstSeed) > kLargestSeed - (batch.sheets - 1))
        throw UsageError(QStringLiteral("--seed: with --sheets %1 the first seed can be at most %2")
                             .arg(batch.sheets)
                             .arg(kLargestSeed - (batch.sheets - 1)));
    return batch;
}

QString seedsLine(const SheetBatch& batch) {
    const QString first = seedText(batch.firstSeed);
    if (batch.sheets == 1)
        return QStringLiteral("seed %1 (--seed %1 makes this sheet again)").arg(first);
    return QStringLiteral("seeds %1 to %2 (--seed %1 makes this batch again)")
        .arg(first, seedText(batch.seedOf(batch.sheets - 1)));
}

QString sheetImageName(const QString& output, qint32 sheet, qint32 sheets, bool answersBeside) {
    const QString suffix = QFileInfo(output).suffix();
    // Drops the suffix and its dot: "out/sheet.png" becomes "out/sheet".
    QString name = output.left(output.size() - suffix.size() - 1);
    if (sheets > 1) {
        // The number is padded to the width of the count. With 100 sheets the first is "-001", and
        // with 9 sheets it is "-1".
        const int digits = int(QString::number(sheets).size());
        name += QStringLiteral("-%1").arg(sheet + 1, digits, 10, QLatin1Char('0'));
    }
    if (answersBeside)
        name += QStringLiteral("-answers");
    // The suffix goes back as it was typed, case included, so "A.PNG" gives "A-2.PNG".
    return name + u'.' + suffix;
}

} // namespace veridi::sheettool
