/*
 * Lets a font chooser work on the face the page is actually drawn with: the chooser opens on
 * drawnFace, the family QFontInfo resolves, and keepingStoredFace puts the stored family name back
 * when the user left that face as offered, so other changes keep the original name.
 */
#include "FontChoice.h"

#include <QFontInfo>

namespace veridi {

QFont drawnFace(const QFont& font) {
    QFont shown = font;
    shown.setFamilies({QFontInfo(font).family()});
    return shown;
}

QFont keepingStoredFace(const QFont& chosen, const QFont& stored) {
    QFont kept = chosen;
    if (chosen.family() == drawnFace(stored).family())
        kept.setFamilies({stored.family()});
    return kept;
}

std::optional<QFont> chooseDrawnFont(Choosers& choosers, const QFont& stored) {
    const auto chosen = choosers.chooseFont(drawnFace(stored));
    if (!chosen)
        return std::nullopt;
    return keepingStoredFace(*chosen, stored);
}

std::optional<ColoredFont> chooseDrawnTextFont(Choosers& choosers, const ColoredFont& stored) {
    auto chosen = choosers.chooseTextFont(ColoredFont{drawnFace(stored.font), stored.color});
    if (!chosen)
        return std::nullopt;
    chosen->font = keepingStoredFace(chosen->font, stored.font);
    return chosen;
}

} // namespace veridi
