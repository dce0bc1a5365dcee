/*
 * Keeps unsaved hand-typed lists in two stages: keep writes each list into the pending "new"
 * subfolder, and report, at the next start, moves every pending file up into the recovery folder
 * and builds the message that names them. unsaved decides whether keeping is needed by comparing
 * the lines with the decoded saved file. Keep and report share only the files themselves.
 */
#include "ListRecovery.h"

#include "CommandFiles.h"
#include "RegularFile.h"
#include "TextCodec.h"
#include "TextLines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace veridi {

QString ListRecovery::defaultFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("veridi-draw/recovered"));
}

QString ListRecovery::pendingFolder() const {
    return QDir(folder_).filePath(QStringLiteral("new"));
}

bool ListRecovery::unsaved(const QStringList& lines, const QString& savedName) {
    if (lines.isEmpty())
        return false;
    if (savedName.isEmpty())
        return true;
    const FileRead saved = readRegularFile(savedName, kMaxCommandFileBytes);
    // A saved file that cannot be read as a regular file counts as differing, so the list is kept
    // rather than lost.
    return saved.kind != FileKind::Regular || splitLines(decodeCommandFile(saved.bytes)) != lines;
}

QString ListRecovery::keep(const QStringList& lines, const QDateTime& now) const {
    const QDir pending(pendingFolder());
    if (!QDir().mkpath(pending.path()))
        return QString();
    // A name neither waiting nor reported yet, even for two programs ended in the same second;
    // the names sort in the order the lists were kept.
    const QString stamp = QStringLiteral("recovered-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const auto numbered = [&stamp](int n) {
        return stamp + u'-' + QString::number(n) + QStringLiteral(".prv");
    };
    const auto taken = [&](const QString& name) {
        return QFileInfo::exists(pending.filePath(name)) || QFileInfo::exists(QDir(folder_).filePath(name));
    };
    // Counts up from 1: if "-1" already waits or was already reported, "-2" is tried next, and so
    // on.
    int n = 1;
    while (taken(numbered(n)))
        ++n;

    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed write
    // leaves no partial list under this name.
    QSaveFile file(pending.filePath(numbered(n)));
    const QByteArray bytes = encodeCommandFile(lines);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit())
        return QString();
    return file.fileName();
}

QString ListRecovery::report() const {
    const QDir pending(pendingFolder());
    QStringList reported;
    // Sorting by name puts the date-and-time stamps in order, so the lists are reported in the
    // order they were kept.
    for (const QString& name : pending.entryList({QStringLiteral("*.prv")}, QDir::Files, QDir::Name)) {
        const QString target = QDir(folder_).filePath(name);
        // A list that cannot be moved is named where it waits, and again at the next start.
        reported << (QFile::rename(pending.filePath(name), target) ? target : pending.filePath(name));
    }
    if (reported.isEmpty())
        return QString();
    return QStringLiteral("前回の終了時に保存されていなかった入力リストを、次のファイルに保存しました。"
                          "「ファイル」の「開く」で開けます。\n") +
           reported.join(u'\n');
}

} // namespace veridi
