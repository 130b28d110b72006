// libFuzzer target for the calculator fed arbitrary key sequences.

#include "CalculatorProperty.h"

#include <QLocale>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte picks the locale: a point or a comma separator.
    if (size == 0)
        return 0;
    QLocale::setDefault(data[0] % 2 ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
    if (!CalculatorProperty::holds(data + 1, size - 1))
        std::abort();
    return 0;
}
