#pragma once

#include "Coordinates.h"
#include "DrawBudget.h"
#include "EngineParts.h"
#include "ParsedCommands.h"
#include "RealisedFonts.h"

#include <QImage>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>

class QPainter;

namespace veridi {

class Prompts;
class PrinterDevice;
struct CommandHandlers;

// The drawing command engine of the preview: it keeps the three command lists, the picture
// slots, the page strings and the printer and screen facts, offers the emitting operations
// through which pages are written as commands, and draws the lists onto the page image or the
// printer page. It has no window; the preview window adds the controls around it and sets
// view.Visible while it is shown.
class DrawEngine {
public:
    // Reads the printer's facts at once (GetPrinterRes, then GetPageSize when there is a
    // printer). A missing printer (null, or one raising NoPrinterError) shows its message and
    // leaves the engine without a printer for the run.
    DrawEngine(Prompts& prompts, PrinterDevice* printer, qint32 monitorRes);
    DrawEngine(const DrawEngine&) = delete;
    DrawEngine& operator=(const DrawEngine&) = delete;

    // --- State, in named parts ---

    PrinterFacts facts;
    ViewState view;
    CommandLists lists;
    PageStrings strings;

    // The name the save dialogs of the preview offer; it remembers the last name chosen.
    QString SaveName;
    // Called when a screen drawing has finished, so that a window can show the new page.
    std::function<void()> pageImageChanged;

    // Whether the printer check at creation succeeded; without a printer nothing is drawn.
    bool printerReady() const { return ErrorNum < 0; }
    // The page image (the page at screen resolution) and the page-view image, Image1 reduced.
    const QImage& Image1() const { return Image1_; }
    const QImage& Image2() const { return Image2_; }
    // The current font, pen and brush each target was left with.
    const CanvasState& PrinterCanvas() const { return PrinterCanvas_; }
    const CanvasState& ImageCanvas() const { return ImageCanvas_; }

    // --- Printer, screen and page images ---

    // Reads the printer's resolution and the ratios to the screen; on a missing printer shows
    // "デフォルトのプリンタの設定を確認下さい", marks the engine without a printer and keeps the
    // old values.
    void GetPrinterRes();
    // PageW and PageH from the printer's printable area.
    void GetPageSize();
    PrinterDevice* Printer() const { return printer_; }
    void setPrinterDevice(PrinterDevice* printer) { printer_ = printer; }
    // A new blank page image, or page-view image, of that size.
    void SetImageSize(qint32 width, qint32 height);
    void SetPageImageSize(qint32 width, qint32 height);
    // The 1:1 page image: the printable page at screen resolution (empty without printer facts).
    QSize oneToOneSize() const;

    // --- Emitting operations: each appends one line to the program list ---

    void PrevTextOut(Real X, Real Y, const QString& Ostr, const QString& Sw);
    void PrevTextOutAngle(Real X, Real Y, Real ang, const QString& Ostr);
    void PrevLine(Real X1, Real Y1, Real X2, Real Y2);
    void PrevColor(const QColor& C);
    void PrevFontColor(const QColor& C);
    void PrevBrushColor(const QColor& C);
    void PrevPenColor(const QColor& C);
    void PrevFontSize(qint32 sz);
    void PrevFontName(const QString& name);
    void PrevFontStyle(const QString& St);
    void PrevPenWidth(Real w);
    void PrevPenSize(qint32 w);
    void PrevPenStyle(const QString& St);
    void PrevPicture(const QString& fname, Real x1, Real y1, Real x2, Real y2);
    void PrevHeader(const QString& s, qint32 posnum, Real x, Real y);
    void PrevFooter(const QString& s, qint32 posnum, Real x, Real y);
    void PrevpageTitle(const QString& s, qint32 posnum, Real x, Real y);
    void PrevSubTitle(const QString& s, qint32 posnum, Real x, Real y);
    void PrevInit();

    // --- List operations ---

    void ClearProgramList();
    void ClearManualList();
    // Removes line idx of the manual list; an index outside the list changes nothing.
    void DeleteManualList(qint32 idx);
    // Asks for a file name and writes the manual list there as a command file.
    void SaveList();
    // The page note's text; an empty text suppresses the page note line.
    void SetCopyright(const QString& s);

    // --- Coordinate model and measurement, on the current target ---

