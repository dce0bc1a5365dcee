#include "NumberText.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace veridi {

std::optional<qint64> parseInteger64(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i == text.size())
        return std::nullopt;

    // The magnitude is gathered as unsigned so that the smallest 64-bit value can be read.
    const quint64 limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                   : quint64(std::numeric_limits<qint64>::max());
    quint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return std::nullopt;
        if (magnitude > (limit - quint64(digit)) / quint64(base))
            return std::nullopt;
        magnitude = magnitude * quint64(base) + quint64(digit);
    }
    if (negative)
        return magnitude == limit ? std::numeric_limits<qint64>::min() : -qint64(magnitude);
    return qint64(magnitude);
}

std::optional<qint32> parseInteger32(QStringView text) {
    const auto value = parseInteger64(text);
    if (!value || *value < std::numeric_limits<qint32>::min() || *value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(*value);
}

std::optional<double> parseDecimal(QStringView text) {
    const QStringView number = text.trimmed();
    // The C locale's reading, so that a comma is never taken for a decimal point or a thousands
    // separator; it also
    // accepts "inf" and "nan", which no margin or coordinate can be.
    if (number.isEmpty() || !(number.front().isDigit() || number.front() == u'.' || number.front() == u'-' ||
                              number.front() == u'+'))
        return std::nullopt;
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(number, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double parseSettingsReal(QStringView text) {
    // Optional blanks and sign, digits with an optional fraction, an optional exponent; a
    // malformed tail (such as "7mm") is ignored.
    const QStringView s = text;
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    const qsizetype start = i;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == u'.') {
        qsizetype j = i + 1;
        qsizetype fraction = 0;
        while (j < s.size() && s[j].unicode() >= u'0' && s[j].unicode() <= u'9') {
            ++j;
            ++fraction;
        }
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0)
        return 0.0;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            ++j;
        const qsizetype expStart = j;
        while (j < s.size() && s[j].unicode() >= u'0' && s[j].unicode() <= u'9')
            ++j;
        if (j > expStart)
            i = j;
    }
    bool ok = false;
    const double value = s.sliced(start, i - start).toDouble(&ok); // toDouble ignores the locale
    // A number beyond the largest double is read as the largest: 15 digits round the largest
    // values up past it (1.7976931348623157e308 is written 1.79769313486232e+308).
    if (std::isinf(value))
        return std::copysign(std::numeric_limits<double>::max(), value);
    return ok ? value : 0.0; // a number too small for a double is 0
}

std::optional<long double> parseCommandReal(QStringView field) {
    qsizetype pos = 0;
    const qsizetype n = field.size();
    while (pos < n && field[pos] == u' ')
        ++pos;
    // Only ASCII is accepted, so the number can be handed to the C++ reader as it stands.
    std::string text;
    bool negative = false;
    if (pos < n && (field[pos] == u'+' || field[pos] == u'-'))
        negative = field[pos++] == u'-';
    auto isDigit = [&](qsizetype i) { return i < n && field[i] >= u'0' && field[i] <= u'9'; };
    const qsizetype mantissaStart = pos;
    bool digits = false;
    while (isDigit(pos)) {
        text += char(field[pos++].unicode());
        digits = true;
    }
    if (pos < n && field[pos] == u'.') {
        text += '.';
        ++pos;
        while (isDigit(pos)) {
            text += char(field[pos++].unicode());
            digits = true;
        }
    }
    if (pos == mantissaStart)
        return std::nullopt;
    if (pos < n && (field[pos] == u'E' || field[pos] == u'e')) {
        std::string exponent = "e";
        ++pos;
        if (pos < n && (field[pos] == u'+' || field[pos] == u'-'))
            exponent += char(field[pos++].unicode());
        if (!isDigit(pos))
            return std::nullopt;
        while (isDigit(pos))
            exponent += char(field[pos++].unicode());
        text += exponent;
    }
    if (pos != n)
        return std::nullopt;
    if (!digits) // a lone decimal point
        return negative ? -0.0L : 0.0L;
    long double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too small underflows to 0; too large saturates, and RoundOff keeps it on the page's axis.
        const bool tiny = text.find("e-") != std::string::npos;
        value = tiny ? 0.0L : std::numeric_limits<long double>::max();
    } else if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace veridi
