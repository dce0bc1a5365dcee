#pragma once

#include "Generator.h"
#include "PageStr.h"
#include "PreviewDocument.h"
#include "ProblemSet.h"
#include "SheetComposer.h"
#include "WorksheetSettings.h"

#include <optional>

namespace veridi::sheettool {

// The program as it stands once its main window has been shown and a page button is pressed:
// the preview created with the preview settings and page strings of the settings file, the
// main window's worksheet settings and date line from the same file, the page note, the default
// places of page strings never placed, and the preview shown before the first page is composed.
class WorksheetSession {
public:
    struct Setup {
        QString settingsPath; // empty: the fresh-install defaults
        qint32 screenDpi = 96;
        std::optional<qint32> unitType; // overrides the stored drawing unit
        qint32 rows = 10;               // the grid, as typed into the main window's boxes
        qint32 cols = 1;
        Operation operation = Operation::Addition; // the selected tab
        std::optional<QString> title;              // over the settings file's
        std::optional<QString> subtitle;           // over the settings file's and the operation's
    };

    WorksheetSession(Prompts& prompts, PrinterDevice* printer, const Setup& setup);

    // False when the printer check failed; the preview then draws nothing.
    bool ready() const { return doc.ready(); }

    // "問題(&Q)" or "答え(&A)": shows the preview if it is hidden, then composes the page into it,
    // which draws it on the page image. A page drawn smaller than stored is said on stderr.
    void compose(SheetComposer::Mode mode, const ProblemSet& problems);

    // "No. k" before the header's text of every page composed from now on; a header the settings
    // do not place is put at the right.
    void numberSheet(qint32 k);

    PreviewDocument doc;
    WorksheetSettings settings;
    TPageStr DateTime;

private:
    SheetComposer composer_;
    Operation operation_;
};

} // namespace veridi::sheettool
