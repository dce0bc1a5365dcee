// One small handler per command keyword, found in a table that also says how many fields the
// command needs and what is said when one is missing.
#include "CommandHandlers.h"

#include "CommandLine.h"
#include "DrawEngine.h"
#include "Prompts.h"
#include "TextPainting.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace veridi {

// Holds every handler as a static member, so the table below can name them; runCommand at the end
// of this file passes each command to run.
struct CommandHandlers {
    using Handler = bool (*)(DrawEngine&, const CommandFields&);
    // One row of kTable, which is indexed by the command's keyword.
    struct Entry {
        qsizetype fields;         // the fields the command needs, its keyword included
        const char* missingField; // said when a field is missing; the list then stops
        Handler run;
    };

    // The checks run in a fixed order. A line with too many fields stops the list before its
    // keyword is looked at. Next, a line with fewer fields than its row asks for stops the list,
    // silently when the row has no message. Only then does the handler run, and its result decides
    // whether the list goes on. For example, "LINE,1,2,3" has 4 fields against LINE's 5, so "LINE,
    // FORMAT ERROR" is said and false is returned.
    static bool run(DrawEngine& e, const ParsedCommands::Command& command, const CommandFields& f) {
        if (command.tooManyFields) {
            // Named by its first word, cut short: the word itself may be of any length.
            e.prompts_.message(QStringLiteral("%1, FORMAT ERROR").arg(wordOf(f[0]).left(40)));
            return false;
        }
        // The keyword indexes the table directly, which needs one row for each Keyword value; the
        // static_assert at the table's end checks the count.
        const Entry& entry = kTable[size_t(command.keyword)];
        if (f.size() < entry.fields) {
            if (entry.missingField)
                e.prompts_.message(QString::fromLatin1(entry.missingField));
            return false;
        }
        return entry.run(e, f);
    }

    // Reads fields x and x + 1 as an X and a Y in the drawing unit and converts each to device
    // pixels; readReal gives 0 for an unreadable field.
    static QPoint pointAt(const DrawEngine& e, const CommandFields& f, qsizetype x) {
        return {e.UnitToDeviceX(readReal(f[x])), e.UnitToDeviceY(readReal(f[x + 1]))};
    }

    static bool textOut(DrawEngine& e, const CommandFields& f) {
        const QPoint at = pointAt(e, f, 1);
        const QString pitchWord = f.size() > 4 ? wordOf(f[4]) : QStringLiteral("NIL");
        // The fifth field, when present, is a pitch. NIL, or a value of 0 or less, draws with the
        // font's own spacing. A positive pitch is capped at 100 units and gives every character
        // the same advance.
        const Real pitch = pitchWord == u"NIL" ? 0 : std::min<Real>(readReal(pitchWord), 100);
        if (pitch <= 0) {
            e.drawText(at.x(), at.y(), f[3].toString());
            return true;
        }
        // The text is cut to the length of Dx, so the span passed to drawText never runs past the
        // buffer; with n entries only the first n characters are drawn.
        const QString text = f[3].left(qsizetype(e.Dx.size())).toString();
        e.Dx.fill(e.UnitToDeviceX(pitch));
        e.drawText(at.x(), at.y(), text, std::span<const qint32>(e.Dx.data(), size_t(text.size())));
        return true;
    }

    static bool textOutAngle(DrawEngine& e, const CommandFields& f) {
        const Real angle = readReal(f[4]);
        // A negative angle draws nothing but still lets the list go on; the angle is truncated, so
        // 45.9 turns the text by 45.
        if (angle >= 0) {
            const QPoint at = pointAt(e, f, 1);
            e.DrawRotatedText(at.x(), at.y(), f[3].toString(), truncateReal(angle));
        }
        return true;
    }

    static bool line(DrawEngine& e, const CommandFields& f) {
        const QPoint a = pointAt(e, f, 1);
        const QPoint b = pointAt(e, f, 3);
        e.drawLine(a.x(), a.y(), b.x(), b.y());
        return true;
    }

