#pragma once

#include "Choosers.h"
#include "FakePrompts.h"

namespace veridi::test {

// Answers the font and colour choosers from queues, keeps the fonts they were opened on and
// counts the printer dialogs.
class FakeChoosers : public Choosers {
public:
    std::deque<std::optional<QFont>> fontAnswers;
    std::deque<std::optional<QColor>> colorAnswers;
    std::deque<std::optional<ColoredFont>> textFontAnswers;
    QList<QFont> offeredFonts;
    QList<ColoredFont> offeredTextFonts;
    int printerDialogs = 0;

    std::optional<QFont> chooseFont(const QFont& initial) override {
        offeredFonts << initial;
        return takeAnswer(fontAnswers, "font");
    }
    std::optional<QColor> chooseColor(const QColor&) override { return takeAnswer(colorAnswers, "colour"); }
    std::optional<ColoredFont> chooseTextFont(const ColoredFont& initial) override {
        offeredTextFonts << initial;
        return takeAnswer(textFontAnswers, "text font");
    }
    void printerDialog(PrinterDevice&) override { ++printerDialogs; }
};

} // namespace veridi::test
