/*
 * Edits the referenced WorksheetSettings through a fixed-layout modal dialog. run() clears what
 * entries_ tracks, FormShow() copies the settings into the controls, and exec() waits for the
 * user. While the user edits, BoxEntries watches seven line edits and calls boxLeft() with a box's
 * earlier text when it is left; the per-box checks either put that text back or refuse it with a
 * message. BtnOKClick() first settles the box still being edited, then checks the grid as a whole,
 * and only then writes every value back. Cancel or closing the dialog rejects it, so the settings
 * are left untouched.
 */
#include "StyleDialog.h"

#include "BoxEntries.h"
#include "Choosers.h"
#include "EntryChecks.h"
#include "ExamFont.h"
#include "FontChoice.h"
#include "HelpPages.h"
#include "NumberText.h"
#include "Prompts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <cmath>

namespace veridi {
namespace {

// Upper limit for each of the four margins. A value above it is refused with a message, and the
// number itself appears in that message.
constexpr double kMaxMargin = 60;

// Shortest general form: 10 shows as 10, 12.5 as 12.5. It reads back as the very same value, so
// that OK leaves an untouched margin as it was.
QString shortNumber(double value) {
    // With FloatingPointShortest, QString::number writes the fewest digits that still parse back
    // to the same double.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// A margin to two decimals at most: 39.4395833333333 shows as 39.44, 10 as 10.
QString marginText(double value) {
    // Example: 2.999 becomes 299.9, rounds to 300, divides to 3, and shows as "3".
    return shortNumber(std::round(value * 100) / 100);
}

// The margin of a box: the stored one, exactly, while the box still shows it as it was shown.
double marginOf(const QLineEdit* box, double stored) {
    // marginText rounds, so parsing its own text back would turn 39.4395833333333 into 39.44.
    // Comparing against that text keeps the exact stored value when the user has not changed it.
    if (box->text() == marginText(stored))
        return stored;
    // Text that does not parse falls back to the stored value.
    return parseDecimal(box->text()).value_or(stored);
}

// The controls at the places of the form design.
QLabel* caption(QWidget* parent, const QString& text, int x, int y, int width = 28) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, width, 20);
    return label;
}

QLineEdit* lineEdit(QWidget* parent, const char* name, int x, int y, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(x, y, width, 24);
    return box;
}

QCheckBox* checkBox(QWidget* parent, const QString& text, const char* name, int x, int y, int width) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(x, y, width, 22);
    return box;
}

} // namespace

TFrmStyle::TFrmStyle(WorksheetSettings& sets, Prompts& prompts, Choosers& choosers, Links& links,
                     QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), sets_(sets),
      prompts_(prompts), choosers_(choosers), links_(links) {
    setObjectName(QStringLiteral("FrmStyle"));
    setWindowTitle(QStringLiteral("スタイル"));
    setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    // The size is fixed because every control is placed by absolute geometry inside it.
    setFixedSize(418, 233);
    buildControls();
    // Built after buildControls() because it needs the box pointers. EdtLeft and EdtRight are not
    // in this list, so the numbering texts are never checked. The callback receives the box and
    // the text it held before the edit.
    entries_ = new BoxEntries(this, {EdtRow, EdtCol, EdtTopP, EdtLeftP, EdtRightP, EdtBottomP, EdtSeparate},
                              [this](QLineEdit* box, const QString& EdtTmp) { boxLeft(box, EdtTmp); });
}

void TFrmStyle::buildControls() {
    buildProblemGroup();
    buildNumberingGroup();
    buildAnswerGroup();
    buildMarginGroup();

    const auto button = [this](const QString& caption, const char* name, int x) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, 199, 62, 28);
        return b;
    };
    // The buttons sit at x 216, 283 and 350. Each is 62 wide, leaving a 5-pixel gap between them,
    // and the last one ends at 412 inside the 418-wide dialog.
    BtnOK = button(QStringLiteral("&OK"), "BtnOK", 216);
    BtnCancel = button(QStringLiteral("&Cancel"), "BtnCancel", 283);
    Button1 = button(QStringLiteral("&Help"), "Button1", 350);
    // Enter triggers OK.
    BtnOK->setDefault(true);

    // Button3 only exists once buildProblemGroup() has run, which is why the groups are built
    // first.
    connect(Button3, &QPushButton::clicked, this, &TFrmStyle::Button3Click);
    connect(BtnOK, &QPushButton::clicked, this, &TFrmStyle::BtnOKClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button1, &QPushButton::clicked, this, &TFrmStyle::Button1Click);
}

void TFrmStyle::buildProblemGroup() {
    auto* problems = new QGroupBox(QStringLiteral("問題"), this);
    problems->setGeometry(6, 4, 204, 108);
    caption(problems, QStringLiteral("配置"), 8, 26);
    EdtRow = lineEdit(problems, "EdtRow", 40, 24, 40);
    caption(problems, QStringLiteral("行"), 84, 26, 18);
    EdtCol = lineEdit(problems, "EdtCol", 104, 24, 40);
    caption(problems, QStringLiteral("列"), 148, 26, 18);
    CBoxMC = checkBox(problems, QStringLiteral("筆算形式"), "CBoxMC", 8, 66, 96);
    Button3 = new QPushButton(QStringLiteral("フォント"), problems);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setGeometry(108, 62, 88, 28);
}

