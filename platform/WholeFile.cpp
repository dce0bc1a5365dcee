/*
 * Writes a file all at once through a QIODevice. open makes a uniquely named temporary beside the
 * target, and writes are gathered in a buffer and flushed to it. commit syncs the temporary,
 * closes it and renames it over the target, while cancel or destruction unlinks it. Each temporary
 * stays registered for clean-up at a termination signal until it is renamed or dropped.
 * refusedOutput checks the target at both open and commit, and writeWholeFile runs the whole
 * sequence for one byte array.
 */
#include "WholeFile.h"

#include "RegularFile.h"
#include "TemporaryFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace veridi {
namespace {

// Small writes (a PDF is written a few bytes at a time) are gathered into writes of this size.
constexpr qsizetype kBufferBytes = qsizetype{64} * 1024;
const QString kTemporaryInfix = QStringLiteral(".veridi-");

QString randomLetters(int count) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    for (int i = 0; i < count; ++i)
        text += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return text;
}

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error)) + u'.';
}

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

} // namespace

std::optional<QString> refusedOutput(const QString& path) {
    switch (fileKind(path, std::numeric_limits<qint64>::max())) {
    case FileKind::NotRegular:
        return QStringLiteral("It is not a regular file and is never replaced.");
    case FileKind::Missing:
        // A link that leads nowhere would be replaced by the file instead of the file it names.
        if (QFileInfo(path).isSymLink())
            return QStringLiteral("It is a link to nothing.");
        return std::nullopt;
    case FileKind::Unreadable:
        return systemReason(errno);
    default:
        return std::nullopt;
    }
}

WholeFile::WholeFile(QString path) : path_(std::move(path)) {}

WholeFile::~WholeFile() {
    cancel();
}

bool WholeFile::isTemporaryName(const QString& name, const QString& fileName) {
    static const QRegularExpression letters(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9]{6}")));
    const QString prefix = u'.' + fileName + kTemporaryInfix;
    return name.size() == prefix.size() + 6 && name.startsWith(prefix) &&
           letters.match(name.mid(prefix.size())).hasMatch();
}

bool WholeFile::fail(const QString& reason) {
    failed_ = true;
    reason_ = reason;
    setErrorString(reason);
    return false;
}

bool WholeFile::failWithErrno() {
    return fail(systemReason(errno));
}

bool WholeFile::open(OpenMode) {
    if (isOpen())
        return false;
    failed_ = false;
    buffer_.clear();
    if (const auto refused = refusedOutput(path_))
        return fail(*refused);
    const QFileInfo file(path_);
    // An existing target is resolved through links, so the temporary and the rename land beside
    // the real file and a link stays a link.
    target_ = file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
    if (!createTemporary())
        return false;
    // Unbuffered: QIODevice passes each write straight to writeData, whose own buffer does the
    // gathering.
    return QIODevice::open(WriteOnly | Unbuffered);
}

bool WholeFile::createTemporary() {
    const QFileInfo target(target_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name =
            target.dir().filePath(u'.' + target.fileName() + kTemporaryInfix + randomLetters(6));
        // O_EXCL makes a name that is taken fail with EEXIST, which tries new letters; any other
        // error ends at once.
        fd_ = ::open(encoded(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            temporary_ = name;
            slot_ = rememberTemporaryFile(encoded(name));
            break;
        }
        if (errno != EEXIST)
            return failWithErrno();
    }
    if (fd_ < 0)
        return fail(QStringLiteral("No temporary file could be made beside it."));
    // The file keeps its permissions; a new one gets the usual ones.
    struct stat old = {};
    // The mode is copied only from an existing target; a new file keeps 0666 less the umask.
    if (::stat(encoded(target_).constData(), &old) == 0)
        static_cast<void>(::fchmod(fd_, old.st_mode & 07777));
    return true;
}

bool WholeFile::writeOut(const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? failWithErrno() : fail(systemReason(ENOSPC));
        data += n;
        size -= n;
    }
    return true;
}

qint64 WholeFile::writeData(const char* data, qint64 size) {
    if (failed_ || fd_ < 0)
        return -1;
    // For example, with 60 KiB already buffered, a 10 KiB write first sends the buffer out. A
    // write of 64 KiB or more then bypasses the buffer, and anything smaller is appended to it.
    if (buffer_.size() + size > kBufferBytes) {
        if (!writeOut(buffer_.constData(), buffer_.size()))
            return -1;
        buffer_.clear();
    }
    if (size >= kBufferBytes)
        return writeOut(data, size) ? size : -1;
    buffer_.append(data, qsizetype(size));
    return size;
}

bool WholeFile::commit() {
    if (fd_ < 0)
        return false;
    // Every step is checked: a write the disk refuses may show only when the data is flushed
    // or the file closed.
    bool whole = !failed_ && writeOut(buffer_.constData(), buffer_.size());
    if (whole && ::fsync(fd_) != 0)
        whole = failWithErrno();
    if (::close(fd_) != 0 && whole)
        whole = failWithErrno();
    // fd_ is reset even when close fails, so cancel never closes the descriptor again.
    fd_ = -1;
    // Something may have taken the file's place meanwhile.
    if (const auto refused = whole ? refusedOutput(target_) : std::nullopt)
        whole = fail(*refused);
    // Renaming within one folder replaces the target in a single step, so readers see either the
    // old file or the whole new one.
    if (whole && ::rename(encoded(temporary_).constData(), encoded(target_).constData()) != 0)
        whole = failWithErrno();
    if (whole) {
        // Clearing the name first means dropTemporary unlinks nothing after a successful rename.
        temporary_.clear();
        forgetTemporaryFile(slot_);
        slot_ = -1;
    }
    dropTemporary();
    return whole;
}

void WholeFile::cancel() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    dropTemporary();
}

void WholeFile::dropTemporary() {
    if (!temporary_.isEmpty())
        ::unlink(encoded(temporary_).constData());
    temporary_.clear();
    forgetTemporaryFile(slot_);
    slot_ = -1;
    buffer_.clear();
    if (isOpen())
        QIODevice::close();
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* reason) {
    WholeFile file(path);
    // write returns the full size only when every byte was accepted; a short count skips commit,
    // and the destructor's cancel then removes the temporary.
    const bool written = file.open() && file.write(bytes) == bytes.size() && file.commit();
    if (!written && reason)
        *reason = file.reason();
    return written;
}

} // namespace veridi
