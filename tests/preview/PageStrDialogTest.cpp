/*
 * Drives the header, footer, title and subtitle dialog of the preview window through its widgets,
 * and checks what reaches the stored TPageStr records. Each test queues a whenModal handler before
 * the call that opens the dialog. That handler types, picks and presses OK (Button2) or Cancel
 * (Button3) while the dialog runs modally. Records are compared whole through fieldsOf.
 */
#include "PageStrDialog.h"
#include "FakeChoosers.h"
#include "FakePrinters.h"
#include "FakePrompts.h"
#include "ModalDriver.h"
#include "PreviewWindow.h"
#include "SettingsFile.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <tuple>

using namespace veridi;
using veridi::test::FakeChoosers;
using veridi::test::FakePrompts;
using veridi::test::SettingsFile;
using veridi::test::typeInto;
using veridi::test::whenModal;

namespace {

// Every record built here has the same font name and the coordinates "5" and "7.5", so the
// coordinate tests below expect exactly these strings back when typed input is refused.
TPageStr pageStr(const QString& text, qint32 size, qint32 pos, bool bold, bool italic) {
    TPageStr ps;
    ps.SetSets(text, u"ＭＳ 明朝"_qs, size, pos, u"5"_qs, u"7.5"_qs, bold, italic);
    return ps;
}

// Packs all eight fields into one tuple, so a single EXPECT_EQ compares whole records and prints
// every field when it fails.
auto fieldsOf(const TPageStr& ps) {
    return std::tuple(ps.psStr, ps.psName, ps.psSize, ps.psPos, ps.psX, ps.psY, ps.psBold, ps.psItalic);
}

class PageStrDialogTest : public ::testing::Test {
protected:
    SettingsFile settingsFile;
    FakePrompts prompts;
    FakeChoosers choosers;
    // Declared after settingsFile, whose path it reads, because members are initialized in
    // declaration order; dialog in turn must follow window, which it dereferences.
    TFrmPrev window{prompts, choosers, std::make_unique<ImagePrinter>(600, 600, QSize(4760, 6814)),
                    settingsFile.path()};
    TFrmPageStr& dialog = *window.FrmPageStr;
    TPageStr header = pageStr(u"ページ"_qs, 11, 1, false, true);
};

} // namespace

TEST_F(PageStrDialogTest, RecordRoundTripsThroughTheDialog) {
    const struct {
        const char* name;
        TPageStr record;
    } rows[] = {
        {"italic at the left", header},
        {"bold and centred", pageStr(u"%d"_qs, 24, 3, true, false)},
        {"a fresh record keeps no size of the one before", TPageStr()},
    };
    // Each record is put into the dialog's widgets and read straight back without showing the
    // dialog. The last row, a default record after one of size 24, catches a widget that keeps the
    // previous value.
    for (const auto& row : rows) {
        window.SetStrSet(row.record);
        TPageStr back;
        window.GetStrSet(back);
        EXPECT_EQ(fieldsOf(back), fieldsOf(row.record)) << row.name;
    }

    // Mode 7 has no entry in the combo box, so nothing is selected and reading back reports index
    // -1 rather than the stored 7.
    TPageStr odd = header;
    odd.psPos = 7;
    window.SetStrSet(odd);
    EXPECT_EQ(dialog.ComboBox1->currentIndex(), -1) << "a mode outside the list selects nothing";
    TPageStr back;
    window.GetStrSet(back);
    EXPECT_EQ(back.psPos, -1);
}

TEST_F(PageStrDialogTest, OkTakesTheDialogOverAndTicksTheItemCancelChangesNothing) {
    // Typing "%d" and choosing mode 3, then pressing Cancel, must leave the header and the H1 tick
    // untouched; the next opening must show the stored text again.
    window.engine().strings.Header = header;
    whenModal([this](QDialog&) {
        typeInto(dialog.Edit1, u"%d"_qs, dialog.Button1);
        dialog.ComboBox1->setCurrentIndex(3);
        dialog.Button3->click();
    });
    EXPECT_FALSE(window.Set_SetOfHeader());
    EXPECT_EQ(fieldsOf(window.engine().strings.Header), fieldsOf(header));
    EXPECT_FALSE(window.H1->isChecked());

    whenModal([this](QDialog&) {
        EXPECT_EQ(dialog.Edit1->text(), u"ページ"_qs) << "reloaded, not what was left by Cancel";
        typeInto(dialog.Edit1, u"%d"_qs, dialog.Button1);
        dialog.ComboBox1->setCurrentIndex(3);
        dialog.Button2->click();
    });
    EXPECT_TRUE(window.Set_SetOfHeader());
    EXPECT_EQ(window.engine().strings.Header.psStr, u"%d"_qs);
    EXPECT_EQ(window.engine().strings.Header.psPos, 3);
    EXPECT_TRUE(window.H1->isChecked());

    // An empty text is taken over but neither sets nor clears a tick.
    whenModal([this](QDialog&) {
        dialog.Edit1->clear();
        dialog.Button2->click();
    });
    EXPECT_TRUE(window.Set_SetOfHeader());
    EXPECT_TRUE(window.engine().strings.Header.psStr.isEmpty());
    EXPECT_TRUE(window.H1->isChecked());
    // This test never gave the title record text, so pressing OK in the dialog reached through T1
    // leaves T1 unticked.
    whenModal([this](QDialog&) { dialog.Button2->click(); });
    window.T1->trigger();
    EXPECT_FALSE(window.T1->isChecked()) << "choosing the item does not tick it by itself";
}

