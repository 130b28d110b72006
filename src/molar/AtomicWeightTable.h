#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// One element's atomic weight as the molecular-weight page knows it.
struct AtomicWeight {
    const char* symbol;
    double weight;
};

// The page's own atomic weights. They are kept apart from the element cards'
// data on purpose: the two disagree in a few places and each keeps its values.
// The rows stand in the order of the page's element list.
extern const std::array<AtomicWeight, 109> AtomicWeightTable;

// The weight of the row whose symbol equals the text exactly (case and blanks
// count), or none.
std::optional<double> atomicWeight(const QString& symbol);

// The items of the element list: the table's symbols in its order.
const QStringList& ElementSymbolList();

// The items of the atom-count list: "1" to "20".
const QStringList& AtomCountList();
