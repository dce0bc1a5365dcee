/*
 * Tests the worksheet style dialog TFrmStyle against fake prompts, font choosers and link openers.
 * Each test fills WorksheetSettings and opens the dialog through run(), where whenModal plays
 * scripted user steps while the modal loop is open. Afterwards it checks the messages the fake
 * prompts recorded and the fields that OK wrote back into the settings. Each run shows what the
 * settings hold at that moment, so a test may reset or edit them between runs.
 */
#include "StyleDialog.h"
#include "FakeChoosers.h"
#include "FakeLinks.h"
#include "FakePrompts.h"
#include "HelpPages.h"
#include "ModalDriver.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace veridi;
using veridi::test::FakeChoosers;
using veridi::test::FakeLinks;
using veridi::test::FakePrompts;
using veridi::test::typeInto;
using veridi::test::whenModal;

namespace {

// Message texts are compared verbatim against FakePrompts.messages; row "30 problems" below shows
// kTotal is raised when rows times columns exceeds the limit (10×3) while 10×2 passes.
const QString kRows = QStringLiteral("行は１以上１０以下でなければなりません");
const QString kTotal = QStringLiteral("問題数は１以上２０以下でなければなりません");
const QString kMargin = QStringLiteral("余白は60以下でなければいけません");
const QString kNotANumber = QStringLiteral("数を入力して下さい");

class StyleDialogTest : public ::testing::Test {
protected:
    FakePrompts prompts;
    FakeChoosers choosers;
    FakeLinks links;
    WorksheetSettings sets;
    // Declared last because members are built in declaration order, so the settings and fakes
    // passed to the dialog already exist when it is constructed.
    TFrmStyle dialog{sets, prompts, choosers, links};

    // Opens the dialog, does what a user does in it, and tells whether OK took it over.
    bool run(std::function<void()> steps) {
        // The steps run once the dialog is modal; every step list in this file ends by clicking OK
        // or Cancel, which closes the dialog and lets dialog.run() return its verdict.
        whenModal([steps = std::move(steps)](QDialog&) { steps(); });
        return dialog.run();
    }
};

} // namespace

// Each row starts from fresh settings, types into one box and passes the focus on, so the check on
// leaving the box fires. For example, "30 problems" opens a 10×1 grid, types 3 columns (30
// problems), gets kTotal and sees the box restored to "1". "margin -1" and "margin 70mm" are
// refused silently and restored to 10.
TEST_F(StyleDialogTest, EachBoxIsCheckedWhenLeft) {
    const struct {
        const char* name;
        QString rows, cols;         // the grid the dialog opens with
        // A pointer to member lets one table reach any of the dialog's boxes.
        QLineEdit* TFrmStyle::*box; // the box typed into
        QString typed;
        QString message; // empty: accepted silently
        QString shown;   // the box's text afterwards
    } rows[] = {
        {"20 problems", u"10"_qs, u"1"_qs, &TFrmStyle::EdtCol, u"2"_qs, {}, u"2"_qs},
        {"30 problems", u"10"_qs, u"1"_qs, &TFrmStyle::EdtCol, u"3"_qs, kTotal, u"1"_qs},
        {"rows not a number", u"3"_qs, u"1"_qs, &TFrmStyle::EdtRow, u"abc"_qs, kNotANumber, u"3"_qs},
        {"margin 60", u"1"_qs, u"1"_qs, &TFrmStyle::EdtTopP, u"60"_qs, {}, u"60"_qs},
        {"margin 0", u"1"_qs, u"1"_qs, &TFrmStyle::EdtLeftP, u"0"_qs, {}, u"0"_qs},
        {"margin 60.5", u"1"_qs, u"1"_qs, &TFrmStyle::EdtBottomP, u"60.5"_qs, kMargin, u"10"_qs},
        {"margin -1", u"1"_qs, u"1"_qs, &TFrmStyle::EdtRightP, u"-1"_qs, {}, u"10"_qs},
        {"margin 70mm", u"1"_qs, u"1"_qs, &TFrmStyle::EdtTopP, u"70mm"_qs, {}, u"10"_qs},
        {"gap 0", u"1"_qs, u"1"_qs, &TFrmStyle::EdtSeparate, u"0"_qs, {}, u"0"_qs},
        {"gap 100", u"1"_qs, u"1"_qs, &TFrmStyle::EdtSeparate, u"100"_qs, {}, u"100"_qs},
        {"gap -5", u"1"_qs, u"1"_qs, &TFrmStyle::EdtSeparate, u"-5"_qs, {}, u"10"_qs},
    };
    for (const auto& row : rows) {
        // Cleared for each row, so one row's message cannot satisfy the next row's check.
        prompts.messages.clear();
        sets = WorksheetSettings();
        // Margins and gap start at 10, which is the text a refused entry is expected to fall back
        // to.
        sets.WindowTop = sets.WindowLeft = sets.WindowRight = sets.WindowBottom = 10;
        sets.ExamSeparate = 10;
        sets.ExamRowN = row.rows.toInt();
        sets.ExamColN = row.cols.toInt();
        QLineEdit* box = nullptr;
        run([&] {
            box = dialog.*row.box;
            // Handing the focus to EdtLeft is what makes the dialog check the box just left.
            typeInto(box, row.typed, dialog.EdtLeft);
            EXPECT_EQ(box->text(), row.shown) << row.name;
            // Only the over-limit margin is expected to pull the focus back into its box.
            if (row.message == kMargin) {
                EXPECT_TRUE(box->hasFocus()) << row.name << ": the margin keeps the focus";
            }
            // Cancel, so the checks concern only what the typing caused, not what OK stores.
            dialog.BtnCancel->click();
        });
        // An empty expected message means no prompt appeared at all.
        EXPECT_EQ(prompts.messages, row.message.isEmpty() ? QStringList() : QStringList{row.message})
            << row.name;
    }
}

