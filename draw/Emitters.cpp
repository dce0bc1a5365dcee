// The emitting operations and the list operations: each emitter appends exactly one line to the
// program list and checks nothing.
#include "CommandLine.h"
#include "DrawEngine.h"
#include "Prompts.h"
#include "TextCodec.h"
#include "WholeFile.h"

#include <QFileInfo>

namespace veridi {

namespace {
// Gives the plain decimal text of an integer, for the size, pen size and position-mode fields.
QString integerText(qint32 n) {
    return QString::number(n);
}
} // namespace

// Fields are joined with commas only; text fields are quoted by the callers through quote, and
// every other field goes into the line exactly as passed.
void DrawEngine::appendProgram(const QStringList& fields) {
    lists.ListbyProgram << fields.join(u',');
}

// Only the text is quoted; Sw is appended unchanged as the last field.
void DrawEngine::PrevTextOut(Real X, Real Y, const QString& Ostr, const QString& Sw) {
    appendProgram({QStringLiteral("TextOut"), formatReal(X), formatReal(Y), quote(Ostr), Sw});
}

// The angle is written last, after the quoted text, though it comes before the text among the
// parameters.
void DrawEngine::PrevTextOutAngle(Real X, Real Y, Real ang, const QString& Ostr) {
    appendProgram(
        {QStringLiteral("TextOutAngle"), formatReal(X), formatReal(Y), quote(Ostr), formatReal(ang)});
}

void DrawEngine::PrevLine(Real X1, Real Y1, Real X2, Real Y2) {
    appendProgram({QStringLiteral("Line"), formatReal(X1), formatReal(Y1), formatReal(X2), formatReal(Y2)});
}

void DrawEngine::PrevColor(const QColor& C) {
    appendProgram({QStringLiteral("Color"), ColorToName(C)});
}

void DrawEngine::PrevFontColor(const QColor& C) {
    appendProgram({QStringLiteral("FontColor"), ColorToName(C)});
}

void DrawEngine::PrevBrushColor(const QColor& C) {
    appendProgram({QStringLiteral("BrushColor"), ColorToName(C)});
}

void DrawEngine::PrevPenColor(const QColor& C) {
    appendProgram({QStringLiteral("PenColor"), ColorToName(C)});
}

void DrawEngine::PrevFontSize(qint32 sz) {
    appendProgram({QStringLiteral("FontSize"), integerText(sz)});
}

void DrawEngine::PrevFontName(const QString& name) {
    appendProgram({QStringLiteral("FontName"), name});
}

void DrawEngine::PrevFontStyle(const QString& St) {
    appendProgram({QStringLiteral("FontStyle"), St});
}

// The width goes through formatPenWidth, not formatReal, so its written form differs from the
// coordinate fields.
void DrawEngine::PrevPenWidth(Real w) {
    appendProgram({QStringLiteral("PenWidth"), formatPenWidth(w)});
}

void DrawEngine::PrevPenSize(qint32 w) {
    appendProgram({QStringLiteral("PenSize"), integerText(w)});
}

void DrawEngine::PrevPenStyle(const QString& St) {
    appendProgram({QStringLiteral("PenStyle"), St});
}

// The file name is written unquoted, before the four corner coordinates.
void DrawEngine::PrevPicture(const QString& fname, Real x1, Real y1, Real x2, Real y2) {
    appendProgram(
        {QStringLiteral("Picture"), fname, formatReal(x1), formatReal(y1), formatReal(x2), formatReal(y2)});
}

// Text, position mode, then x and y; drawPageStr reads x and y only for modes 4 and above, and
// places the string by its mode below 4.
void DrawEngine::PrevHeader(const QString& s, qint32 posnum, Real x, Real y) {
    appendProgram({QStringLiteral("Header"), quote(s), integerText(posnum), formatReal(x), formatReal(y)});
}

void DrawEngine::PrevFooter(const QString& s, qint32 posnum, Real x, Real y) {
    appendProgram({QStringLiteral("Footer"), quote(s), integerText(posnum), formatReal(x), formatReal(y)});
}

void DrawEngine::PrevpageTitle(const QString& s, qint32 posnum, Real x, Real y) {
    appendProgram({QStringLiteral("PageTitle"), quote(s), integerText(posnum), formatReal(x), formatReal(y)});
}

void DrawEngine::PrevSubTitle(const QString& s, qint32 posnum, Real x, Real y) {
    appendProgram({QStringLiteral("SubTitle"), quote(s), integerText(posnum), formatReal(x), formatReal(y)});
}

// A line of the command name alone, with no further fields.
void DrawEngine::PrevInit() {
    appendProgram({QStringLiteral("INITPARAM")});
}

void DrawEngine::ClearProgramList() {
    lists.ListbyProgram.clear();
}

void DrawEngine::ClearManualList() {
    lists.ListByManual.clear();
}

void DrawEngine::DeleteManualList(qint32 idx) {
    if (idx >= 0 && idx < lists.ListByManual.size())
        lists.ListByManual.removeAt(idx);
}

// A cancelled dialog or an empty name writes nothing and keeps SaveName; otherwise the name is
// remembered before writing, so it stays even when the write then fails.
void DrawEngine::SaveList() {
    Prompts::SaveRequest request;
    request.lastName = SaveName;
    const std::optional<QString> name = prompts_.saveFileName(request);
    if (!name || name->isEmpty())
        return;
    SaveName = *name;
    const QByteArray bytes = encodeCommandFile(lists.ListByManual);
    // Written whole or not at all: a failure never leaves half a list, and the old one stays.
    QString reason;
    // The message names only the file part of the path, followed by the reason writeWholeFile
    // gave.
    if (!writeWholeFile(*name, bytes, &reason))
        prompts_.message(QStringLiteral("%1: %2").arg(QFileInfo(*name).fileName(), reason),
                         Prompts::Icon::Error);
}

// Only the text changes; the note's face, size and style stay as they were, and DrawPageNote reads
// them anew at each drawing.
void DrawEngine::SetCopyright(const QString& s) {
    strings.PageNote.psStr = s;
}

} // namespace veridi
