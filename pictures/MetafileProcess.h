#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <chrono>

namespace veridi {

enum class MetafileKind { Wmf, Emf };

// Converts metafiles into SVG in the converter program, veridi-metafile, so that a fault or an
// endless loop of the foreign parsers ends only that process, never the program. A conversion
// runs to its end inside toSvg: the converter dies with the thread that started it, which
// therefore waits for it.
class MetafileProcess {
public:
    // program: the converter; by default the one beside the running program.
    explicit MetafileProcess(QString program = besideProgram());
    // Kills a conversion still running.
    ~MetafileProcess();
    MetafileProcess(const MetafileProcess&) = delete;
    MetafileProcess& operator=(const MetafileProcess&) = delete;

    // The SVG of the metafile, or nothing when the bytes are not a metafile of that kind, the
    // converter fails or cannot be started, or the time is up: the converter is then killed.
    // No time, no conversion.
    QByteArray toSvg(MetafileKind kind, const QByteArray& bytes, std::chrono::milliseconds time);

    // veridi-metafile in the running program's folder.
    static QString besideProgram();

private:
    void stop();

    QString program_;
    QProcess process_;
};

} // namespace veridi