// The same edits run twice: ending with Cancel must leave the settings as they were, while ending
// with OK must store every field. Example: after OK, rows 5 and columns 4 arrive as ExamRowN 5 and
// ExamColN 4.
TEST_F(StyleDialogTest, OkTakesEveryFieldOverAndCancelNothing) {
    // A fractional top margin checks that the box shows "12.5" rather than a rounded whole number.
    sets.WindowTop = 12.5;
    const WorksheetSettings before = sets;
    QFont chosen(u"IPAMincho"_qs, 16);
    chosen.setItalic(true);
    // The single queued answer is consumed when Button3 opens the font chooser in the second run.
    choosers.textFontAnswers = {ColoredFont{chosen, QColor(0x12, 0x34, 0x56)}};
    const auto edit = [this] {
        EXPECT_EQ(dialog.EdtTopP->text(), u"12.5"_qs);
        typeInto(dialog.EdtRow, u"5"_qs, dialog.EdtCol);
        typeInto(dialog.EdtCol, u"4"_qs, dialog.EdtTopP);
        typeInto(dialog.EdtTopP, u"20"_qs, dialog.EdtSeparate);
        typeInto(dialog.EdtSeparate, u"3.5"_qs, dialog.EdtLeft);
        // An emptied left box and a lone "." in the right box check that both texts are stored as
        // typed.
        dialog.EdtLeft->clear();
        dialog.EdtRight->setText(u"."_qs);
        dialog.CBoxMC->setChecked(true);
        dialog.CBoxExam->setChecked(false);
        dialog.RButton2->setChecked(true);
        dialog.CBoxFrame->setChecked(true);
    };
    EXPECT_FALSE(run([&] {
        edit();
        dialog.BtnCancel->click();
    }));
    // After Cancel, the rows, the top margin and the left text are unchanged.
    EXPECT_EQ(sets.ExamRowN, before.ExamRowN);
    EXPECT_EQ(sets.WindowTop, 12.5);
    EXPECT_EQ(sets.ExNumLeft, before.ExNumLeft);

    EXPECT_TRUE(run([&] {
        EXPECT_EQ(dialog.EdtRow->text(), u"10"_qs) << "opened afresh, nothing kept from the Cancel";
        edit();
        dialog.Button3->click();
        dialog.BtnOK->click();
    }));
    EXPECT_EQ(sets.ExamRowN, 5);
    EXPECT_EQ(sets.ExamColN, 4);
    EXPECT_EQ(sets.WindowTop, 20);
    EXPECT_EQ(sets.ExamSeparate, 3.5);
    EXPECT_EQ(sets.ExNumLeft, QString());
    EXPECT_EQ(sets.ExNumRight, u"."_qs);
    EXPECT_TRUE(sets.ExamType);
    EXPECT_FALSE(sets.fExNum);
    EXPECT_EQ(sets.AnswerType, 2);
    EXPECT_TRUE(sets.WindowFrame);
    EXPECT_EQ(sets.FntExam.Name, u"IPAMincho"_qs);
    EXPECT_EQ(sets.FntExam.Size, 16);
    EXPECT_TRUE(sets.FntExam.Italic);
    // QColor(0x12, 0x34, 0x56) is stored as 0x563412, with red in the low byte and blue in the
    // high byte.
    EXPECT_EQ(sets.FntExam.Color, 0x563412);
}