    // COLOR sets both the pen and the font colour, while FONTCOLOR below sets only the font's; an
    // unknown word gives black.
    static bool color(DrawEngine& e, const CommandFields& f) {
        CanvasState& canvas = e.targetCanvas();
        canvas.font.color = canvas.penColor = NameToColor(f[1]);
        return true;
    }

    static bool fontColor(DrawEngine& e, const CommandFields& f) {
        e.targetCanvas().font.color = NameToColor(f[1]);
        return true;
    }

    static bool fontSize(DrawEngine& e, const CommandFields& f) {
        const Real size = readReal(f[1]);
        // A size of 0 or less, or an unreadable one, is ignored. Otherwise it is rounded half away
        // from zero (10.5 becomes 11), and nfontsize and nfontheight are updated to match the
        // target's font.
        if (size > 0) {
            CanvasState& canvas = e.targetCanvas();
            canvas.font.size = RoundOff(size);
            e.nfontsize = canvas.font.size;
            e.nfontheight = FontHeightOnTarget(canvas.font.size, e.targetFontDpi());
        }
        return true;
    }

    static bool fontName(DrawEngine& e, const CommandFields& f) {
        e.targetCanvas().font.name = f[1].toString();
        return true;
    }

    static bool fontStyle(DrawEngine& e, const CommandFields& f) {
        const QString style = wordOf(f[1]);
        struct Switch {
            const char16_t* word;
            bool DrawFont::*attribute;
            bool DrawEngine::*flag;
        };
        static constexpr Switch kSwitches[] = {
            {u"BOLD", &DrawFont::bold, &DrawEngine::fBold},
            {u"ITALIC", &DrawFont::italic, &DrawEngine::fItalic},
            {u"UNDERLINE", &DrawFont::underline, &DrawEngine::fUnderline},
            {u"STRIKEOUT", &DrawFont::strikeOut, &DrawEngine::fStrikeout},
        };
        for (const Switch& s : kSwitches) {
            const QString on = QString::fromUtf16(s.word);
            // A switch is set when the word is its name and cleared when the word is its name plus
            // "-" or NONE. So "BOLD" turns bold on and leaves the others, "BOLD-" turns only bold
            // off, NONE clears all four, and any other word changes nothing.
            if (style == u"NONE" || style == on || style == on + u'-') {
                const bool value = style == on;
                e.targetCanvas().font.*s.attribute = value;
                e.*s.flag = value;
            }
        }
        return true;
    }

    static bool brushColor(DrawEngine& e, const CommandFields& f) {
        CanvasState& canvas = e.targetCanvas();
        canvas.brushColor = NameToColor(f[1]);
        // Giving the brush a colour also makes it solid.
        canvas.brushSolid = true;
        return true;
    }

    static bool penColor(DrawEngine& e, const CommandFields& f) {
        e.targetCanvas().penColor = NameToColor(f[1]);
        return true;
    }

    // PENWIDTH is in drawing units.
    static bool penWidth(DrawEngine& e, const CommandFields& f) {
        const Real width = readReal(f[1]);
        // Zero, negative and unreadable widths leave the pen as it was; a positive width is
        // converted as an X distance.
        if (width > 0)
            e.targetCanvas().penWidth = e.UnitToDeviceX(width);
        return true;
    }

    // PENSIZE is in device pixels.
    static bool penSize(DrawEngine& e, const CommandFields& f) {
        const Real width = readReal(f[1]);
        // Truncated, so a size of 2.9 gives a pen 2 pixels wide.
        if (width > 0)
            e.targetCanvas().penWidth = truncateReal(width);
        return true;
    }

    static bool penStyle(DrawEngine& e, const CommandFields& f) {
        struct Style {
            const char16_t* word;
            Qt::PenStyle style;
        };
        static constexpr Style kStyles[] = {{u"PSSOLID", Qt::SolidLine},
                                            {u"PSDASH", Qt::DashLine},
                                            {u"PSDOT", Qt::DotLine},
                                            {u"PSDASHDOT", Qt::DashDotLine},
                                            {u"PSDASHDOTDOT", Qt::DashDotDotLine}};
        const QString word = wordOf(f[1]);
        // An unknown style word leaves the pen style unchanged.
        for (const Style& s : kStyles)
            if (word == QStringView(s.word))
                e.targetCanvas().penStyle = s.style;
        return true;
    }

