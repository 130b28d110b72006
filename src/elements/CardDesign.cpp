/*
 * Works out how an element's card looks from its symbol alone. cardDesign() starts from the common
 * layout and lays the tables over it: first border and position, then the layout exceptions, then
 * colours and taskbar button. Each table names its cards in a blank-separated list that lists()
 * searches, so changing a card means editing data, not code. Places and positions are in twips.
 */
#include "elements/CardDesign.h"

#include "elements/ElementTable.h"

#include <QSize>
#include <QStringList>

using Controls::Place;

namespace {

// Lists of cards are symbols separated by blanks.
bool lists(const char* cards, const QString& symbol)
{
    // Splitting first makes only whole symbols match: C is not found in "Ca Cr", where a substring
    // search would find it. The comparison is case-sensitive.
    return QString::fromLatin1(cards).split(QLatin1Char(' ')).contains(symbol);
}

struct NameException {
    const char* symbol;
    const char* name;
};

const NameException kNameExceptions[] = {
    {"H", "hydrogen"},
    {"As", "ast"},
    {"In", "ind"},
    {"I", "io"},
};

// The blank that ends the first piece is needed, since adjacent literals are joined as they stand:
// without it Pd and Cs would become one entry, "PdCs". Symbols not listed get the sizable border.
const char* const kFixedBorder =
    "H Li Be Na Mg K Ca Sc Ti V Mn Fe Co Ni Rb Sr Y Zr Nb Mo Tc Ru Rh Pd "
    "Cs Ba La Hf Ta W Re Os Ir Pt Fr Ra Ac Rf";

struct Position {
    int left;
    int top;
    const char* cards;
};

// A symbol belongs in one entry only; if it stood in two, the later would win. One found in none
// would leave the position at 0, 0.
const Position kPositions[] = {
    {3525, 3015, "H Be C O Na Mg Si S Cl K Sc V Cr Mn Co Cu Ge Kr Rb Sr Y Nb Mo Ru Pd Ag In Sb "
                 "I Cs Pr Nd Pm Sm Eu Gd Dy Tm W Re Ir Au Pb At Rn Ra Ac Pa Cm Cf Md No"},
    {3525, 3000, "He Li N Ar Ti Fe Zn Ga Zr Tc Rh Ho Yb Hf Ta Fr Es Fm Lr Rf"},
    {3540, 3015, "B F Ne Al P Br Sn Ce Er Lu Os Pt Tl Bi Po Am Bk"},
    {3540, 3000, "Ni As Se Xe La Tb Hg Th U Pu"},
    {3525, 3030, "Ca Ba Np"},
    {3510, 3015, "Cd"},
    {3510, 3000, "Te"},
};

// The common layout.
const Place kCommand1{2760, 480, 735, 495};
const Place kFrame1{960, 120, 1455, 1215};
// Measured from Frame1's corner, so it moves along with the frame and is never shifted itself.
const Place kLabel1{360, 360, 1095, 615};
// Index i holds Label(i + 2), so Label8 is at 6 and Label9 at 7. The first seven stand 360 apart.
const std::array<Place, 8> kLines = {{
    {240, 1680, 3855, 255},
    {240, 2040, 3855, 255},
    {240, 2400, 3855, 255},
    {240, 2760, 3855, 255},
    {240, 3120, 3855, 255},
    {240, 3480, 3855, 255},
    {240, 3840, 3975, 255},
    {2640, 0, 1575, 255}, // its top is given card by card
}};

// What differs from the common layout. The shift moves the whole layout:
// Frame1 (and Label1 with it), Command1 and Label2 to Label8.
struct LayoutException {
    const char* cards;
    QPoint shift;
    // An empty optional keeps the common value. For Command1 only the corner can be replaced, and
    // for Label8 only the size.
    std::optional<Place> label1;
    std::optional<QPoint> command1;
    std::optional<QSize> label8;
    std::optional<int> label9Top;
};

// A card may stand in several entries, and all of them apply in table order: Hg takes its Label1
// from the first and its Label8 size from the one it shares with Au.
const LayoutException kLayoutExceptions[] = {
    // cards, shift, Label1, Command1 at, Label8 size, Label9 top
    {"H B C N O F P S K V Y W U Li Al Si Cl Zn Br Sr In Hg Tl Bi Fr", {},
     Place{480, 360, 1095, 615}, {}, {}, {}},
    {"I", {}, Place{600, 360, 1095, 615}, {}, {}, {}},
    {"Mg", {}, Place{315, 285, 1095, 735}, QPoint(2775, 480), {}, {}},
    {"Ba", QPoint(0, 120), {}, {}, {}, {}},
    {"Ca", QPoint(-45, -15), {}, {}, {}, {}},
    {"Sr Lr", QPoint(-120, 0), {}, {}, {}, {}},
    {"Pd", {}, {}, QPoint(2775, 480), {}, {}},
    {"Ru", {}, {}, QPoint(2775, 465), {}, {}},
    {"Rf", {}, {}, QPoint(2760, 495), {}, {}},
    {"Au Hg", {}, {}, {}, QSize(4095, 255), {}},
    {"Tl Rn", {}, {}, {}, QSize(4095, 240), 4125},
    {"Pb Bi", {}, {}, {}, QSize(4080, 240), 4110},
    {"Po", {}, {}, {}, QSize(4095, 240), 4095},
    {"At", {}, {}, {}, QSize(4125, 240), 4110},
};

struct Look {
    const char* cards;
    std::optional<QColor> okBackColor;
    std::optional<QColor> windowForeColor;
    bool taskbarButton;
};

// A matching entry sets all three values, even those left empty here; cards without an entry keep
// the defaults of CardDesign.
const Look kLooks[] = {
    {"H", QColor(255, 0, 0), {}, false},
    {"U", {}, QColor(192, 192, 255), true},
};

void shift(Place& place, QPoint by)
{
    place.left += by.x();
    place.top += by.y();
}

// The shift comes first and the given values replace its outcome, so a Command1 corner in an entry
// is final and not moved by that entry's shift.
void apply(const LayoutException& exception, CardDesign& design)
{
    shift(design.frame1, exception.shift);
    shift(design.command1, exception.shift);
    // Stops before index 7, because Label9's top is given outright. For Ba, shifted by 120, Label2
    // goes from 1680 to 1800 while Label9 stays.
    for (int i = 0; i < 7; ++i)
        shift(design.lines[i], exception.shift);
    if (exception.label1)
        design.label1 = *exception.label1;
    if (exception.command1) {
        design.command1.left = exception.command1->x();
        design.command1.top = exception.command1->y();
    }
    if (exception.label8) {
        design.lines[6].width = exception.label8->width();
        design.lines[6].height = exception.label8->height();
    }
    if (exception.label9Top)
        design.lines[7].top = *exception.label9Top;
}

} // namespace

QString cardName(const QString& symbol)
{
    for (const NameException& exception : kNameExceptions) {
        if (symbol == QLatin1String(exception.symbol))
            return QString::fromLatin1(exception.name);
    }
    return symbol.toLower();
}

CardDesign cardDesign(const ElementRecord& record)
{
    const QString& symbol = record.Symbol;
    CardDesign design;
    design.windowName = cardName(symbol);
    design.fixedBorder = lists(kFixedBorder, symbol);
    design.command1 = kCommand1;
    design.frame1 = kFrame1;
    design.label1 = kLabel1;
    design.lines = kLines;
    for (const Position& position : kPositions) {
        if (lists(position.cards, symbol))
            design.position = QPoint(position.left, position.top);
    }
    for (const LayoutException& exception : kLayoutExceptions) {
        if (lists(exception.cards, symbol))
            apply(exception, design);
    }
    for (const Look& look : kLooks) {
        if (lists(look.cards, symbol)) {
            design.okBackColor = look.okBackColor;
            design.windowForeColor = look.windowForeColor;
            design.taskbarButton = look.taskbarButton;
        }
    }
    return design;
}
