/*
 * Tests the preview window's hand editing. The first tests cover the pure command builders. The
 * rest drive a shown TFrmPrev whose clicks, typed text and menu actions must append commands to
 * the engine's ListByManual. Each window sits over an ImagePrinter at 600 by 600 dpi with a 4760
 * by 6814 dot page. FakePrompts and FakeChoosers are loaded with answers before the action that
 * uses them, and drawing is checked by looking for any non-white pixel in the shown pixmap. Tests
 * of the list window register their dialog handler with whenModal before they trigger the action
 * that opens the dialog.
 */
#include "FakeChoosers.h"
#include "FakePrinters.h"
#include "FakePrompts.h"
#include "ListWindow.h"
#include "ManualCommands.h"
#include "ModalDriver.h"
#include "PreviewWindow.h"
#include "SettingsFile.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace veridi;
using veridi::test::FakeChoosers;
using veridi::test::FakePrompts;
using veridi::test::SettingsFile;
using veridi::test::whenModal;

namespace {

// Builds the font-and-colour pair that the chooser fakes and fontCommands use, from a family, a
// point size and a bold flag, with black as the default colour.
ColoredFont coloredFont(const QString& family, int points, bool bold, QColor color = Qt::black) {
    QFont font(family, points);
    font.setBold(bold);
    return {font, color};
}

// Scans the rectangle row by row, bottom and right edges included, and returns at the first pixel
// that is not opaque white; an empty rectangle gives false.
bool inkIn(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

} // namespace

TEST(ManualCommands, FontChoicesAppendOnlyWhatDiffersInOrder) {
    ColoredFont current = coloredFont(u"Sans"_qs, 9, false);
    const ColoredFont bold = coloredFont(u"Sa\"ns"_qs, 12, true, Qt::red);
    // fontCommands also brings current up to date, as the repeat call below yields nothing; the
    // order is name, size, colour, style, and the quote inside the family is doubled within the
    // quoted name.
    EXPECT_EQ(fontCommands(current, bold), (QStringList{u"FontName,\"Sa\"\"ns\""_qs, u"FontSize,12"_qs,
                                                        u"FontColor,RED"_qs, u"FontStyle,BOLD"_qs}));
    EXPECT_EQ(fontCommands(current, bold), QStringList()) << "the same font again";
    const ColoredFont plain = coloredFont(u"Sa\"ns"_qs, 12, false, Qt::red);
    // Only the style differs now, so a single command turns bold off, written with a trailing
    // minus.
    EXPECT_EQ(fontCommands(current, plain), QStringList{u"FontStyle,BOLD-"_qs});
}

TEST(ManualCommands, PenWidthNeedsAPositiveInteger) {
    // Zero, negatives, non-numbers, the empty text and fractions are all refused; only a whole
    // number above zero gives a PenWidth command.
    for (const char16_t* refused : {u"0", u"-3", u"abc", u"", u"2.5"})
        EXPECT_FALSE(penWidthCommand(QString::fromUtf16(refused)));
    EXPECT_EQ(penWidthCommand(u"3"_qs), u"PenWidth,3"_qs);
}

TEST(ManualCommands, ScreenPositionsConvertToTheUnitHalvesAwayFromZero) {
    struct Case {
        qint32 unit;
        QPoint screen;
        QPoint expected;
    };
    // The 600s are the page resolutions and 96 the screen's; in unit 2, 96 px is one inch, 25.4,
    // rounded to 25, and 48 px is 12.7, rounded to 13; in unit 1, 48 and 144 px are 0.5 and 1.5
    // inches, giving 1 and 2; unit 0 gives page dots, 96 px to 600; unit 7 gives the same as dots,
    // 1 px being 6.25 dots, rounded to 6.
    for (const Case& c : {Case{2, {96, 48}, {25, 13}}, Case{1, {48, 144}, {1, 2}},
                          Case{0, {96, 48}, {600, 300}}, Case{7, {1, 1}, {6, 6}}})
        EXPECT_EQ(screenToUnit(c.screen, c.unit, 600, 600, 96), c.expected) << "unit " << c.unit;
    // The text is quoted with its inner quote doubled, and the command ends in Nil.
    EXPECT_EQ(textOutCommand({25, 13}, u"山\"田"_qs), u"TextOut,25,13,\"山\"\"田\",Nil"_qs);
}

namespace {

// Holds a shown preview window, its settings file and the fake dialogs, built anew for each test.
class PreviewEditingTest : public ::testing::Test {
protected:
    SettingsFile settingsFile;
    FakePrompts prompts;
    FakeChoosers choosers;
    std::unique_ptr<TFrmPrev> window;

