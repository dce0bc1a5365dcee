#include "ImageFileWriter.h"

#include "FileError.h"
#include "WholeFile.h"

#include <QImageWriter>

namespace veridi {

void writeImageFile(const QImage& image, const QString& fileName, const char* format) {
    WholeFile file(fileName);
    if (!file.open())
        throw FileError::cannotOpen(fileName, file.reason());
    QImageWriter writer(&file, format);
    if (!writer.write(image)) {
        // A write the system refused has its reason; the image writer's says less.
        const QString reason = file.reason().isEmpty() ? writer.errorString() : file.reason();
        file.cancel();
        throw FileError::cannotWrite(fileName, reason);
    }
    if (!file.commit())
        throw FileError::cannotWrite(fileName, file.reason());
}

} // namespace veridi
