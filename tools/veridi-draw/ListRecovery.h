#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <utility>

namespace veridi {

// A hand-typed list left unsaved when the program is told to end (SIGTERM, SIGHUP, a logout) is
// kept in a file of its own in the recovery folder, and the next start names that file. A kept
// list waits in the folder's "new" subfolder until a start reports it and moves it up into the
// folder itself.
class ListRecovery {
public:
    explicit ListRecovery(QString folder) : folder_(std::move(folder)) {}

    // veridi-draw's: "veridi-draw/recovered" in the user's configuration folder.
    static QString defaultFolder();
    const QString& folder() const { return folder_; }

    // Whether lines hold anything that the list file savedName does not: a list never saved
    // counts, an empty one never does.
    static bool unsaved(const QStringList& lines, const QString& savedName);

    // Writes lines as 入力リスト保存 writes a list, to "recovered-<date>-<time>-<n>.prv"; returns the
    // file's path, or nothing when it could not be written.
    QString keep(const QStringList& lines, const QDateTime& now) const;

    // Moves the lists kept since the last start into the folder and returns the message that
    // names them; empty when there are none.
    QString report() const;

private:
    QString pendingFolder() const;

    QString folder_;
};

} // namespace veridi
