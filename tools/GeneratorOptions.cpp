/*
 * Turns the generator's command-line options into GeneratorSettings and a random source.
 * generatorSettingsFrom loads the settings file named by --settings and converts it, then lets
 * each option that was given override its field, checking rows and columns together once both are
 * known. The sets of option names returned here tell the option parser which options take a value
 * and which are bare switches. seedFrom takes --seed, or a clock seed when none is given.
 */
#include "GeneratorOptions.h"

#include "EntryChecks.h"
#include "IniFile.h"
#include "NumberText.h"
#include "WorksheetSettings.h"

#include <QFileInfo>

#include <cstdio>
#include <limits>

namespace veridi::sheettool {
namespace {

const QStringList kAllowForbid = {QStringLiteral("allow"), QStringLiteral("forbid")};

// Gives nullopt when the option is absent, so the caller keeps the loaded value; otherwise gives
// true for forbid and false for allow.
std::optional<bool> forbids(const Options& options, const QString& name) {
    const auto word = options.choice(name, kAllowForbid);
    if (!word)
        return std::nullopt;
    return *word == QLatin1String("forbid");
}

// Leaves min and max untouched when the option is absent. A reversed range such as 9:2 is refused
// rather than swapped.
void readRange(const Options& options, const QString& name, qint32& min, qint32& max) {
    const auto text = options.value(name);
    if (!text)
        return;
    const auto [low, high] = parseRange(name, *text);
    if (low > high)
        throw UsageError(
            QStringLiteral("--%1: the minimum %2 is above the maximum %3").arg(name).arg(low).arg(high));
    min = low;
    max = high;
}

// --rows or --cols as a whole number; its limits are the window's, checked with both known.
std::optional<qint32> gridOption(const Options& options, const QString& name) {
    const auto text = options.value(name);
    if (!text)
        return std::nullopt;
    // Only the number's form is checked here, not its size.
    const auto number = parseInteger32(*text);
    if (!number)
        throw UsageError(QStringLiteral("--%1: %2 is not a whole number").arg(name, *text));
    return number;
}

} // namespace

std::set<QString> generatorValuedOptions() {
    return {QStringLiteral("op"),          QStringLiteral("rows"),       QStringLiteral("cols"),
            QStringLiteral("first"),       QStringLiteral("second"),     QStringLiteral("domain"),
            QStringLiteral("answer-zero"), QStringLiteral("answer-one"), QStringLiteral("remainder"),
            QStringLiteral("d"),           QStringLiteral("seed"),       QStringLiteral("settings")};
}

std::set<QString> generatorSwitches() {
    return {QStringLiteral("count-first"), QStringLiteral("count-second")};
}

// With no --settings the empty path is returned. A named path that does not exist or is not a file
// is refused.
QString settingsPathFrom(const Options& options) {
    const auto path = options.value(QStringLiteral("settings"));
    if (!path)
        return QString();
    if (!QFileInfo(*path).isFile())
        throw UsageError(QStringLiteral("--settings: %1 is not a readable file").arg(*path));
    return *path;
}

GeneratorSettings generatorSettingsFrom(const Options& options) {
    WorksheetSettings stored;
    const QString settingsPath = settingsPathFrom(options);
    // Every command reads its options here once, so this is said once.
    if (fileKind(settingsPath, IniFile::kMaxBytes) == FileKind::TooLarge)
        std::fprintf(stderr,
                     "veridi-sheet: --settings: %s is larger than %lld bytes; the defaults are used\n",
                     qUtf8Printable(settingsPath), static_cast<long long>(IniFile::kMaxBytes));
    LoadIniSets(IniFile(settingsPath), stored);

    GeneratorSettings s = toGeneratorSettings(stored);

    // Each override below applies only when its option is given, so fields the options leave out
    // keep the settings file's values.
    if (const auto op = operationOption(options))
        s.operation = *op;
    if (const auto rows = gridOption(options, QStringLiteral("rows")))
        s.ExamRowN = *rows;
    if (const auto cols = gridOption(options, QStringLiteral("cols")))
        s.ExamColN = *cols;
    // One sheet, as the main window allows it; more problems come from more sheets. A settings
    // file edited by hand is refused as the window's button refuses it.
    if (const auto refused = checkWholeGrid(s.ExamRowN, s.ExamColN))
        throw UsageError(*refused);
    readRange(options, QStringLiteral("first"), s.MinV[0], s.MaxV[0]);
    readRange(options, QStringLiteral("second"), s.MinV[1], s.MaxV[1]);
    // These two are set on every call, whatever the settings file held: without the switch the
    // operand is drawn at random.
    s.randomOperand[0] = !options.has(QStringLiteral("count-first"));
    s.randomOperand[1] = !options.has(QStringLiteral("count-second"));

    const QStringList domains = {QStringLiteral("natural"), QStringLiteral("zero"), QStringLiteral("all")};
    if (const auto domain = options.choice(QStringLiteral("domain"), domains))
        s.nZero = *domain == QLatin1String("natural") ? 1 : *domain == QLatin1String("zero") ? 0 : -1;
    if (const auto f = forbids(options, QStringLiteral("answer-zero")))
        s.fNZero = *f;
    if (const auto f = forbids(options, QStringLiteral("answer-one")))
        s.fNOne = *f;
    if (const auto f = forbids(options, QStringLiteral("remainder")))
        s.fNotRest = *f;
    // Any qint32 is accepted, including 0 and negatives; the help describes 0 as even draws and
    // the sign as the end the curve centres on.
    if (const auto d = options.integer(QStringLiteral("d"), std::numeric_limits<qint32>::min(),
                                       std::numeric_limits<qint32>::max()))
        s.rnd_D = *d;
    return s;
}

std::optional<Operation> operationOption(const Options& options) {
    const QStringList operations = {QStringLiteral("add"), QStringLiteral("sub"), QStringLiteral("mul"),
                                    QStringLiteral("div")};
    const auto op = options.choice(QStringLiteral("op"), operations);
    if (!op)
        return std::nullopt;
    // The enum value is the word's index in the list, so add, sub, mul and div become Operation 0
    // to 3; the list order must match the enum's order.
    return Operation(operations.indexOf(*op));
}

bool confirmOption(const Options& options) {
    // A missing --confirm counts as no.
    return options.choice(QStringLiteral("confirm"), {QStringLiteral("yes"), QStringLiteral("no")})
               .value_or(QStringLiteral("no")) == QLatin1String("yes");
}

quint64 seedFrom(const Options& options) {
    const auto text = options.value(QStringLiteral("seed"));
    // Without --seed each run seeds from the clock, so repeated runs make different problems.
    if (!text)
        return RandomSource::clockSeed();
    const auto seed = parseInteger64(*text);
    if (!seed)
        throw UsageError(QStringLiteral("--seed: %1 is not a whole number").arg(*text));
    // A negative seed is not refused but converted to quint64, so -1 becomes 18446744073709551615.
    return quint64(*seed);
}

RandomSource randomSourceFrom(const Options& options) {
    return RandomSource(seedFrom(options));
}

} // namespace veridi::sheettool