TEST_F(PageStrDialogTest, EachEditItemOpensItsOwnRecord) {
    const struct {
        QAction* item;
        QString caption;
        // A pointer to the PageStrings member that each item edits, so one loop checks that item,
        // caption and record belong together.
        TPageStr PageStrings::*record;
        QString typed;
    } rows[] = {
        {window.H1, u"ヘッダーの設定"_qs, &PageStrings::Header, u"head"_qs},
        {window.F1, u"フッターの設定"_qs, &PageStrings::Footer, u"foot"_qs},
        {window.T1, u"タイトルの設定"_qs, &PageStrings::PageTitle, u"title"_qs},
        {window.S1, u"サブタイトルの設定"_qs, &PageStrings::SubTitle, u"sub"_qs},
    };
    for (const auto& row : rows) {
        whenModal([this, &row](QDialog& shown) {
            EXPECT_EQ(shown.windowTitle(), row.caption);
            typeInto(dialog.Edit1, row.typed, dialog.Button1);
            dialog.Button2->click();
        });
        row.item->trigger();
        EXPECT_EQ((window.engine().strings.*row.record).psStr, row.typed);
        EXPECT_TRUE(row.item->isChecked()) << row.caption.toStdString();
    }
}

TEST_F(PageStrDialogTest, CoordinatesAreNumbersOfZeroOrMore) {
    const struct {
        QString typed;
        QString kept;
    } rows[] = {{u"-3"_qs, u"5"_qs},
                {u"abc"_qs, u"5"_qs},
                {u""_qs, u"5"_qs},
                {u"0"_qs, u"0"_qs},
                {u"25.5"_qs, u"25.5"_qs}};
    // Each typed X is committed by moving focus to EdtY. A negative, non-numeric or empty value
    // falls back to the record's "5" without a message, while 0 and 25.5 are kept as typed.
    for (const auto& row : rows) {
        TPageStr record = header;
        whenModal([this, &row](QDialog&) {
            typeInto(dialog.EdtX, row.typed, dialog.EdtY);
            dialog.Button2->click();
        });
        ASSERT_TRUE(window.editPageStr(u"日付の設定"_qs, record));
        EXPECT_EQ(record.psX, row.kept) << row.typed.toStdString();
        EXPECT_TRUE(prompts.messages.isEmpty());
    }
    // OK by its accelerator while the box still has the focus checks the box first.
    TPageStr record = header;
    whenModal([this](QDialog&) {
        // Draining events lets EdtY actually hold focus before its text becomes -1. animateClick
        // then presses OK with no focus change, and Y must still come back as "7.5".
        dialog.EdtY->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        dialog.EdtY->setText(u"-1"_qs);
        dialog.Button2->animateClick();
    });
    ASSERT_TRUE(window.editPageStr(u"日付の設定"_qs, record));
    EXPECT_EQ(record.psY, u"7.5"_qs);
}

TEST_F(PageStrDialogTest, FontChooserAndStyleBoxes) {
    QFont bold(u"IPAGothic"_qs, 14);
    bold.setBold(true);
    // Answers are used in order: the first choice returns bold IPAGothic 14, and the second
    // returns nothing, as a cancelled chooser would.
    choosers.fontAnswers = {bold, std::nullopt};
    TPageStr record = header;
    whenModal([this](QDialog&) {
        dialog.Button1->click();
        EXPECT_TRUE(dialog.CheckBox1->isChecked());
        EXPECT_FALSE(dialog.CheckBox2->isChecked());
        dialog.Button1->click(); // cancelled: nothing changes
        // Unticking bold after the font choice takes precedence, so the record ends with neither
        // bold nor italic, but with the chosen family and size.
        dialog.CheckBox1->click();
        dialog.Button2->click();
    });
    ASSERT_TRUE(window.editPageStr(u"タイトルの設定"_qs, record));
    EXPECT_EQ(record.psName, u"IPAGothic"_qs);
    EXPECT_EQ(record.psSize, 14);
    EXPECT_FALSE(record.psBold) << "cleared after the font was chosen";
    EXPECT_FALSE(record.psItalic);
}

TEST_F(PageStrDialogTest, FontChooserOpensOnTheDrawnFaceAndKeepsTheStoredName) {
    TPageStr record = header;
    // The stored name differs from the family the chooser is offered. Answering with that same
    // family keeps the stored name and takes only the size, 20 in place of 12.
    record.psName = u"ＭＳ Ｐ明朝"_qs;
    record.psSize = 12;
    choosers.fontAnswers = {QFont(u"IPAPMincho"_qs, 20)};
    whenModal([this](QDialog&) {
        dialog.Button1->click();
        dialog.Button2->click();
    });
    ASSERT_TRUE(window.editPageStr(u"日付の設定"_qs, record));
    ASSERT_EQ(choosers.offeredFonts.size(), 1);
    EXPECT_EQ(choosers.offeredFonts[0].family(), u"IPAPMincho"_qs);
    EXPECT_EQ(record.psName, u"ＭＳ Ｐ明朝"_qs);
    EXPECT_EQ(record.psSize, 20);
}
