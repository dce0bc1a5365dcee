#pragma once

#include "EngineParts.h"
#include "RealisedFonts.h"

#include <QStringList>

#include <vector>

namespace veridi {

// Something on a page that a reader would find wrong, naming the commands of the list involved.
struct PageFault {
    enum Kind {
        Overlap,      // two texts share room
        OffPage,      // a text leaves the printable page
        OverLine,     // a line runs through a text
        NoAnswerRoom, // after an inline problem's "=" there is no room as wide as its answer
    };
    // The page note has no command; it stands as this index.
    static constexpr qsizetype kPageNote = -2;

    Kind kind;
    qsizetype command;
    qsizetype other = -1; // the other text or the line; -1 for the page edge
};

// Checks a page's own command list as the interpreter would draw it on one target: every text
// is given the box its font and place give there, with the same measurement the drawing uses.
class PageFitCheck {
public:
    struct Page {
        const PrinterFacts& facts;
        qint32 unitType;
        DrawTarget target;
        const TPageStr* note = nullptr; // the page note line drawn at the bottom, if any
    };

    // answers: the k-th text ending in "= " (an inline problem with its answer left out) is
    // problem k, which needs room for answers[k - 1] after it.
    std::vector<PageFault> check(const Page& page, const QStringList& commands,
                                 const QStringList& answers = {}) const;

private:
    mutable RealisedFonts fonts_; // mutable: measuring changes nothing the caller sees
};

} // namespace veridi
