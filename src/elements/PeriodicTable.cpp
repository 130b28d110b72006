/*
 * Lays out the periodic table as a window of buttons and opens an element's card when its button
 * is clicked. The atomic number ties the parts together: elementButtons gives it with a name and a
 * place, ElementTable turns it into the caption, and the click passes it on to elementCard. The
 * window stands between frmEditor, named as its opener, and the cards, which name periodic() as
 * theirs.
 */
#include "elements/PeriodicTable.h"

#include "common/Controls.h"
#include "common/Fonts.h"
#include "elements/ElementButton.h"
#include "elements/ElementCard.h"
#include "elements/ElementTable.h"
#include "shell/WorkbenchWindow.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

using Controls::Place;

PeriodicTable::PeriodicTable()
    : RuledWindow([]() -> Form& { return frmEditor(); }, CloseOrder::EnableThenHide,
                  WindowKind::NoControlBox)
{
    setWindowTitle(QStringLiteral("Periodic Table"));
    setWindowIcon(QIcon(QStringLiteral(":/orvalis.png")));
    setOuterGeometry(2175, 1770, 7005, 5235);

    // The tab order is the order of creation: OK, then the elements in reading order.
    Command9 = Controls::button(this, QStringLiteral("Command9"), QStringLiteral("OK"),
                                Place{2160, 4320, 2535, 615});
    Command9->setFont(namedFont(QStringLiteral("MS Sans Serif"), 18));
    for (const ElementButton& element : elementButtons()) {
        // Copied into a local so that the click handler below holds the number itself and needs
        // nothing from the list later.
        const int atomicNumber = element.atomicNumber;
        // The result of byNumber is used without a null check, so each number in elementButtons
        // must have a row in ElementTable.
        QPushButton* button = Controls::button(this, element.name,
                                               ElementTable::byNumber(atomicNumber)->Symbol,
                                               element.place);
        connect(button, &QPushButton::clicked, this,
                [this, atomicNumber] { OpenElementCard(atomicNumber); });
    }
    Label1 = Controls::label(this, QStringLiteral("Label1"), QStringLiteral("Lanthanide series"),
                             Place{240, 3240, 1335, 255});
    Label2 = Controls::label(this, QStringLiteral("Label2"), QStringLiteral("Actinide series"),
                             Place{240, 3600, 1335, 375});
    Command9->setFocus();

    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
}

void PeriodicTable::OpenElementCard(int atomicNumber)
{
    // The card is passed as a function that fetches it, with the number captured by value, so
    // elementCard is not called before openUnderRule asks for it.
    openUnderRule(*this, [atomicNumber]() -> ElementCard& { return elementCard(atomicNumber); });
}

void PeriodicTable::Command9_Click()
{
    closeByOwnButton();
}

PeriodicTable& periodic()
{
    // The static slot is made on the first call and shared by all later ones, so the cards and any
    // other caller reach the same table.
    static FormSlot<PeriodicTable> slot(QStringLiteral("periodic"));
    return slot();
}
