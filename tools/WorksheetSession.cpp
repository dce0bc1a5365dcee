#include "WorksheetSession.h"

#include "IniFile.h"
#include "OperationNames.h"
#include "PageDefaults.h"

#include <cstdio>

namespace veridi::sheettool {
namespace {

// The preview window's designed size, which the page view is fitted to when the stored view is
// the page view.
const QSize kPreviewClientSize(480, 600);

void reportFit(const QString& message) {
    // A batch of sheets of one layout is reduced alike: the line is said once, not per page.
    static QString said;
    if (message.isEmpty() || message == said)
        return;
    said = message;
    std::fprintf(stderr, "veridi-sheet: %s\n", message.toUtf8().constData());
}

// The subtitle of a settings file that gives none: what the page's problems are.
QString defaultSubtitle(Operation operation) {
    switch (operation) {
    case Operation::Subtraction:
        return QStringLiteral("ひきざんのもんだい");
    case Operation::Multiplication:
        return QStringLiteral("かけざんのもんだい");
    case Operation::Division:
        return QStringLiteral("わりざんのもんだい");
    case Operation::Addition:
        break;
    }
    return QStringLiteral("たしざんのもんだい");
}

} // namespace

WorksheetSession::WorksheetSession(Prompts& prompts, PrinterDevice* printer, const Setup& setup)
    : doc(prompts, printer, setup.screenDpi, IniFile(setup.settingsPath)),
      composer_(doc.engine, [this] { doc.sources.PrevUpDateProgram(); }), operation_(setup.operation) {
    const IniFile ini(setup.settingsPath);
    // The main window's creation reads its date line; the preview's creation has read the rest.
    DateTime.GetIniSets(ini, QStringLiteral("DateTime"), QString(), 0, QStringLiteral("0"),
                        QStringLiteral("0"));
    if (setup.unitType)
        doc.engine.view.UnitType = *setup.unitType;
    // The main window's show steps: the page note, the settings read with the window's own font
    // as the problem font's base, the default places.
    doc.engine.SetCopyright(pageNote());
    LoadIniSets(ini, settings, ExamFontSpec{});
    placeUnsetTitles(doc.engine);
    placeUnsetDateTime(DateTime);
    settings.ExamRowN = setup.rows;
    settings.ExamColN = setup.cols;
    if (setup.title)
        settings.sPageTitle = *setup.title;
    if (setup.subtitle)
        settings.sSubTitle = *setup.subtitle;
    else if (!ini.hasKey(QStringLiteral("Page"), QStringLiteral("SubTitle")))
        settings.sSubTitle = defaultSubtitle(setup.operation);
}

void WorksheetSession::numberSheet(qint32 k) {
    composer_.headerNote = QStringLiteral("No. %1").arg(k);
    TPageStr& header = doc.engine.strings.Header;
    if (header.psPos == 0)
        header.psPos = 2;
}

void WorksheetSession::compose(SheetComposer::Mode mode, const ProblemSet& problems) {
    if (!doc.engine.view.Visible) {
        doc.engine.view.Visible = true;
        doc.Show(kPreviewClientSize);
    }
    const FitOutcome outcome = composer_.ComposeSheet(
        mode, {settings, DateTime, problems, operationNames(operation_).sign, int(operation_)});
    reportFit(outcome.message());
}

} // namespace veridi::sheettool
