// veridi-metafile: converts one metafile into SVG and draws it into a picture (see
// MetafileProgram.h). The foreign parsers and the drawing of the vectors run here rather than
// in the program, so that a fault, an endless loop, a runaway allocation or a drawing of
// millions of shapes on a crafted file ends only this process, when its time is up at the
// latest.

#include "MetafileConverter.h"
#include "MetafileImage.h"
#include "MetafileProgram.h"
#include "MetafileRaster.h"
#include "PictureLimits.h"

#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

#ifdef __linux__
#include <sys/prctl.h>
#endif

using namespace veridi;
using namespace veridi::metafileprogram;

namespace {

// Memory the conversion may take on top of what the process holds at its start.
constexpr long long kExtraMemoryBytes = 1LL << 30;

// The converter must not outlive the program that waits for it, also when that is killed.
bool stayWithParent(const char* parentArgument) {
#ifdef __linux__
    prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
    // The parent may have gone before the line above: this process then has another one.
    return !parentArgument || getppid() == pid_t(std::atoll(parentArgument));
}

// Data and stack the process holds now, from /proc/self/statm (in pages); a sanitizer's
// shadow memory counts there as well, so the limit leaves its room.
long long currentDataBytes() {
    long size = 0, resident = 0, shared = 0, text = 0, library = 0, data = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld %ld %ld %ld %ld", &size, &resident, &shared, &text, &library,
                        &data) != 6)
            data = 0;
        std::fclose(statm);
    }
    return static_cast<long long>(data) * sysconf(_SC_PAGESIZE);
}

void limitResources() {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    const auto cpuSeconds = rlim_t(picturelimits::kMetafileCpuTime.count());
    const rlimit cpu{cpuSeconds, cpuSeconds};
    setrlimit(RLIMIT_CPU, &cpu);
    const auto dataLimit = rlim_t(currentDataBytes() + kExtraMemoryBytes);
    const rlimit data{dataLimit, dataLimit};
    setrlimit(RLIMIT_DATA, &data);
}

// Standard input up to the picture file limit; nothing when it holds more.
bool readInput(QByteArray& bytes) {
    char chunk[65536];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, stdin)) > 0) {
        bytes.append(chunk, qsizetype(got));
        if (bytes.size() > picturelimits::kMaxFileBytes)
            return false;
    }
    return !std::ferror(stdin);
}

bool writeOut(const QByteArray& bytes) {
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) &&
           std::fflush(stdout) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (!stayWithParent(argc > 2 ? argv[2] : nullptr))
        return kParentGone;
    if (argc < 2 || argc > 3 || (std::strcmp(argv[1], "wmf") != 0 && std::strcmp(argv[1], "emf") != 0)) {
        std::fprintf(stderr, "usage: %s wmf|emf [parent-pid] <metafile >picture\n", kName);
        return kWrongArguments;
    }
    limitResources();
    QByteArray bytes;
    if (!readInput(bytes))
        return kNotConverted;
    const ConvertedMetafile converted = std::strcmp(argv[1], "wmf") == 0 ? wmfToSvg(bytes) : emfToSvg(bytes);
    if (converted.svg.isEmpty())
        return converted.fontsMissing ? kFontsMissing : kNotConverted;
    // The texts of the drawing need fonts, which need an application; it shows nothing.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    char* appArgv[] = {const_cast<char*>(kName), nullptr};
    const QGuiApplication app(appArgc, appArgv);
    const RasterizedMetafile drawn = rasterizeSvg(converted.svg);
    if (!drawn.problem.none())
        return writeOut(drawn.problem.text.toUtf8()) ? kBeyondLimits : kNotConverted;
    if (drawn.image.isNull())
        return kNotConverted;
    return writeOut(metafileImageBytes(drawn.image)) ? kConverted : kNotConverted;
}
