/*
 * Drives the distribution dialog through its modal run, one row of user steps at a time, and
 * checks the value run gives back. Each row's steps run inside the modal loop through whenModal,
 * set up before run(7) starts it. A row's expected D is what run returns, and no value means the
 * dialog was cancelled.
 */
#include "DistributionDialog.h"
#include "FakeLinks.h"
#include "FakePrompts.h"
#include "ModalDriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace veridi;
using veridi::test::FakeLinks;
using veridi::test::FakePrompts;
using veridi::test::typeInto;
using veridi::test::whenModal;

TEST(DistributionDialog, TakesAnIntegerDOnOkOnly) {
    FakePrompts prompts;
    FakeLinks links;
    TFrmRndD dialog(prompts, links);
    EXPECT_EQ(dialog.size(), QSize(420, 165));

    // Each row names its case for the failure message, holds the steps taken while the dialog is
    // modal, and gives what run should return: an integer, or no value for Cancel.
    const struct {
        const char* name;
        std::function<void()> steps;
        std::optional<qint32> D;
    } rows[] = {
        {"-3 and OK",
         [&] {
             typeInto(dialog.EdtD, u"-3"_qs, dialog.BtnOK);
             dialog.BtnOK->click();
         },
         -3},
        {"1.5 left: the earlier text",
         [&] {
             typeInto(dialog.EdtD, u"1.5"_qs, dialog.BtnOK);
             EXPECT_EQ(dialog.EdtD->text(), u"7"_qs);
             dialog.BtnOK->click();
         },
         7},
        {"OK by its accelerator on a text never checked: the earlier D",
         [&] {
             // setText changes the box without a focus change, so nothing checks it; animateClick
             // then presses OK, and the expected 7 shows that run keeps the value it started with
             // rather than reading the unchecked text.
             dialog.EdtD->setText(u"x"_qs);
             dialog.BtnOK->animateClick();
         },
         7},
        {"a mouse click on OK right after typing: the box is checked first",
         [&] {
             // The focus comes by tab and the events are processed, so the box counts as entered
             // before the typing; the mouse click takes the focus away, the text is checked then,
             // and 1.5, not an integer, leaves 7.
             dialog.EdtD->setFocus(Qt::TabFocusReason);
             QCoreApplication::processEvents();
             dialog.EdtD->selectAll();
             QTest::keyClicks(dialog.EdtD, u"1.5"_qs);
             QTest::mouseClick(dialog.BtnOK, Qt::LeftButton);
         },
         7},
        {"a mouse click on OK right after typing an integer",
         [&] {
             dialog.EdtD->setFocus(Qt::TabFocusReason);
             QCoreApplication::processEvents();
             dialog.EdtD->selectAll();
             QTest::keyClicks(dialog.EdtD, u"-12"_qs);
             QTest::mouseClick(dialog.BtnOK, Qt::LeftButton);
         },
         -12},
        {"Cancel",
         [&] {
             // A valid 5 that the box accepted still gives no value, because Cancel closes the
             // dialog.
             typeInto(dialog.EdtD, u"5"_qs, dialog.BtnOK);
             dialog.BtnCancel->click();
         },
         std::nullopt},
    };
    for (const auto& row : rows) {
        // The handler is set before run, which blocks in the dialog's loop; checking for 7 on
        // every row shows that run puts its argument back in the box each time, whatever the last
        // row left there.
        whenModal([&](QDialog&) {
            EXPECT_EQ(dialog.EdtD->text(), u"7"_qs) << row.name;
            row.steps();
        });
        EXPECT_EQ(dialog.run(7), row.D) << row.name;
    }
    // No row may raise a message through the prompts, so the refused 1.5 is put back without one.
    EXPECT_TRUE(prompts.messages.isEmpty());
}
