#include "molar/MolecularWeight.h"

#include "common/NumberText.h"
#include "molar/AtomicWeightTable.h"

#include <QLocale>

#include <cmath>
#include <optional>

namespace {

const char* const AtomsNotANumber = "The number of atoms must be a number.";
const char* const AtomsTooLarge = "The number of atoms is too large.";
const char* const TotalTooLarge = "The total weight is too large.";
const char* const ResultTooLarge = "The result is too large to show.";

// The leading number of a box's text written the user's way: the locale's
// decimal separator counts as the point, and a "." ends the number there just
// as a "," does where the separator is ".". Without this a "," locale would
// read the weight "1,51191" back as 1.
double boxNumber(const QString& text)
{
    const QString point = QLocale().decimalPoint();
    if (point == u".")
        return LeadingNumber(text);
    QString reading = text;
    reading.replace(u'.', u'_').replace(point, QStringLiteral("."));
    return LeadingNumber(reading);
}

// The text a box shows for a value, when that text also reads back as a
// number a later Calculate can go on from.
std::optional<QString> shownText(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Where the separator is "." this is the text FormatResult writes; under a
    // "," locale FormatResult would cut the weight at its comma.
    const QString text = NumberToText(value);
    if (!std::isfinite(boxNumber(text)))
        return std::nullopt;
    return text;
}

MolecularWeightStep refused(const char* message)
{
    MolecularWeightStep step;
    step.outcome = MolecularWeightStep::Outcome::Refused;
    step.message = QString::fromLatin1(message);
    return step;
}

} // namespace

MolecularWeightStep calculateMolecularWeight(const QString& element, const QString& atoms,
                                             const QString& total)
{
    const std::optional<double> weight = atomicWeight(element);
    if (!weight)
        return {};

    const std::optional<double> count = TextToNumber(atoms);
    if (!count)
        return refused(IsNumberOutOfRange(atoms) ? AtomsTooLarge : AtomsNotANumber);

    // Both texts are worked out before either box is written, so that a
    // refusal leaves the page as it was.
    const std::optional<QString> weightText = shownText(*weight * *count);
    if (!weightText)
        return refused(ResultTooLarge);

    const double totalPart = boxNumber(total);
    if (!std::isfinite(totalPart))
        return refused(TotalTooLarge);

    const std::optional<QString> totalText = shownText(boxNumber(*weightText) + totalPart);
    if (!totalText)
        return refused(ResultTooLarge);

    MolecularWeightStep step;
    step.outcome = MolecularWeightStep::Outcome::Shown;
    step.weight = *weightText;
    step.total = *totalText;
    return step;
}
