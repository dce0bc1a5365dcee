#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <chrono>

namespace veridi {

enum class MetafileKind { Wmf, Emf };

// What the converter gave.
struct MetafileOutput {
    enum Outcome { Converted, NotConverted, TimedOut, BeyondLimits };
    Outcome outcome = NotConverted;
    // Converted: the picture (MetafileImage.h); beyond the limits: why, as UTF-8 text.
    QByteArray bytes;
};

// Converts metafiles into pictures in the converter program, veridi-metafile, so that a fault,
// an endless loop of the foreign parsers or a drawing that takes long ends only that process,
// never the program. A conversion runs to its end inside convert: the converter dies with the
// thread that started it, which therefore waits for it.
class MetafileProcess {
public:
    // program: the converter; by default the one beside the running program.
    explicit MetafileProcess(QString program = besideProgram());
    // Kills a conversion still running.
    ~MetafileProcess();
    MetafileProcess(const MetafileProcess&) = delete;
    MetafileProcess& operator=(const MetafileProcess&) = delete;

    // The metafile's picture; not converted when the bytes are not a metafile of that kind or
    // the converter fails, cannot be started or writes more than a picture; timed out when the
    // time is up, the converter is then killed. No time, no conversion.
    MetafileOutput convert(MetafileKind kind, const QByteArray& bytes, std::chrono::milliseconds time);

    // veridi-metafile in the running program's folder.
    static QString besideProgram();

private:
    void stop();

    QString program_;
    QProcess process_;
};

} // namespace veridi
