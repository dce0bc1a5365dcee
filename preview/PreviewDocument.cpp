/*
 * Keeps the preview's state and actions apart from any window: the DrawEngine with its view
 * fields, the ListSources, the JPEG quality and the settings file. Construction reads the settings
 * and the four page strings only when ready() holds, and settingsRead_ records that, so
 * saveSettings never writes back values that were not read. The view actions change a field of
 * engine.view and then ask the engine to redraw. Show, showWholePage and SetPrinter also size the
 * page images before drawing. The section table ties each TPageStr record to its settings section,
 * in the order header, footer, title, subtitle.
 */
#include "PreviewDocument.h"

#include "ImageFileWriter.h"
#include "ImageMemory.h"
#include "JpegWriter.h"
#include "NumberText.h"
#include "Printer.h"

#include <QFileInfo>

#include <QImage>

namespace veridi {
namespace {

// Used both as the default when the key is missing and when the stored name is empty.
const QString kDefaultListFile = QStringLiteral("ZezaVivo.prv");

// Pairs a page-string record, as a pointer to member of PageStrings, with its settings section
// name; the table's order is the index order of pageStrTicks.
struct PageStrSection {
    TPageStr PageStrings::*record;
    const char16_t* section;
};

const PageStrSection kPageStrSections[] = {
    {&PageStrings::Header, u"Header"},
    {&PageStrings::Footer, u"Footer"},
    {&PageStrings::PageTitle, u"PageTitle"},
    {&PageStrings::SubTitle, u"SubTitle"},
};

} // namespace

PreviewDocument::PreviewDocument(Prompts& prompts, PrinterDevice* printer, qint32 monitorRes,
                                 IniFile settings)
    : engine(prompts, printer, monitorRes), sources(engine, prompts), settings_(std::move(settings)) {
    // Set before the readiness check, so an unready preview still has unit 0 and the 1:1 view;
    // when ready, LoadPrevSettings replaces both.
    engine.view.UnitType = 0;
    engine.view.PageView = 1;
    if (!ready())
        return;
    LimitLevel = 0;
    LoadPrevSettings();
    for (size_t i = 0; i < std::size(kPageStrSections); ++i) {
        TPageStr& record = engine.strings.*kPageStrSections[i].record;
        record.GetIniSets(settings_, QString::fromUtf16(kPageStrSections[i].section), QString(), 0,
                          QStringLiteral("0"), QStringLiteral("0"));
        // An item is ticked only for a non-empty text with a position above 0; a stored position
        // of 0 leaves it unticked even when it has text.
        if (!record.psStr.isEmpty() && record.psPos > 0)
            pageStrTicks[i] = true;
    }
    // Set only after every read, so that saveSettings writes back values that came from the file.
    settingsRead_ = true;
}

void PreviewDocument::LoadPrevSettings() {
    // Defaults when a key is missing: the 1:1 view, unit 2 (the mm item), scale and mesh off, and
    // quality 90.
    engine.view.PageView = settings_.readInteger(QStringLiteral("PageView"), QStringLiteral("Index"), 1);
    engine.view.UnitType = settings_.readInteger(QStringLiteral("Unit"), QStringLiteral("Type"), 2);
    engine.view.fScale = settings_.readInteger(QStringLiteral("Sw"), QStringLiteral("Scale"), 0);
    engine.view.fMesh = settings_.readInteger(QStringLiteral("Sw"), QStringLiteral("Mesh"), 0);
    const QString listFile =
        settings_.readString(QStringLiteral("ListFile"), QStringLiteral("Name"), kDefaultListFile);
    sources.ListIniFile = listFile.isEmpty() ? kDefaultListFile : listFile;
    // Only the low eight bits are kept, so a stored 300 becomes 44; no 1 to 100 check is made
    // here, unlike setQuality.
    CQuality = quint8(settings_.readInteger(QStringLiteral("Option"), QStringLiteral("Quality"), 90) & 0xFF);
}

void PreviewDocument::SavePrevSettings() {
    settings_.writeInteger(QStringLiteral("PageView"), QStringLiteral("Index"), engine.view.PageView);
    settings_.writeInteger(QStringLiteral("Unit"), QStringLiteral("Type"), engine.view.UnitType);
    settings_.writeInteger(QStringLiteral("Sw"), QStringLiteral("Scale"), engine.view.fScale);
    settings_.writeInteger(QStringLiteral("Sw"), QStringLiteral("Mesh"), engine.view.fMesh);
    settings_.writeString(QStringLiteral("ListFile"), QStringLiteral("Name"), sources.ListIniFile);
    settings_.writeInteger(QStringLiteral("Option"), QStringLiteral("Quality"), CQuality);
}

void PreviewDocument::saveSettings() {
    if (!settingsRead_)
        return;
    // The view settings and the four page strings go out in one replacement of the file.
    IniSave save(settings_);
    SavePrevSettings();
    for (const PageStrSection& s : kPageStrSections)
        (engine.strings.*s.record).SetIniSets(settings_, QString::fromUtf16(s.section));
    save.commit();
}

// Keeps the page's aspect ratio inside the client area: rw and rh are how many page units each
// client pixel covers across and down, and the larger one sets the scale. Example: client 400×300
// and page 2000×3000 give rw 5 and rh 10, so the result is 400×5/10 = 200 wide by 300 high.
QSize PreviewDocument::pageViewFit(QSize clientSize, qint32 pageW, qint32 pageH) {
    // An empty client area or page has no shape to fit; the image then takes the client area.
    if (clientSize.width() <= 0 || clientSize.height() <= 0 || pageW <= 0 || pageH <= 0)
        return clientSize.expandedTo(QSize(0, 0));
    const Real cw = clientSize.width();
    const Real ch = clientSize.height();
    const Real rw = Real(pageW) / cw;
    const Real rh = Real(pageH) / ch;
    if (rh >= rw)
        return {truncateReal(cw * rw / rh), truncateReal(ch)};
    // Here the width fills the client: client 400×300 and page 4000×1000 give rw 10 and rh 3.33,
    // so the result is 400 wide by 300×3.33/10 = 100 high.
    return {truncateReal(cw), truncateReal(ch * rh / rw)};
}

void PreviewDocument::Show(QSize clientSize) {
    if (!ready())
        return;
    // The 1:1 image is resized on every show; the page-view image is fitted only when the page
    // view is the current one.
    const QSize page = engine.oneToOneSize();
    engine.SetImageSize(page.width(), page.height());
    if (engine.view.PageView == 2) {
        const QSize fitted = pageViewFit(clientSize, engine.facts.PageW, engine.facts.PageH);
        engine.SetPageImageSize(fitted.width(), fitted.height());
    }
    sources.LoadListByFile();
    engine.GetPrinterRes();
    // The hand-typed and program lists start empty on every show, so commands typed before a hide
    // are dropped unless they were saved.
    engine.lists.ListByManual.clear();
    engine.lists.ListbyProgram.clear();
}

void PreviewDocument::showOneToOne() {
    engine.view.PageView = 1;
}

void PreviewDocument::showWholePage(QSize clientSize) {
    engine.view.PageView = 2;
    engine.SetPageImageSize(10, 10);
    const QSize fitted = pageViewFit(clientSize, engine.facts.PageW, engine.facts.PageH);
    engine.SetPageImageSize(fitted.width(), fitted.height());
    engine.DrawGraphics();
}

void PreviewDocument::toggleScale() {
    // Any value other than 1, including one read from the settings, becomes 1.
    engine.view.fScale = engine.view.fScale == 1 ? 0 : 1;
    engine.DrawGraphics();
}

void PreviewDocument::toggleMesh() {
    engine.view.fMesh = engine.view.fMesh == 1 ? 0 : 1;
    engine.DrawGraphics();
}

void PreviewDocument::setUnit(qint32 unitType) {
    engine.view.UnitType = unitType;
    engine.DrawGraphics();
}

void PreviewDocument::resized() {
    if (engine.printerReady())
        engine.DrawGraphics();
}

bool PreviewDocument::resizeAllowed(QSize clientSize) const {
    if (!engine.printerReady())
        return true;
    // The 1:1 view keeps the page's size whatever the window, so that size is checked; the page
    // view follows the client area. A zero or negative size needs no bitmap and is let through.
    const QSize needed = engine.view.PageView == 1 ? engine.oneToOneSize() : clientSize;
    if (needed.width() <= 0 || needed.height() <= 0)
        return true;
    return imageSizeAllowed(needed, QImage::Format_RGB32);
}

const QImage& PreviewDocument::visibleImage() const {
    // PageView 2 selects the reduced image; every other value, including an unknown one read from
    // the settings, selects the 1:1 image.
    return engine.view.PageView == 2 ? engine.Image2() : engine.Image1();
}

void PreviewDocument::saveImage(const QString& fileName) const {
    // The extension is taken from the file name alone, so a dot in a folder name is ignored:
    // "C:/a.jpg/pic" has none and is written as BMP, while "shot.Jpeg" gives ".JPEG" and is
    // written as JPEG.
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : name.mid(dot).toUpper();
    if (extension == QLatin1String(".JPEG") || extension == QLatin1String(".JPG"))
        writeJpegFile(visibleImage(), fileName, CQuality);
    else
        writeImageFile(visibleImage(), fileName, "BMP");
}

// On refusal CQuality is left unchanged: "0" and "101" get the range message, "abc" gets the
// integer message.
std::optional<QString> PreviewDocument::setQuality(const QString& typed) {
    const auto quality = parseInteger32(typed);
    if (!quality)
        return QStringLiteral("入力した文字列が整数ではありません");
    if (*quality < 1 || *quality > 100)
        return QStringLiteral("範囲を越えています.\r\n1から100までの整数を入力して下さい");
    CQuality = quint8(*quality);
    return std::nullopt;
}

QString PreviewDocument::SetPrinter() {
    // Resolution and page size are read again before the 1:1 image is sized from them; the caption
    // then shows page and resolution, such as "Preview 4960:7016 600:600".
    engine.GetPrinterRes();
    engine.GetPageSize();
    const QSize page = engine.oneToOneSize();
    engine.SetImageSize(page.width(), page.height());
    engine.DrawGraphics();
    return QStringLiteral("Preview %1:%2 %3:%4")
        .arg(engine.facts.PageW)
        .arg(engine.facts.PageH)
        .arg(engine.facts.PrinterResX)
        .arg(engine.facts.PrinterResY);
}

void PreviewDocument::PrintOut() {
    engine.DrawGraphics(DrawTarget::Printer);
}

} // namespace veridi
