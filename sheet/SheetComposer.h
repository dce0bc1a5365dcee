#pragma once

#include "DrawTypes.h"
#include "FitOutcome.h"
#include "PageFit.h"
#include "PageStr.h"
#include "ProblemSet.h"
#include "WorksheetSettings.h"

#include <QDateTime>

#include <functional>

namespace veridi {

class DrawEngine;

// Lays a problem set out as a worksheet page: it writes the page into the engine's program list
// through the emitting operations, measuring texts in the engine, and then asks for the page to
// be drawn. It never draws itself. A page that would not fit as laid out in the stored sizes
// (texts over each other or off the page, no room for an answer) is laid out in smaller ones.
class SheetComposer {
public:
    enum Mode { Problems = 0, Answers = 1 };

    // What the main window hands over for one page; the margins in settings may be raised.
    struct Input {
        WorksheetSettings& settings;
        const TPageStr& DateTime;
        const ProblemSet& problems;
        QString sign;     // the operator the selected tab shows
        int tabIndex = 0; // 3 is division
    };

    // updateProgram: takes over the new program list and redraws (the preview's refresh).
    // clock: the moment "%t" and "%d" stand for.
    SheetComposer(DrawEngine& engine, std::function<void()> updateProgram,
                  std::function<QDateTime()> clock = &QDateTime::currentDateTime);

    // Composes the page; the problem font is reduced for both pages of the set alike, so that
    // the answers stand where their problems stand.
    FitOutcome ComposeSheet(int mode, Input input);

    // Put before the header's text of every page: a sheet's number in a batch.
    QString headerNote;

    // The font the interpreter has while the list is being written.
    DrawFont CurFont;
    void ResetCurFont();
    void PageStrToFont(const TPageStr& ps, DrawFont& F) const;
    // Emits only the font commands that change CurFont into F, then takes F as CurFont.
    void EmitFontChange(const DrawFont& F);

    // The grid area of the last composition.
    Real WindowUpper = 0;
    Real WindowInner = 0;
    Real WindowUnder = 0;

    // The problem font of the settings as the engine keeps fonts.
    static DrawFont examFont(const ExamFontSpec& stored);
    // The interpreter's font at the start of every page.
    static DrawFont pageStartFont();

private:
    // Everything a fault may be laid to.
    struct FaultPlaces {
        bool title = false;
        bool subTitle = false;
        bool grid = false;
    };

    PageSizes storedSizes(const Input& input) const;
    // The stored sizes if both pages fit in them, else the first smaller ones that do, the
    // title and subtitle first, then the problems; never below the smallest size.
    PageSizes fittedSizes(Input& input, PageSizes sizes, bool& fits);
    FaultPlaces faultsOfBothPages(Input& input, const PageSizes& sizes);
    FaultPlaces placesOf(const std::vector<PageFault>& faults) const;
    void writePage(int mode, Input& input, const PageSizes& sizes);
    QString headerText(const QString& text) const;
    void composeHeaderAndFooter(const Input& input, DrawFont& F);
    // The title, the subtitle and the date box; the top margin is raised below them.
    void composeTitles(int mode, Input& input, DrawFont& F);
    // The grid area within the margins, framed if the settings ask.
    void composeGridArea(WorksheetSettings& s);
    void composeGrid(int mode, const Input& input, DrawFont& F);
    void composeDateBox(const Input& input, DrawFont& F, Real& windowTop);
    void composeCell(int mode, const Input& input, int n, Real tx, Real ty, Real sw, Real sh);

    DrawEngine& engine_;
    PageFitCheck fitCheck_;
    // The sizes the page being written is drawn in, and where its parts start in the list.
    PageSizes sizes_;
    qsizetype titleCommand_ = -1;
    qsizetype subTitleCommand_ = -1;
    qsizetype gridStart_ = 0;
    std::function<void()> updateProgram_;
    std::function<QDateTime()> clock_;
};

} // namespace veridi
