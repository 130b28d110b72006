/*
 * Lays out a read-only sheet of constants from a table of positioned text pieces. One formula is
 * split over several labels, because each label gets a single font and position while exponents
 * and subscripts need their own. The constructor turns each table entry into a label and adds an
 * OK button, which closes the sheet through the RuledWindow base. The workbench opens the sheet by
 * passing constant() to openUnderRule().
 */
#include "reference/ConstantsSheet.h"

#include "common/Controls.h"
#include "common/Fonts.h"
#include "shell/WorkbenchWindow.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

using Controls::Place;

namespace {

// A label of the sheet; "large" labels are MS Sans Serif 12, the others (the
// raised exponents and lowered subscripts) keep the window's small font.
struct SheetLabel {
    // Becomes the object name, 46 giving "Label46". The table is not in number order (2 follows
    // 7), so an array index could not replace it.
    int number;
    // Read as UTF-8 by the constructor.
    const char* caption;
    // Left, top, width and height. In the first row "N" stands at 3480, "a" at 3630 and 135 lower,
    // and "23" at 5535 and 30 higher than the text before it, so the pieces read as one formula.
    // Moving one piece means moving its neighbours.
    Place place;
    bool large;
};

// Ten rows, alphabetical by name; a row's name stands at 120, its value from 3480.
const SheetLabel kLabels[] = {
    {1, "Avogardro's number", {120, 240, 2775, 375}, true},
    {3, "N", {3480, 240, 180, 375}, true},
    {4, "a", {3630, 375, 135, 225}, false},
    {5, "= 6.022137 x 10", {3840, 240, 1725, 375}, true},
    {6, "23", {5535, 210, 240, 225}, false},
    {7, "/ mol", {5760, 240, 570, 345}, true},
    {2, "Boltzmann Constant", {120, 600, 2535, 375}, true},
    {8, "k = 1.38066 x 10", {3480, 600, 1785, 330}, true},
    {9, "-23", {5205, 570, 270, 210}, false},
    {10, "J/K", {5475, 600, 405, 375}, true},
    {11, "Electron charge (magnitude)", {120, 960, 3135, 375}, true},
    {12, "e = 1.6021773 x 10", {3480, 960, 2055, 255}, true},
    {13, "-19", {5505, 915, 270, 225}, false},
    {14, "C", {5790, 960, 375, 255}, true},
    {15, "Electron Mass", {120, 1320, 2775, 375}, true},
    {16, "m", {3480, 1320, 225, 375}, true},
    {17, "e", {3660, 1470, 135, 240}, false},
    {18, "= 9.109390 x 10", {3840, 1320, 1695, 375}, true},
    {19, "-31", {5535, 1275, 255, 225}, false},
    {20, "kg", {5820, 1320, 345, 375}, true},
    {21, "Faraday constant", {120, 1680, 2775, 375}, true},
    {22, "F = 96,485.31 C/mol", {3480, 1680, 2775, 375}, true},
    {23, "Gas Constant", {120, 2040, 2775, 375}, true},
    {24, "R = 0.0820578 (L x atm) / (K x mol)", {3480, 2040, 3735, 375}, true},
    {25, "= 8.31451 J / (K x mol)", {3720, 2400, 2775, 375}, true},
    {26, "= 1.98722 cal / (K x mol)", {3720, 2760, 2775, 375}, true},
    {27, "Neutron mass", {120, 3240, 2775, 375}, true},
    {28, "m", {3480, 3240, 240, 375}, true},
    {29, "n", {3660, 3375, 150, 255}, false},
    {30, "= 1.674929 x 10", {3840, 3240, 1725, 375}, true},
    {31, "-27", {5535, 3195, 285, 240}, false},
    {32, "kg", {5850, 3240, 285, 375}, true},
    {33, "Planck's constant", {120, 3600, 2775, 375}, true},
    {34, "h = 6.626076 x 10", {3480, 3600, 1935, 375}, true},
    {35, "-34", {5355, 3570, 255, 195}, false},
    {36, "(J x s)", {5640, 3600, 735, 375}, true},
    {37, "Proton Mass", {120, 3960, 2775, 375}, true},
    {38, "m", {3480, 3960, 225, 375}, true},
    {39, "p", {3660, 4110, 150, 270}, false},
    {40, "= 1.672623 x 10", {3840, 3960, 1815, 375}, true},
    {41, "-27", {5520, 3915, 270, 225}, false},
    {42, "kg", {5790, 3960, 375, 375}, true},
    {43, "Speed of light (in vacuum)", {120, 4320, 2775, 375}, true},
    {44, "c = 2.997924 x 10", {3480, 4320, 1905, 375}, true},
    {45, "8", {5370, 4305, 135, 225}, false},
    {46, "m/s", {5520, 4320, 495, 375}, true},
};

} // namespace

// The workbench is handed to the base as a function rather than as a reference, so constructing
// the sheet does not itself fetch it.
ConstantsSheet::ConstantsSheet()
    : RuledWindow([]() -> Form& { return frmEditor(); }, CloseOrder::HideThenEnable)
{
    setWindowTitle(QStringLiteral("Constants"));
    setWindowIcon(QIcon(QStringLiteral(":/orvalis.png")));
    setOuterGeometry(2025, 1395, 7245, 5595);

    const QFont large = namedFont(QStringLiteral("MS Sans Serif"), 12);
    for (const SheetLabel& entry : kLabels) {
        QLabel* label = Controls::label(this, QStringLiteral("Label%1").arg(entry.number),
                                        QString::fromUtf8(entry.caption), entry.place);
        // Each piece is placed for a single line; a wrapped caption would break the row it shares
        // with its neighbours.
        label->setWordWrap(false);
        if (entry.large)
            label->setFont(large);
    }

    // The last row ends at 4320 + 375 = 4695, which leaves the button at 4920 clear; a further row
    // would need the button and the window's height moved.
    Command1 = Controls::button(this, QStringLiteral("Command1"), QStringLiteral("OK"),
                                Place{2520, 4920, 1695, 495});
    Command1->setFont(namedFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

// Leaves the closing to RuledWindow, which received the workbench and the closing order at
// construction, instead of calling Hide() directly.
void ConstantsSheet::Command1_Click()
{
    closeByOwnButton();
}

ConstantsSheet& constant()
{
    static FormSlot<ConstantsSheet> slot(QStringLiteral("constant"));
    return slot();
}
