/*
 * Reads and writes the one-line text format of drawing commands. splitFieldsInto walks a line once
 * after cutting it at its first NUL, handing each field to a FieldSink as a view; readQuotedField
 * handles quoted fields, and splitFields collects the fields into a list. wordOf, readReal and
 * readInteger turn fields into the words and numbers that handlers compare, with unreadable
 * numbers counted as 0. formatReal, formatPenWidth and quote write values back in the format, and
 * NameToColor and ColorToName map colours through one table.
 */
#include "CommandLine.h"

#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace veridi {

namespace {

// Code 0 is left out because beforeNul has already cut the line there.
bool isBlankOrControl(QChar c) {
    return c.unicode() >= 1 && c.unicode() <= 32;
}

QStringView beforeNul(QStringView line) {
    const qsizetype nul = line.indexOf(QChar(u'\0'));
    return nul < 0 ? line : line.first(nul);
}

// Hands the quoted field whose opening quote is at pos to sink, its doubled quotes made single,
// and returns the position after its closing quote: the line's end when it has none.
qsizetype readQuotedField(QStringView s, qsizetype pos, FieldSink& sink, QString& unquoted) {
    const qsizetype n = s.size();
    const qsizetype start = ++pos;
    qsizetype end = n;
    // A copy into unquoted is made only when a doubled quote is met; otherwise the sink gets a
    // view into the line.
    bool doubled = false;
    while (pos < n) {
        if (s[pos] == u'"') {
            // Both quotes of a pair are skipped together, so the second is not taken as the
            // closing quote: "a""b" gives a"b.
            if (pos + 1 < n && s[pos + 1] == u'"') {
                doubled = true;
                pos += 2;
                continue;
            }
            // Any text right behind the closing quote is then read by splitFieldsInto as the next
            // field. With no closing quote, the field runs to the line's end.
            end = pos++; // the closing quote
            break;
        }
        ++pos;
    }
    const QStringView inside = s.sliced(start, end - start);
    if (doubled) {
        // unquoted belongs to the caller, so the view passed to the sink stays valid for the call.
        unquoted = inside.toString().replace(QStringLiteral("\"\""), QStringLiteral("\""));
        sink.field(unquoted);
    } else {
        sink.field(inside);
    }
    return pos;
}

struct ColorName {
    const char* name;
    QRgb rgb;
};

// The words read; the first word of a colour is the one written.
constexpr ColorName colorNames[] = {
    {"BLACK", qRgb(0, 0, 0)},        {"MAROON", qRgb(128, 0, 0)},     {"GREEN", qRgb(0, 128, 0)},
    {"OLIVE", qRgb(128, 128, 0)},    {"NAVY", qRgb(0, 0, 128)},       {"PURPLE", qRgb(128, 0, 128)},
    {"TEAL", qRgb(0, 128, 128)},     {"DKGRAY", qRgb(128, 128, 128)}, {"GRAY", qRgb(128, 128, 128)},
    {"SILVER", qRgb(192, 192, 192)}, {"LTGRAY", qRgb(192, 192, 192)}, {"RED", qRgb(255, 0, 0)},
    {"LIME", qRgb(0, 255, 0)},       {"YELLOW", qRgb(255, 255, 0)},   {"BLUE", qRgb(0, 0, 255)},
    {"FUCHSIA", qRgb(255, 0, 255)},  {"AQUA", qRgb(0, 255, 255)},     {"WHITE", qRgb(255, 255, 255)},
};

} // namespace

QString trimLine(QStringView line) {
    return trimmedView(line).toString();
}

QStringView trimmedView(QStringView line) {
    QStringView s = beforeNul(line);
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && isBlankOrControl(s[from]))
        ++from;
    while (to > from && isBlankOrControl(s[to - 1]))
        --to;
    // The result points into the line's own storage.
    return s.sliced(from, to - from);
}

qsizetype splitFieldsInto(QStringView line, FieldSink& sink) {
    const QStringView s = beforeNul(line);
    const qsizetype n = s.size();
    qsizetype count = 0;
    qsizetype pos = 0;
    QString unquoted; // a quoted field whose doubled quotes had to be made single
    auto skipBlanks = [&] {
        while (pos < n && isBlankOrControl(s[pos]))
            ++pos;
    };
    // A line of nothing but blanks and controls gives 0 fields.
    skipBlanks();
    if (pos == n)
        return 0;
    for (;;) {
        if (s[pos] == u'"') {
            pos = readQuotedField(s, pos, sink, unquoted);
        } else {
            const qsizetype start = pos;
            // An unquoted field also ends at a blank, so "A B" gives the two fields A and B.
            while (pos < n && s[pos] != u',' && s[pos].unicode() > 32)
                ++pos;
            sink.field(s.sliced(start, pos - start));
        }
        ++count;
        skipBlanks();
        // Stopping once the count passes kMaxLineFields gives at most kMaxLineFields + 1 fields,
        // enough for a caller to see the line has too many.
        if (pos == n || count > kMaxLineFields)
            break;
        // When no comma follows, as after a blank or a closing quote, the next field starts right
        // here.
        if (s[pos] == u',') {
            ++pos;
            skipBlanks();
            // A trailing comma adds an empty field, so "A," gives A and an empty field.
            if (pos == n) {
                sink.field({});
                ++count;
                break;
            }
        }
    }
    return count;
}

