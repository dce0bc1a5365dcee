/*
 * Converts the problem font between its stored form and a QFont, and the colour between a packed
 * integer and a QColor.
 */
#include "ExamFont.h"

namespace veridi {

QFont qFontOf(const ExamFontSpec& stored) {
    QFont font(stored.Name);
    // A stored size of zero or less keeps the font's default point size.
    if (stored.Size > 0)
        font.setPointSize(stored.Size);
    font.setBold(stored.Bold);
    font.setItalic(stored.Italic);
    return font;
}

ExamFontSpec examFontOf(const QFont& font, qint32 color) {
    ExamFontSpec stored;
    stored.Name = font.family();
    stored.Size = font.pointSize();
    stored.Bold = font.bold();
    stored.Italic = font.italic();
    stored.Color = color;
    return stored;
}

QColor qColorOf(qint32 stored) {
    // Unpacks red from bits 0 to 7, green from 8 to 15 and blue from 16 to 23. Any higher bits are
    // ignored.
    return QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF);
}

qint32 storedColorOf(const QColor& color) {
    // For example, QColor(10, 20, 30) gives 10 + 20 × 256 + 30 × 65536 = 1971210.
    return color.red() | color.green() << 8 | color.blue() << 16;
}

} // namespace veridi
