/*
 * Exercises the main window together with its preview window as the program starts them. It covers
 * what the preview is set up with, the pages composed and printed, the order of the settings
 * file's sections after a close, and the dialogs opened from buttons and menus. Each test builds
 * the window on the fixture's settings file and a source seeded with 3, with the preview on an
 * in-memory printer whose pages can be read back. Dialogs are driven through whenModal, whose
 * handler is set before the action that opens the dialog and runs while the dialog is modal.
 */
#include "AboutBox.h"
#include "DistributionDialog.h"
#include "FakeChoosers.h"
#include "FakeLinks.h"
#include "FakePrompts.h"
#include "ImagePrinter.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "PageStrDialog.h"
#include "PreviewWindow.h"
#include "SettingsFile.h"
#include "StyleDialog.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace veridi;
using veridi::test::FakeChoosers;
using veridi::test::FakeLinks;
using veridi::test::FakePrompts;
using veridi::test::SettingsFile;
using veridi::test::typeInto;
using veridi::test::whenModal;

namespace {

// The main window with its preview, as the program starts them, on a fake 600 dpi printer.
class MainWindowPreviewTest : public ::testing::Test {
protected:
    SettingsFile settingsFile;
    // The path is taken once, so a window made again later in a test reads the file the first one
    // wrote.
    QString path = settingsFile.path();
    FakePrompts prompts;
    FakeLinks links;
    FakeChoosers choosers;
    RandomSource random{3};
    ImagePrinter* printer = nullptr;
    std::unique_ptr<TForm1> form;

