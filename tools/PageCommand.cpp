/*
 * Composes one worksheet page, problems or answers as --mode chooses, and writes the drawing
 * commands that composition produced to the standard output, one per line. The page is drawn by an
 * image printer at the resolution and page size the options give. The exit status is 3 when the
 * generator's question is answered no, 1 when the session is not ready, and 0 otherwise.
 */
#include "GeneratorOptions.h"
#include "ProblemSource.h"
#include "SheetOptions.h"
#include "StderrPrompts.h"
#include "Subcommands.h"
#include "WorksheetSession.h"

#include "ImagePrinter.h"

#include <cstdio>

namespace veridi::sheettool {

int runPage(const QStringList& args) {
    const Options options = sheetOptions(args, {});
    const bool answers = sheetMode(options, {u"problems"_qs, u"answers"_qs}) == u"answers";
    const SheetInput input = sheetInputFrom(options);
    // Nothing comes back when the generator's question was answered no, which gives the status 3,
    // as render gives it.
    const auto problems = problemsFrom(options, input.generator, seedFrom(options));
    if (!problems)
        return 3;

    StderrPrompts prompts;
    const PageGeometry& g = input.geometry;
    ImagePrinter printer(g.printerDpiX, g.printerDpiY, g.page);
    WorksheetSession session(prompts, &printer, input.setup);
    // ready() is false when the printer check failed; nothing is composed then.
    if (!session.ready())
        return 1;
    session.compose(answers ? SheetComposer::Answers : SheetComposer::Problems, *problems);

    // The commands are gathered first and written in one fwrite, each UTF-8 and ending in LF.
    QByteArray out;
    for (const QString& command : session.doc.engine.lists.ListbyProgram)
        out += (command + u'\n').toUtf8();
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}

} // namespace veridi::sheettool
