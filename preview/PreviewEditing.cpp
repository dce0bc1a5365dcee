// The preview's editing operations: commands added by hand to the hand-typed list, text typed on
// the page, the list window, and saving or discarding the hand-typed list.
#include "ListWindow.h"
#include "ManualCommands.h"
#include "PreviewWindow.h"

#include "CommandLine.h"
#include "Prompts.h"
#include "TextPainting.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <cstdlib>

namespace veridi {

namespace {
// Wide enough for a line of a school's name in the usual sizes.
constexpr int kTextInputWidth = 320;
} // namespace

// EdtInput is a child of Image1, so its position is in page-image pixels, which enterTextInput
// converts. Both widgets get this window as their event filter, which routes clicks and keys to
// eventFilter.
void TFrmPrev::connectEditing() {
    // The text font chooser starts from the application font in black.
    editingFont_ = {QApplication::font(), Qt::black};
    EdtInput = new QLineEdit(QStringLiteral("EdtInput"), Image1);
    EdtInput->setObjectName(QStringLiteral("EdtInput"));
    EdtInput->hide();
    EdtInput->installEventFilter(this);
    Image1->installEventFilter(this);

    connect(Font2, &QAction::triggered, this, &TFrmPrev::chooseTextFont);
    connect(C3, &QAction::triggered, this, &TFrmPrev::choosePenColor);
    connect(W1, &QAction::triggered, this, &TFrmPrev::askPenWidth);
    connect(D2, &QAction::triggered, this, &TFrmPrev::resetDrawingState);
    connect(I2, &QAction::triggered, this, &TFrmPrev::askCommand);
    connect(L1, &QAction::triggered, this, [this] { doc_->engine.SaveList(); });
    connect(D1, &QAction::triggered, this, &TFrmPrev::discardManualList);
    // The lists window opens on index 0, 1 or 2 for the R1, I1 and A1 items, in the File menu's
    // order.
    connect(R1, &QAction::triggered, this, [this] { FrmList->showList(doc_->engine, 0); });
    connect(I1, &QAction::triggered, this, [this] { FrmList->showList(doc_->engine, 1); });
    connect(A1, &QAction::triggered, this, [this] { FrmList->showList(doc_->engine, 2); });
}

// Appending does not redraw. askCommand and discardManualList refresh through PrevUpDateManual and
// enterTextInput redraws, while the font, colour and pen-width items leave the page as it is until
// one of those runs.
void TFrmPrev::appendManual(const QStringList& lines) {
    doc_->engine.lists.ListByManual << lines;
}

void TFrmPrev::chooseTextFont() {
    if (const auto chosen = choosers_.chooseTextFont(editingFont_))
        appendManual(fontCommands(editingFont_, *chosen));
}

void TFrmPrev::choosePenColor() {
    if (const auto color = choosers_.chooseColor(doc_->engine.ImageCanvas().penColor))
        appendManual({QStringLiteral("PenColor,") + ColorToName(*color)});
}

void TFrmPrev::askPenWidth() {
    const auto typed =
        prompts_.inputText(QStringLiteral("Change Pen Width"), QStringLiteral("New pen width"), QString());
    if (!typed)
        return;
    // An empty result from penWidthCommand appends nothing and shows no message.
    if (const auto line = penWidthCommand(*typed))
        appendManual({*line});
}

// The page image's drawing state becomes the reset one, which the next text box takes as its font.
void TFrmPrev::resetDrawingState() {
    // The command is recorded and the engine reset at the same time, so the list and the current
    // drawing state agree.
    appendManual({QStringLiteral("INITPARAM")});
    doc_->engine.InitDrawParams();
}

void TFrmPrev::askCommand() {
    const auto typed = prompts_.inputText(QStringLiteral("コマンド入力"),
                                          QStringLiteral("挿入するコマンド列を入力して下さい"),
                                          QStringLiteral("追加するコマンド"));
    if (!typed)
        return;
    appendManual({*typed});
    // reporting turns a FileError, a printer error or a runtime error from the refresh into a
    // message; the command stays in the list either way.
    reporting([this] { doc_->sources.PrevUpDateManual(); });
}

void TFrmPrev::discardManualList() {
    // Answering no leaves the hand-typed list untouched.
    if (!prompts_.askYesNo(QStringLiteral("入力リストを破棄してもいいですか")))
        return;
    doc_->engine.ClearManualList();
    reporting([this] { doc_->sources.PrevUpDateManual(); });
}

void TFrmPrev::openTextInput(QPoint at) {
    const CanvasState& canvas = doc_->engine.ImageCanvas();
    // Font and colour come from the current drawing state, so the typed text looks as it will be
    // drawn.
    EdtInput->setFont(realiseFont(canvas.font, doc_->engine.facts.MonitorRes));
    QPalette palette = EdtInput->palette();
    palette.setColor(QPalette::Text, canvas.font.color);
    EdtInput->setPalette(palette);
    // The box is one character high at the monitor's resolution plus 8 pixels; abs keeps a
    // negative font height from giving a negative box.
    const int charHeight = std::abs(FontHeightOnTarget(canvas.font.size, doc_->engine.facts.MonitorRes));
    EdtInput->setGeometry(at.x(), at.y(), kTextInputWidth, charHeight + 8);
    EdtInput->show();
    EdtInput->setFocus();
}

void TFrmPrev::enterTextInput() {
    const DrawEngine& engine = doc_->engine;
    // Converts the box's corner from image pixels into the current drawing unit, using the printer
    // and monitor resolutions.
    const QPoint at = screenToUnit(EdtInput->pos(), engine.view.UnitType, engine.facts.PrinterResX,
                                   engine.facts.PrinterResY, engine.facts.MonitorRes);
    appendManual({textOutCommand(at, EdtInput->text())});
    // The edit is hidden before the redraw. Its text is not cleared, so the next opening shows it
    // again.
    EdtInput->hide();
    reporting([this] { doc_->engine.DrawGraphics(); });
}

bool TFrmPrev::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        // A click opens the text box only in the 1:1 view with the text-input item ticked.
        if (WysiWyg2->isChecked() && E1->isChecked())
            openTextInput(static_cast<QMouseEvent*>(event)->position().toPoint());
    } else if (watched == EdtInput && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true consumes Return, Enter and Escape, so the edit does not also handle them;
        // Escape drops the text without adding a command.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enterTextInput();
            return true;
        }
        if (key == Qt::Key_Escape) {
            EdtInput->hide();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Only a close through the window frame asks; "閉じる(&C)" and the host simply hide the window.
void TFrmPrev::closeEvent(QCloseEvent* event) {
    // No question is asked when the preview is not ready or nothing was typed by hand.
    if (!doc_->ready() || doc_->engine.lists.ListByManual.isEmpty())
        return QMainWindow::closeEvent(event);
    switch (prompts_.askYesNoCancel(QStringLiteral("Save data?"))) {
    case Prompts::Answer::Yes:
        doc_->engine.SaveList();
        break;
    case Prompts::Answer::No:
        break;
    case Prompts::Answer::Cancel:
        // Ignoring the event keeps the window open and the list unsaved.
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

} // namespace veridi
