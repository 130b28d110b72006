// libFuzzer target for the number text.

#include "NumberTextProperty.h"

#include <QLocale>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A static initialiser runs once, on the first input, so the C locale that holds() requires
    // stays set afterwards.
    static const bool pinned = [] {
        QLocale::setDefault(QLocale::c());
        return true;
    }();
    (void)pinned;
    if (!NumberTextProperty::holds(data, size))
        std::abort();
    return 0;
}
