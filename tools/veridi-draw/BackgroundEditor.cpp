/*
 * Turns a preview window into an editor for a background page. The constructor clears the list
 * source file and adds an Open item and a help item to the window's menus. open loads a command
 * file's lines as the hand-typed list, remembers the file's absolute path for saving and updates
 * the preview from the new list. keepUnsavedList stores a list that ListRecovery reports as
 * unsaved and tells the user where it went. The editor is a QObject child of the preview, so it is
 * destroyed with the window.
 */
#include "BackgroundEditor.h"

#include "FileError.h"
#include "HelpPages.h"
#include "ListFile.h"
#include "ListRecovery.h"
#include "PreviewWindow.h"
#include "Prompts.h"

#include <QAction>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

namespace veridi {

BackgroundEditor::BackgroundEditor(TFrmPrev& preview, Prompts& prompts, Links& links)
    : QObject(&preview), preview_(preview), prompts_(prompts), links_(links) {
    preview.Set_LimitLevel(0);
    // The page being drawn is the hand-typed list; no list source file is drawn under it.
    preview.document().sources.ListIniFile.clear();
    preview.E1->setChecked(true);
    preview.setWindowTitle(QStringLiteral("背景ページの作成"));

    auto* openItem = new QAction(QStringLiteral("開く(&O)..."), &preview);
    openItem->setShortcut(QKeySequence::Open);
    // Inserted before the menu's first action, so Open heads the File menu; FileMenu must already
    // hold at least one action here.
    preview.FileMenu->insertAction(preview.FileMenu->actions().constFirst(), openItem);
    connect(openItem, &QAction::triggered, this, &BackgroundEditor::chooseAndOpen);

    QAction* howTo = preview.HelpMenu->addAction(QStringLiteral("背景ページの作り方(&B)"));
    connect(howTo, &QAction::triggered, this,
            [this] { openHelpPage(helpFolder(), QStringLiteral("background.html"), links_, prompts_); });
}

void BackgroundEditor::chooseAndOpen() {
    // The dialog starts from SaveName, which open sets to the file it loaded.
    const QString fileName = QFileDialog::getOpenFileName(
        &preview_, QStringLiteral("コマンドファイルを開く"), preview_.engine().SaveName,
        QStringLiteral("コマンドファイル (*.prv *.txt);;すべてのファイル (*)"));
    // A cancelled dialog gives an empty name and opens nothing.
    if (!fileName.isEmpty())
        open(fileName);
}

void BackgroundEditor::open(const QString& fileName) {
    // A missing path or a folder is refused with a message before any reading.
    if (!QFileInfo(fileName).isFile()) {
        prompts_.message(QStringLiteral("%1 が見つかりません").arg(fileName), Prompts::Icon::Error);
        return;
    }
    QStringList lines;
    try {
        // A failed read returns before anything is touched, so the current list, save name and
        // title stay as they were.
        loadListFile(fileName, lines);
    } catch (const FileError& error) {
        prompts_.message(error.text(), Prompts::Icon::Error);
        return;
    }
    DrawEngine& engine = preview_.engine();
    // The hand-typed list is replaced whole, and the preview is updated from it only after
    // SaveName and the title are set.
    engine.lists.ListByManual = lines;
    // Saving offers the file it came from.
    engine.SaveName = QFileInfo(fileName).absoluteFilePath();
    preview_.setWindowTitle(QStringLiteral("背景ページの作成 - %1").arg(QFileInfo(fileName).fileName()));
    preview_.document().sources.PrevUpDateManual();
}

void BackgroundEditor::keepUnsavedList(const ListRecovery& recovery) {
    const DrawEngine& engine = preview_.engine();
    // Nothing is kept or said when ListRecovery::unsaved finds no unsaved input.
    if (!ListRecovery::unsaved(engine.lists.ListByManual, engine.SaveName))
        return;
    const QString kept = recovery.keep(engine.lists.ListByManual, QDateTime::currentDateTime());
    // An empty name from keep means the list could not be stored, so the message names the
    // recovery folder instead of a file.
    if (kept.isEmpty())
        prompts_.message(
            QStringLiteral("保存されていない入力リストを %1 に保存できません").arg(recovery.folder()),
            Prompts::Icon::Error);
    else
        prompts_.message(QStringLiteral("保存されていない入力リストを %1 に保存しました").arg(kept),
                         Prompts::Icon::Information);
}

} // namespace veridi
