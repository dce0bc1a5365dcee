/*
 * Builds the page string dialog at fixed positions and keeps its fields in step. BoxEntries
 * watches the two coordinate boxes and reports each leave with the text the box had when it was
 * entered. EdtXExit and EdtYExit then put that text back unless the new one is a number of 0 or
 * more. OK first settles the box that still has the focus, and run resets the entries on each
 * opening. The font button and the Bold and Italic boxes keep StrFont and the check boxes
 * agreeing.
 */
#include "PageStrDialog.h"

#include "BoxEntries.h"
#include "Choosers.h"
#include "FontChoice.h"
#include "NumberText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace veridi {

TFrmPageStr::TFrmPageStr(Choosers& choosers, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), choosers_(choosers) {
    setObjectName(QStringLiteral("FrmPageStr"));
    setWindowTitle(QStringLiteral("ヘッダーの設定"));
    setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    setFixedSize(288, 208);
    buildControls();
    // The entry text travels with each leave: a leave runs after the focus has settled, by which
    // time the other box may already have been entered.
    entries_ = new BoxEntries(this, {EdtX, EdtY}, [this](QLineEdit* box, const QString& Strtmp) {
        // Only EdtX and EdtY are registered, so any box that is not EdtX is EdtY.
        box == EdtX ? EdtXExit(Strtmp) : EdtYExit(Strtmp);
    });
}

namespace {

// Returns the widget it names, so a control can be created, named and stored in one expression.
template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

void restoreUnlessCoordinate(QLineEdit* box, const QString& Strtmp) {
    const auto value = parseDecimal(box->text());
    // For example "12.5" stays, while "-3" or "abc" goes back to the entry text.
    if (!value || *value < 0)
        box->setText(Strtmp);
}

} // namespace

void TFrmPageStr::buildControls() {
    buildTextAndPlace();
    buildDecorationGroup();
    buildPlaceGroup();

    Button2 = named(new QPushButton(QStringLiteral("&OK"), this), "Button2");
    Button2->setGeometry(8, 168, 64, 28);
    Button2->setDefault(true);
    Button3 = named(new QPushButton(QStringLiteral("&Cancel"), this), "Button3");
    Button3->setGeometry(76, 168, 64, 28);

    // EdtX and EdtY come after OK and Cancel in the tab chain, although they stand above those
    // buttons.
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, ComboBox1);
    setTabOrder(ComboBox1, CheckBox1);
    setTabOrder(CheckBox1, CheckBox2);
    setTabOrder(CheckBox2, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, EdtX);
    setTabOrder(EdtX, EdtY);

    connect(Button1, &QPushButton::clicked, this, &TFrmPageStr::Button1Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &TFrmPageStr::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TFrmPageStr::CheckBox2Click);
    connect(Button2, &QPushButton::clicked, this, [this] {
        // settle runs the pending check of the focused coordinate box, so a bad value it holds is
        // restored before run returns true.
        entries_->settle();
        accept();
    });
    // Cancel rejects without checking the boxes.
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
}

// The text, its font and where on the page it stands.
void TFrmPageStr::buildTextAndPlace() {
    auto* textLabel = new QLabel(QStringLiteral("表示文字列"), this);
    textLabel->setGeometry(8, 6, 272, 16);
    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit1->setGeometry(8, 24, 272, 24);
    textLabel->setBuddy(Edit1);

    Button1 = named(new QPushButton(QStringLiteral("フォント(&F)"), this), "Button1");
    Button1->setGeometry(8, 58, 96, 26);
    auto* placeLabel = new QLabel(QStringLiteral("位置"), this);
    placeLabel->setGeometry(120, 62, 32, 18);
    ComboBox1 = named(new QComboBox(this), "ComboBox1");
    ComboBox1->addItems({QStringLiteral("なし"), QStringLiteral("左"), QStringLiteral("右"),
                         QStringLiteral("中央"), QStringLiteral("任意")});
    ComboBox1->setGeometry(156, 58, 124, 26);
}

void TFrmPageStr::buildDecorationGroup() {
    auto* decoration = new QGroupBox(QStringLiteral("飾り"), this);
    decoration->setGeometry(8, 94, 132, 62);
    CheckBox1 = named(new QCheckBox(QStringLiteral("Bold"), decoration), "CheckBox1");
    CheckBox1->setGeometry(10, 26, 56, 24);
    CheckBox2 = named(new QCheckBox(QStringLiteral("Italic"), decoration), "CheckBox2");
    CheckBox2->setGeometry(68, 26, 60, 24);
}

void TFrmPageStr::buildPlaceGroup() {
    auto* place = new QGroupBox(QStringLiteral("任意の位置"), this);
    place->setGeometry(148, 94, 132, 106);
    // Each box starts at "0". Its label sits 3 pixels lower so the text lines up with the box.
    const auto coordinate = [place](const QString& caption, const char* name, int y) {
        auto* label = new QLabel(caption, place);
        label->setGeometry(10, y + 3, 24, 18);
        auto* box = new QLineEdit(QStringLiteral("0"), place);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(36, y, 84, 24);
        label->setBuddy(box);
        return box;
    };
    EdtX = coordinate(QStringLiteral("X="), "EdtX", 28);
    EdtY = coordinate(QStringLiteral("Y="), "EdtY", 64);
}

bool TFrmPageStr::run() {
    // The reset comes before the focus is set and the dialog shown, so entry state from an earlier
    // opening does not carry over.
    entries_->reset();
    Edit1->setFocus();
    return exec() == QDialog::Accepted;
}

void TFrmPageStr::showEvent(QShowEvent* event) {
    // Centred on the window the user opened it from.
    if (const QWidget* opener = QApplication::activeWindow(); opener && opener != this)
        move(opener->frameGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TFrmPageStr::EdtXExit(const QString& Strtmp) {
    restoreUnlessCoordinate(EdtX, Strtmp);
}

void TFrmPageStr::EdtYExit(const QString& Strtmp) {
    restoreUnlessCoordinate(EdtY, Strtmp);
}

void TFrmPageStr::Button1Click() {
    if (const auto chosen = chooseDrawnFont(choosers_, StrFont)) {
        StrFont = *chosen;
        // Once a font is chosen, strSize follows it, and the size the record came with is no
        // longer kept.
        strSize = StrFont.pointSize();
        // setChecked does not emit clicked, so updating the boxes here does not run CheckBox1Click
        // or CheckBox2Click again.
        CheckBox1->setChecked(StrFont.bold());
        CheckBox2->setChecked(StrFont.italic());
    }
}

void TFrmPageStr::CheckBox1Click() {
    // Only a user's click gets here, so StrFont follows exactly what the user toggled.
    StrFont.setBold(CheckBox1->isChecked());
}

void TFrmPageStr::CheckBox2Click() {
    StrFont.setItalic(CheckBox2->isChecked());
}

} // namespace veridi
