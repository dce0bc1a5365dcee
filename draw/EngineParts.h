#pragma once

#include "DrawTypes.h"
#include "PageStr.h"
#include "Picture.h"

#include <QStringList>

#include <array>

namespace veridi {

// The printer's and the screen's facts, as GetPrinterRes and GetPageSize read them.
struct PrinterFacts {
    qint32 PrinterResX = 0;
    qint32 PrinterResY = 0;
    qint32 MonitorRes = 0;
    Real RatioX = 0; // PrinterResX / MonitorRes
    Real RatioY = 0;
    qint32 PageW = 0; // the printable page in printer dots
    qint32 PageH = 0;
};

// How the page is shown and measured.
struct ViewState {
    qint32 PageView = 1; // 1 the 1:1 view, 2 the page view
    qint32 UnitType = 0; // 0 pixel (printer dot), 1 inch, 2 mm
    qint32 fScale = 0;   // 1: ruler in the 1:1 view
    qint32 fMesh = 0;    // 1: grid in the 1:1 view
    // The preview window is shown; nothing is drawn, not even on the printer, while it is not.
    bool Visible = false;
    // False when nobody looks at the page image, as when pages are only printed: every drawing
    // meant for it is skipped, and an image made while it is false is not even whitened.
    bool DrawsPageImage = true;
};

// The three command lists, drawn in this order, and their fifteen picture slots, five per list.
struct CommandLists {
    QStringList ListByFile;    // slots 0 to 4
    QStringList ListByManual;  // the hand-typed list, slots 5 to 9
    QStringList ListbyProgram; // the composer's list, slots 10 to 14
    std::array<PictureSlot, 15> Bmp;
};

// The page strings drawn around the lists.
struct PageStrings {
    TPageStr Header;
    TPageStr Footer;
    TPageStr PageTitle;
    TPageStr SubTitle;
    TPageStr PageNote; // the bottom line of every page; its text is set by SetCopyright
};

// Where a drawing goes: the printer page, or the page image of the screen (reduced onto the
// page-view image in the page view).
enum class DrawTarget { Printer, Screen };

} // namespace veridi