// The stored face may not be installed, so the chooser is offered the family actually drawn,
// together with the stored colour 0x0000FF, which reads as red. OK copies back only size and
// colour and keeps the stored name. Example: the answer size 16 in blue stores 16 and 0xFF0000.
TEST_F(StyleDialogTest, FontChooserOpensOnTheDrawnFaceWithTheColourAndKeepsTheStoredName) {
    sets.FntExam.Name = u"ＭＳ Ｐゴシック"_qs;
    sets.FntExam.Size = 24;
    sets.FntExam.Color = 0x0000FF; // red
    const struct {
        const char* name;
        std::optional<ColoredFont> answer;
        ExamFontSpec kept;
    } rows[] = {
        {"nothing changed",
         ColoredFont{QFont(u"IPAPGothic"_qs, 24), Qt::red},
         {u"ＭＳ Ｐゴシック"_qs, 24, 0x0000FF}},
        {"only the size and colour",
         ColoredFont{QFont(u"IPAPGothic"_qs, 16), Qt::blue},
         {u"ＭＳ Ｐゴシック"_qs, 16, 0xFF0000}},
        {"cancelled", std::nullopt, {u"ＭＳ Ｐゴシック"_qs, 24, 0x0000FF}},
    };
    for (const auto& row : rows) {
        // One answer per row; std::nullopt is the user cancelling the chooser.
        choosers.textFontAnswers = {row.answer};
        choosers.offeredTextFonts.clear();
        run([&] {
            dialog.Button3->click();
            dialog.BtnOK->click();
        });
        // Exactly one offer per run shows that the chooser opened once for the single Button3
        // click.
        ASSERT_EQ(choosers.offeredTextFonts.size(), 1) << row.name;
        EXPECT_EQ(choosers.offeredTextFonts[0].font.family(), u"IPAPGothic"_qs) << row.name;
        EXPECT_EQ(choosers.offeredTextFonts[0].color, QColor(Qt::red)) << row.name;
        EXPECT_EQ(sets.FntExam.Name, row.kept.Name) << row.name;
        EXPECT_EQ(sets.FntExam.Size, row.kept.Size) << row.name;
        EXPECT_EQ(sets.FntExam.Color, row.kept.Color) << row.name;
        // Restored because the previous row's OK wrote its size and colour into the settings.
        sets.FntExam.Size = 24;
        sets.FntExam.Color = 0x0000FF;
    }
}

// A 0×1000 grid can only come from a settings file. OK refuses it, keeps the dialog open and puts
// the focus on the row box. Only the row message appears, although the 1000 columns are out of
// range too. Cancel then leaves the 0 stored, and typing 5 and 4 makes OK pass silently.
TEST_F(StyleDialogTest, AGridFromAFileEditedByHandIsMendedOrRefusedOnOk) {
    sets.ExamRowN = 0;
    sets.ExamColN = 1000;
    EXPECT_FALSE(run([&] {
        dialog.BtnOK->click();
        EXPECT_TRUE(dialog.isVisible()) << "OK refused, the dialog stays";
        EXPECT_TRUE(dialog.EdtRow->hasFocus());
        dialog.BtnCancel->click();
    }));
    EXPECT_EQ(prompts.messages, QStringList{kRows});
    EXPECT_EQ(sets.ExamRowN, 0);

    prompts.messages.clear();
    EXPECT_TRUE(run([&] {
        typeInto(dialog.EdtRow, u"5"_qs, dialog.EdtCol);
        typeInto(dialog.EdtCol, u"4"_qs, dialog.EdtRow);
        dialog.BtnOK->click();
    }));
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(sets.ExamRowN, 5);
    EXPECT_EQ(sets.ExamColN, 4);
}

