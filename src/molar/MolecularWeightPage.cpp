/*
 * Places the molecular-weight controls on a page widget and links its two buttons to the
 * calculation. The total's box is the only store of the running total: Calculate reads its text,
 * hands it to calculateMolecularWeight and writes the new sum back. The boxes start with prompt
 * texts, and fillLists adds the items later without disturbing them. The controls belong to the
 * page or to Frame7, not to this object, which only points to them.
 */
#include "molar/MolecularWeightPage.h"

#include "common/Controls.h"
#include "common/Fonts.h"
#include "common/MessageBox.h"
#include "molar/AtomicWeightTable.h"
#include "molar/MolecularWeight.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using Controls::Place;

namespace {

// A combo box that takes typed text as well as picks; what is typed is used
// as typed and never joins the list.
QComboBox* comboBox(QWidget* parent, const QString& name, const QString& text, Place at)
{
    auto* box = Controls::place(new QComboBox(parent), name, at);
    // This comes first because it creates the line edit and a default completer. Before it,
    // setEditText would have no effect and there would be no completer to take away.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Completion would turn a typed "h" into "H".
    box->setCompleter(nullptr);
    box->setEditText(text);
    return box;
}

// Adds items without changing the text the box shows.
void appendItems(QComboBox* box, const QStringList& items)
{
    // Adding items to an empty box makes Qt select the first one, so "Element" would turn into
    // "Ac". The text is saved here for that reason.
    const QString shown = box->currentText();
    box->addItems(items);
    // Clearing the selection also clears the edit text, so the saved text has to be put back after
    // this step, not before.
    box->setCurrentIndex(-1);
    box->setEditText(shown);
}

} // namespace

MolecularWeightPage::MolecularWeightPage(QWidget* page)
{
    const QFont labelFont = namedFont(QStringLiteral("Arial Rounded MT Bold"), 12, true);

    element = comboBox(page, QStringLiteral("element"), QStringLiteral("Element"),
                       Place{630, 555, 1455, 315});
    atoms = comboBox(page, QStringLiteral("atoms"), QStringLiteral("Number of Atoms"),
                     Place{2430, 555, 1935, 315});
    Label14 = Controls::label(page, QStringLiteral("Label14"), QStringLiteral("Weight"),
                              Place{630, 1065, 1455, 375});
    Label14->setFont(labelFont);
    weight = Controls::textBox(page, QStringLiteral("weight"), Place{2670, 1035, 1695, 375});
    Label15 = Controls::label(page, QStringLiteral("Label15"), QStringLiteral("Total Weight"),
                              Place{630, 1560, 1695, 375});
    Label15->setFont(labelFont);
    totalweight = Controls::textBox(page, QStringLiteral("totalweight"), Place{2670, 1515, 1695, 375});
    Frame7 = Controls::frame(page, QStringLiteral("Frame7"), QString(), Place{5070, 435, 2055, 1695});
    Command12 = Controls::button(Frame7, QStringLiteral("Command12"), QStringLiteral("Calculate"),
                                 Place{240, 360, 1575, 375});
    Command11 = Controls::button(Frame7, QStringLiteral("Command11"), QStringLiteral("Clear"),
                                 Place{240, 960, 1575, 375});
    Label13 = Controls::label(
        page, QStringLiteral("Label13"),
        QStringLiteral("Select the element you wish to add.  Then select the number of atoms in the "
                       "compound.  If you don't hit the clear button between computations, you can "
                       "figure out the weight of multi-element complex molecules.  "),
        Place{750, 2235, 6015, 615});

    // Each call links one pair, so together they form a chain: the second widget of one call is
    // the first of the next. The chain differs from the order of creation, in which the total's
    // box comes before the two buttons.
    QWidget::setTabOrder(element, atoms);
    QWidget::setTabOrder(atoms, weight);
    QWidget::setTabOrder(weight, Command12);
    QWidget::setTabOrder(Command12, Command11);
    QWidget::setTabOrder(Command11, totalweight);

    connect(Command12, &QPushButton::clicked, this, [this] { Command12_Click(); });
    connect(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
}

// Items are appended, not replaced, so a second call would list each symbol and count twice.
void MolecularWeightPage::fillLists()
{
    appendItems(element, ElementSymbolList());
    appendItems(atoms, AtomCountList());
}

void MolecularWeightPage::Command12_Click()
{
    // All three inputs are passed as the text the user sees, typed or picked. With 15.9994 in the
    // total after one O, picking H and 2 gives a weight of 2.01588 and a sum of 18.01528, before
    // formatting.
    const MolecularWeightStep step =
        calculateMolecularWeight(element->currentText(), atoms->currentText(), totalweight->text());
    switch (step.outcome) {
    case MolecularWeightStep::Outcome::NoElement:
        break;
    case MolecularWeightStep::Outcome::Shown:
        weight->setText(step.weight);
        totalweight->setText(step.total);
        break;
    // Neither box is written here, so the user can correct the entry and calculate again without
    // losing the total.
    case MolecularWeightStep::Outcome::Refused:
        MsgBox(step.message, MsgOkExclamation, QStringLiteral("Molecular Weight"));
        break;
    }
}

// Emptying the total's box is the whole reset, since no member holds the sum. The chosen element
// and count stay for the next calculation.
void MolecularWeightPage::Command11_Click()
{
    weight->setText(QString());
    totalweight->setText(QString());
}
