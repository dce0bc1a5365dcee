/*
 * Decides where the settings file lives. The file beside the executable is used when its folder is
 * a portable copy and the file is usable there. Otherwise the same name in the user's
 * configuration folder is used, seeded once from the file beside the executable.
 * locateSettingsFile chains portableFolder, usableSettingsFile and chooseSettingsFile in that
 * order. It then records the first refused candidate for refusedSettingsMessage and removes stale
 * temporary copies beside the chosen path.
 */
#include "SettingsPath.h"

#include "IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace veridi {
namespace {

// A temporary copy this old cannot belong to a save still running.
constexpr std::chrono::seconds kStaleCopyAge{60};

// Every other kind, a missing or regular file included, is not reported as refused.
bool refusedKind(FileKind kind) {
    return kind == FileKind::NotRegular || kind == FileKind::TooLarge;
}

// The path with links resolved as far as it exists.
QString resolvedPath(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so the cleaned absolute path is
    // used instead.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool isWithin(const QString& path, const QString& folder) {
    // Because of the added slash, /usrlocal does not count as within /usr, while a folder given
    // with a trailing slash is not doubled.
    return path == folder || path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

} // namespace

bool portableFolder(const QString& folder, const QStringList& installPrefixes, uint euid) {
    const QString here = resolvedPath(folder);
    for (const QString& prefix : installPrefixes) {
        if (!prefix.isEmpty() && isWithin(here, resolvedPath(prefix)))
            return false;
    }
    return QFileInfo(here).ownerId() == euid;
}

QStringList installPrefixes() {
    return {QStringLiteral("/usr"), QStringLiteral("/opt"), QString::fromUtf8(VERIDI_INSTALL_PREFIX)};
}

bool usableSettingsFile(const QString& path) {
    const QFileInfo file(path);
    // A folder that cannot be written refuses the place even when the file in it could be written.
    if (!QFileInfo(file.absolutePath()).isWritable())
        return false;
    switch (fileKind(path, IniFile::kMaxBytes)) {
    case FileKind::Missing:
        return true;
    case FileKind::Regular:
        return file.isWritable();
    default:
        return false;
    }
}

QString chooseSettingsFile(const QString& besideExe, bool usable, const QString& userFile) {
    if (usable)
        return besideExe;
    if (!QFileInfo::exists(userFile)) {
        // The defaults are read with the same size cap. A folder, or a file that is too large or
        // unreadable, gives no regular kind, and the user file is then not created.
        const FileRead defaults = readRegularFile(besideExe, IniFile::kMaxBytes);
        QDir().mkpath(QFileInfo(userFile).absolutePath());
        QFile copy(userFile);
        // The user's file must be writable whatever the administrator's mode.
        if (defaults.kind == FileKind::Regular && copy.open(QIODevice::WriteOnly))
            copy.write(defaults.bytes);
    }
    return userFile;
}

SettingsLocation locateSettingsFile() {
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    const QString name = exe.completeBaseName() + QStringLiteral(".ini");
    const QString besideExe = QFileInfo(exe.absoluteDir(), name).absoluteFilePath();
    const QString configDir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(configDir);
    const QString userFile = QDir(configDir).absoluteFilePath(name);

    SettingsLocation location;
    const bool portable = portableFolder(exe.absolutePath(), installPrefixes(), ::geteuid());
    location.path = chooseSettingsFile(besideExe, portable && usableSettingsFile(besideExe), userFile);
    // The file beside the executable is checked first, then the chosen one, and only the first
    // refusal is kept. When both are the same path, it is reported once.
    for (const QString& candidate : {besideExe, location.path}) {
        const FileKind kind = fileKind(candidate, IniFile::kMaxBytes);
        if (location.refused.isEmpty() && refusedKind(kind)) {
            location.refused = candidate;
            location.refusedKind = kind;
        }
    }
    // Nothing is removed from an installed program's folder.
    IniFile::removeStaleCopies(location.path, kStaleCopyAge);
    return location;
}

QString settingsFilePath() {
    return locateSettingsFile().path;
}

QString refusedSettingsMessage(const SettingsLocation& location) {
    if (location.refused.isEmpty())
        return QString();
    const QString why =
        location.refusedKind == FileKind::TooLarge
            ? QStringLiteral("%1 は大きすぎる (1 MiB を超える) ため、設定ファイルとして読みません。")
            : QStringLiteral("%1 は通常のファイルではないため、設定ファイルとして読みません。");
    // A refusal at the chosen path itself leaves nowhere to store settings; a refusal only beside
    // the executable means the user file is used instead.
    const QString where = location.refused == location.path
                              ? QStringLiteral("既定の設定で始めます。設定は保存されません。")
                              : QStringLiteral("設定は %1 に読み書きします。").arg(location.path);
    return why.arg(location.refused) + u'\n' + where;
}

} // namespace veridi
