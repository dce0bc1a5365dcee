#pragma once

#include <QString>

namespace veridi {

// The font sizes, in points, a worksheet page is drawn in.
struct PageSizes {
    qint32 exam = 0;     // problems, answers
    qint32 title = 0;    // the title
    qint32 subTitle = 0; // the subtitle, not the problem numbers
    bool operator==(const PageSizes&) const = default;
};

// What a composition made of the stored sizes: the page is drawn smaller where it would not
// fit as stored; the stored sizes themselves never change.
struct FitOutcome {
    bool composed = false; // false: an empty problem set, nothing was composed
    PageSizes stored;
    PageSizes drawn;
    bool fits = true; // false: even the smallest sizes leave texts over each other or the page

    // The line the window's status bar or the command line shows; empty when the page is drawn
    // as stored.
    QString message() const;
};

} // namespace veridi
