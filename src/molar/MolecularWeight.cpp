#include "molar/MolecularWeight.h"

#include "common/NumberText.h"
#include "molar/AtomicWeightTable.h"

#include <cmath>

namespace {

const char* const AtomsNotANumber = "The number of atoms must be a number.";
const char* const AtomsTooLarge = "The number of atoms is too large.";
const char* const TotalTooLarge = "The total weight is too large.";
const char* const ResultTooLarge = "The result is too large to show.";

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
    // refusal leaves the page as it was. The boxes are read the user's way, so
    // that a "," locale keeps the fractions.
    const double product = *weight * *count;
    if (!std::isfinite(product))
        return refused(ResultTooLarge);
    const QString weightText = FormatResult(product);

    const double totalPart = LeadingNumberInLocale(total);
    if (!std::isfinite(totalPart))
        return refused(TotalTooLarge);

    const double sum = LeadingNumberInLocale(weightText) + totalPart;
    if (!std::isfinite(sum))
        return refused(ResultTooLarge);

    MolecularWeightStep step;
    step.outcome = MolecularWeightStep::Outcome::Shown;
    step.weight = weightText;
    step.total = NumberToText(sum);
    return step;
}
