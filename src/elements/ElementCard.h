#pragma once

#include "common/EnablingRule.h"

class QGroupBox;
class QLabel;
class QPushButton;
struct CardDesign;
struct ElementRecord;

// The card of one element: its name and symbol in a frame and seven lines of
// its data, all fixed when the card is built. The periodic table that opens
// it stays disabled until the card is closed.
class ElementCard : public RuledWindow {
    Q_OBJECT

public:
    explicit ElementCard(const ElementRecord& record);

protected:
    // Closed by the window manager although it has no close box: the table
    // must not stay disabled with no card left to close, so this does what
    // OK does.
    void Terminate() override;

private:
    ElementCard(const ElementRecord& record, const CardDesign& design);

    void CloseElementCard();

    QPushButton* Command1;
    QGroupBox* Frame1;
    QLabel* Label1;
};

// The card of an atomic number, 1 to 104; each card is built on its first use.
ElementCard& elementCard(int atomicNumber);
