#pragma once

#include "Choosers.h"

#include <QFont>

#include <optional>

namespace veridi {

// The face a font is drawn with, under the name the font database lists it by: a page's Windows
// face name comes back as its stand-in, which a font chooser can find and show.
QFont drawnFace(const QFont& font);

// The font a chooser opened on drawnFace(stored) returned, under the stored face name while the
// user kept the face offered: only what the user changed changes.
QFont keepingStoredFace(const QFont& chosen, const QFont& stored);

// The choosers opened on the face the page is drawn with; nothing when cancelled.
std::optional<QFont> chooseDrawnFont(Choosers& choosers, const QFont& stored);
std::optional<ColoredFont> chooseDrawnTextFont(Choosers& choosers, const ColoredFont& stored);

} // namespace veridi
