// How the composer finds the sizes a page fits in: both pages of the set are laid out and
// checked on the screen and on the printer, and the parts at fault are made smaller. Font
// commands carry whole points (the interpreter rounds a size to one), so a step is one point.
#include "SheetComposer.h"

#include "DrawEngine.h"

#include <algorithm>

namespace veridi {
namespace {

constexpr qint32 kSmallestSize = 6;

} // namespace

PageSizes SheetComposer::storedSizes(const Input& input) const {
    return {input.settings.FntExam.Size, engine_.strings.PageTitle.psSize, engine_.strings.SubTitle.psSize};
}

SheetComposer::FaultPlaces SheetComposer::placesOf(const std::vector<PageFault>& faults) const {
    FaultPlaces places;
    for (const PageFault& fault : faults)
        for (const qsizetype command : {fault.command, fault.other}) {
            places.title |= command == titleCommand_;
            places.subTitle |= command == subTitleCommand_;
            places.grid |= command >= gridStart_;
        }
    return places;
}

SheetComposer::FaultPlaces SheetComposer::faultsOfBothPages(Input& input, const PageSizes& sizes) {
    FaultPlaces all;
    for (const int mode : {Problems, Answers}) {
        writePage(mode, input, sizes);
        for (const DrawTarget target : {DrawTarget::Screen, DrawTarget::Printer}) {
            const PageFitCheck::Page page{engine_.facts, engine_.view.UnitType, target,
                                          &engine_.strings.PageNote};
            const FaultPlaces places =
                placesOf(fitCheck_.check(page, engine_.lists.ListbyProgram, input.problems.answers));
            all.title |= places.title;
            all.subTitle |= places.subTitle;
            all.grid |= places.grid;
        }
    }
    return all;
}

PageSizes SheetComposer::fittedSizes(Input& input, PageSizes sizes, bool& fits) {
    FaultPlaces faults = faultsOfBothPages(input, sizes);
    while (faults.title && sizes.title > kSmallestSize) {
        --sizes.title;
        faults = faultsOfBothPages(input, sizes);
    }
    while (faults.subTitle && sizes.subTitle > kSmallestSize) {
        --sizes.subTitle;
        faults = faultsOfBothPages(input, sizes);
    }
    if (faults.grid && sizes.exam > kSmallestSize) {
        // Texts grow with their size, so the largest size that fits is found by halving the
        // sizes between the smallest and the stored one rather than trying each in turn.
        qint32 fitting = kSmallestSize - 1; // none found yet
        qint32 low = kSmallestSize;
        qint32 high = sizes.exam - 1;
        while (low <= high) {
            sizes.exam = low + (high - low) / 2;
            if (faultsOfBothPages(input, sizes).grid) {
                high = sizes.exam - 1;
            } else {
                fitting = sizes.exam;
                low = sizes.exam + 1;
            }
        }
        sizes.exam = std::max(fitting, kSmallestSize);
        faults.grid = fitting < kSmallestSize;
    }
    fits = !faults.title && !faults.subTitle && !faults.grid;
    return sizes;
}

} // namespace veridi
