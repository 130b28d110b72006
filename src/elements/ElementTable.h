#pragma once

#include <QString>

#include <vector>

// The display data of one element. Every field but the atomic number is text
// shown exactly as it stands: nothing is parsed, computed or reformatted.
struct ElementRecord {
    int AtomicNumber;
    QString Symbol;
    QString Name;
    QString AtomicMass;
    QString BoilingPoint;
    QString MeltingPoint;
    QString IonizationEnergy;
    QString Electronegativity;
    QString ElectronConfiguration;
    // The last subshell on a line of its own (Tl to Rn); empty for the others.
    QString ElectronConfigurationLine2;
};

// The 104 elements from hydrogen to rutherfordium, built into the program.
namespace ElementTable {

// The rows in atomic-number order: row i holds atomic number i + 1.
const std::vector<ElementRecord>& rows();

// The row of an atomic number (1 to 104) or of a symbol ("Na"); null if there is none.
const ElementRecord* byNumber(int atomicNumber);
const ElementRecord* bySymbol(const QString& symbol);

} // namespace ElementTable
