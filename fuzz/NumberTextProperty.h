#pragma once

// What must hold of the number text for any input: nothing crashes, every
// number read is written back as text that reads as the same number, and
// every finite double comes back from its text to 15 significant digits.
// Shared by the fuzzer and by the test that replays its corpus.

#include "common/NumberText.h"

#include <QLocale>
#include <QString>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace NumberTextProperty {

inline bool roundTrips(double x)
{
    if (!std::isfinite(x))
        return true;
    const QString text = NumberToText(x);
    const double back = LeadingNumber(text);
    // Half a unit in the 15th significant digit, and the rounding of the reading.
    if (std::fabs(back - x) > std::fabs(x) * 5e-15 + std::fabs(back) * DBL_EPSILON)
        return false;
    if (NumberToText(back) != text || FormatResult(x) != text)
        return false;
    const std::optional<double> read = TextToNumber(text);
    return read && NumberToText(*read) == text;
}

// The input's first eight bytes as a double, and the whole input as UTF-8 text.
// Call with the C locale as the default.
inline bool holds(const uint8_t* data, size_t size)
{
    if (size >= sizeof(double)) {
        double x;
        std::memcpy(&x, data, sizeof x);
        if (!roundTrips(x))
            return false;
    }
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<double> read = TextToNumber(text);
    if (read && (!std::isfinite(*read) || !roundTrips(*read)))
        return false;
    if (IsNumberOutOfRange(text) && read)
        return false;
    const double leading = LeadingNumber(text);
    return !std::isnan(leading) && roundTrips(leading);
}

} // namespace NumberTextProperty
