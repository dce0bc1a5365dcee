// The metafile converters on any bytes, in this process as the converter program runs them; the
// first byte picks WMF or EMF. The SVG they give is then parsed and drawn as the program does.

#include "FuzzSupport.h"
#include "MetafileConverter.h"
#include "VectorPicture.h"

#include <QImage>
#include <QPainter>

using namespace veridi;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    veridi::fuzz::ensureGuiApplication();
    const QByteArray bytes = veridi::fuzz::bytesOf(data + 1, size - 1);
    const QByteArray svg = (data[0] % 2 == 0 ? wmfToSvg(bytes) : emfToSvg(bytes)).svg;
    if (svg.isEmpty())
        return 0;
    if (const auto picture = VectorPicture::fromSvg(svg)) {
        QImage page(32, 32, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        picture->draw(painter, QRectF(2, 2, 28, 20));
    }
    return 0;
}
