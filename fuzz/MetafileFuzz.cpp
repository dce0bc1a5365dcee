// The metafile converters on any bytes, in this process as the converter program runs them; the
// first byte picks WMF or EMF. The SVG they give is then drawn as the converter program draws it.

#include "FuzzSupport.h"
#include "MetafileConverter.h"
#include "MetafileRaster.h"
#include "PictureLimits.h"

using namespace veridi;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    veridi::fuzz::ensureGuiApplication();
    const QByteArray bytes = veridi::fuzz::bytesOf(data + 1, size - 1);
    const QByteArray svg = (data[0] % 2 == 0 ? wmfToSvg(bytes) : emfToSvg(bytes)).svg;
    if (svg.isEmpty())
        return 0;
    const RasterizedMetafile drawn = rasterizeSvg(svg);
    veridi::fuzz::require(qint64(drawn.image.width()) * drawn.image.height() <=
                              picturelimits::kMaxMetafilePixels,
                          "a metafile is drawn within its pixels");
    return 0;
}
