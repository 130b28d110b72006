/*
 * Holds the atomic weights of the molecular-weight page and serves the lookup and the two
 * drop-down lists. Both the lookup and the symbol list read the same array, so a symbol that can
 * be picked always has a weight, and the array's order is the order the user sees. The lists are
 * built on first use and returned by reference from then on.
 */
#include "molar/AtomicWeightTable.h"

#include <QLatin1StringView>

// The rows follow the element list, in which "Pa" comes after "Pm".
// Mendelevium weighs 258, the mass number its element card shows; the table
// once gave it 101, its atomic number, which spoilt every Md compound.
const std::array<AtomicWeight, 109> AtomicWeightTable = {{
    {"Ac", 227.0278},
    {"Ag", 107.8682},
    {"Al", 26.98154},
    {"Am", 243},
    {"Ar", 39.948},
    {"As", 74.9216},
    {"At", 210},
    {"Au", 196.9665},
    {"B", 10.81},
    {"Ba", 137.33},
    {"Be", 9.01218},
    {"Bh", 262},
    {"Bi", 208.9804},
    {"Bk", 247},
    {"Br", 79.904},
    {"C", 12.011},
    {"Ca", 40.078},
    {"Cd", 112.41},
    {"Ce", 140.12},
    {"Cf", 251},
    {"Cl", 35.453},
    {"Cm", 247},
    {"Co", 58.9332},
    {"Cr", 51.996},
    {"Cs", 132.9054},
    {"Cu", 63.546},
    {"Db", 261},
    {"Dy", 162.5},
    {"Er", 167.26},
    {"Es", 252},
    {"Eu", 151.96},
    {"F", 18.998403},
    {"Fe", 55.847},
    {"Fm", 257},
    {"Fr", 223},
    {"Ga", 69.72},
    {"Gd", 157.25},
    {"Ge", 72.61},
    {"H", 1.00794},
    {"He", 4.0026},
    {"Hf", 178.49},
    {"Hg", 200.59},
    {"Hn", 265},
    {"Ho", 164.9304},
    {"I", 126.9045},
    {"In", 114.82},
    {"Ir", 192.22},
    {"Jl", 262},
    {"K", 39.0983},
    {"Kr", 83.8},
    {"La", 138.9055},
    {"Li", 6.941},
    {"Lr", 260},
    {"Lu", 174.967},
    {"Md", 258},
    {"Mg", 24.305},
    {"Mn", 54.9308},
    {"Mo", 95.94},
    {"Mt", 268},
    {"N", 14.0067},
    {"Na", 22.98977},
    {"Nb", 92.9064},
    {"Nd", 144.24},
    {"Ne", 20.1797},
    {"Ni", 58.69},
    {"No", 259},
    {"Np", 237.048},
    {"O", 15.9994},
    {"Os", 190.2},
    {"P", 30.97376},
    {"Pb", 207.2},
    {"Pd", 106.42},
    {"Pm", 145},
    {"Pa", 231.0359},
    {"Po", 209},
    {"Pr", 140.9077},
    {"Pt", 195.08},
    {"Pu", 244},
    {"Ra", 226.0254},
    {"Rb", 85.4678},
    {"Re", 186.207},
    {"Rf", 263},
    {"Rh", 102.9055},
    {"Rn", 222},
    {"Ru", 101.07},
    {"S", 32.066},
    {"Sb", 121.757},
    {"Sc", 44.9559},
    {"Se", 78.96},
    {"Si", 28.0855},
    {"Sm", 150.36},
    {"Sn", 118.71},
    {"Sr", 87.62},
    {"Ta", 180.9479},
    {"Tb", 158.9254},
    {"Tc", 98},
    {"Te", 127.6},
    {"Th", 232.0381},
    {"Ti", 47.88},
    {"Tl", 204.383},
    {"Tm", 168.9342},
    {"U", 238.0289},
    {"V", 50.9415},
    {"W", 183.85},
    {"Xe", 131.29},
    {"Y", 88.9059},
    {"Yb", 173.04},
    {"Zn", 65.39},
    {"Zr", 91.224},
}};

// Goes through the rows from the top and returns the first match. "Na" gives 22.98977, while "na"
// or "Na " gives none. The page's starting text "Element" matches no row either, which is how
// calculateMolecularWeight comes to do nothing before an element is chosen.
std::optional<double> atomicWeight(const QString& symbol)
{
    for (const AtomicWeight& row : AtomicWeightTable) {
        // The view wraps the row's characters without copying them, so the search builds no
        // QString for each row.
        if (symbol == QLatin1StringView(row.symbol))
            return row.weight;
    }
    return std::nullopt;
}

const QStringList& ElementSymbolList()
{
    // The lambda runs once, on the first call. The array holds only literals and numbers, so it is
    // ready however early that call comes.
    static const QStringList list = [] {
        QStringList symbols;
        // The array's size is part of its type and must change with its rows. Too large a size
        // would leave rows with a null symbol, which would show up here as blank items and crash
        // nothing but mislead the user.
        for (const AtomicWeight& row : AtomicWeightTable)
            symbols << QString::fromLatin1(row.symbol);
        return symbols;
    }();
    return list;
}

const QStringList& AtomCountList()
{
    // The counts are texts because they go straight into a combo box. They are suggestions, not a
    // limit: the page reads the box's text, so a typed 24 is worked out like a picked 12.
    static const QStringList list = {
        "1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
        "11", "12", "13", "14", "15", "16", "17", "18", "19", "20",
    };
    return list;
}
