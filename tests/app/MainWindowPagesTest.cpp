/*
 * Checks, through the buttons and menu actions a user has, that the page in the preview engine's
 * program list follows the set the main window holds. A new set replaces the page, printing with
 * the preview closed still prints it, and a grid too large for the page is reported in the status
 * bar. Each test opens the window with a preview on an in-memory printer at 600 dpi with a 4760 by
 * 6814 pixel page. It reads the page back either as the program list's text or as the printed
 * image.
 */
#include "FakeChoosers.h"
#include "FakeLinks.h"
#include "FakePrompts.h"
#include "ImagePrinter.h"
#include "MainWindow.h"
#include "PreviewWindow.h"
#include "SettingsFile.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace veridi;
using veridi::test::FakeChoosers;
using veridi::test::FakeLinks;
using veridi::test::FakePrompts;
using veridi::test::SettingsFile;

namespace {

// The main window and its preview on a fake 600 dpi printer, as a user drives them.
class MainWindowPagesTest : public ::testing::Test {
protected:
    SettingsFile settingsFile;
    FakePrompts prompts;
    FakeLinks links;
    FakeChoosers choosers;
    // A fixed seed, so each run makes the same sets; the first test relies on two successive makes
    // differing.
    RandomSource random{11};
    ImagePrinter* printer = nullptr;
    std::unique_ptr<TForm1> form;

    void open() {
        form = std::make_unique<TForm1>(prompts, choosers, links, settingsFile.path(), random);
        // The raw pointer is taken before the device is moved into the preview, which then owns
        // it; the tests read the printed pages through it.
        auto device = std::make_unique<ImagePrinter>(600, 600, QSize(4760, 6814));
        printer = device.get();
        form->setPreview(new TFrmPrev(prompts, choosers, std::move(device), settingsFile.path(), form.get()));
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    QString page() const { return form->FrmPrev->engine().lists.ListbyProgram.join(u'\n'); }
    QString firstLine(QPlainTextEdit* list) const { return list->toPlainText().section(u'\n', 0, 0); }
    // The first problem as the page writes it, from the first lines of the two operand lists and a
    // full-width plus; it matches the page only while the addition tab is selected.
    QString firstProblem() const {
        return firstLine(form->Memo1) + QStringLiteral(" ＋ ") + firstLine(form->Memo2) +
               QStringLiteral(" = ");
    }
    // Dark pixels in the grid area of a printed page (below the titles, above the page note).
    static int inkInGrid(const QImage& sheet) {
        int ink = 0;
        // Every third pixel each way from row 1100 to 5999; a sheet with its problems on it must
        // give more than 2000 dark samples here.
        for (int y = 1100; y < 6000; y += 3)
            for (int x = 0; x < sheet.width(); x += 3)
                ink += qGray(sheet.pixel(x, y)) < 128;
        return ink;
    }
};

} // namespace

TEST_F(MainWindowPagesTest, ANewSetReplacesThePageThePreviewShows) {
    open();
    form->BtnMake->click();
    form->Button1->click();
    const QString before = firstProblem();
    ASSERT_TRUE(page().contains(before));
    form->BtnMake->click();
    ASSERT_NE(firstProblem(), before) << "the seed gives a different set";
    EXPECT_TRUE(page().contains(firstProblem()));
    EXPECT_FALSE(page().contains(before));

    form->Button2->click();
    form->BtnMake->click(); // the answers page stays the answers page, of the new set
    EXPECT_TRUE(page().contains(QStringLiteral("(答)")));
    EXPECT_TRUE(page().contains(u'"' + firstLine(form->Memo3) + u'"'));

    form->FrmPrev->hide();
    const QString hidden = page();
    // With the preview hidden the list must stay exactly as it was, so the make leaves even the
    // old set's page in place.
    form->BtnMake->click(); // a hidden preview is left alone until it is shown
    EXPECT_EQ(page(), hidden);
}

TEST_F(MainWindowPagesTest, PrintingAfterThePreviewClosedPrintsTheLastPageNotABlankSheet) {
    open();
    form->BtnMake->click();
    form->Button1->click();
    form->FrmPrev->Close1->trigger();
    ASSERT_FALSE(form->FrmPrev->isVisible());
    form->Print1->trigger();
    ASSERT_EQ(printer->pages().size(), 1u);
    EXPECT_TRUE(page().contains(firstProblem()));
    EXPECT_GT(inkInGrid(printer->pages()[0]), 2000) << "the problems are on the sheet";
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(u'|').toStdString();

    // After Clear there is nothing to compose, so printing gives the message and the printer's
    // page count stays at one.
    form->BtnClear->click(); // nothing to compose again: said, and nothing printed
    form->FrmPrev->hide();
    form->Print1->trigger();
    EXPECT_EQ(printer->pages().size(), 1u);
    EXPECT_EQ(prompts.messages, QStringList{QStringLiteral(
                                    "印刷するページがありません。「問題」か「答え」でページを作って下さい")});
}

TEST_F(MainWindowPagesTest, TheStatusBarSaysWhenTheProblemsAreDrawnSmaller) {
    // Twenty problems in four columns don't fit at 24 points, so the page is laid out in a smaller
    // problem size, while the settings keep 24.
    settingsFile.write(u"[Exam]\r\nRow=5\r\nCol=4\r\n"_qs);
    open();
    form->BtnMake->click();
    form->Button1->click();
    EXPECT_TRUE(form->FitPanel->text().startsWith(QStringLiteral("問題の文字を ")))
        << form->FitPanel->text().toStdString();
    EXPECT_TRUE(form->FitPanel->text().endsWith(QStringLiteral(" ポイントに縮めました")));
    EXPECT_EQ(form->Sets.FntExam.Size, 24) << "the stored size stays";

    // Ten rows in one column fit, and the panel is emptied rather than left with the earlier note.
    form->Sets.ExamColN = 1;
    form->Sets.ExamRowN = 10;
    form->Button1->click();
    EXPECT_EQ(form->FitPanel->text(), QString());
}
