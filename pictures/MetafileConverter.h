#pragma once

#include <QByteArray>

namespace veridi {

// Windows metafiles converted to SVG, which QSvgRenderer then draws. These run the foreign
// parsers in the calling process: only the converter program (veridi-metafile) and its fuzz
// target call them; the pictures reach them through MetafileProcess.
struct ConvertedMetafile {
    // Empty when the bytes are not a metafile of that kind or could not be converted.
    QByteArray svg;
    // libwmf found none of its fonts, so that no WMF can be drawn.
    bool fontsMissing = false;
};

ConvertedMetafile wmfToSvg(const QByteArray& bytes);
ConvertedMetafile emfToSvg(const QByteArray& bytes);

} // namespace veridi