    void open() {
        form = std::make_unique<TForm1>(prompts, choosers, links, path, random);
        auto device = std::make_unique<ImagePrinter>(600, 600, QSize(4760, 6814));
        printer = device.get();
        form->setPreview(new TFrmPrev(prompts, choosers, std::move(device), path, form.get()));
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    DrawEngine& engine() { return form->FrmPrev->engine(); }
};

} // namespace

TEST_F(MainWindowPreviewTest, ShowingTheMainWindowPreparesThePreview) {
    open();
    // Showing the main window alone, before any page is made, must already give the engine its
    // page strings: the note, the title at place 4 and size 24, and the subtitle's y.
    EXPECT_EQ(engine().strings.PageNote.psStr, QStringLiteral("この問題はVeridiで印刷しました。"));
    EXPECT_EQ(engine().strings.PageTitle.psPos, 4);
    EXPECT_EQ(engine().strings.PageTitle.psSize, 24);
    EXPECT_EQ(engine().strings.SubTitle.psY, u"36"_qs);
    EXPECT_EQ(engine().strings.Header.psPos, 0); // header and footer get no default place
    TFrmPrev* preview = form->FrmPrev;
    // These are actions the preview has but does not offer beside the main window; each is checked
    // and named on failure.
    for (QAction* hidden :
         {preview->Update1, preview->R1, preview->I1, preview->A1, preview->L1, preview->D1, preview->N3,
          preview->EditMenu->menuAction(), preview->Unit1, preview->N5, preview->HelpMenu->menuAction()})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    for (QAction* offered :
         {preview->Save2BMP, preview->JpegOpt, preview->Copy2Clip, preview->Printer1, preview->Print2,
          preview->Close1, preview->Scale1, preview->Mesh1, preview->WysiWyg2, preview->Page1})
        EXPECT_TRUE(offered->isVisible()) << offered->objectName().toStdString();
    EXPECT_EQ(form->EdtPageTitle->text(), QStringLiteral("かずの計算"));
}

TEST_F(MainWindowPreviewTest, ProblemsAndAnswersPagesAppearInThePreview) {
    open();
    form->BtnMake->click();
    // Making a set doesn't bring up the preview; the problems button does.
    EXPECT_FALSE(form->FrmPrev->isVisible());
    form->Button1->click();
    ASSERT_TRUE(form->FrmPrev->isVisible());
    // The list the problems button writes starts with INITPARAM and holds the first problem as
    // text.
    EXPECT_EQ(engine().lists.ListbyProgram.value(0), u"INITPARAM"_qs);
    const QString firstProblem = form->Memo1->toPlainText().section(u'\n', 0, 0) + QStringLiteral(" ＋ ") +
                                 form->Memo2->toPlainText().section(u'\n', 0, 0) + QStringLiteral(" = ");
    EXPECT_TRUE(engine().lists.ListbyProgram.join(u'\n').contains(firstProblem));
    // The preview image is read back from the label's pixmap at 761 by 1090; rows 150 to 399 and
    // columns 0 to 399 are where the first problems stand, and 500 non-white pixels is the least
    // taken as type being there.
    const QImage page = form->FrmPrev->Image1->pixmap().toImage();
    ASSERT_EQ(page.size(), QSize(761, 1090));
    int ink = 0;
    for (int y = 150; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            ink += page.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(ink, 500); // the first problems in 24-point type

    form->Button2->click();
    // The answers page's list holds the subtitle with the answers mark after it.
    EXPECT_TRUE(engine().lists.ListbyProgram.join(u'\n').contains(QStringLiteral("たしざんのもんだい (答)")));
}

TEST_F(MainWindowPreviewTest, PrintingFromTheMainWindowPrintsThePageThePreviewShows) {
    open();
    // Nothing has been composed yet, so printing shows the message and no page reaches the
    // printer.
    form->Print1->trigger(); // nothing composed yet
    EXPECT_EQ(prompts.messages, QStringList{QStringLiteral(
                                    "印刷するページがありません。「問題」か「答え」でページを作って下さい")});
    EXPECT_TRUE(printer->pages().empty());
    form->BtnMake->click();
    form->Button1->click();
    // Hiding the preview keeps its composed page; printing from the main window brings it back up
    // and prints one sheet at the printer's full page size.
    form->FrmPrev->hide();
    form->Print1->trigger();
    EXPECT_TRUE(form->FrmPrev->isVisible()) << "the preview comes up with the page it prints";
    ASSERT_EQ(printer->pages().size(), 1u);
    EXPECT_EQ(printer->pages()[0].size(), QSize(4760, 6814));
    // S1 opens the printer chooser once, and the preview's title then shows the printer's page
    // size and resolution.
    form->S1->trigger();
    EXPECT_EQ(choosers.printerDialogs, 1);
    EXPECT_EQ(form->FrmPrev->windowTitle(), u"Preview 4760:6814 600:600"_qs);
}

TEST_F(MainWindowPreviewTest, ThePreviewSavesItsSettingsBeforeTheMainWindowItsDateLine) {
    open();
    // Closing and destroying the window writes the settings; the preview's section must follow the
    // main window's page section, and the subtitle must come before the date line.
    form->close();
    form.reset();
    const QByteArray text = settingsFile.readRaw();
    const qsizetype preview = text.indexOf("[PageView]");
    ASSERT_GE(preview, 0);
    EXPECT_LT(text.indexOf("[Page]"), preview); // the main window's keys, written when it was hidden
    EXPECT_LT(text.indexOf("[SubTitle]"), text.indexOf("[DateTime]"));
}

TEST_F(MainWindowPreviewTest, PageTextsGoToThePageAndToTheSettings) {
    open();
    // The title is typed with the keys while the box keeps the focus, so it is never committed by
    // leaving the box; calling the handler directly, as the accelerator does, must still take it
    // into the settings and the page.
    form->EdtPageTitle->setFocus(Qt::TabFocusReason);
    form->EdtPageTitle->selectAll();
    QTest::keyClicks(form->EdtPageTitle, u"Sheet 3"_qs);
    form->BtnMake->click();
    form->Button1Click(); // from the accelerator, the box still has the focus
    EXPECT_EQ(form->Sets.sPageTitle, u"Sheet 3"_qs);
    EXPECT_TRUE(engine().lists.ListbyProgram.join(u'\n').contains(QStringLiteral("PageTitle,\"Sheet 3\"")));

    // A footer left as the bare format is stored as typed, and a window made again on the same
    // file shows both texts.
    form->EdtFooter->setText(QStringLiteral("%d"));
    form->close();
    form.reset();
    form = std::make_unique<TForm1>(prompts, choosers, links, path, random);
    form->show();
    EXPECT_EQ(form->EdtPageTitle->text(), u"Sheet 3"_qs);
    EXPECT_EQ(form->EdtFooter->text(), QStringLiteral("%d"));
}

TEST_F(MainWindowPreviewTest, SetButtonsEditTheTextWithItsFormatAndTheRecordKeepsOnlyTheFormat) {
    open();
    // The header's text goes into the page-string dialog that the button opens; Button3 closes it
    // without keeping the changes, so the header box and the engine's place stay as they were.
    form->EdtHeader->setText(u"クラス"_qs);
    whenModal([this](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ヘッダーの設定"));
        EXPECT_EQ(form->FrmPrev->FrmPageStr->Edit1->text(), u"クラス"_qs);
        form->FrmPrev->FrmPageStr->Edit1->setText(u"%d"_qs);
        form->FrmPrev->FrmPageStr->ComboBox1->setCurrentIndex(2);
        form->FrmPrev->FrmPageStr->Button3->click();
    });
    form->BtnHeader->click();
    EXPECT_EQ(form->EdtHeader->text(), u"クラス"_qs);
    EXPECT_EQ(engine().strings.Header.psPos, 0) << "Cancel leaves the format";

    // Button2 keeps the changes: the box and the settings get the typed text and the engine's
    // header gets place 2 from the third combo entry, while the engine's header string stays
    // empty, so the record holds only the format.
    whenModal([this](QDialog&) {
        form->FrmPrev->FrmPageStr->Edit1->setText(u"%d"_qs);
        form->FrmPrev->FrmPageStr->ComboBox1->setCurrentIndex(2);
        form->FrmPrev->FrmPageStr->Button2->click();
    });
    form->BtnHeader->click();
    EXPECT_EQ(form->EdtHeader->text(), u"%d"_qs);
    EXPECT_EQ(form->Sets.sHeader, u"%d"_qs);
    EXPECT_EQ(engine().strings.Header.psPos, 2);
    EXPECT_TRUE(engine().strings.Header.psStr.isEmpty());

    // The date setting is edited the same way through D1, and the window's date record is left
    // with an empty string.
    form->Sets.sDateTime = u" 月 日"_qs;
    whenModal([this](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("日付の設定"));
        form->FrmPrev->FrmPageStr->Edit1->setText(u"日付"_qs);
        form->FrmPrev->FrmPageStr->Button2->click();
    });
    form->D1->trigger();
    EXPECT_EQ(form->Sets.sDateTime, u"日付"_qs);
    EXPECT_TRUE(form->DateTime.psStr.isEmpty());
}

TEST_F(MainWindowPreviewTest, StyleAndDistributionDialogsChangeWhatIsMade) {
    open();
    whenModal([this](QDialog&) {
        // Each style box is left for the other, so both are checked; OK then carries 5 and 4 into
        // the main window's row and column boxes and makes the total 20.
        typeInto(form->FrmStyle->EdtRow, u"5"_qs, form->FrmStyle->EdtCol);
        typeInto(form->FrmStyle->EdtCol, u"4"_qs, form->FrmStyle->EdtRow);
        form->FrmStyle->BtnOK->click();
    });
    form->Style1->trigger();
    EXPECT_EQ(form->EdtRow->text(), u"5"_qs);
    EXPECT_EQ(form->EdtCol->text(), u"4"_qs);
    EXPECT_EQ(form->EdtTotal->text(), u"20"_qs);

    // D = -3 draws the operands around the maximum.
    whenModal([this](QDialog&) {
        typeInto(form->FrmRndD->EdtD, u"-3"_qs, form->FrmRndD->BtnOK);
        form->FrmRndD->BtnOK->click();
    });
    // A D of -3 from the distribution dialog is stored in the settings and changes how the next
    // set's first operands are drawn.
    form->R1->trigger();
    EXPECT_EQ(form->Sets.rnd_D, -3);
    form->BtnMake->click();
    const QStringList first = form->Memo1->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(first.size(), 20);
    // Drawn evenly from 1 to 100 the mean would be near 50; around 100 it is above 70.
    double sum = 0;
    for (const QString& operand : first)
        sum += operand.toInt();
    // 62 lies between the mean near 50 of an even draw and the mean above 70 expected near the
    // maximum, which leaves room either way for the seeded draw.
    EXPECT_GT(sum / 20, 62) << first.join(u' ').toStdString();
}

TEST_F(MainWindowPreviewTest, TheVersionDialogOpensFromTheHelpMenu) {
    open();
    // The about box's title, product name and version are read while it is modal; its OK button
    // closes it, so it is hidden once trigger returns.
    whenModal([this](QDialog& about) {
        EXPECT_EQ(about.windowTitle(), QStringLiteral("バージョン情報"));
        EXPECT_EQ(form->AboutBox->ProductName->text(), QStringLiteral("Veridi　自然数の加減乗除篇"));
        EXPECT_EQ(form->AboutBox->Version->text(), u"Version 1.6"_qs);
        form->AboutBox->OKButton->click();
    });
    form->A1->trigger();
    EXPECT_FALSE(form->AboutBox->isVisible());
}