void TFrmStyle::buildNumberingGroup() {
    auto* numbering = new QGroupBox(QStringLiteral("問題番号の形式"), this);
    numbering->setGeometry(6, 116, 204, 110);
    EdtLeft = lineEdit(numbering, "EdtLeft", 8, 26, 32);
    caption(numbering, QStringLiteral("番号"), 44, 28, 34);
    EdtRight = lineEdit(numbering, "EdtRight", 80, 26, 32);
    CBoxExam = checkBox(numbering, QStringLiteral("描画する"), "CBoxExam", 120, 27, 80);
    caption(numbering, QStringLiteral("間隔"), 8, 70, 32);
    EdtSeparate = lineEdit(numbering, "EdtSeparate", 44, 68, 60);
    caption(numbering, QStringLiteral("mm"), 108, 70);
}

void TFrmStyle::buildAnswerGroup() {
    auto* answers = new QGroupBox(QStringLiteral("答えの印刷"), this);
    answers->setGeometry(216, 4, 196, 56);
    // Both radio buttons share the group box as parent, so Qt's auto-exclusivity lets only one be
    // checked.
    RButton1 = new QRadioButton(QStringLiteral("別に印刷"), answers);
    RButton1->setObjectName(QStringLiteral("RButton1"));
    RButton1->setGeometry(8, 26, 88, 22);
    RButton2 = new QRadioButton(QStringLiteral("共に印刷"), answers);
    RButton2->setObjectName(QStringLiteral("RButton2"));
    RButton2->setGeometry(100, 26, 88, 22);
}

void TFrmStyle::buildMarginGroup() {
    auto* margins = new QGroupBox(QStringLiteral("余白"), this);
    margins->setGeometry(216, 64, 196, 128);
    caption(margins, QStringLiteral("上"), 8, 26, 16);
    EdtTopP = lineEdit(margins, "EdtTopP", 26, 24, 52);
    caption(margins, QStringLiteral("左"), 96, 26, 16);
    EdtLeftP = lineEdit(margins, "EdtLeftP", 114, 24, 52);
    caption(margins, QStringLiteral("右"), 8, 60, 16);
    EdtRightP = lineEdit(margins, "EdtRightP", 26, 58, 52);
    caption(margins, QStringLiteral("下"), 96, 60, 16);
    EdtBottomP = lineEdit(margins, "EdtBottomP", 114, 58, 52);
    caption(margins, QStringLiteral("mm"), 170, 60, 24);
    CBoxFrame = checkBox(margins, QStringLiteral("枠"), "CBoxFrame", 8, 94, 60);
}

bool TFrmStyle::run() {
    // Cleared before the controls are filled, so nothing tracked from an earlier run of the dialog
    // is checked.
    entries_->reset();
    FormShow();
    EdtRow->setFocus();
    // Only BtnOKClick() calls accept(); Cancel and the close button reject.
    return exec() == QDialog::Accepted;
}

void TFrmStyle::showEvent(QShowEvent* event) {
    // Centres the dialog on each show. Example: an available area 1920x1040 at the origin has
    // centre (959,519), and the dialog's rect centre is (208,116), so the dialog moves to
    // (751,403). Without a primary screen, Qt's own placement stays.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TFrmStyle::FormShow() {
    EdtRow->setText(QString::number(sets_.ExamRowN));
    EdtCol->setText(QString::number(sets_.ExamColN));
    EdtTopP->setText(marginText(sets_.WindowTop));
    EdtLeftP->setText(marginText(sets_.WindowLeft));
    EdtRightP->setText(marginText(sets_.WindowRight));
    EdtBottomP->setText(marginText(sets_.WindowBottom));
    CBoxMC->setChecked(sets_.ExamType);
    EdtLeft->setText(sets_.ExNumLeft);
    EdtRight->setText(sets_.ExNumRight);
    CBoxExam->setChecked(sets_.fExNum);
    EdtSeparate->setText(shortNumber(sets_.ExamSeparate));
    (sets_.AnswerType == 1 ? RButton1 : RButton2)->setChecked(true);
    CBoxFrame->setChecked(sets_.WindowFrame);
    // A copy, so the font chooser changes nothing in the settings until OK.
    FontExam = sets_.FntExam;
}

void TFrmStyle::boxLeft(QLineEdit* box, const QString& EdtTmp) {
    // The margin boxes reach the final branch only because EdtLeft and EdtRight are not watched.
    if (box == EdtRow)
        EdtRowExit(EdtTmp);
    else if (box == EdtCol)
        EdtColExit(EdtTmp);
    else if (box == EdtSeparate)
        EdtSeparateExit(EdtTmp);
    else
        EdtTopPExit(box, EdtTmp);
}

