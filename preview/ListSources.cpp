/*
 * Runs each list or picture load inside a refresh that holds one metafile time, and turns a
 * FileError into an error prompt and a false result. Calls nest: PrevUpDate runs LoadListByFile,
 * which runs LoadFilePictures, and the inner calls find refreshTime_ already set and share it.
 * Only the outermost call clears the time and reports the pictures left out. The PrevUpDate
 * methods draw only when every load they run returns true.
 */
#include "ListSources.h"

#include "DrawEngine.h"
#include "FileError.h"
#include "ListFile.h"
#include "PictureSlots.h"
#include "Prompts.h"

#include <QScopeGuard>

namespace veridi {

template <typename Load> bool ListSources::reportingFileErrors(Load load) {
    try {
        load();
        return true;
    } catch (const FileError& error) {
        prompts_.message(error.text(), Prompts::Icon::Error);
        return false;
    }
}

template <typename Run> bool ListSources::inRefresh(Run run) {
    // An inner call adds nothing of its own: it uses the outer refresh's time and leaves its
    // messages for the outer call to show.
    if (refreshTime_)
        return run();
    refreshTime_.emplace(picturelimits::kRefreshMetafileTime, MetafileClock);
    // The guard clears the time even when run throws something other than FileError, so a later
    // refresh gets a fresh time.
    const auto ending = qScopeGuard([this] { refreshTime_.reset(); });
    const bool done = run();
    // The pictures left out, each told once, before the page is drawn without them.
    if (const QStringList messages = Pictures->takeMessages(); !messages.isEmpty())
        prompts_.message(messages.join(u'\n'), Prompts::Icon::Warning);
    return done;
}

bool ListSources::LoadListByFile() {
    return inRefresh([this] {
        // The && stops at a failed list load, so pictures are not loaded for a list that could not
        // be read.
        return reportingFileErrors([this] { loadListFile(ListIniFile, engine_.lists.ListByFile); }) &&
               LoadFilePictures();
    });
}

bool ListSources::LoadFilePictures() {
    return inRefresh([this] {
        return reportingFileErrors([this] {
            loadListPictures(engine_.lists.ListByFile, kFileListSlots, engine_.lists.Bmp, *Pictures,
                             *refreshTime_);
        });
    });
}

bool ListSources::LoadManualPictures() {
    return inRefresh([this] {
        return reportingFileErrors([this] {
            loadListPictures(engine_.lists.ListByManual, kManualListSlots, engine_.lists.Bmp, *Pictures,
                             *refreshTime_);
        });
    });
}

bool ListSources::LoadProgramPictures() {
    return inRefresh([this] {
        return reportingFileErrors([this] {
            loadListPictures(engine_.lists.ListbyProgram, kProgramListSlots, engine_.lists.Bmp, *Pictures,
                             *refreshTime_);
        });
    });
}

bool ListSources::LoadPictureSlot(int slot, const QString& fileName) {
    return inRefresh([&] {
        return reportingFileErrors(
            [&] { loadPictureSlot(engine_.lists.Bmp, slot, fileName, *Pictures, *refreshTime_); });
    });
}

void ListSources::PrevUpDate() {
    const bool loaded =
        inRefresh([this] { return LoadListByFile() && LoadManualPictures() && LoadProgramPictures(); });
    if (loaded)
        engine_.DrawGraphics();
}

void ListSources::PrevUpDateFile() {
    if (LoadListByFile())
        engine_.DrawGraphics();
}

void ListSources::PrevUpDateManual() {
    if (LoadManualPictures())
        engine_.DrawGraphics();
}

void ListSources::PrevUpDateProgram() {
    if (LoadProgramPictures())
        engine_.DrawGraphics();
}

void ListSources::ResetListByManual() {
    engine_.lists.ListByManual << QStringLiteral("INITPARAM");
}

} // namespace veridi
