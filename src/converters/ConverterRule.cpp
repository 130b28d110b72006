/*
 * Works out the outcome of Convert from texts alone, without touching a widget. The first row that
 * holds supplies the steps, and each step's text goes into the working copy, where later steps
 * read it as input. The caller gets back a message, a list of writes, or neither.
 */
#include "converters/ConverterRule.h"

#include "common/MessageBox.h"
#include "common/NumberText.h"

#include <algorithm>
#include <cmath>

double StepMath::readBack(double x)
{
    check(x);
    return LeadingNumberInLocale(NumberToText(x));
}

QString StepMath::text(double x)
{
    check(x);
    return NumberToText(x);
}

QString StepMath::result(double x)
{
    check(x);
    return FormatResult(x);
}

// Once false, the flag stays false, so an infinity or NaN in the middle of a formula is still
// known after later calls.
void StepMath::check(double x)
{
    m_inRange = m_inRange && std::isfinite(x);
}

namespace {

Conversion says(const QString& message, int flags)
{
    Conversion conversion;
    conversion.message = message;
    conversion.flags = flags;
    return conversion;
}

// Gives null when two or more boxes are filled, since each row then finds a box other than its
// source that is not empty.
const SourceRow* rowThatHolds(const ConverterPage& page, const QStringList& texts)
{
    for (const SourceRow& row : page.rows) {
        bool othersEmpty = true;
        for (int box = 0; box < page.boxCount; ++box)
            othersEmpty = othersEmpty && (box == row.source || texts[box].isEmpty());
        if (othersEmpty)
            return &row;
    }
    return nullptr;
}

} // namespace

Conversion applyConverterRule(const ConverterPage& page, QStringList texts)
{
    if (std::all_of(texts.cbegin(), texts.cend(), [](const QString& t) { return t.isEmpty(); }))
        return says(QStringLiteral("No Data"), MsgOkCritical);

    const SourceRow* row = rowThatHolds(page, texts);
    // The empty conversion has no message and no writes, so the click has no effect.
    if (!row)
        return {};

    // The row works on a copy of the texts, so that a step that fails leaves
    // the page as the user left it.
    Conversion conversion;
    for (const ConverterStep& step : row->steps) {
        const QString& input = texts[step.input];
        const std::optional<double> number = TextToNumber(input);
        if (!number) {
            return IsNumberOutOfRange(input)
                       ? says(QStringLiteral("The number is too large to convert."), MsgOkExclamation)
                       : says(QStringLiteral("Please enter a number to convert."), MsgOkExclamation);
        }
        StepMath math;
        const QString text = step.text(*number, math);
        if (!math.inRange())
            return says(QStringLiteral("The result is too large to show."), MsgOkExclamation);
        // Must be stored before the next step, which may take this box as its input.
        texts[step.target] = text;
        conversion.writes.push_back({step.target, text});
    }
    return conversion;
}