    // The k-th PICTURE line of a list belongs to the list's k-th slot, drawn or not; a list has
    // five. Only a line whose slot holds a picture needs its corners.
    static bool picture(DrawEngine& e, const CommandFields& f) {
        // Expects listRun_ to point at the run of the list being drawn.
        DrawEngine::ListRun& run = *e.listRun_;
        // Once the slots run out, further PICTURE lines are passed over without their fields being
        // checked.
        if (run.nextPictureSlot > run.lastPictureSlot)
            return true;
        // The slot counter advances even when the slot is empty, keeping the k-th line tied to the
        // k-th slot.
        const PictureSlot& picture = e.lists.Bmp[size_t(run.nextPictureSlot++)];
        if (!picture)
            return true;
        // The field check is made here rather than in the table, which asks only for the keyword,
        // so a short PICTURE line for an empty slot does not stop the list.
        if (f.size() < 6) {
            e.prompts_.message(QStringLiteral("PICTURE, FORMAT ERROR"));
            return false;
        }
        // Fields 2 to 3 and 4 to 5 are the two corners; field 1 is not read.
        e.drawPicture(*picture, pointAt(e, f, 2), pointAt(e, f, 4));
        return true;
    }

    // The command's text and place, drawn in the target's current font; the configured page
    // string is put back afterwards, keeping only the drawn flag.
    template <DrawEngine::PageStrKind kKind> static bool pageStr(DrawEngine& e, const CommandFields& f) {
        TPageStr& P = e.pageStr(kKind);
        // P is saved before it is overwritten, because drawPageStr draws from P itself.
        e.PageStrTmp.Assign(P);
        // Field 2 is the position mode (0 when unreadable) and field 1 the text; X and Y stay as
        // text.
        P.psPos = readInteger(f[2]);
        P.psStr = f[1].toString();
        P.psX = f[3].toString();
        P.psY = f[4].toString();
        // The font comes from the target canvas, so the string is drawn in the list's current font
        // rather than the one configured for the page string.
        const DrawFont& font = e.targetCanvas().font;
        P.psName = font.name;
        P.psSize = font.size;
        P.psItalic = font.italic;
        P.psBold = font.bold;
        e.drawPageStr(P, kKind);
        P.Assign(e.PageStrTmp);
        return true;
    }

    static bool initParam(DrawEngine& e, const CommandFields&) {
        e.InitDrawParams();
        return true;
    }

    // A line of no known command is passed over.
    static bool other(DrawEngine&, const CommandFields&) { return true; }

    using Kind = DrawEngine::PageStrKind;
    // In the order of Keyword.
    static constexpr Entry kTable[] = {
        {4, nullptr, textOut},
        {5, nullptr, textOutAngle},
        {5, "LINE, FORMAT ERROR", line},
        {2, nullptr, color},
        {2, nullptr, fontColor},
        {2, nullptr, fontSize},
        {2, nullptr, fontName},
        {2, "FONTSTYLE FORMAT ERROR", fontStyle},
        {2, nullptr, brushColor},
        {2, nullptr, penColor},
        {2, "PENWIDTH, NOT VALUE", penWidth},
        {2, "PENWIDTH, NOT VALUE", penSize},
        {2, "PENSTYLE FORMAT ERROR", penStyle},
        {1, nullptr, picture},
        {5, "HEADER, FORMAT ERROR", pageStr<Kind::Header>},
        {5, "FOOTER, FORMAT ERROR", pageStr<Kind::Footer>},
        {5, "PAGETITLE, FORMAT ERROR", pageStr<Kind::PageTitle>},
        {5, "SUBTITLE, FORMAT ERROR", pageStr<Kind::SubTitle>},
        {1, nullptr, initParam},
        {1, nullptr, other},
    };
    // Checks only the count of rows, not their order.
    static_assert(std::size(kTable) == size_t(Keyword::Other) + 1, "a handler for every keyword");
};

bool runCommand(DrawEngine& engine, const ParsedCommands::Command& command, const CommandFields& fields) {
    return CommandHandlers::run(engine, command, fields);
}

} // namespace veridi
