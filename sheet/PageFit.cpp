// The page check: the command list walked as the interpreter walks it, keeping the font it would
// have, each text given its box on the target, then every box held against the others, the
// lines and the page.
#include "PageFit.h"

#include "CommandLine.h"
#include "Coordinates.h"
#include "NumberText.h"
#include "PageStr.h"
#include "ParsedCommands.h"
#include "TextPainting.h"

#include <QLineF>
#include <QRectF>

#include <algorithm>

namespace veridi {
namespace {

struct TextBox {
    QRectF box; // device pixels of the target
    qsizetype command;
    bool answerRoom = false; // the room an inline problem leaves for its answer
};

DrawFont resetFont() {
    DrawFont font;
    font.name = QStringLiteral("ＭＳ Ｐゴシック");
    return font;
}

// The command's fields a drawing needs; a command with fewer stops the list.
qsizetype fieldsNeeded(Keyword k) {
    switch (k) {
    case Keyword::TextOut:
        return 4;
    case Keyword::Line:
    case Keyword::Header:
    case Keyword::Footer:
    case Keyword::PageTitle:
    case Keyword::SubTitle:
        return 5;
    default:
        return 1;
    }
}

void applyFontStyle(DrawFont& font, const QString& style) {
    struct Switch {
        const char16_t* word;
        bool DrawFont::*attribute;
    };
    static constexpr Switch kSwitches[] = {{u"BOLD", &DrawFont::bold},
                                           {u"ITALIC", &DrawFont::italic},
                                           {u"UNDERLINE", &DrawFont::underline},
                                           {u"STRIKEOUT", &DrawFont::strikeOut}};
    for (const Switch& s : kSwitches) {
        const QString on = QString::fromUtf16(s.word);
        if (style == u"NONE" || style == on || style == on + u'-')
            font.*s.attribute = style == on;
    }
}

// Walks one list, collecting the boxes of its texts and its lines.
class PageWalk {
public:
    PageWalk(const PageFitCheck::Page& page, RealisedFonts& fonts, const QStringList& answers)
        : coords_(page.facts, page.unitType, page.target == DrawTarget::Printer), fonts_(fonts),
          dpi_(page.target == DrawTarget::Printer ? page.facts.PrinterResY : page.facts.MonitorRes),
          answers_(answers) {}

    std::vector<TextBox> boxes;
    std::vector<std::pair<QLineF, qsizetype>> lines;

    void run(const QStringList& commands, const TPageStr* note) {
        if (note && !note->psStr.isEmpty())
            addNote(*note);
        const ParsedCommands parsed(commands);
        qsizetype index = 0;
        for (const ParsedCommands::Command& c : parsed.commands()) {
            const CommandFields f = parsed.fields(c);
            if (c.tooManyFields || f.size() < fieldsNeeded(c.keyword))
                return;
            step(c.keyword, f, index++);
        }
    }

    QRectF pageRect() const {
        return {0, 0, qreal(coords_.toDeviceX(coords_.unitWidth())),
                qreal(coords_.toDeviceY(coords_.unitHeight()))};
    }

private:
    void step(Keyword k, const CommandFields& f, qsizetype index) {
        switch (k) {
        case Keyword::InitParam:
            font_ = resetFont();
            break;
        case Keyword::FontName:
            font_.name = f[1].toString();
            break;
        case Keyword::FontSize:
            if (const Real size = readReal(f[1]); size > 0)
                font_.size = RoundOff(size);
            break;
        case Keyword::FontStyle:
            applyFontStyle(font_, wordOf(f[1]));
            break;
        case Keyword::TextOut:
            addText(f, index);
            break;
        case Keyword::Line:
            lines.emplace_back(QLineF(point(f, 1), point(f, 3)), index);
            break;
        case Keyword::Header:
        case Keyword::Footer:
        case Keyword::PageTitle:
        case Keyword::SubTitle:
            addPageStr(k, f, index);
            break;
        default:
            break;
        }
    }

    QPointF point(const CommandFields& f, qsizetype x) const {
        return QPointF(coords_.toDeviceX(readReal(f[x])), coords_.toDeviceY(readReal(f[x + 1])));
    }

    qreal width(const QString& text) const { return textWidth(fonts_.get(font_, dpi_), text); }
    qreal height() const { return lineHeight(fonts_.get(font_, dpi_)); }

    // The box of the text's ink room: blanks at either end take room but show nothing.
    void addBox(QPointF at, const QString& text, qsizetype index) {
        const QString inked = text.trimmed();
        if (inked.isEmpty())
            return;
        const qreal lead = width(text.left(text.indexOf(inked.front())));
        boxes.push_back({QRectF(at.x() + lead, at.y(), width(inked), height()), index});
    }

    void addText(const CommandFields& f, qsizetype index) {
        const QPointF at = point(f, 1);
        const QString text = f[3].toString();
        const QString pitchWord = f.size() > 4 ? wordOf(f[4]) : QStringLiteral("NIL");
        const Real pitch = pitchWord == u"NIL" ? 0 : std::min<Real>(readReal(pitchWord), 100);
        if (pitch > 0) {
            // Each character advances by the pitch; the interpreter draws at most 200 of them.
            const qreal advance = coords_.toDeviceX(pitch);
            boxes.push_back(
                {QRectF(at.x(), at.y(), advance * qreal(std::min<qsizetype>(text.size(), 200)), height()),
                 index});
            return;
        }
        addBox(at, text, index);
        if (text.endsWith(QStringLiteral("= ")) && inlineProblems_ < answers_.size()) {
            const QString answer = answers_[inlineProblems_++].trimmed();
            if (!answer.isEmpty())
                boxes.push_back({QRectF(at.x() + width(text), at.y(), width(answer), height()), index, true});
        }
    }

