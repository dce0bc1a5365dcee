/*
 * Checks the preview window's fixed layout and window-level behaviour: menu captions, showing and
 * hiding, view settings kept across a restart, printing, JPEG quality, access limits, the resize
 * guard and a device that is not a usable printer. Windows are made by open() or built directly
 * over a device whose ownership passes to the window. All windows share one settings path, so a
 * window opened later reads what an earlier one wrote when it was destroyed. The prompt and
 * chooser fakes record the messages and requests the window makes.
 */
#include "PreviewWindow.h"
#include "FakeChoosers.h"
#include "FakePrinters.h"
#include "FakePrompts.h"
#include "SettingsFile.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

using namespace veridi;
using veridi::test::FakeChoosers;
using veridi::test::FakePrompts;
using veridi::test::SettingsFile;

namespace {

class PreviewWindowTest : public ::testing::Test {
protected:
    SettingsFile settingsFile;
    // Takes its value from settingsFile, which works only because settingsFile is declared first
    // and so is built first.
    QString path = settingsFile.path();
    FakePrompts prompts;
    FakeChoosers choosers;
    // Points into the device the last open() handed over; it stays valid only while that window
    // lives.
    ImagePrinter* printer = nullptr;

    std::unique_ptr<TFrmPrev> open() {
        // Each window gets a fresh 600 dpi printer whose page is 4760 by 6814 dots.
        auto device = std::make_unique<ImagePrinter>(600, 600, QSize(4760, 6814));
        printer = device.get();
        return std::make_unique<TFrmPrev>(prompts, choosers, std::move(device), path);
    }
};

} // namespace

TEST_F(PreviewWindowTest, MenusCarryTheirCaptionsAndNames) {
    auto window = open();
    EXPECT_EQ(window->windowTitle(), u"Preview"_qs);
    EXPECT_EQ(window->size(), QSize(480, 600));
    EXPECT_EQ(window->FileMenu->title(), QStringLiteral("ファイル(&F)"));
    EXPECT_EQ(window->Save2BMP->text(), QStringLiteral("ファイルに保存(&B)"));
    EXPECT_EQ(window->JpegOpt->text(), QStringLiteral("Jpeg画像の質(&J)"));
    EXPECT_EQ(window->Copy2Clip->text(), QStringLiteral("クリップボードに複写(&F)"));
    EXPECT_EQ(window->Printer1->text(), QStringLiteral("プリンタ設定(&S)"));
    EXPECT_EQ(window->Print2->text(), QStringLiteral("印刷(&P)"));
    EXPECT_EQ(window->Close1->text(), QStringLiteral("閉じる(&C)"));
    EXPECT_EQ(window->WysiWyg2->text(), QStringLiteral("１：１表示(&W)"));
    EXPECT_EQ(window->Page1->text(), QStringLiteral("ページ(&G)"));
    EXPECT_EQ(window->Unit1->text(), QStringLiteral("描画単位(&U)"));
    EXPECT_TRUE(window->N3->isSeparator());
    // The 1:1 view and the millimetre unit are the checked defaults.
    EXPECT_TRUE(window->WysiWyg2->isChecked());
    EXPECT_TRUE(window->mm1->isChecked());
    // Mesh1 and About1 are found by object name rather than through members.
    EXPECT_NE(window->findChild<QAction*>(u"Mesh1"_qs), nullptr);
    EXPECT_NE(window->findChild<QAction*>(u"About1"_qs), nullptr);
}

TEST_F(PreviewWindowTest, ShowingDrawsNothingUntilAPageComesAndClosingOnlyHides) {
    auto window = open();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The 1:1 view shows Image1; Image2 belongs to the page view.
    EXPECT_TRUE(window->Image1->isVisible());
    EXPECT_FALSE(window->Image2->isVisible());
    window->engine().lists.ListbyProgram << u"Line,10,10,20,10"_qs;
    // PrevUpDateProgram redraws from ListbyProgram; the checked pixel is expected to lie on the
    // short line just added.
    window->PrevUpDateProgram();
    const QImage shown = window->Image1->pixmap().toImage();
    EXPECT_NE(shown.pixel(50, 38), qRgb(255, 255, 255));
    // Close1 only hides: the object stays, and the engine's view is marked not visible.
    window->Close1->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->engine().view.Visible);
}

