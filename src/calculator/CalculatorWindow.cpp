/*
 * Builds the calculator's window in code and ties its keys to a CalculatorEngine, which does all
 * the arithmetic and keeps all the state between keys. A click runs the handler of its key, which
 * calls the engine method of the same purpose and then showOutcome(), where a message left by the
 * engine is shown and the readout is refreshed. The window itself never computes or edits the
 * number. Load() has to run before the first key, because it gives the engine its separator texts
 * and its cleared display.
 */
#include "calculator/CalculatorWindow.h"

#include "common/Controls.h"
#include "common/Fonts.h"
#include "common/MessageBox.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include <iterator>

using Controls::Place;

namespace {

// A fixed single border with the close and minimize boxes, no maximize box.
constexpr Qt::WindowFlags kFixedBorder = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                         | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                         | Qt::WindowCloseButtonHint;

// The side of a square key. Columns and rows lie 600 apart, which leaves gaps of 120; the 0 key
// spans two columns, 480 + 120 + 480 = 1080.
constexpr int kKey = 480;

// Places inside Frame1, by index.
const Place kNumberPlaces[10] = {
    {360, 3000, 1080, kKey}, {360, 2400, kKey, kKey},  {960, 2400, kKey, kKey},  {1560, 2400, kKey, kKey},
    {360, 1800, kKey, kKey}, {960, 1800, kKey, kKey},  {1560, 1800, kKey, kKey}, {360, 1200, kKey, kKey},
    {960, 1200, kKey, kKey}, {1560, 1200, kKey, kKey},
};
// Captions and places share an index, so both lists must keep the same order. The caption is also
// what the engine receives as the operator, so it must match the engine's own spelling, such as
// the capital "X".
const char* const kOperatorCaptions[5] = {"/", "+", "X", "-", "="};
const Place kOperatorPlaces[5] = {
    {3000, 2400, kKey, kKey}, {2400, 1800, kKey, kKey}, {2400, 2400, kKey, kKey},
    {3000, 1800, kKey, kKey}, {2400, 3000, kKey, kKey},
};

} // namespace

// Creates the widgets only and leaves the engine alone. The "0." of the readout and the "." of the
// decimal key stand until Load() replaces them with the locale's texts.
CalculatorWindow::CalculatorWindow()
    : Form(nullptr, kFixedBorder)
{
    setWindowTitle(QStringLiteral("Calculator"));
    setWindowIcon(QIcon(QStringLiteral(":/orvalis.png")));
    setFont(namedFont(QStringLiteral("System"), 9.75, true));
    setFixedBorder();
    setOuterGeometry(3405, 2025, 4140, 4185);

    Frame1 = Controls::frame(this, QStringLiteral("Frame1"), QStringLiteral("Calculator"),
                             Place{120, 120, 3855, 3855});

    Readout = Controls::label(Frame1, QStringLiteral("Readout"), QStringLiteral("0."),
                              Place{360, 600, 3000, 375});
    // A long number stays on one line, set against the right edge.
    Readout->setWordWrap(false);
    Readout->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Readout->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Readout->setLineWidth(1);
    Readout->setFont(namedFont(QStringLiteral("MS Sans Serif"), 12, true));
    Controls::setBackColor(Readout, QColor(255, 255, 0));
    Controls::setForeColor(Readout, QColor(0, 0, 0));

    for (int i = 0; i < 10; ++i) {
        Number[i] = Controls::button(Frame1, QStringLiteral("Number(%1)").arg(i), QString::number(i),
                                     kNumberPlaces[i]);
        // The index is captured by value, since the loop variable is gone by the time of a click.
        connect(Number[i], &QPushButton::clicked, this, [this, i] { Number_Click(i); });
    }
    for (int i = 0; i < 5; ++i) {
        Operator[i] = Controls::button(Frame1, QStringLiteral("Operator(%1)").arg(i),
                                       QString::fromLatin1(kOperatorCaptions[i]), kOperatorPlaces[i]);
        connect(Operator[i], &QPushButton::clicked, this, [this, i] { Operator_Click(i); });
    }
    Decimal = Controls::button(Frame1, QStringLiteral("Decimal"), QStringLiteral("."),
                               Place{1560, 3000, kKey, kKey});
    Percent = Controls::button(Frame1, QStringLiteral("Percent"), QStringLiteral("%"),
                               Place{3000, 3000, kKey, kKey});
    CancelEntry = Controls::button(Frame1, QStringLiteral("CancelEntry"), QStringLiteral("CE"),
                                   Place{3000, 1200, kKey, kKey});
    Cancel = Controls::button(Frame1, QStringLiteral("Cancel"), QStringLiteral("C"),
                              Place{2400, 1200, kKey, kKey});
    connect(Decimal, &QPushButton::clicked, this, [this] { Decimal_Click(); });
    connect(Percent, &QPushButton::clicked, this, [this] { Percent_Click(); });
    connect(CancelEntry, &QPushButton::clicked, this, [this] { CancelEntry_Click(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });

    // Row by row, left to right.
    QWidget* const focusOrder[] = {
        Number[7], Number[8], Number[9], Cancel,      CancelEntry,
        Number[4], Number[5], Number[6], Operator[1], Operator[3],
        Number[1], Number[2], Number[3], Operator[2], Operator[0],
        Number[0], Decimal,   Operator[4], Percent,
    };
    // Each call links one key to the one before it, so the loop starts at 1 and 19 keys make 18
    // links.
    for (size_t i = 1; i < std::size(focusOrder); ++i)
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    Number[7]->setFocus();
}

// The engine goes first: its separators and display are read from the locale there, and the two
// captions are copied from them.
void CalculatorWindow::Load()
{
    engine.Load();
    Readout->setText(engine.display());
    Decimal->setText(engine.separators().alone);
}

void CalculatorWindow::Number_Click(int index)
{
    engine.Number(index);
    showOutcome();
}

void CalculatorWindow::Operator_Click(int index)
{
    // The operator is read from the button's caption, so changing a caption changes what is
    // computed.
    engine.Operator(Operator[index]->text());
    showOutcome();
}

void CalculatorWindow::Decimal_Click()
{
    engine.Decimal();
    showOutcome();
}

void CalculatorWindow::Percent_Click()
{
    engine.Percent();
    showOutcome();
}

void CalculatorWindow::CancelEntry_Click()
{
    engine.CancelEntry();
    showOutcome();
}

void CalculatorWindow::Cancel_Click()
{
    engine.Cancel();
    // C loads the engine anew, which reads the locale's separator again, so the key's caption has
    // to follow. CE keeps the separators and needs no such step.
    Decimal->setText(engine.separators().alone);
    showOutcome();
}

// Ends every key handler. Taking the message also clears it, so it appears once. For 5 / 0 = the
// engine refuses the division and keeps its left operand: the box reports it, then the readout
// goes from "0." to "5." in a locale with a point.
void CalculatorWindow::showOutcome()
{
    // The display changes once the message has been answered.
    if (const std::optional<QString> message = engine.takeMessage())
        MsgBox(*message, MsgOkExclamation, QStringLiteral("Calculator"));
    Readout->setText(engine.display());
}

CalculatorWindow& calculator()
{
    // Being static, the slot is made on the first call, and later calls ask the same one for the
    // window.
    static FormSlot<CalculatorWindow> slot(QStringLiteral("calculator"));
    return slot();
}
