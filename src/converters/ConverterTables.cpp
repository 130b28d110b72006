/*
 * Describes the pages as static tables that the converter rule walks. Each row names its source
 * box and the steps that fill other boxes from it, and the steps run in the order listed. A step
 * may read only the source or a box that an earlier step of the same row has filled, because the
 * rest are still empty. The formulas capture nothing, as ConverterStep holds a plain function
 * pointer.
 */
#include "converters/ConverterTables.h"

// Each step reads like its formula: "x" is the number read from the step's
// input box; result() is the way most values are written, and readBack()
// stands where a value is rounded through its text before the arithmetic
// goes on. Whole-number constants are exact; the others are the doubles
// nearest to the digits written.

namespace Temperature {
// The values are indices into the texts and the line edits, so this order must match the list that
// ConverterPages.cpp passes for the page. The same holds for the other Box enums.
enum Box { cel, f, k };
}

// With 212 in Fahrenheit, the first step takes 212 - 32 = 180 and 180 * 5 / 9 = 100 for Celsius;
// the second reads the Celsius box and gives 100 + 273.15 = 373.15 for Kelvin. With Kelvin as the
// source, Fahrenheit is worked out from the Celsius text already formatted, not from the Kelvin
// number.
const ConverterPage& temperaturePage()
{
    using namespace Temperature;
    // Built on the first call and kept until the program ends, so the reference that
    // ConverterBoxes stores stays valid.
    static const ConverterPage page{
        QStringLiteral("Temperature Converter"),
        3,
        {
            {f,
             {
                 {cel, f, [](double x, StepMath& m) { return m.text(m.readBack(x - 32) * 5 / 9); }},
                 {k, cel, [](double x, StepMath& m) { return m.result(x + 273.15); }},
             }},
            {cel,
             {
                 {f, cel, [](double x, StepMath& m) { return m.text(m.readBack(x * 9 / 5) + 32); }},
                 {k, cel, [](double x, StepMath& m) { return m.result(x + 273.15); }},
             }},
            {k,
             {
                 {cel, k, [](double x, StepMath& m) { return m.result(x - 273.15); }},
                 {f, cel, [](double x, StepMath& m) { return m.text(m.readBack(x * 9 / 5) + 32); }},
             }},
        },
        {k, cel, f},
    };
    return page;
}

namespace Energy {
enum Box { j, cal };
}

// With only two boxes, each row has a single step: 10 calories give 10 * 4.184 = 41.84 joules, and
// the other row divides by the same factor.
const ConverterPage& energyPage()
{
    using namespace Energy;
    static const ConverterPage page{
        QStringLiteral("Energy Converter"),
        2,
        {
            {j, {{cal, j, [](double x, StepMath& m) { return m.result(x / 4.184); }}}},
            {cal, {{j, cal, [](double x, StepMath& m) { return m.result(x * 4.184); }}}},
        },
        {j, cal},
    };
    return page;
}

namespace Pressure {
enum Box { p, hg, atm, lb };
}

// With 1 in atm, the first step writes 1 * 14.7 = 14.7 to lb; from that text come 14.7 /
// 0.019342105263, about 760, for hg and 14.7 / 0.000145077720207, about 101325, for p. In each row
// whose source is not lb, the lb step has to stay first, as the others read its result.
const ConverterPage& pressurePage()
{
    using namespace Pressure;
    // Every conversion goes through pounds per square inch.
    auto atmFromLb = [](double x, StepMath& m) { return m.result(x / 14.7); };
    auto hgFromLb = [](double x, StepMath& m) { return m.result(x / 0.019342105263); };
    auto pFromLb = [](double x, StepMath& m) { return m.result(x / 0.000145077720207); };
    static const ConverterPage page{
        QStringLiteral("Pressure Converter"),
        4,
        {
            {lb, {{atm, lb, atmFromLb}, {hg, lb, hgFromLb}, {p, lb, pFromLb}}},
            {atm,
             {
                 {lb, atm, [](double x, StepMath& m) { return m.result(x * 14.7); }},
                 {hg, lb, hgFromLb},
                 {p, lb, pFromLb},
             }},
            {hg,
             {
                 {lb, hg, [](double x, StepMath& m) { return m.result(x / 51.700680721); }},
                 {atm, lb, atmFromLb},
                 {p, lb, pFromLb},
             }},
            {p,
             {
                 {lb, p, [](double x, StepMath& m) { return m.result(x / 6892.85714286); }},
                 {atm, lb, atmFromLb},
                 {hg, lb, hgFromLb},
             }},
        },
        {p, hg, atm, lb},
    };
    return page;
}

namespace Mass {
enum Box { kg, g, oz, pound, amu, ton };
}

// Most values pass along a chain: 1 kg gives 1000 g, then 1000 / 28.349375, about 35.274 oz, then
// a sixteenth of that, about 2.2046 pounds. Each link starts from the text of the one before, so
// its formatting carries into the next. Reordering the steps of a row can make one read a box that
// is still empty.
const ConverterPage& massPage()
{
    using namespace Mass;
    // These formulas are shared by several rows. Each is right only for the unit in its name, so
    // the step that uses it must name that box as its input.
    auto gFromKg = [](double x, StepMath& m) { return m.result(x * 1000); };
    auto kgFromG = [](double x, StepMath& m) { return m.result(x / 1000); };
    auto ozFromG = [](double x, StepMath& m) { return m.result(x / 28.349375); };
    auto poundFromOz = [](double x, StepMath& m) { return m.result(x / 16); };
    // Dividing by so small a number makes the result huge: kilograms above about 3E281 leave the
    // range of a double, and then the whole conversion is refused, not just this box.
    auto amuFromKg = [](double x, StepMath& m) { return m.result(x / 1.66054E-27); };
    auto tonFromKg = [](double x, StepMath& m) { return m.result(x / 907.185); };
    static const ConverterPage page{
        QStringLiteral("Mass Converter"),
        6,
        {
            {kg,
             {{g, kg, gFromKg}, {oz, g, ozFromG}, {pound, oz, poundFromOz}, {amu, kg, amuFromKg},
              {ton, kg, tonFromKg}}},
            {g,
             {{kg, g, kgFromG}, {oz, g, ozFromG}, {pound, oz, poundFromOz}, {amu, kg, amuFromKg},
              {ton, kg, tonFromKg}}},
            {oz,
             {{g, oz, [](double x, StepMath& m) { return m.result(x * 28.349375); }},
              {kg, g, kgFromG},
              {pound, oz, poundFromOz},
              {amu, kg, amuFromKg},
              {ton, kg, tonFromKg}}},
            // With pounds as the source, kilograms come from 2.2046 pounds per
            // kilogram; every other row reaches pounds through ounces.
            {pound,
             {{kg, pound, [](double x, StepMath& m) { return m.result(x / 2.2046); }},
              {g, kg, gFromKg},
              {oz, g, ozFromG},
              {amu, kg, amuFromKg},
              {ton, kg, tonFromKg}}},
            // Pounds and tons stay empty.
            {amu,
             {{kg, amu, [](double x, StepMath& m) { return m.result(x * 1.66054E-27); }},
              {g, kg, gFromKg},
              {oz, g, ozFromG}}},
            {ton,
             {{kg, ton, [](double x, StepMath& m) { return m.result(x * 907.185); }},
              {g, kg, gFromKg},
              {oz, g, ozFromG},
              {pound, oz, poundFromOz},
              {amu, kg, amuFromKg}}},
        },
        {kg, g, oz, pound, amu, ton},
    };
    return page;
}