void TFrmStyle::refuse(QLineEdit* box, const QString& message, const QString& EdtTmp, bool keepFocus) {
    // BtnOKClick() clears this flag before settling and reads it afterwards.
    refusedOnLeave_ = true;
    prompts_.message(message, Prompts::Icon::Warning);
    box->setText(EdtTmp);
    // Only the margin check asks for keepFocus; a refused row or column count restores the text
    // but lets the focus move on.
    if (keepFocus && focusWidget() != box) {
        // The control the focus had moved on to is only passed through, not left: two refused
        // margins would otherwise take the focus from each other for ever.
        entries_->reset();
        box->setFocus();
    }
}

void TFrmStyle::EdtRowExit(const QString& EdtTmp) {
    // A message being present means the value is refused. The other count is passed too, so the
    // limit can depend on both.
    if (const auto refused = checkRows(EdtRow->text(), EdtCol->text()).message)
        refuse(EdtRow, *refused, EdtTmp, false);
}

void TFrmStyle::EdtColExit(const QString& EdtTmp) {
    if (const auto refused = checkCols(EdtCol->text(), EdtRow->text()).message)
        refuse(EdtCol, *refused, EdtTmp, false);
}

void TFrmStyle::EdtTopPExit(QLineEdit* box, const QString& EdtTmp) {
    // A text that is not a number as a whole is put back silently, whatever it begins with.
    const auto margin = parseDecimal(box->text());
    // Example: "-3" is put back silently, "75" is refused with a message, and exactly 60 is
    // accepted.
    if (!margin || *margin < 0)
        box->setText(EdtTmp);
    else if (*margin > kMaxMargin)
        refuse(box,
               QStringLiteral("余白は") + QString::number(kMaxMargin) +
                   QStringLiteral("以下でなければいけません"),
               EdtTmp, true);
}

void TFrmStyle::EdtSeparateExit(const QString& EdtTmp) {
    const auto gap = parseDecimal(EdtSeparate->text());
    // The separation has a lower bound of zero here but no upper bound.
    if (!gap || *gap < 0)
        EdtSeparate->setText(EdtTmp);
}

void TFrmStyle::Button3Click() {
    // If the chooser returns nothing, FontExam stays as it was.
    const ColoredFont stored{qFontOf(FontExam), qColorOf(FontExam.Color)};
    if (const auto chosen = chooseDrawnTextFont(choosers_, stored))
        FontExam = examFontOf(chosen->font, storedColorOf(chosen->color));
}

void TFrmStyle::BtnOKClick() {
    // OK comes while the box the user is in still holds an unchecked text; a refused one keeps
    // the dialog open, as does a grid that is still outside its limits.
    refusedOnLeave_ = false;
    // Runs the pending check on the box the user is in, so a refusal raised there sets
    // refusedOnLeave_ and stops OK.
    entries_->settle();
    if (refusedOnLeave_)
        return;
    const auto rows = parseInteger32(EdtRow->text());
    const auto cols = parseInteger32(EdtCol->text());
    // Only a grid read from a settings file edited by hand can still be outside its limits.
    const auto refused = checkWholeGrid(rows.value_or(0), cols.value_or(0));
    if (refused) {
        prompts_.message(*refused, Prompts::Icon::Warning);
        // The check is repeated with one column. If it yields the same message, the rows alone are
        // at fault and get the focus; otherwise the columns do.
        const bool rowsAloneRefused = refused == checkWholeGrid(rows.value_or(0), 1);
        (rowsAloneRefused ? EdtRow : EdtCol)->setFocus();
        return;
    }
    sets_.ExamRowN = *rows;
    sets_.ExamColN = *cols;
    // Text that does not parse keeps the stored value.
    const auto real = [](const QLineEdit* box, double kept) {
        return parseDecimal(box->text()).value_or(kept);
    };
    // marginOf keeps full precision for margins whose boxes were left unchanged.
    sets_.WindowTop = marginOf(EdtTopP, sets_.WindowTop);
    sets_.WindowLeft = marginOf(EdtLeftP, sets_.WindowLeft);
    sets_.WindowRight = marginOf(EdtRightP, sets_.WindowRight);
    sets_.WindowBottom = marginOf(EdtBottomP, sets_.WindowBottom);
    sets_.ExamType = CBoxMC->isChecked();
    sets_.ExNumLeft = EdtLeft->text();
    sets_.ExNumRight = EdtRight->text();
    sets_.fExNum = CBoxExam->isChecked();
    sets_.ExamSeparate = real(EdtSeparate, sets_.ExamSeparate);
    sets_.AnswerType = RButton1->isChecked() ? 1 : 2;
    sets_.WindowFrame = CBoxFrame->isChecked();
    sets_.FntExam = FontExam;
    accept();
}

void TFrmStyle::Button1Click() {
    openHelpPage(helpFolder(), QStringLiteral("style.html"), links_, prompts_);
}

} // namespace veridi
