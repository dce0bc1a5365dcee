/*
 * Builds the problem texts, each a full sentence that pictureMessage puts after the file's name.
 * Most are lasting by default. noRoom and noConversionTime are not, and conversionTooLong takes it
 * from its caller, since those depend on the load or the refresh rather than on the file alone.
 */
#include "PictureProblem.h"

#include "PictureLimits.h"

namespace veridi {

PictureProblem PictureProblem::missing() {
    return {QStringLiteral("The file does not exist.")};
}

PictureProblem PictureProblem::notAPictureName() {
    return {
        QStringLiteral("Only files ending in .bmp, .jpg, .jpeg, .ico, .wmf, .emf, .tif or .tiff are drawn.")};
}

PictureProblem PictureProblem::fileTooLarge(qint64 maxBytes) {
    // The limit is shown in plain bytes: 134217728 for the default.
    return {QStringLiteral("It holds more than %1 bytes.").arg(maxBytes)};
}

PictureProblem PictureProblem::damaged() {
    return {QStringLiteral("It is damaged or not a picture of the kind its name says.")};
}

PictureProblem PictureProblem::tooManyPixels(qint64 width, qint64 height) {
    // The limits named are those of picturelimits, not a caller's own: 40000 x 2000 reads "It is
    // 40000 x 2000 pixels; pictures of at most 64000000 pixels and sides of at most 32767 are
    // drawn."
    return {QStringLiteral(
                "It is %1 x %2 pixels; pictures of at most %3 pixels and sides of at most %4 are drawn.")
                .arg(width)
                .arg(height)
                .arg(picturelimits::kMaxPixels)
                .arg(picturelimits::kMaxSide)};
}

PictureProblem PictureProblem::tooManyScans(qint64 scans, qint64 width, qint64 height) {
    return {QStringLiteral("Its %1 scans of %2 x %3 pixels would take too long to decode.")
                .arg(scans)
                .arg(width)
                .arg(height)};
}

PictureProblem PictureProblem::tooMuchDecoderMemory(qint64 bytes) {
    // Shifting by 20 turns bytes into whole MB, rounded down: 300,000,000 bytes shows as 286 MB
    // against the limit's 256.
    return {QStringLiteral("Decoding it would take %1 MB of memory; at most %2 MB are allowed.")
                .arg(bytes >> 20)
                .arg(picturelimits::kMaxJpegDecoderBytes >> 20)};
}

PictureProblem PictureProblem::noRoom(qint64 pixels) {
    // The total named is always kMaxSlotPixels, even when the caller's room was smaller; false
    // marks the problem as not lasting, since it depends on the other pictures.
    return {
        QStringLiteral("Its %1 pixels do not fit beside the other pictures (all together hold at most %2).")
            .arg(pixels)
            .arg(picturelimits::kMaxSlotPixels),
        false};
}

PictureProblem PictureProblem::imagesTooLarge(qint64 pixels) {
    return {QStringLiteral("The images inside it have more than %1 pixels.").arg(pixels)};
}

PictureProblem PictureProblem::outsideImage() {
    return {QStringLiteral("It refers to an image outside it.")};
}

PictureProblem PictureProblem::conversionTooLong(qint64 milliseconds, bool lasting) {
    // A time-out is lasting only when the caller says the conversion had its full time.
    return {QStringLiteral("Converting it took longer than %1 ms.").arg(milliseconds), lasting};
}

PictureProblem PictureProblem::noConversionTime() {
    return {QStringLiteral("The time for converting the metafiles of this refresh is spent."), false};
}

PictureProblem PictureProblem::notConverted() {
    return {QStringLiteral("It could not be converted for drawing.")};
}

QString pictureMessage(const QString& fileName, const PictureProblem& problem) {
    // Both values go in with one arg call in one pass, so a percent sign in the file's name is not
    // taken for a placeholder.
    return QStringLiteral("Cannot draw picture \"%1\". %2").arg(fileName, problem.text);
}

} // namespace veridi
