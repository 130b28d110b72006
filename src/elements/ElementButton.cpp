#include "elements/ElementButton.h"

#include "elements/ElementTable.h"

#include <QHash>
#include <QStringList>

namespace {

// Buttons stand at a pitch of 360 but are 375 square, so that neighbours
// overlap by 15 both ways.
constexpr int kPitch = 360;
constexpr int kSide = 375;

constexpr int groupLeft(int group)
{
    return 240 + kPitch * (group - 1);
}

constexpr int periodTop(int period)
{
    return 360 + kPitch * (period - 1);
}

// The two series sit below the main table, one empty row apart, and are not
// aligned with its groups.
constexpr int kSeriesLeft = 1560;
constexpr int kLanthanideTop = 3240;
constexpr int kActinideTop = 3600;

// Consecutive atomic numbers side by side on one row, in reading order.
struct Run {
    int top;
    int left;
    int firstAtomicNumber;
    int count;
};

const Run kRuns[] = {
    {periodTop(1), groupLeft(1), 1, 1},     // H
    {periodTop(1), groupLeft(18), 2, 1},    // He
    {periodTop(2), groupLeft(1), 3, 2},     // Li, Be
    {periodTop(2), groupLeft(13), 5, 6},    // B to Ne
    {periodTop(3), groupLeft(1), 11, 2},    // Na, Mg
    {periodTop(3), groupLeft(13), 13, 6},   // Al to Ar
    {periodTop(4), groupLeft(1), 19, 18},   // K to Kr
    {periodTop(5), groupLeft(1), 37, 18},   // Rb to Xe
    {periodTop(6), groupLeft(1), 55, 3},    // Cs, Ba, La
    {periodTop(6), groupLeft(4), 72, 15},   // Hf to Rn
    {periodTop(7), groupLeft(1), 87, 3},    // Fr, Ra, Ac
    {periodTop(7), groupLeft(4), 104, 1},   // Rf
    {kLanthanideTop, kSeriesLeft, 58, 14},  // Ce to Lu
    {kActinideTop, kSeriesLeft, 90, 14},    // Th to Lr
};

// The control names, as runs of consecutive numbers: Command<first> names the
// first element listed, and so on.
struct NameRun {
    int first;
    const char* symbols;
};

const NameRun kNames[] = {
    {1, "H Na Li K Rb Cs Fr"},
    {8, "Be"},
    {19, "B C N O F Ne"},
    {25, "Mg"},
    {26, "Al Si P S"},
    {30, "He"},
    {31, "Cl Ar Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn Ga Ge As Se Br Kr "
         "Sr Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe "
         "Ba La Hf Ta W Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn Ra Ac"},
    {88, "Rf"},
    {92, "Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu"},
    {106, "Th Pa U Np Pu Am Cm Bk Cf Es Fm Md No Lr"},
};

QHash<QString, QString> controlNames()
{
    QHash<QString, QString> names;
    for (const NameRun& run : kNames) {
        int number = run.first;
        for (const QString& symbol : QString::fromLatin1(run.symbols).split(QLatin1Char(' ')))
            names.insert(symbol, QStringLiteral("Command%1").arg(number++));
    }
    return names;
}

std::vector<ElementButton> layOut()
{
    const QHash<QString, QString> names = controlNames();
    std::vector<ElementButton> buttons;
    for (const Run& run : kRuns) {
        for (int k = 0; k < run.count; ++k) {
            const int atomicNumber = run.firstAtomicNumber + k;
            const ElementRecord* record = ElementTable::byNumber(atomicNumber);
            buttons.push_back({names.value(record->Symbol), atomicNumber,
                               Controls::Place{run.left + kPitch * k, run.top, kSide, kSide}});
        }
    }
    return buttons;
}

} // namespace

const std::vector<ElementButton>& elementButtons()
{
    static const std::vector<ElementButton> buttons = layOut();
    return buttons;
}
