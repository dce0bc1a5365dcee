/*
 * Tool dialog that shows one of the engine's three command lists as a copy in a list box. Only the
 * manual list can be edited, with the Delete key on a selected row or with the clear button. Each
 * edit is made in the engine first, then in the box, then the page is redrawn. showList sets
 * engine_ and must run before any edit, since the handlers use that pointer.
 */
#include "ListWindow.h"

#include "DrawEngine.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace veridi {

TFrmList::TFrmList(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FrmList"));
    setWindowTitle(QStringLiteral("リストの確認"));
    setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    setSizeGripEnabled(true);
    resize(420, 300);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // The filter sees key presses before the list widget does, so Delete can be taken over here.
    ListBox1->installEventFilter(this);
    BtnClear = new QPushButton(QStringLiteral("消去(&A)"), this);
    BtnClear->setObjectName(QStringLiteral("BtnClear"));
    Button1 = new QPushButton(QStringLiteral("閉じる(&C)"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // With auto-default off, Enter does not press a button just because it has the focus.
    Button1->setAutoDefault(false);
    BtnClear->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnClear);
    buttons->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListBox1);
    layout->addLayout(buttons);

    connect(BtnClear, &QPushButton::clicked, this, &TFrmList::BtnClearClick);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TFrmList::showList(DrawEngine& engine, int list) {
    engine_ = &engine;
    manual_ = list == 1;
    // list picks from this array: 0 the file list, 1 the manual list, 2 the program list; it must
    // be one of these.
    const QStringList* lines[] = {&engine.lists.ListByFile, &engine.lists.ListByManual,
                                  &engine.lists.ListbyProgram};
    ListBox1->clear();
    // Deleting relies on the rows matching the manual list's indices one for one, so the box is
    // filled in the list's order.
    ListBox1->addItems(*lines[list]);
    BtnClear->setVisible(manual_);
    exec();
}

bool TFrmList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListBox1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        deleteSelectedLine();
        // Returning true consumes the key even when nothing is deleted, so the list widget never
        // handles Delete.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmList::deleteSelectedLine() {
    const int row = ListBox1->currentRow();
    // A current row can exist with nothing selected; both are required so Delete removes only a
    // highlighted line, and only from the manual list.
    if (!manual_ || row < 0 || ListBox1->selectedItems().isEmpty())
        return;
    engine_->DeleteManualList(row);
    delete ListBox1->takeItem(row);
    engine_->DrawGraphics();
}

void TFrmList::BtnClearClick() {
    engine_->ClearManualList();
    ListBox1->clear();
    engine_->DrawGraphics();
}

} // namespace veridi
