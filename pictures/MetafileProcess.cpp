/*
 * Drives the separate converter program through QProcess. Each convert starts it with the metafile
 * kind and this program's pid, feeds the bytes on its standard input, gathers its standard output
 * until it exits, and maps its exit code to a result. One deadline covers starting, writing and
 * reading; running past it, or past the output cap, kills the child. A converter that cannot be
 * started and missing fonts are each reported to standard error once per run.
 */
#include "MetafileProcess.h"

#include "MetafileProgram.h"
#include "PictureLimits.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <cstdio>
#include <mutex>

namespace veridi {
namespace {

// Each said once per run, so that a user can tell an incomplete installation from pictures
// that are damaged.
void reportMissingFonts() {
    static std::once_flag reported;
    std::call_once(reported, [] {
        std::fputs("veridi: Windows metafile (WMF) pictures cannot be drawn: libwmf finds none of its "
                   "fonts (on Debian they come with the package fonts-urw-base35)\n",
                   stderr);
    });
}

void reportNoConverter(const QString& program, const QString& reason) {
    static std::once_flag reported;
    std::call_once(reported, [&] {
        std::fprintf(stderr,
                     "veridi: metafile (WMF, EMF) pictures cannot be drawn: %s cannot be started: %s\n",
                     qPrintable(program), qPrintable(reason));
    });
}

// A reason is a sentence or two.
constexpr qsizetype kMaxReasonBytes = 1000;

} // namespace

MetafileProcess::MetafileProcess(QString program) : program_(std::move(program)) {
    process_.setStandardErrorFile(QProcess::nullDevice());
}

MetafileProcess::~MetafileProcess() {
    // Kills a converter that is still running, so no child outlives this object.
    stop();
}

QString MetafileProcess::besideProgram() {
    return QCoreApplication::applicationDirPath() + u'/' + QLatin1String(metafileprogram::kName);
}

MetafileOutput MetafileProcess::convert(MetafileKind kind, const QByteArray& bytes,
                                        std::chrono::milliseconds time) {
    // A budget that is already spent gives TimedOut without starting anything.
    if (time.count() <= 0)
        return {MetafileOutput::TimedOut, {}};
    const QDeadlineTimer deadline(time);
    const QString kindName = kind == MetafileKind::Wmf ? QStringLiteral("wmf") : QStringLiteral("emf");
    // The pid lets the converter check that this program is still its parent.
    process_.start(program_, {kindName, QString::number(QCoreApplication::applicationPid())});
    if (!process_.waitForStarted(int(deadline.remainingTime()))) {
        if (process_.error() == QProcess::FailedToStart)
            reportNoConverter(program_, process_.errorString());
        stop();
        return {};
    }
    process_.write(bytes);
    process_.closeWriteChannel();
    QByteArray out;
    while (process_.state() == QProcess::Running) {
        // The output can pass the cap by one read before this check catches it.
        if (deadline.hasExpired() || out.size() > picturelimits::kMaxConverterOutputBytes) {
            const bool late = deadline.hasExpired();
            stop();
            return {late ? MetafileOutput::TimedOut : MetafileOutput::NotConverted, {}};
        }
        process_.waitForReadyRead(int(deadline.remainingTime()));
        out += process_.readAllStandardOutput();
    }
    // Collects whatever arrived between the last read and the exit.
    out += process_.readAllStandardOutput();
    // A crash or a kill, such as from the converter's CPU limit, gives the default result.
    if (process_.exitStatus() != QProcess::NormalExit)
        return {};
    switch (process_.exitCode()) {
    case metafileprogram::kConverted:
        return {MetafileOutput::Converted, out};
    case metafileprogram::kBeyondLimits:
        return {MetafileOutput::BeyondLimits, out.left(kMaxReasonBytes)};
    case metafileprogram::kFontsMissing:
        reportMissingFonts();
        return {};
    default:
        return {};
    }
}

void MetafileProcess::stop() {
    // Does nothing when no converter runs, so the destructor and every failure path may call it.
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.kill();
    // Waits until the killed process is gone before process_ can be started again.
    process_.waitForFinished();
}

} // namespace veridi