    void SetUp() override {
        window = std::make_unique<TFrmPrev>(prompts, choosers,
                                            std::make_unique<ImagePrinter>(600, 600, QSize(4760, 6814)),
                                            settingsFile.path());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Fixes the engine's screen resolution at 96 so click positions convert as in the unit
        // tests above, whatever the offscreen display reports.
        window->engine().facts.MonitorRes = 96;
    }
    QStringList& manual() { return window->engine().lists.ListByManual; }
    // Clicks Image1, the label of the 1:1 view, at a position in its own coordinates.
    void clickPage(QPoint at) { QTest::mouseClick(window->Image1, Qt::LeftButton, {}, at); }
};

} // namespace

TEST_F(PreviewEditingTest, TextTypedOnThePageIsAppendedInTheUnitAndDrawn) {
    // Until E1 turns editing on, a click opens no input box.
    clickPage({96, 48});
    EXPECT_FALSE(window->EdtInput->isVisible()) << "typing on the page is off";
    window->E1->trigger();
    window->Page1->trigger();
    // In the page view a click still opens nothing; the box appears only back in the 1:1 view.
    clickPage({96, 48});
    EXPECT_FALSE(window->EdtInput->isVisible()) << "the page view";
    window->WysiWyg2->trigger();
    clickPage({96, 48});
    ASSERT_TRUE(window->EdtInput->isVisible());
    // The box first opens holding its own object name as its text.
    EXPECT_EQ(window->EdtInput->text(), u"EdtInput"_qs);
    window->EdtInput->setText(u"やまだ小学校"_qs);
    // Escape hides the box without appending anything.
    QTest::keyClick(window->EdtInput, Qt::Key_Escape);
    EXPECT_TRUE(manual().isEmpty());
    // Reopening keeps the text set before Escape, so Return appends it at the click point: 96, 48
    // pixels become 25, 13 in the default millimetre unit, as traced above.
    clickPage({96, 48});
    QTest::keyClick(window->EdtInput, Qt::Key_Return);
    EXPECT_EQ(manual(), QStringList{u"TextOut,25,13,\"やまだ小学校\",Nil"_qs});
    EXPECT_FALSE(window->EdtInput->isVisible());
    EXPECT_TRUE(inkIn(window->Image1->pixmap().toImage(), {94, 49, 80, 14})) << "drawn";
}

TEST_F(PreviewEditingTest, EditItemsAppendTheirCommands) {
    // The first font choice changes family, size and bold but keeps black, so it gives three
    // commands and no FontColor; the second answer is a cancel and adds nothing.
    choosers.textFontAnswers = {coloredFont(u"Serif"_qs, 20, true), std::nullopt};
    window->Font2->trigger();
    window->Font2->trigger();
    choosers.colorAnswers = {QColor(Qt::blue)};
    window->C3->trigger();
    // The three W1 triggers take "0", "abc" and "4", and only the last gives a PenWidth; I2 then
    // reads the fourth answer as a command line, which it appends as typed and draws.
    prompts.textAnswers = {u"0"_qs, u"abc"_qs, u"4"_qs, u"Line,0,0,50,50"_qs};
    for (int i = 0; i < 3; ++i)
        window->W1->trigger();
    // D2 appends INITPARAM without asking anything.
    window->D2->trigger();
    window->I2->trigger();
    EXPECT_EQ(manual(),
              (QStringList{u"FontName,\"Serif\""_qs, u"FontSize,20"_qs, u"FontStyle,BOLD"_qs,
                           u"PenColor,BLUE"_qs, u"PenWidth,4"_qs, u"INITPARAM"_qs, u"Line,0,0,50,50"_qs}));
    EXPECT_EQ(prompts.messages.last(), u"コマンド入力|挿入するコマンド列を入力して下さい"_qs);
    EXPECT_TRUE(inkIn(window->Image1->pixmap().toImage(), {90, 90, 10, 10})) << "the typed line drawn";

    // D1 asks before discarding: the No keeps all seven lines, the Yes empties the list.
    prompts.yesNoAnswers = {false, true};
    window->D1->trigger();
    EXPECT_EQ(manual().size(), 7);
    window->D1->trigger();
    EXPECT_TRUE(manual().isEmpty());
    EXPECT_EQ(prompts.messages.last(), u"入力リストを破棄してもいいですか"_qs);
}

TEST_F(PreviewEditingTest, OnlyTheHandTypedListCanBeChangedInTheListWindow) {
    window->engine().lists.ListbyProgram = {u"Line,0,0,9,9"_qs};
    manual() = {u"FontSize,20"_qs, u"Line,0,0,50,50"_qs};
    TFrmList* list = window->FrmList;
    // The handler runs while the dialog is open and closes it with Button1, so it must be
    // registered before the action that opens it.
    whenModal([list](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("リストの確認"));
        EXPECT_FALSE(list->BtnClear->isVisible());
        list->ListBox1->setCurrentRow(0);
        // Delete on the program list is refused: the box still holds its one line, and
        // ListbyProgram keeps it after closing.
        QTest::keyClick(list->ListBox1, Qt::Key_Delete);
        EXPECT_EQ(list->ListBox1->count(), 1);
        list->Button1->click();
    });
    window->A1->trigger();
    EXPECT_EQ(window->engine().lists.ListbyProgram.size(), 1);

