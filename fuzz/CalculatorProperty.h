#pragma once

// What must hold of the calculator for any key sequence: nothing crashes and
// the display always shows a number (the separator may trail a whole part), a
// lone minus sign waiting for its digits, or the reset text; never "inf" or
// "nan". Shared by the fuzzer, the randomized test and the corpus replay.

#include "calculator/CalculatorEngine.h"
#include "common/NumberText.h"

#include <cstddef>
#include <cstdint>

namespace CalculatorProperty {

inline bool isDisplayText(const CalculatorEngine& engine)
{
    const QString& shown = engine.display();
    if (shown.contains(u"inf", Qt::CaseInsensitive) || shown.contains(u"nan", Qt::CaseInsensitive))
        return false;
    if (shown == u"-" || shown == engine.separators().reset)
        return true;
    // A number typed past the range of a double is still a number on display;
    // the keys that would compute with it say so.
    auto isNumber = [](const QString& text) { return TextToNumber(text) || IsNumberOutOfRange(text); };
    const QString& separator = engine.separators().alone;
    return isNumber(shown) || (shown.endsWith(separator) && isNumber(shown.chopped(separator.size())));
}

// One key of the calculator for each byte value.
inline void press(CalculatorEngine& engine, uint8_t byte)
{
    static const char* const operators[] = {"/", "+", "X", "-", "="};
    const int key = byte % 19;
    if (key < 10)
        engine.Number(key);
    else if (key < 15)
        engine.Operator(QString::fromLatin1(operators[key - 10]));
    else if (key == 15)
        engine.Decimal();
    else if (key == 16)
        engine.Percent();
    else if (key == 17)
        engine.CancelEntry();
    else
        engine.Cancel();
}

inline bool holds(const uint8_t* data, size_t size)
{
    CalculatorEngine engine;
    engine.Load();
    for (size_t i = 0; i < size; ++i) {
        press(engine, data[i]);
        engine.takeMessage();
        if (!isDisplayText(engine))
            return false;
    }
    return true;
}

} // namespace CalculatorProperty
