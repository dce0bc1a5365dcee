#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>

namespace veridi {

// A file written whole or not at all. What is written goes to a temporary file in the same
// folder, named ".NAME.veridi-XXXXXX" (NAME the file's name, XXXXXX six random letters or
// digits); commit() writes out the rest, flushes it to the disk and renames it over the file.
// When any of that fails, or the write is dropped, the temporary is removed and the file stays
// as it was, byte for byte. A termination signal removes it as well (TemporaryFiles.h).
// A link is followed: the file it leads to is replaced and the link kept. What is not a regular
// file (a folder, FIFO, device or socket, a link to one or to nothing) is never opened nor
// replaced.
class WholeFile : public QIODevice {
public:
    explicit WholeFile(QString path);
    ~WholeFile() override;
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Creates the temporary (write-only; mode is not looked at). False, with reason(), when the
    // file may not or cannot be written.
    bool open(OpenMode mode = WriteOnly) override;
    // False, with reason(), when the file could not be written whole; it is then unchanged.
    bool commit();
    // Drops what was written; the file stays as it was. Closing the device does the same.
    void cancel();
    void close() override { cancel(); }

    bool isSequential() const override { return true; }
    // Why the last open, write or commit failed: the system's words, or why the file is refused.
    const QString& reason() const { return reason_; }

    // Whether name (without folder) is a temporary of the file named fileName.
    static bool isTemporaryName(const QString& name, const QString& fileName);

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool fail(const QString& reason);
    bool failWithErrno();
    bool writeOut(const char* data, qint64 size);
    bool createTemporary();
    void dropTemporary();

    QString path_;
    QString target_;    // the file replaced: the path with its links followed
    QString temporary_; // empty while none exists
    int fd_ = -1;
    int slot_ = -1; // where a termination signal finds the temporary
    QByteArray buffer_;
    bool failed_ = false;
    QString reason_;
};

// Why path may not be written as a whole file (it exists and is not a regular file, nor a link
// to one), or nothing when it may.
std::optional<QString> refusedOutput(const QString& path);

// Writes bytes as the whole file at path. False, with the reason when one is asked for, when
// it could not be written whole; it is then unchanged.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

} // namespace veridi
