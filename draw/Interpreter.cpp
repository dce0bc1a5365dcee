// The interpreter: DrawGraphics prepares the target and runs the three command lists, each
// split once for as long as it stays the same, through the command handlers. The drawing
// primitives below are where the work of a list is taken from its budget.
#include "CommandHandlers.h"
#include "DrawEngine.h"
#include "Printer.h"
#include "Prompts.h"
#include "TextPainting.h"

#include <QPainter>
#include <QScopeGuard>

#include <utility>

namespace veridi {

namespace {
const QString resetFace = QStringLiteral("ＭＳ Ｐゴシック");
} // namespace

void DrawEngine::InitDrawParams() {
    CanvasState& canvas = targetCanvas();
    canvas.font = DrawFont{};
    canvas.font.name = resetFace;
    canvas.font.size = 9;
    canvas.penWidth = 1;
    canvas.penColor = Qt::black;
    canvas.penStyle = Qt::SolidLine;
    canvas.brushColor = Qt::white;
    canvas.brushSolid = false;
    fBold = fItalic = fUnderline = fStrikeout = false;
    nfontsize = canvas.font.size;
    nfontheight = FontHeightOnTarget(canvas.font.size, targetFontDpi());
}

void DrawEngine::DrawGraphics(DrawTarget target) {
    if (!view.Visible || drawing_)
        return;
    // A view mode from an edited settings file must not turn screen redraws into print jobs.
    const qint32 screen = view.PageView == 2 ? 2 : 1;
    drawing_ = true;
    nTgtCanvas = target == DrawTarget::Printer ? 0 : screen;
    // Outside a drawing the engine measures on the screen.
    const auto done = qScopeGuard([this] {
        drawing_ = false;
        nTgtCanvas = 1;
    });
    if (target == DrawTarget::Printer) {
        if (!printer_)
            return;
        if (QPaintDevice* page = printer_->beginJob())
            drawPages(*page);
        printer_->endJob();
        return;
    }
    if (Image1_.isNull() || !view.DrawsPageImage)
        return;
    drawPages(Image1_);
    if (nTgtCanvas == 2 && !Image2_.isNull()) {
        QPainter reduced(&Image2_);
        reduced.setRenderHint(QPainter::SmoothPixmapTransform);
        reduced.drawImage(Image2_.rect(), Image1_);
    }
    if (pageImageChanged)
        pageImageChanged();
}

void DrawEngine::drawPages(QPaintDevice& device) {
    QPainter painter(&device);
    if (!painter.isActive())
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter_ = &painter;
    const auto reset = qScopeGuard([this] { painter_ = nullptr; });

    InitDrawParams();
    CanvasState& canvas = targetCanvas();
    canvas.brushSolid = true;
    painter.fillRect(QRect(0, 0, Image1_.width(), Image1_.height()), canvas.brushColor);
    if (!onPrinter()) {
        if (view.fMesh == 1)
            DrawMesh();
        if (view.fScale == 1)
            DrawScale();
    }
    drawFurnitureAndLists();
}

void DrawEngine::drawFurnitureAndLists() {
    headerBottom_ = 0;
    for (TPageStr* s : {&strings.Header, &strings.Footer, &strings.PageTitle, &strings.SubTitle})
        s->psDrawn = false;
    InitDrawParams();
    DrawPageNote();
    for (int list = 0; list < 3; ++list)
        RunCommandList(list);
    InitDrawParams();
    DrawHeader();
    DrawFooter();
    DrawPageTitle();
    DrawSubTitle();
    DrawPageNote();
}

void DrawEngine::RunCommandList(int list) {
    // Each list is split into commands once per content, not at every redraw.
    const QStringList* const sources[] = {&lists.ListByFile, &lists.ListByManual, &lists.ListbyProgram};
    const QStringList& lines = *sources[list];
    std::shared_ptr<const ParsedCommands>& cached = parsedLists_[size_t(list)];
    if (!cached || cached->source() != lines) {
        cached.reset(); // the old lines and their commands go before the new ones are split
        cached = std::make_shared<const ParsedCommands>(lines);
        overBudgetSaid_[size_t(list)] = false;
    }
    // This run's own reference: a message box shown mid-way must not see the list change under
    // the loop.
    const std::shared_ptr<const ParsedCommands> parsed = cached;
    targetCanvas().penWidth = 1;
    const QSize page(painter_->device()->width(), painter_->device()->height());
    listRun_.emplace(ListRun{DrawBudget(page), 5 * list, 5 * list + 4});
    const auto end = qScopeGuard([this] { listRun_.reset(); });
    for (const ParsedCommands::Command& command : parsed->commands())
        if (!runCommand(*this, command, parsed->fields(command)) || listRun_->budget.exhausted())
            break;
    // Said once for the list's lines, not at every redraw of the same page.
    if (listRun_->budget.exhausted() && !std::exchange(overBudgetSaid_[size_t(list)], true))
        prompts_.message(QStringLiteral("TOO MUCH TO DRAW, THE REST OF THE LIST IS LEFT OUT"));
}

// costOf gives the work from the budget, which knows the page.
template <typename CostOf> bool DrawEngine::mayDraw(CostOf costOf) {
    if (!painter_)
        return false;
    return !listRun_ || listRun_->budget.spend(costOf(listRun_->budget));
}

bool DrawEngine::drawText(qint32 x, qint32 y, const QString& text, std::span<const qint32> advances) {
    if (!mayDraw([&](const DrawBudget& b) { return b.textCost(text.size(), targetLetterHeight()); }))
        return false;
    const CanvasState& canvas = targetCanvas();
    paintText(*painter_, fonts_.get(canvas.font, targetFontDpi()), canvas.font.color,
              {canvas.brushSolid, canvas.brushColor}, QPoint(x, y), text, advances);
    return true;
}

void DrawEngine::drawLine(qint32 x1, qint32 y1, qint32 x2, qint32 y2) {
    const CanvasState& canvas = targetCanvas();
    if (!mayDraw(
            [&](const DrawBudget& b) { return b.lineCost(QPoint(x1, y1), QPoint(x2, y2), canvas.penWidth); }))
        return;
    // Widths 0 and 1 are the one-pixel pen; wider pens end round, as the pages' platform draws.
    QPen pen(canvas.penColor, canvas.penWidth <= 1 ? 0 : canvas.penWidth, canvas.penStyle, Qt::RoundCap,
             Qt::RoundJoin);
    painter_->setPen(pen);
    painter_->drawLine(x1, y1, x2, y2);
}

void DrawEngine::DrawRotatedText(qint32 X, qint32 Y, const QString& text, qint32 angle) {
    if (!mayDraw([&](const DrawBudget& b) { return b.textCost(text.size(), nfontheight); }))
        return;
    // The rotated font is described anew from the style flags and the recorded height; the
    // current face and style do not take part.
    const QFont font =
        fontOfHeight(QStringLiteral("CourierNew"), nfontheight, fBold, fItalic, fUnderline, fStrikeout);
    const CanvasState& canvas = targetCanvas();
    paintText(*painter_, font, canvas.font.color, {canvas.brushSolid, canvas.brushColor}, QPoint(X, Y), text,
              {}, (angle % 3600) / 10.0);
}

void DrawEngine::drawPicture(const Picture& picture, QPoint a, QPoint b) {
    if (!mayDraw([&](const DrawBudget& budget) { return budget.pictureCost(a, b); }))
        return;
    // A picture draws with its own pen and transform; none of them stays behind.
    painter_->save();
    picture.draw(*painter_, QRectF(a, b).normalized());
    painter_->restore();
}

} // namespace veridi
