/*
 * Settings are kept as decoded lines. rawValue walks them for a section's key; each read records
 * its value in known_ through remember. Writes go through an IniSave: setEntry edits the saving_
 * copy, which endSave encodes and writes once. known_ lets keepsOthersChange skip a write of a
 * value this object read while the file now holds another.
 */
#include "IniFile.h"

#include "NumberText.h"
#include "TextCodec.h"
#include "TextLines.h"
#include "WholeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cmath>
#include <limits>
#include <utility>

namespace veridi {
namespace {

// Only ASCII blanks and tabs surround a value; full-width blanks belong to it.
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Trims only blanks and tabs, unlike QString::trimmed; an all-blank text gives an empty string.
QString trimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// The name of a "[Section]" line, or nothing for any other line.
std::optional<QString> sectionName(const QString& line) {
    const QString trimmed = trimBlanks(line);
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(u']');
    // A missing ']' takes the rest of the line, so "[Main" names Main; text after ']' is ignored.
    return trimBlanks(close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1));
}

// The key of a "key=value" line, or nothing.
std::optional<QString> keyName(const QString& line) {
    const QString trimmed = trimBlanks(line);
    if (trimmed.startsWith(u';') || trimmed.startsWith(u'['))
        return std::nullopt;
    // The key is the trimmed text before the first '=', so "a = b=c" has key "a" and value "b=c".
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    return trimBlanks(line.left(eq));
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Blanks around a value are not part of it, so a value that must keep them is written in quotes;
// quotes around a value read are removed.
QString quoteIfNeeded(QString value) {
    // CR LF becomes one blank before lone CR and LF do, so a value never spans lines: "a\r\nb" is
    // written "a b".
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    const bool edgeBlank = !value.isEmpty() && (isBlank(value.front()) || isBlank(value.back()));
    const bool looksQuoted = value.size() >= 2 && value.front() == u'"' && value.back() == u'"';
    // A value already in quotes is quoted again, so unquote strips only the added pair and gives
    // it back with its quotes.
    return edgeBlank || looksQuoted ? u'"' + value + u'"' : value;
}

QString unquote(const QString& raw) {
    QString trimmed = trimBlanks(raw);
    if (trimmed.size() >= 2 && trimmed.front() == u'"' && trimmed.back() == u'"')
        return trimmed.mid(1, trimmed.size() - 2);
    return trimmed;
}

QString knownId(const QString& section, const QString& key) {
    // Case-folded so known_ matches names as sameName does.
    return section.toCaseFolded() + u'\n' + key.toCaseFolded();
}

// Sets key in section to entry: in place of its line, else after the section's last line, else
// in a new section at the end.
void setEntry(QStringList& lines, const QString& section, const QString& key, const QString& entry) {
    qsizetype sectionStart = -1;
    qsizetype insertAt = -1; // after the last non-blank line of the section
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The next section header after the matching one ends the search, so a later section of
        // the same name is never edited.
        if (const auto name = sectionName(lines[i])) {
            if (sectionStart >= 0)
                break;
            if (sameName(*name, section)) {
                sectionStart = i;
                insertAt = i + 1;
            }
            continue;
        }
        if (sectionStart < 0)
            continue;
        if (const auto k = keyName(lines[i]); k && sameName(*k, key)) {
            lines[i] = entry;
            return;
        }
        // Blank lines do not move insertAt, so a new key goes right after the section's last
        // entry, before the blanks that part it from the next section.
        if (!trimBlanks(lines[i]).isEmpty())
            insertAt = i + 1;
    }
    if (sectionStart < 0)
        lines << u'[' + section + u']' << entry;
    else
        lines.insert(insertAt, entry);
}

} // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {}

// Anything but a regular file within kMaxBytes keeps its kind and no lines, so reads give the
// fallbacks.
IniFile::Content IniFile::load(const QString& path) {
    FileRead file = readRegularFile(path, kMaxBytes);
    Content content{file.kind, {}};
    if (file.kind == FileKind::Regular)
        content.lines = splitLines(decodeCommandFile(file.bytes));
    return content;
}

const IniFile::Content& IniFile::content() const {
    // Within a save, reads see the copy being changed, with its unsaved writes.
    if (saving_)
        return *saving_;
    // Loaded at the first read outside a save; later changes to the file are not seen until a
    // save.
    if (!read_)
        read_ = load(path_);
    return *read_;
}

void IniFile::beginSave() {
    // Only the outermost begin reads the file afresh and clears the writes left from an earlier
    // save.
    if (saveDepth_++ == 0) {
        saving_ = load(path_);
        written_.clear();
    }
}