    whenModal([list](QDialog&) {
        // For the hand-typed list Clear is offered, and Delete removes the chosen second line,
        // which Button1 writes back.
        EXPECT_TRUE(list->BtnClear->isVisible());
        list->ListBox1->setCurrentRow(1);
        QTest::keyClick(list->ListBox1, Qt::Key_Delete);
        EXPECT_EQ(list->ListBox1->count(), 1);
        list->Button1->click();
    });
    window->I1->trigger();
    EXPECT_EQ(manual(), QStringList{u"FontSize,20"_qs});
    // The comma operator runs Clear and then Button1, so the list is emptied before the dialog
    // closes.
    whenModal([list](QDialog&) { list->BtnClear->click(), list->Button1->click(); });
    window->I1->trigger();
    EXPECT_TRUE(manual().isEmpty());
}

TEST_F(PreviewEditingTest, ClosingThroughTheFrameAsksOnlyWithAHandTypedList) {
    // With an empty hand-typed list, closing hides the window at once.
    window->close();
    EXPECT_FALSE(window->isVisible()) << "nothing asked for an empty list";
    window->show();
    manual() << u"INITPARAM"_qs;
    // Cancel keeps the window open; Yes then asks for a file, and a cancelled file dialog still
    // lets the window close.
    prompts.yesNoCancelAnswers = {Prompts::Answer::Cancel, Prompts::Answer::Yes};
    window->close();
    EXPECT_TRUE(window->isVisible());
    prompts.saveAnswers = {std::nullopt};
    window->close();
    EXPECT_FALSE(window->isVisible()) << "Yes closes even without a file chosen";
    EXPECT_EQ(prompts.messages, QStringList(2, u"Save data?"_qs));
    // The save dialog opened on close carries no filter.
    EXPECT_TRUE(prompts.saveRequests.constFirst().filter.isEmpty());
}

TEST_F(PreviewEditingTest, SavingThePageSharesTheLastNameWithTheListAndCopyTakesThePage) {
    // The first save is cancelled and the second returns an empty name; these two serve only to
    // inspect the request's filter and default extension.
    prompts.saveAnswers = {std::nullopt, u""_qs};
    window->Save2BMP->trigger();
    window->Save2BMP->trigger();
    EXPECT_EQ(prompts.saveRequests.constFirst().filter,
              u"Bitmap files (*.bmp *.BMP);;Jpeg files (*jpg *.jpeg)"_qs);
    EXPECT_EQ(prompts.saveRequests.constFirst().defaultExtension, u"JPG"_qs);

    const QString name = settingsFile.path() + u".jpg"_qs;
    prompts.saveAnswers = {name, std::nullopt};
    window->Save2BMP->trigger();
    // The saved file reads back as an image the size of the engine's page image.
    EXPECT_EQ(QImage(name).size(), window->engine().Image1().size());
    // L1 opens the list's save dialog with the page's last file name and no default extension; its
    // queued nullopt cancels it.
    window->L1->trigger();
    EXPECT_EQ(prompts.saveRequests.last().lastName, name);
    EXPECT_TRUE(prompts.saveRequests.last().defaultExtension.isEmpty());

    // Copy2Clip places the same page image on the clipboard.
    window->Copy2Clip->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), window->engine().Image1().size());
}
