/*
 * Drives the background editor through a real preview window, which uses fake prompts, choosers
 * and links and a printer of 600 dpi with a 4760 x 6814 dot page; each test has its own work
 * folder and settings file. The first test opens a command file and checks that its INCLUDE lines
 * are expanded into the hand-typed list and that a missing name only gives a message. The second
 * hands a changed list to a ListRecovery and checks that one message names where it was kept.
 */
#include "BackgroundEditor.h"
#include "FakeChoosers.h"
#include "FakeLinks.h"
#include "FakePrinters.h"
#include "FakePrompts.h"
#include "ListRecovery.h"
#include "PreviewWindow.h"
#include "SettingsFile.h"
#include "TempFiles.h"

#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

using namespace veridi;
using namespace veridi::test;

// An opened command file becomes the hand-typed list, INCLUDE lines expanded, so that it can be
// changed and saved again whole; nothing else is drawn under it.
TEST(BackgroundEditor, OpensACommandFileAsTheHandTypedList) {
    WorkFolder folder;
    // ZezaVivo.prv exists in the folder, so the empty ListByFile checked below shows that the
    // preview did not load it, rather than that there was nothing to load.
    folder.writeAll({{u"ZezaVivo.prv"_qs, "Line,0,0,9,9\r\n"},
                     {u"school.prv"_qs, "INCLUDE,\"frame.prv\"\r\nTextOut,20,15,\"School\",Nil\r\n"},
                     {u"frame.prv"_qs, "Line,5,5,185,5\r\n"}});
    SettingsFile settings;
    FakePrompts prompts;
    FakeChoosers choosers;
    FakeLinks links;
    TFrmPrev preview(prompts, choosers, std::make_unique<ImagePrinter>(600, 600, QSize(4760, 6814)),
                     settings.path());
    BackgroundEditor editor(preview, prompts, links);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    EXPECT_TRUE(preview.E1->isChecked());
    EXPECT_TRUE(preview.engine().lists.ListByFile.isEmpty()) << "the list source file is not drawn under it";

    // school.prv includes frame.prv, so the list holds frame's line in place of the INCLUDE line,
    // followed by school's own TextOut, with the CRLF endings dropped.
    editor.open(u"school.prv"_qs);
    EXPECT_EQ(preview.engine().lists.ListByManual,
              (QStringList{u"Line,5,5,185,5"_qs, u"TextOut,20,15,\"School\",Nil"_qs}));
    EXPECT_TRUE(preview.engine().SaveName.endsWith(u"/school.prv"_qs));

    // A missing file must leave the two lines already loaded in place and report the name through
    // the prompts.
    editor.open(u"missing.prv"_qs);
    EXPECT_EQ(preview.engine().lists.ListByManual.size(), 2);
    EXPECT_EQ(prompts.messages, QStringList{u"missing.prv が見つかりません"_qs});
}

// Told to end, the editor keeps a list that differs from its file, and says where.
TEST(BackgroundEditor, EndingBySignalKeepsAnUnsavedList) {
    WorkFolder folder;
    SettingsFile settings;
    FakePrompts prompts;
    FakeChoosers choosers;
    FakeLinks links;
    TFrmPrev preview(prompts, choosers, std::make_unique<ImagePrinter>(600, 600, QSize(4760, 6814)),
                     settings.path());
    BackgroundEditor editor(preview, prompts, links);
    const ListRecovery recovery(folder.path());
    // A non-empty list with no saved name counts as unsaved, so keepUnsavedList writes it out and
    // reports the path.
    preview.engine().lists.ListByManual << u"TextOut,20,15,\"School\",Nil"_qs;
    editor.keepUnsavedList(recovery);
    ASSERT_EQ(prompts.messages.size(), 1);
    // The reported path lies in the recovery folder's new subfolder, where keep puts a list.
    EXPECT_TRUE(
        prompts.messages[0].startsWith(u"保存されていない入力リストを "_qs + folder.path() + u"/new/"_qs));
}
