/*
 * Converts between Unicode text and code page 932 through iconv, in 4096-byte output chunks.
 * Whatever cannot be converted is replaced rather than stopping the conversion. decodeCommandFile
 * and encodeCommandFile build on these: a byte-order mark picks UTF-8 or UTF-16 on reading, and
 * writing falls back to UTF-8 behind a mark when code page 932 cannot hold every character.
 */
#include "TextCodec.h"

#include <QStringDecoder>

#include <cerrno>
#include <iconv.h>
#include <vector>

namespace veridi {
namespace {

// A converter of the C library, released on every path.
class IconvHandle {
public:
    IconvHandle(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~IconvHandle() {
        if (valid())
            iconv_close(handle_);
    }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;

    // iconv_open reports failure with this very value.
    bool valid() const {
        return handle_ != reinterpret_cast<iconv_t>(-1); // NOLINT(performance-no-int-to-ptr)
    }
    iconv_t get() const { return handle_; }

private:
    iconv_t handle_;
};

constexpr char16_t kReplacement = u'\uFFFD';

} // namespace

QString decodeCp932(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return {};
    IconvHandle cd("UTF-16LE", "CP932");
    // Without a converter, each byte becomes the character of the same value.
    if (!cd.valid())
        return QString::fromLatin1(bytes);

    QString out;
    std::vector<char> buffer(4096);
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = static_cast<size_t>(bytes.size());
    while (inLeft > 0) {
        char* outPtr = buffer.data();
        size_t outLeft = buffer.size();
        // iconv advances both in and out. On E2BIG the filled buffer is kept and the loop goes on
        // with an empty one, so a long input takes several turns.
        const size_t rc = iconv(cd.get(), &in, &inLeft, &outPtr, &outLeft);
        out += QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer.data()),
                                  static_cast<qsizetype>((buffer.size() - outLeft) / 2));
        // Any other error stops at the offending byte; skipping that one byte and going on means a
        // bad sequence costs one replacement character instead of the rest of the text.
        if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
            // An invalid or truncated byte sequence: one replacement character, then go on.
            out += QChar(kReplacement);
            ++in;
            --inLeft;
        }
    }
    return out;
}

QByteArray encodeCp932(const QString& text, bool* ok) {
    if (ok)
        *ok = true;
    if (text.isEmpty())
        return {};
    IconvHandle cd("CP932", "UTF-16LE");
    if (!cd.valid()) {
        if (ok)
            *ok = false;
        return text.toLatin1();
    }

    QByteArray out;
    std::vector<char> buffer(4096);
    char* in =
        reinterpret_cast<char*>(const_cast<char16_t*>(reinterpret_cast<const char16_t*>(text.utf16())));
    // Two bytes per UTF-16 unit: a text of 5 units gives 10 bytes to convert.
    size_t inLeft = static_cast<size_t>(text.size()) * 2;
    while (inLeft > 0) {
        char* outPtr = buffer.data();
        size_t outLeft = buffer.size();
        const size_t rc = iconv(cd.get(), &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer.data(), static_cast<qsizetype>(buffer.size() - outLeft));
        if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
            // A character the code page lacks (or half a surrogate pair): "?" in its place.
            if (ok)
                *ok = false;
            out.append('?');
            // A valid surrogate pair is one character of four bytes and gives a single "?"; a lone
            // surrogate skips only its two bytes.
            const bool pair = inLeft >= 4 && QChar::isHighSurrogate(*reinterpret_cast<char16_t*>(in)) &&
                              QChar::isLowSurrogate(*reinterpret_cast<char16_t*>(in + 2));
            const size_t skip = pair ? 4 : 2;
            in += skip;
            inLeft -= skip;
        }
    }
    return out;
}

QString decodeCommandFile(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const auto encoding =
            bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
        QStringDecoder decoder(encoding);
        return decoder(bytes.mid(2));
    }
    return decodeCp932(bytes);
}

QByteArray encodeCommandFile(const QStringList& lines) {
    const QString text =
        lines.isEmpty() ? QString() : lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
    bool fits = true;
    const QByteArray bytes = encodeCp932(text, &fits);
    // Any substitution sends the whole file to UTF-8, whose byte-order mark decodeCommandFile
    // recognises.
    return fits ? bytes : "\xEF\xBB\xBF" + text.toUtf8();
}

} // namespace veridi