QStringList splitFields(QStringView line) {
    struct ListSink final : FieldSink {
        QStringList fields;
        void field(QStringView text) override { fields << text.toString(); }
    } sink;
    splitFieldsInto(line, sink);
    return sink.fields;
}

QString wordOf(QStringView field) {
    return trimLine(field).toUpper();
}

Real readReal(QStringView field) {
    return parseCommandReal(field).value_or(0.0L);
}

qint32 readInteger(QStringView field) {
    return parseInteger32(field).value_or(0);
}

QString formatReal(Real v) {
    if (!std::isfinite(v))
        return std::isnan(v) ? QStringLiteral("NAN")
                             : (v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF"));
    if (v == 0)
        v = 0; // no sign for a negative zero
    // [-]d.ddddddddddddddde[+-]x..; a page's values are mostly doubles, which to_chars writes
    // many times faster than printf writes a long double, with the same digits.
    char buffer[64];
    const double narrow = double(v);
    // Exactly representable values use the faster to_chars; other values fall back to printf's
    // long double formatting.
    if (Real(narrow) == v)
        *std::to_chars(buffer, buffer + sizeof buffer - 1, narrow, std::chars_format::scientific, 14).ptr = 0;
    else
        std::snprintf(buffer, sizeof buffer, "%.14Le", v);
    // Rebuilt with a sign column and a four-digit exponent.
    const bool negative = buffer[0] == '-';
    const char* mantissa = buffer + (negative ? 1 : 0);
    const char* e = std::strchr(mantissa, 'e');
    const int exponent = std::atoi(e + 1);
    const int magnitude = std::abs(exponent);
    QString out;
    out.reserve(23);
    out += QLatin1Char(negative ? '-' : ' ');
    out += QLatin1StringView(mantissa, e - mantissa);
    out += QLatin1Char('E');
    out += QLatin1Char(exponent < 0 ? '-' : '+');
    // The exponent is always four digits: 125 becomes " 1.25000000000000E+0002".
    for (int divisor = 1000; divisor > 0; divisor /= 10)
        out += QLatin1Char(char('0' + magnitude / divisor % 10));
    return out;
}

QString formatPenWidth(Real w) {
    if (!std::isfinite(w))
        return formatReal(w).trimmed();
    if (w == 0)
        return QStringLiteral("0");
    const Real magnitude = std::fabs(w);
    char buffer[64];
    std::string text;
    if (magnitude >= 0.00001L && magnitude < 1e15L) {
        // Fixed notation with 15 significant digits, trailing zeros dropped.
        const int exponent = int(std::floor(std::log10(magnitude)));
        // Uses 14 - exponent decimals, for 15 significant digits. For 0.5 the exponent is -1,
        // giving "0.500000000000000", which is trimmed to "0.5"; 2 gives "2".
        std::snprintf(buffer, sizeof buffer, "%.*Lf", std::max(0, 14 - exponent), w);
        text = buffer;
        if (text.find('.') != std::string::npos) {
            text.erase(text.find_last_not_of('0') + 1);
            if (text.back() == '.')
                text.pop_back();
        }
        return QString::fromLatin1(text.c_str());
    }
    // Outside the fixed range the exponent is written bare: 1e-6 gives mantissa "1" and "1E-6".
    std::snprintf(buffer, sizeof buffer, "%.14Le", w);
    text = buffer;
    const auto e = text.find('e');
    std::string mantissa = text.substr(0, e);
    if (mantissa.find('.') != std::string::npos) {
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        if (mantissa.back() == '.')
            mantissa.pop_back();
    }
    const int exponent = std::stoi(text.substr(e + 1));
    return QString::fromLatin1(mantissa.c_str()) + u'E' + QString::number(exponent);
}

// For example, a"b becomes "a""b", which readQuotedField reads back as a"b.
QString quote(QStringView s) {
    QString out;
    out.reserve(s.size() + 2);
    out += u'"';
    for (QChar c : s) {
        out += c;
        if (c == u'"')
            out += u'"';
    }
    out += u'"';
    return out;
}

QColor NameToColor(QStringView word) {
    const QString w = wordOf(word);
    for (const auto& c : colorNames)
        if (w == QLatin1String(c.name))
            return QColor::fromRgb(c.rgb);
    return QColor(Qt::black);
}

QString ColorToName(const QColor& c) {
    if (!c.isValid())
        return QStringLiteral("BLACK");
    // Alpha is ignored.
    const QRgb rgb = c.rgb() & RGB_MASK;
    // The first match wins, so 128 grey is written DKGRAY and 192 grey SILVER.
    for (const auto& entry : colorNames)
        if ((entry.rgb & RGB_MASK) == rgb)
            return QLatin1String(entry.name);
    return QStringLiteral("BLACK");
}

} // namespace veridi
