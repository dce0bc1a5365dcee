#pragma once

#include <QStringView>

#include <optional>

namespace veridi {

// An integer as the user types it: leading blanks (U+0020 only), an optional sign, then decimal
// digits or a hexadecimal number after "$", "x", "X", "0x" or "0X"; nothing may follow.
// Values outside the signed 64-bit range are not numbers.
std::optional<qint64> parseInteger64(QStringView text);

// The same syntax limited to the signed 32-bit range.
std::optional<qint32> parseInteger32(QStringView text);

// Reals are read three ways, each for where its text comes from; the table test of NumberText
// shows the three side by side. All read "." as the decimal point whatever the locale, and take
// only ASCII digits.

// A real the user types into a box (a margin, a coordinate): blanks around it, an optional sign,
// digits with an optional fraction, an optional exponent ("12.5", "-3", "1e2"). Anything else,
// a tail such as "mm" or a number too large for a double, is refused, so that the box can say so.
std::optional<double> parseDecimal(QStringView text);

// A real of the settings file, which must always give a value: leading blanks, then the longest
// well-formed number; a malformed tail ("7mm") is ignored, a text without digits gives 0, a
// number beyond the largest double gives that (with its sign) and one too small gives 0.
double parseSettingsReal(QStringView text);

// A real field of a drawing command, in extended precision: leading blanks, an optional sign,
// digits with an optional "." (a lone "." is 0) and an optional exponent, nothing behind.
// Nothing when the field is not such a number; the interpreter then counts it as 0. Exponents
// beyond the extended range saturate or vanish.
std::optional<long double> parseCommandReal(QStringView field);

} // namespace veridi