bool IniFile::endSave() {
    if (saveDepth_ == 0 || --saveDepth_ > 0)
        return true;
    // saving_ is cleared before any return, so a failed write drops this save's changes and read_
    // stays as it was.
    Content saved = std::move(*saving_);
    saving_.reset();
    // Only a regular file within the cap, or none, may be replaced: a folder, a FIFO, a device or
    // a file too large to have been read stays as it is.
    if (path_.isEmpty() || (saved.kind != FileKind::Regular && saved.kind != FileKind::Missing))
        return false;
    if (!writeWholeFile(path_, encodeCommandFile(saved.lines)))
        return false;
    saved.kind = FileKind::Regular;
    read_ = std::move(saved);
    // Each written value is remembered against the text now stored, the baseline for later writes.
    for (const Written& w : std::exchange(written_, {}))
        remember(w.section, w.key, w.value);
    return true;
}

void IniFile::remember(const QString& section, const QString& key, const QString& value) const {
    known_.insert(knownId(section, key), {rawValue(section, key), value});
}

// Example: reading width=100 remembers "100"; another window saves 120; a write of "100" then
// finds 120 and keeps it. An absent key is always written.
bool IniFile::keepsOthersChange(const QString& section, const QString& key, const QString& value) const {
    const auto known = known_.constFind(knownId(section, key));
    if (known == known_.cend() || known->value != value)
        return false;
    const std::optional<QString> now = rawValue(section, key);
    return now && now != known->stored;
}

std::optional<QString> IniFile::rawValue(const QString& section, const QString& key) const {
    bool inSection = false;
    for (const QString& line : content().lines) {
        if (const auto name = sectionName(line)) {
            inSection = sameName(*name, section);
            continue;
        }
        if (!inSection)
            continue;
        // Every section of that name is searched; the first matching line wins.
        if (const auto k = keyName(line); k && sameName(*k, key))
            return unquote(line.mid(line.indexOf(u'=') + 1));
    }
    return std::nullopt;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const {
    QString value = rawValue(section, key).value_or(fallback);
    remember(section, key, value);
    return value;
}

qint32 IniFile::readInteger(const QString& section, const QString& key, qint32 fallback) const {
    const auto raw = rawValue(section, key);
    // An unparsable value also gives the fallback; what is remembered is the decimal text of the
    // result.
    const qint32 value = raw ? parseInteger32(*raw).value_or(fallback) : fallback;
    remember(section, key, QString::number(value));
    return value;
}

bool IniFile::readBool(const QString& section, const QString& key, bool fallback) const {
    // Overwrites what readInteger remembered, such as "5", with "1" or "0", the text writeBool
    // writes.
    const bool value = readInteger(section, key, fallback ? 1 : 0) != 0;
    remember(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
    return value;
}

double IniFile::readReal(const QString& section, const QString& key, double fallback) const {
    const auto raw = rawValue(section, key);
    // A malformed text reads as 0; the value is remembered as formatReal would write it.
    const double value = raw ? parseSettingsReal(*raw) : fallback;
    remember(section, key, formatReal(value));
    return value;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    IniSave save(*this);
    if (!keepsOthersChange(section, key, value)) {
        // The line is rebuilt, so the key's spelling given here replaces the one in the file.
        setEntry(saving_->lines, section, key, key + u'=' + quoteIfNeeded(value));
        written_.append({section, key, value});
    }
    return save.commit();
}

bool IniFile::writeInteger(const QString& section, const QString& key, qint32 value) {
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString& section, const QString& key, bool value) {
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::writeReal(const QString& section, const QString& key, double value) {
    return writeString(section, key, formatReal(value));
}

int IniFile::removeStaleCopies(const QString& path, std::chrono::seconds maxAge) {
    const QFileInfo file(path);
    if (path.isEmpty())
        return 0;
    // Copies modified before this moment are stale; a maxAge of zero takes any copy older than
    // now.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-maxAge.count());
    int removed = 0;
    const QFileInfoList entries =
        file.absoluteDir().entryInfoList({u'.' + file.fileName() + QStringLiteral(".veridi-??????")},
                                         QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        if (WholeFile::isTemporaryName(entry.fileName(), file.fileName()) &&
            entry.lastModified().toUTC() < before && QFile::remove(entry.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

QString IniFile::formatReal(double value) {
    // For example, 0.1 gives "0.1" and 1e20 gives "1e+20".
    return QString::number(value, 'g', 15);
}

} // namespace veridi
