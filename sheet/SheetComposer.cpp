/*
 * Writes one worksheet page as a drawing command list into the engine. ComposeSheet picks the
 * sizes, then writePage clears the list and appends the header and footer, the titles and date
 * box, the optional frame and the problem grid, in that order. EmitFontChange appends commands
 * only for what differs from CurFont, the composer's record of the list's current font, so CurFont
 * is reset whenever the list restarts. SetFontSets separately sets the font every GetWidth and
 * GetHeight measures in.
 */
#include "SheetComposer.h"

#include "CommandLine.h"
#include "DrawEngine.h"

#include <QLocale>

#include <algorithm>

namespace veridi {
namespace {

const QString kNil = QStringLiteral("Nil");

// A coordinate text of a page string; one that is not a number counts as 0.
Real num(const QString& text) {
    return readReal(text);
}

// n counts from 1; a position past the list's end yields an empty line.
QString lineOf(const QStringList& list, int n) {
    return list.value(n - 1);
}

} // namespace

SheetComposer::SheetComposer(DrawEngine& engine, std::function<void()> updateProgram,
                             std::function<QDateTime()> clock)
    : engine_(engine), updateProgram_(std::move(updateProgram)), clock_(std::move(clock)) {
    ResetCurFont();
}

DrawFont SheetComposer::examFont(const ExamFontSpec& stored) {
    DrawFont font;
    font.name = stored.Name;
    font.size = stored.Size;
    font.bold = stored.Bold;
    font.italic = stored.Italic;
    // Stored as 0x00BBGGRR, red in the low byte.
    font.color = QColor(stored.Color & 0xFF, (stored.Color >> 8) & 0xFF, (stored.Color >> 16) & 0xFF);
    return font;
}

DrawFont SheetComposer::pageStartFont() {
    DrawFont font;
    font.name = QStringLiteral("ＭＳ Ｐゴシック");
    font.size = 9;
    font.color = Qt::black;
    return font;
}

void SheetComposer::ResetCurFont() {
    CurFont = pageStartFont();
}

void SheetComposer::PageStrToFont(const TPageStr& ps, DrawFont& F) const {
    DrawEngine::SetPageStr2Font(ps, F);
    // Page strings are drawn black whatever colour SetPageStr2Font leaves in F.
    F.color = Qt::black;
}

void SheetComposer::EmitFontChange(const DrawFont& F) {
    // An unchanged font appends no command; underline and strikeout are neither compared nor
    // emitted.
    if (F.name != CurFont.name)
        engine_.PrevFontName(quote(F.name));
    if (F.size != CurFont.size)
        engine_.PrevFontSize(F.size);
    if (F.color != CurFont.color)
        engine_.PrevFontColor(F.color);
    if (F.bold != CurFont.bold)
        engine_.PrevFontStyle(F.bold ? QStringLiteral("BOLD") : QStringLiteral("BOLD-"));
    if (F.italic != CurFont.italic)
        engine_.PrevFontStyle(F.italic ? QStringLiteral("ITALIC") : QStringLiteral("ITALIC-"));
    CurFont = F;
}

QString SheetComposer::headerText(const QString& text) const {
    // %t or %d must be the whole text; they become the clock's current time or date in the system
    // locale.
    if (text == QLatin1String("%t"))
        return QLocale::system().toString(clock_().time(), QLocale::LongFormat);
    if (text == QLatin1String("%d"))
        return QLocale::system().toString(clock_().date(), QLocale::ShortFormat);
    return text;
}

FitOutcome SheetComposer::ComposeSheet(int mode, Input input) {
    FitOutcome outcome;
    if (input.problems.first.isEmpty())
        return outcome;
    outcome.composed = true;
    outcome.stored = storedSizes(input);
    // The page is written in the drawn sizes even when outcome.fits comes back false.
    outcome.drawn = fittedSizes(input, outcome.stored, outcome.fits);
    writePage(mode, input, outcome.drawn);
    updateProgram_();
    return outcome;
}

void SheetComposer::writePage(int mode, Input& input, const PageSizes& sizes) {
    sizes_ = sizes;
    engine_.ClearProgramList();
    engine_.PrevInit();
    DrawFont F;
    // Reset right after the list restarts, so the first EmitFontChange compares against the
    // page-start font, not the previous page's last font.
    ResetCurFont();
    composeHeaderAndFooter(input, F);
    composeTitles(mode, input, F);
    composeGridArea(input.settings);
    // gridStart_ is the list position of the first grid command, after titles, date box and frame.
    gridStart_ = engine_.lists.ListbyProgram.size();
    // A hand-edited settings file may hold no rows or columns: then there is no grid to fill.
    if (input.settings.ExamRowN >= 1 && input.settings.ExamColN >= 1)
        composeGrid(mode, input, F);
}

void SheetComposer::composeHeaderAndFooter(const Input& input, DrawFont& F) {
    const WorksheetSettings& s = input.settings;
    // The header is written in the date line's font, the footer in the header's.
    PageStrToFont(input.DateTime, F);
    EmitFontChange(F);
    QString header = headerText(s.sHeader);
    // A header note goes before the header text, joined by an ideographic space, or stands alone
    // when the header is empty.
    if (!headerNote.isEmpty())
        header = header.isEmpty() ? headerNote : headerNote + QStringLiteral("　") + header;
    engine_.PrevHeader(header, engine_.strings.Header.psPos, num(engine_.strings.Header.psX),
                       num(engine_.strings.Header.psY));
    PageStrToFont(engine_.strings.Header, F);
    EmitFontChange(F);
    engine_.PrevFooter(headerText(s.sFooter), engine_.strings.Footer.psPos, num(engine_.strings.Footer.psX),
                       num(engine_.strings.Footer.psY));
}

void SheetComposer::composeTitles(int mode, Input& input, DrawFont& F) {
    WorksheetSettings& s = input.settings;
    // Measured in the font every page starts with, never in one an earlier page left on the
    // measuring canvases: the same settings and problems always give the same page.
    engine_.SetFontSets(pageStartFont());
    // h is the height of the date text padded with a space at each end; title and subtitle each
    // push WindowTop to at least their y plus h.
    const Real h = engine_.GetHeight(u' ' + s.sDateTime + u' ');
    engine_.SetFontSets(F);

    const Real titleY = num(engine_.strings.PageTitle.psY);
    PageStrToFont(engine_.strings.PageTitle, F);
    F.size = sizes_.title;
    EmitFontChange(F);
    // Taken before the call, so it is the position the title command is appended at.
    titleCommand_ = engine_.lists.ListbyProgram.size();
    engine_.PrevpageTitle(s.sPageTitle, engine_.strings.PageTitle.psPos, num(engine_.strings.PageTitle.psX),
                          titleY);
    engine_.SetFontSets(F);
    // ComposeSheet takes Input by value, so WindowTop changes only this composition's copy of the
    // settings.
    s.WindowTop = double(std::max<Real>(s.WindowTop, titleY + h));

    const Real subTitleY = num(engine_.strings.SubTitle.psY);
    PageStrToFont(engine_.strings.SubTitle, F);
    F.size = sizes_.subTitle;
    EmitFontChange(F);
    const QString subTitle = mode == Answers ? s.sSubTitle + QStringLiteral(" (答)") : s.sSubTitle;
    subTitleCommand_ = engine_.lists.ListbyProgram.size();
    engine_.PrevSubTitle(subTitle, engine_.strings.SubTitle.psPos, num(engine_.strings.SubTitle.psX),
                         subTitleY);
    // The date box is sized in the subtitle's stored font, however small the subtitle is drawn.
    PageStrToFont(engine_.strings.SubTitle, F);
    engine_.SetFontSets(F);
    s.WindowTop = double(std::max<Real>(s.WindowTop, subTitleY + h));

    // The date box needs a non-empty date text and a non-zero position mode, and may push
    // WindowTop further down.
    if (!s.sDateTime.isEmpty() && input.DateTime.psPos != 0) {
        Real top = s.WindowTop;
        composeDateBox(input, F, top);
        s.WindowTop = double(top);
    }
}

void SheetComposer::composeGridArea(WorksheetSettings& s) {
    // The grid starts 5 units below WindowTop; a bottom margin under 10 is raised to 10.
    WindowUpper = s.WindowTop + 5;
    if (s.WindowBottom < 10)
        s.WindowBottom = 10;
    const Real pageHeight = engine_.Get_UnitHeight();
    const Real pageWidth = engine_.Get_UnitWidth();
    WindowInner = pageWidth - s.WindowRight;
    WindowUnder = pageHeight - s.WindowBottom;

    if (s.WindowFrame) {
        // The optional frame is a dotted rectangle, drawn clockwise from the top left corner.
        engine_.PrevPenSize(1);
        engine_.PrevPenStyle(QStringLiteral("psDot"));
        engine_.PrevLine(s.WindowLeft, WindowUpper, WindowInner, WindowUpper);
        engine_.PrevLine(WindowInner, WindowUpper, WindowInner, WindowUnder);
        engine_.PrevLine(WindowInner, WindowUnder, s.WindowLeft, WindowUnder);
        engine_.PrevLine(s.WindowLeft, WindowUnder, s.WindowLeft, WindowUpper);
    }
    // The pen goes back to 1 and solid, framed or not, before any cell lines are drawn.
    engine_.PrevPenSize(1);
    engine_.PrevPenStyle(QStringLiteral("psSolid"));
}

void SheetComposer::composeGrid(int mode, const Input& input, DrawFont& F) {
    const WorksheetSettings& s = input.settings;
    const Real cellW = (WindowInner - s.WindowLeft) / s.ExamColN;
    const Real cellH = (WindowUnder - WindowUpper) / s.ExamRowN;
    DrawFont exam = examFont(s.FntExam);
    exam.size = sizes_.exam;
    engine_.SetFontSets(exam);
    // The width and height of the sign plus a space in the drawn exam font set the operand indent
    // and row step of long-hand cells.
    const Real sw = engine_.GetWidth(input.sign + u' ');
    const Real sh = engine_.GetHeight(input.sign + u' ');
    // Problems drawn smaller than stored take their numbers and the gap after them down alike,
    // so the cell keeps its proportions.
    const bool reduced = sizes_.exam < s.FntExam.Size;
    // Example: ExamSeparate 8 with a stored size of 12 drawn at 9 gives a gap of 6.
    const Real gap = reduced ? s.ExamSeparate * sizes_.exam / s.FntExam.Size : Real(s.ExamSeparate);

    // Filled column by column; the grid ends with the last problem both operand lists hold.
    const qsizetype available = std::min(input.problems.first.size(), input.problems.second.size());
    Real colX = s.WindowLeft;
    for (int col = 1; col <= s.ExamColN; ++col) {
        Real y = WindowUpper;
        for (int row = 1; row <= s.ExamRowN; ++row) {
            // Numbered down each column: with 5 rows, column 2 row 3 is problem 8; once n passes
            // the available problems the whole grid ends.
            const int n = (col - 1) * s.ExamRowN + row;
            if (n > available)
                return;
            Real numW = 0;
            if (s.fExNum) {
                // Padded to two places, so 7 becomes " 7" between ExNumLeft and ExNumRight.
                const QString N = s.ExNumLeft + QStringLiteral("%1").arg(n, 2) + s.ExNumRight;
                PageStrToFont(engine_.strings.SubTitle, F);
                if (reduced)
                    F.size = std::min(F.size, sizes_.exam);
                EmitFontChange(F);
                engine_.PrevTextOut(colX, y, N, kNil);
                engine_.SetFontSets(F);
                // Measured in the number's own font, so the problem starts just past the number
                // plus the gap.
                numW = engine_.GetWidth(N);
            }
            EmitFontChange(exam);
            engine_.SetFontSets(exam);
            composeCell(mode, input, n, colX + numW + gap, y, sw, sh);
            y += cellH;
        }
        colX += cellW;
    }
}

void SheetComposer::composeDateBox(const Input& input, DrawFont& F, Real& windowTop) {
    const WorksheetSettings& s = input.settings;
    const Real X = num(input.DateTime.psX);
    const Real Y0 = num(input.DateTime.psY);
    const QString D = u' ' + s.sDateTime + u' ';
    // Sized in the subtitle's font, which the measuring canvases still carry.
    const Real W = engine_.GetWidth(D);
    const Real H = engine_.GetHeight(D);

    PageStrToFont(input.DateTime, F);
    EmitFontChange(F);
    // The date text sits half a line below the box top, the name three lines under it.
    engine_.PrevTextOut(X, Y0 + H / 2, D, QStringLiteral("NIL"));
    engine_.SetFontSets(F);
    if (!s.sName.isEmpty())
        engine_.PrevTextOut(X, Y0 + H / 2 + 3 * H, QStringLiteral("　") + s.sName + u' ',
                            QStringLiteral("NIL"));

    engine_.PrevPenSize(1);
    // The box is W wide and 6H tall with a divider 2H down; only the divider raises windowTop:
    // with Y0 10 and H 4 the box reaches 34 and the grid top becomes at least 18.
    engine_.PrevLine(X, Y0, X + W, Y0);
    engine_.PrevLine(X + W, Y0, X + W, Y0 + 6 * H);
    engine_.PrevLine(X + W, Y0 + 6 * H, X, Y0 + 6 * H);
    engine_.PrevLine(X, Y0 + 6 * H, X, Y0);
    engine_.PrevLine(X, Y0 + 2 * H, X + W, Y0 + 2 * H);
    windowTop = std::max<Real>(windowTop, Y0 + 2 * H);
}

void SheetComposer::composeCell(int mode, const Input& input, int n, Real tx, Real ty, Real sw, Real sh) {
    const QString& sign = input.sign;
    const QString R = lineOf(input.problems.answers, n);
    // The answer sheet shows only the answer, in the cell's place.
    if (mode == Answers) {
        engine_.PrevTextOut(tx, ty, R, kNil);
        return;
    }
    const QString A = lineOf(input.problems.first, n);
    const QString B = lineOf(input.problems.second, n);

    if (!input.settings.ExamType) {
        QString text = A + u' ' + sign;
        // A second operand holding a minus is bracketed: 3, + and -2 give "3 +(-2)= ", otherwise
        // "3 + 2 = "; both end in "= ", the ending the page check takes for an inline problem.
        text += B.contains(u'-') ? u'(' + B + QStringLiteral(")= ") : u' ' + B + QStringLiteral(" = ");
        if (input.settings.AnswerType == 2)
            text += R;
        engine_.PrevTextOut(tx, ty, text, kNil);
        return;
    }

    const QString a = trimLine(A);
    const QString b = trimLine(B);
    if (input.tabIndex == 3) {
        // The long-hand division: divisor, ")", dividend, and the bar over the dividend.
        engine_.PrevTextOut(tx, ty, b, kNil);
        const Real xp = tx + engine_.GetWidth(b);
        engine_.PrevTextOut(xp, ty, QStringLiteral(")"), kNil);
        const Real pw = engine_.GetWidth(QStringLiteral(")"));
        engine_.PrevTextOut(xp + pw, ty, a, kNil);
        engine_.PrevLine(xp + pw / 2, ty, xp + pw + engine_.GetWidth(a + u' '), ty);
        return;
    }

    // The long-hand column: both operands right-aligned, the sign before the second, a rule.
    const qsizetype k = std::max(a.size(), b.size());
    // Both operands are padded on the left to the longer length, so "123" and "45" become "123"
    // and " 45" and their digits line up.
    const QString top = a.rightJustified(k, u' ');
    const QString bottom = b.rightJustified(k, u' ');
    // The rule spans the sign indent, three spaces and the top operand, two rows below the cell's
    // top.
    const Real L = engine_.GetWidth(QStringLiteral("   ") + top) + sw;
    engine_.PrevTextOut(tx + sw, ty, top, kNil);
    engine_.PrevTextOut(tx + sw, ty + sh, bottom, kNil);
    engine_.PrevTextOut(tx, ty + sh, sign + QStringLiteral("  "), kNil);
    engine_.PrevLine(tx, ty + 2 * sh, tx + L, ty + 2 * sh);
}

} // namespace veridi
