#pragma once

#include <QString>

// What "Calculate" makes of the page's texts: the weight of that many atoms of
// the element, added to the running total that lives in the total's text.
struct MolecularWeightStep {
    enum class Outcome {
        NoElement, // the element text names no element: nothing changes, nothing is said
        Shown,     // weight and total hold the boxes' new texts
        Refused,   // nothing changes; message says why
    };

    Outcome outcome = Outcome::NoElement;
    QString weight;
    QString total;
    QString message;
};

MolecularWeightStep calculateMolecularWeight(const QString& element, const QString& atoms,
                                             const QString& total);