    // The coordinates of the current target: the printer while a print draws, else the screen.
    PageCoordinates coordinates() const { return {facts, view.UnitType, onPrinter()}; }
    qint32 UnitToDeviceX(Real x) const { return coordinates().toDeviceX(x); }
    qint32 UnitToDeviceY(Real y) const { return coordinates().toDeviceY(y); }
    Real Get_UnitWidth() const { return coordinates().unitWidth(); }
    Real Get_UnitHeight() const { return coordinates().unitHeight(); }
    // Width and height of a text in the drawing unit, in the current font of the target.
    Real GetWidth(const QString& ps) const;
    Real GetHeight(const QString& ps) const;
    // Makes v the current font of both targets.
    void SetFontSets(const DrawFont& v);
    // Face, size, bold and italic of a page string onto a font.
    static void SetPageStr2Font(const TPageStr& ps, DrawFont& rFont);
    void SelectPageStrFont(const QString& name, qint32 size, bool bold, bool italic);
    // Left x of a page string of width w for the position modes 1 (left), 2 (right), 3 (centred).
    Real AlignPageStrX(qint32 mode, Real w) const;

    // --- Interpreter ---

    // Draws the whole page on the target: grid and ruler (screen only), page note, the three
    // lists, the page strings no command drew, the page note again. On the printer this is one
    // job; a PrintJobError of the printer reaches the caller. A call made while a drawing is
    // still running (from inside one of its messages) is ignored.
    void DrawGraphics(DrawTarget target = DrawTarget::Screen);
    // The reset font, pen and brush on the current target, and the text style flags cleared.
    void InitDrawParams();

private:
    friend struct CommandHandlers;
    enum class PageStrKind { Header, Footer, PageTitle, SubTitle };

    // The list being run, and what it may still draw.
    struct ListRun {
        DrawBudget budget;
        int nextPictureSlot;
        int lastPictureSlot;
    };

    bool onPrinter() const { return nTgtCanvas == 0; }
    CanvasState& targetCanvas() { return onPrinter() ? PrinterCanvas_ : ImageCanvas_; }
    const CanvasState& targetCanvas() const { return onPrinter() ? PrinterCanvas_ : ImageCanvas_; }
    qint32 targetFontDpi() const;
    qint32 targetLetterHeight() const;
    void drawPages(QPaintDevice& device);
    void drawFurnitureAndLists();
    // Runs one list: 0 the file list, 1 the manual list, 2 the program list.
    void RunCommandList(int list);

    // The drawing primitives. Each asks mayDraw first: inside a list the work is taken from the
    // list's budget, and nothing is drawn once it is spent; the furniture around the lists is
    // not counted.
    template <typename CostOf> bool mayDraw(CostOf costOf);
    // Text with its top-left corner at (x, y) in the target's font, colour and background;
    // false when it was not drawn.
    bool drawText(qint32 x, qint32 y, const QString& text, std::span<const qint32> advances = {});
    void drawLine(qint32 x1, qint32 y1, qint32 x2, qint32 y2);
    void DrawRotatedText(qint32 X, qint32 Y, const QString& text, qint32 angle);
    void drawPicture(const Picture& picture, QPoint a, QPoint b);

    // The page furniture.
    TPageStr& pageStr(PageStrKind kind);
    void drawPageStr(TPageStr& P, PageStrKind kind);
    void DrawHeader();
    void DrawFooter();
    void DrawPageTitle();
    void DrawSubTitle();
    void DrawPageNote();
    void DrawMesh();
    void DrawScale();

    void appendProgram(const QStringList& fields);

    Prompts& prompts_;
    PrinterDevice* printer_;
    qint32 ErrorNum = -1;  // -1 ready, 1 the printer check failed
    qint32 nTgtCanvas = 1; // 0 printer, 1 page image, 2 page image reduced onto the page-view image
    QImage Image1_;
    QImage Image2_;
    CanvasState PrinterCanvas_;
    CanvasState ImageCanvas_;

    // The interpreter's text style, read by TEXTOUTANGLE, and the advances of one pitched TEXTOUT.
    bool fBold = false;
    bool fItalic = false;
    bool fUnderline = false;
    bool fStrikeout = false;
    qint32 nfontsize = 9;   // points, recorded by FONTSIZE and INITPARAM
    qint32 nfontheight = 0; // negative character height in device pixels of the target
    std::array<qint32, 200> Dx{};
    TPageStr PageStrTmp; // scratch copy while a page-string command runs

    QPainter* painter_ = nullptr; // the target being drawn, only inside DrawGraphics
    std::optional<ListRun> listRun_;
    Real headerBottom_ = 0;
    Real pageNoteHeight_ = 0;
    bool drawing_ = false;
    // Each list as last split into commands, made anew when the list's lines differ.
    std::array<std::shared_ptr<const ParsedCommands>, 3> parsedLists_;
    // Whether a list's drawing was cut short and that was said, once for its current lines.
    std::array<bool, 3> overBudgetSaid_{};
    mutable RealisedFonts fonts_; // mutable: measuring a text, which changes nothing, may realise a font
};

} // namespace veridi