    // A page string command draws its text in the current font, at its coordinates (mode 4 and
    // above) or aligned on the page (modes 1 to 3) below the header.
    void addPageStr(Keyword k, const CommandFields& f, qsizetype index) {
        const QString text = f[1].toString();
        const qint32 mode = readInteger(f[2]);
        bool& drawn = drawn_[int(k) - int(Keyword::Header)];
        if (drawn || text.isEmpty() || (k == Keyword::Header ? mode <= 0 : mode == 0))
            return;
        drawn = true;
        QPointF at;
        if (mode >= 4) {
            const auto x = parseCommandReal(f[3]);
            const auto y = parseCommandReal(f[4]);
            if (!x || !y)
                return;
            at = QPointF(coords_.toDeviceX(*x), coords_.toDeviceY(*y));
        } else {
            const qreal w = width(text);
            const qreal pageW = pageRect().width();
            at.setX(mode == 2 ? pageW - w : mode == 3 ? (pageW - w) / 2 : 0);
            if (k == Keyword::Footer)
                at.setY(pageRect().height() - height() - noteHeight_);
            else if (k != Keyword::Header)
                at.setY(headerBottom_);
        }
        if (k == Keyword::Header)
            headerBottom_ = at.y() + height();
        addBox(at, text, index);
    }

    void addNote(const TPageStr& note) {
        const DrawFont kept = font_;
        font_.name = note.psName;
        font_.size = note.psSize;
        font_.bold = note.psBold;
        font_.italic = note.psItalic;
        noteHeight_ = height();
        addBox(QPointF(0, pageRect().height() - noteHeight_), note.psStr, PageFault::kPageNote);
        font_ = kept;
    }

    PageCoordinates coords_;
    RealisedFonts& fonts_;
    qint32 dpi_;
    const QStringList& answers_;
    DrawFont font_ = resetFont();
    qsizetype inlineProblems_ = 0;
    bool drawn_[4] = {};
    qreal headerBottom_ = 0;
    qreal noteHeight_ = 0;
};

// The composer measures on the screen and the printer realises its fonts anew, so texts laid
// edge to edge may meet by a rounding: boxes may share this much before that is a fault. A line
// box also holds some room above and below the ink.
struct Allowance {
    qreal across; // device pixels, half taken off either side of a box
    qreal down;   // the part of a box's height taken off, half above and half below

    QRectF inner(const QRectF& r) const {
        const qreal dy = r.height() * down;
        return r.adjusted(across / 2, dy / 2, -across / 2, -dy / 2);
    }
    bool overlap(const QRectF& a, const QRectF& b) const { return inner(a).intersects(inner(b)); }
};

// Whether the segment passes through the open rectangle.
bool crosses(const QLineF& line, const QRectF& r) {
    if (r.isEmpty())
        return false;
    // Clipped against the rectangle's four sides (Liang-Barsky).
    qreal t0 = 0;
    qreal t1 = 1;
    const qreal dx = line.dx();
    const qreal dy = line.dy();
    const qreal p[4] = {-dx, dx, -dy, dy};
    const qreal q[4] = {line.x1() - r.left(), r.right() - line.x1(), line.y1() - r.top(),
                        r.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0)
                return false;
            continue;
        }
        const qreal t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 < t1;
}

} // namespace

std::vector<PageFault> PageFitCheck::check(const Page& page, const QStringList& commands,
                                           const QStringList& answers) const {
    PageWalk walk(page, fonts_, answers);
    walk.run(commands, page.note);
    const qint32 dpi = page.target == DrawTarget::Printer ? page.facts.PrinterResX : page.facts.MonitorRes;
    const Allowance allow{qreal(dpi) * 0.2 / 25.4, 0.1}; // 0.2 mm, a tenth of the line
    const QRectF pageRect =
        walk.pageRect().adjusted(-allow.across, -allow.across, allow.across, allow.across);

    std::vector<PageFault> faults;
    const auto& boxes = walk.boxes;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const TextBox& a = boxes[i];
        const PageFault::Kind kind = a.answerRoom ? PageFault::NoAnswerRoom : PageFault::Overlap;
        if (!pageRect.contains(a.box))
            faults.push_back({a.answerRoom ? PageFault::NoAnswerRoom : PageFault::OffPage, a.command});
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (allow.overlap(a.box, boxes[j].box))
                faults.push_back(
                    {boxes[j].answerRoom ? PageFault::NoAnswerRoom : kind, a.command, boxes[j].command});
        for (const auto& [line, command] : walk.lines)
            if (crosses(line, allow.inner(a.box)))
                faults.push_back(
                    {a.answerRoom ? PageFault::NoAnswerRoom : PageFault::OverLine, a.command, command});
    }
    return faults;
}

} // namespace veridi
