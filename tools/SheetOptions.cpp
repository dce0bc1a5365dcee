/*
 * Option handling shared by the sheet subcommands. sheetOptions parses the arguments against the
 * problem-source, page-geometry, mode, title and subtitle options plus a command's own options and
 * switches. sheetMode reads the required --mode from a list of words. sheetInputFrom gathers the
 * page geometry, the generator settings and the session setup from the parsed options, copying the
 * resolution, unit, grid and operation into the setup so the session and the generator agree.
 */
#include "SheetOptions.h"

#include "GeneratorOptions.h"
#include "ProblemSource.h"

namespace veridi::sheettool {

Options sheetOptions(const QStringList& args, const std::set<QString>& extraValued,
                     const std::set<QString>& extraSwitches) {
    std::set<QString> valued = problemSourceOptions();
    valued.merge(pageGeometryOptions());
    valued.insert({QStringLiteral("mode"), QStringLiteral("title"), QStringLiteral("subtitle")});
    valued.insert(extraValued.begin(), extraValued.end());
    std::set<QString> switches = problemSourceSwitches();
    switches.insert(extraSwitches.begin(), extraSwitches.end());
    Options options(args, valued, switches);
    // No sheet subcommand takes positional arguments; the first stray one is named in the error.
    if (!options.positional().isEmpty())
        throw UsageError(QStringLiteral("unexpected argument %1").arg(options.positional().first()));
    return options;
}

QString sheetMode(const Options& options, const QStringList& words) {
    const auto mode = options.choice(QStringLiteral("mode"), words);
    // An absent --mode is a UsageError that lists the accepted words, for example "--mode
    // problems|answers is missing".
    if (!mode)
        throw UsageError(QStringLiteral("--mode %1 is missing").arg(words.join(u'|')));
    return *mode;
}

SheetInput sheetInputFrom(const Options& options) {
    SheetInput input;
    input.geometry = pageGeometryFrom(options);
    input.generator = generatorSettingsFrom(options);
    input.setup.settingsPath = settingsPathFrom(options);
    input.setup.screenDpi = input.geometry.screenDpi;
    input.setup.unitType = input.geometry.unitType;
    // The session's grid is the generator's, so the page lays out the rows and columns the
    // problems were generated for.
    input.setup.rows = input.generator.ExamRowN;
    input.setup.cols = input.generator.ExamColN;
    input.setup.operation = input.generator.operation;
    // Title and subtitle stay empty optionals when not given, leaving the settings file's or the
    // default in place.
    input.setup.title = options.value(QStringLiteral("title"));
    input.setup.subtitle = options.value(QStringLiteral("subtitle"));
    return input;
}

} // namespace veridi::sheettool