// Button1Click opens style.html from the help folder. An empty or absent folder gives a message
// each time and opens nothing. An existing folder opens its page, or the folder itself when the
// page is missing. A failed open, simulated through links.succeeds, shows the error message.
TEST_F(StyleDialogTest, HelpOpensTheShippedPageOrSaysItIsMissing) {
    dialog.Button1Click(); // the help folder beside the test program
    ASSERT_EQ(links.opened.size(), 1);
    EXPECT_EQ(links.opened[0], QUrl::fromLocalFile(helpFolder() + u"/style.html"_qs));
    links.opened.clear();
    for (const QString& missing : {QString(), u"/absent folder"_qs})
        openHelpPage(missing, u"style.html"_qs, links, prompts);
    EXPECT_EQ(prompts.messages.size(), 2);
    EXPECT_TRUE(links.opened.isEmpty());

    // QTemporaryDir removes the folder when the test ends; an empty file is enough for the page to
    // count as present.
    QTemporaryDir folder;
    QFile page(folder.filePath(u"style.html"_qs));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    openHelpPage(folder.path(), u"style.html"_qs, links, prompts);
    openHelpPage(folder.path(), u"absent.html"_qs, links, prompts);
    ASSERT_EQ(links.opened.size(), 2);
    EXPECT_EQ(links.opened[0], QUrl::fromLocalFile(page.fileName()));
    EXPECT_EQ(links.opened[1], QUrl::fromLocalFile(folder.path())) << "the folder when its page is missing";
    links.succeeds = false;
    openHelpPage(folder.path(), u"style.html"_qs, links, prompts);
    EXPECT_EQ(prompts.messages.last(), QStringLiteral("エラー：繰り返し発生する場合作者へご連絡下さい"));
}

// Leaving EdtTopP with 70 raises kMargin and takes the focus back there. That return must not make
// EdtLeftP, holding 80, be checked as well, so exactly one message is expected.
TEST_F(StyleDialogTest, AMarginKeptInItsBoxIsNotCheckedAgainstTheBoxTheFocusPassedThrough) {
    // Two margins above the limit, as only a settings file edited by hand can hold them.
    sets.WindowTop = 70;
    sets.WindowLeft = 80;
    run([&] {
        dialog.EdtTopP->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        dialog.EdtLeftP->setFocus(Qt::TabFocusReason);
        // Several passes of the event loop let queued focus changes settle before the focus is
        // checked.
        for (int settle = 0; settle < 10; ++settle)
            QCoreApplication::processEvents();
        EXPECT_TRUE(dialog.EdtTopP->hasFocus());
        dialog.BtnCancel->click();
    });
    EXPECT_EQ(prompts.messages, QStringList{kMargin});
}

TEST_F(StyleDialogTest, MarginsShowTwoDecimalsAndOkKeepsUntouchedValuesExactly) {
    sets.WindowTop = 39.4395833333333;
    sets.WindowLeft = 12.5;
    sets.WindowRight = 7.005;
    sets.WindowBottom = 10;
    sets.ExamSeparate = 0.1;
    run([&] {
        EXPECT_EQ(dialog.EdtTopP->text(), u"39.44"_qs);
        EXPECT_EQ(dialog.EdtLeftP->text(), u"12.5"_qs);
        EXPECT_EQ(dialog.EdtBottomP->text(), u"10"_qs);
        typeInto(dialog.EdtRightP, u"8.125"_qs, dialog.EdtBottomP);
        dialog.BtnOK->click();
    });
    EXPECT_EQ(sets.WindowTop, 39.4395833333333);
    EXPECT_EQ(sets.WindowLeft, 12.5);
    EXPECT_EQ(sets.WindowRight, 8.125);
    EXPECT_EQ(sets.WindowBottom, 10);
    EXPECT_EQ(sets.ExamSeparate, 0.1);
}
