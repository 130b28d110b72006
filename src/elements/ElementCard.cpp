/*
 * Builds the window that shows one element's data and hands out one such window for each atomic
 * number. A record is first matched with its CardDesign, then the private constructor lays out all
 * controls from the two; nothing is refreshed afterwards. The OK button and the window manager's
 * close both end in closeByOwnButton. elementCard keeps the slots in a static vector, so a card
 * asked for again comes from the same slot.
 */
#include "elements/ElementCard.h"

#include "common/Controls.h"
#include "common/Fonts.h"
#include "elements/CardDesign.h"
#include "elements/ElementTable.h"
#include "elements/PeriodicTable.h"

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include <vector>

namespace {

// The window type is a field of several bits, not a single flag, so the old type is masked out
// before Qt::Tool goes in; adding Tool alone would mix two types.
Qt::WindowFlags cardFlags(const CardDesign& design)
{
    if (design.taskbarButton)
        return WindowKind::NoControlBox;
    // A tool window has no taskbar button; the hints keep the control box off.
    return (WindowKind::NoControlBox & ~Qt::WindowType_Mask) | Qt::Tool;
}

} // namespace

// The design is looked up once here and is needed only while the private constructor runs; the
// card keeps no reference to it.
ElementCard::ElementCard(const ElementRecord& record)
    : ElementCard(record, cardDesign(record))
{
}

ElementCard::ElementCard(const ElementRecord& record, const CardDesign& design)
    : RuledWindow([]() -> Form& { return periodic(); }, CloseOrder::EnableThenHide,
                  cardFlags(design))
{
    setWindowTitle(record.Name + QStringLiteral(" (") + record.Symbol + QLatin1Char(')'));
    setWindowIcon(QIcon(QStringLiteral(":/orvalis.png")));
    if (design.fixedBorder)
        setFixedBorder();
    setOuterGeometry(design.position.x(), design.position.y(), kCardWidth, kCardHeight);

    Command1 = Controls::button(this, QStringLiteral("Command1"), QStringLiteral("OK"), design.command1);
    if (design.okBackColor)
        Controls::setBackColor(Command1, *design.okBackColor);

    Frame1 = Controls::frame(this, QStringLiteral("Frame1"), record.Name, design.frame1);
    Label1 = Controls::label(Frame1, QStringLiteral("Label1"), record.Symbol, design.label1);
    Label1->setFont(namedFont(QStringLiteral("Arial Rounded MT Bold"), 27.75, true));

    // The order must match design.lines, because one index picks both the text and its place.
    // Index 0 becomes Label2 with the atomic number and index 7 becomes Label9, since Label1 is
    // already the symbol in the frame.
    const QString texts[8] = {
        QStringLiteral("Atomic Number = ") + QString::number(record.AtomicNumber),
        QStringLiteral("Atomic Mass = ") + record.AtomicMass,
        QStringLiteral("Boiling Point = ") + record.BoilingPoint,
        QStringLiteral("Melting Point = ") + record.MeltingPoint,
        QStringLiteral("Ionization Energy = ") + record.IonizationEnergy,
        QStringLiteral("Electronegativity = ") + record.Electronegativity,
        QStringLiteral("Electron Configuration = ") + record.ElectronConfiguration,
        record.ElectronConfigurationLine2,
    };
    const QFont lineFont = namedFont(QStringLiteral("Arial"), 9.75, true);
    // Label2 to Label9; Label9 only where the record has a second line.
    for (int i = 0; i < 8; ++i) {
        // The first seven texts begin with a caption and so are never empty, even for a blank
        // field. Only the eighth can be, and then its label is not created at all.
        if (texts[i].isEmpty())
            continue;
        QLabel* line = Controls::label(this, QStringLiteral("Label%1").arg(i + 2), texts[i],
                                       design.lines[i]);
        line->setFont(lineFont);
        line->setAutoFillBackground(true);
    }

    if (design.windowForeColor) {
        // The window's own colour only: its controls keep the default colours,
        // which they would otherwise inherit from it.
        Controls::setForeColor(this, *design.windowForeColor);
        QPalette standard = QApplication::palette();
        // Setting a colour to its own value is not idle: it marks the role as set explicitly. Qt
        // lets a child inherit from its parent the roles that are not marked, so without this loop
        // the window's colour would still reach the controls.
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                standard.setColor(group, role, standard.color(group, role));
        }
        // This must come after all controls are made. Label1 is not a direct child, but takes
        // these colours from Frame1.
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            child->setPalette(standard);
    }

    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, [this] { CloseElementCard(); });
}

void ElementCard::CloseElementCard()
{
    closeByOwnButton();
}

void ElementCard::Terminate()
{
    closeByOwnButton();
}

ElementCard& elementCard(int atomicNumber)
{
    // One accessor per card, so that each card is a window of its own name.
    static std::vector<FormSlot<ElementCard>> cards = [] {
        std::vector<FormSlot<ElementCard>> made;
        // The lambda keeps a reference to the row, not a copy, so the vector behind rows() must
        // stay alive and unchanged for as long as the slots do.
        for (const ElementRecord& record : ElementTable::rows())
            made.emplace_back(cardName(record.Symbol), [&record] { return new ElementCard(record); });
        return made;
    }();
    // Number 1 is at index 0 and number 104 at index 103. A number outside the rows, 0 included,
    // makes at() throw std::out_of_range.
    return cards.at(atomicNumber - 1)();
}