TEST_F(PreviewWindowTest, ViewRulerGridAndUnitSurviveARestart) {
    {
        // This window is destroyed at the end of the block, leaving its settings in path for the
        // window opened after it.
        auto window = open();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->Page1->trigger();
        EXPECT_TRUE(window->Image2->isVisible());
        EXPECT_FALSE(window->Image1->isVisible());
        window->Scale1->trigger();
        window->Mesh1->trigger();
        window->Inch1->trigger();
        EXPECT_EQ(window->engine().view.fScale, 1);
    }
    auto window = open();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_TRUE(window->Page1->isChecked());
    EXPECT_TRUE(window->Scale1->isChecked());
    EXPECT_TRUE(window->Mesh1->isChecked());
    EXPECT_TRUE(window->Inch1->isChecked());
    // Choosing Inch1 is stored as unit type 1.
    EXPECT_EQ(window->engine().view.UnitType, 1);
    EXPECT_TRUE(window->Image2->isVisible());
}

TEST_F(PreviewWindowTest, PrinterSetupAndPrintingThroughTheMenus) {
    auto window = open();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Printer1 goes through the choosers' printer dialog, after which the title shows the page
    // size in dots and both resolutions.
    window->Printer1->trigger();
    EXPECT_EQ(choosers.printerDialogs, 1);
    EXPECT_EQ(window->windowTitle(), u"Preview 4760:6814 600:600"_qs);
    window->Print2->trigger();
    // One page of the full page size reaches the printer.
    ASSERT_EQ(printer->pages().size(), 1u);
    EXPECT_EQ(printer->pages()[0].size(), QSize(4760, 6814));
}

TEST_F(PreviewWindowTest, JpegQualityFromItsMenuItem) {
    auto window = open();
    // One answer is used per trigger: 101 draws the range message and no second prompt, the cancel
    // changes nothing, and 75 is kept.
    prompts.textAnswers = {u"101"_qs, std::nullopt, u"75"_qs};
    window->JpegOpt->trigger();
    window->JpegOpt->trigger();
    window->JpegOpt->trigger();
    EXPECT_EQ(prompts.messages,
              QStringList({QStringLiteral("JPEG画像の質|1～100の整数を入力して下さい"),
                           QStringLiteral("範囲を越えています.\r\n1から100までの整数を入力して下さい"),
                           QStringLiteral("JPEG画像の質|1～100の整数を入力して下さい"),
                           QStringLiteral("JPEG画像の質|1～100の整数を入力して下さい")}));
    EXPECT_EQ(window->document().CQuality, 75);
}

TEST_F(PreviewWindowTest, ALimitLevelHidesTheListAndEditingItemsForGood) {
    auto window = open();
    // The level is set before the window is shown.
    window->Set_LimitLevel(1);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Every one of these stays hidden under level 1, while saving remains available.
    for (QAction* hidden :
         {window->Update1, window->R1, window->I1, window->L1, window->N3, window->A1, window->D1,
          window->EditMenu->menuAction(), window->N5, window->Unit1, window->HelpMenu->menuAction()})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_TRUE(window->Save2BMP->isVisible());
    window->hide();
    // Going back to level 0 does not show them again.
    window->Set_LimitLevel(0);
    window->show();
    EXPECT_FALSE(window->Update1->isVisible());
}

TEST_F(PreviewWindowTest, TheResizeGuardRefusesASizeWhosePageCannotBeMade) {
    // A page of two million dots each way cannot be made into a bitmap, so any resize is refused.
    auto device = std::make_unique<ImagePrinter>(600, 600, QSize(2000000, 2000000));
    auto window = std::make_unique<TFrmPrev>(prompts, choosers, std::move(device), path);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QSize before = window->size();
    window->resize(before + QSize(40, 30));
    // Lets the resize event be handled before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.messages,
              QStringList({QStringLiteral("Resize is ignore, because  bitmap is too big.")}));
    // The window is put back to its earlier size.
    EXPECT_EQ(window->size(), before);
}

TEST_F(PreviewWindowTest, AWindowWithoutAPrinterStaysDisabled) {
    auto window =
        std::make_unique<TFrmPrev>(prompts, choosers, std::make_unique<veridi::test::NoPrinter>(), path);
    // The constructor itself reports the unusable printer.
    EXPECT_EQ(prompts.messages, QStringList({QStringLiteral("デフォルトのプリンタの設定を確認下さい")}));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_FALSE(window->engine().view.Visible);
    window->engine().lists.ListbyProgram << u"Line,10,10,20,10"_qs;
    window->PrevUpDateProgram();
    // The view stays not visible, so an update leaves the pixmap null, and Print2 changes nothing.
    EXPECT_TRUE(window->Image1->pixmap().isNull());
    window->Print2->trigger();
    window.reset();
    EXPECT_FALSE(QFile::exists(path)); // nothing read, so nothing written back
}
