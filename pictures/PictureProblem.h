#pragma once

#include <QString>
#include <QtGlobal>

namespace veridi {

// Why a picture file gives no picture: told to the user once, with the file's name, so that a
// picture left out is never left out without a word.
struct PictureProblem {
    // One or two sentences; empty when there is no problem.
    QString text;
    // Whether the file gives the same problem for as long as it is unchanged; not so when the
    // problem lies in what else the load holds or in the time its refresh has left.
    bool lasting = true;

    bool none() const { return text.isEmpty(); }

    static PictureProblem missing();
    static PictureProblem notAPictureName();
    static PictureProblem fileTooLarge(qint64 maxBytes);
    static PictureProblem damaged();
    static PictureProblem tooManyPixels(qint64 width, qint64 height);
    static PictureProblem tooManyScans(qint64 scans, qint64 width, qint64 height);
    static PictureProblem tooMuchDecoderMemory(qint64 bytes);
    static PictureProblem noRoom(qint64 pixels);
    static PictureProblem imagesTooLarge(qint64 pixels);
    static PictureProblem outsideImage();
    static PictureProblem conversionTooLong(qint64 milliseconds, bool lasting);
    static PictureProblem noConversionTime();
    static PictureProblem notConverted();
};

// "Cannot draw picture "NAME". TEXT"
QString pictureMessage(const QString& fileName, const PictureProblem& problem);

} // namespace veridi
