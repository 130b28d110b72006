/*
 * Builds the controls of four pages on widgets handed in by the caller and ties two buttons on
 * each page to that page's ConverterBoxes. A click runs a Command method, which calls convert() or
 * clear() on the page's member; that member reaches the line edits by index only. Each build
 * method therefore creates its boxes first, then hands them over in the order of the page's Box
 * enum in ConverterTables.cpp, and connects the buttons last.
 */
#include "converters/ConverterPages.h"

#include "common/Controls.h"
#include "common/Fonts.h"
#include "converters/ConverterTables.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <initializer_list>

using Controls::Place;

namespace {

// Width and height are the same for every caption, so a page gives only the corner. A label at
// left 2040 ends at 2040 + 1455 = 3495, just short of the boxes at 3600.
QLabel* unitLabel(QWidget* page, const char* name, const QString& caption, int left, int top)
{
    QLabel* label = Controls::label(page, QString::fromLatin1(name), caption, Place{left, top, 1455, 375});
    label->setFont(namedFont(QStringLiteral("Arial Rounded MT Bold"), 12, true));
    return label;
}

QLineEdit* box(QWidget* page, const char* name, int left, int top, int height = 375)
{
    return Controls::textBox(page, QString::fromLatin1(name), Place{left, top, 1935, height});
}

QPushButton* button(QWidget* page, const char* name, const QString& caption, int left, int top)
{
    return Controls::button(page, QString::fromLatin1(name), caption, Place{left, top, 1935, 375});
}

// Links neighbours pair by pair: {a, b, c} becomes a to b, then b to c. The pairs must be set from
// front to back, as each call places its second widget directly after its first. The first widget
// has no predecessor and is only remembered.
void focusOrder(std::initializer_list<QWidget*> widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace

ConverterPages::ConverterPages(QWidget* pressure, QWidget* mass, QWidget* temperature, QWidget* energy)
{
    buildPressurePage(pressure);
    buildMassPage(mass);
    buildTemperaturePage(temperature);
    buildEnergyPage(energy);
}

void ConverterPages::buildPressurePage(QWidget* page)
{
    Label6 = unitLabel(page, "Label6", QStringLiteral("Pascals"), 2040, 600);
    Label7 = unitLabel(page, "Label7", QStringLiteral("Hg (torr)"), 2040, 1080);
    Label8 = unitLabel(page, "Label8", QStringLiteral("atm"), 2040, 1560);
    Label9 = unitLabel(page, "Label9", QStringLiteral("lb/in\u00B2"), 2040, 2040);
    p = box(page, "p", 3600, 600);
    Controls::setBackColor(p, QColor(255, 255, 255));
    hg = box(page, "hg", 3600, 1080);
    atm = box(page, "atm", 3600, 1560);
    lb = box(page, "lb", 3600, 2040);
    Command7 = button(page, "Command7", QStringLiteral("Convert"), 1680, 2520);
    Command6 = button(page, "Command6", QStringLiteral("Clear"), 4080, 2520);
    focusOrder({p, hg, atm, lb, Command7, Command6});

    // The list must follow the enum p, hg, atm, lb. The rule knows a box only by its index, and
    // the assertion in ConverterBoxes checks only the count, so two swapped boxes would give wrong
    // units without any error.
    m_pressure.emplace(pressurePage(), QList<QLineEdit*>{p, hg, atm, lb});
    // Connected only after the member is filled, because the click methods dereference it without
    // a check. With this as the context object, Qt drops the connection when this object is
    // destroyed, so the lambda cannot run on a dead one.
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
}

void ConverterPages::buildMassPage(QWidget* page)
{
    Label10 = unitLabel(page, "Label10", QStringLiteral("Kilograms"), 180, 720);
    Label11 = unitLabel(page, "Label11", QStringLiteral("Grams"), 180, 1320);
    Label12 = unitLabel(page, "Label12", QStringLiteral("Ounces"), 180, 1920);
    kg = box(page, "kg", 1740, 720);
    g = box(page, "g", 1740, 1320);
    oz = box(page, "oz", 1740, 1920);
    Line2 = lineControl(page, QStringLiteral("Line2"), 3975, 600, 3975, 2400);
    Label16 = unitLabel(page, "Label16", QStringLiteral("Pounds"), 4260, 720);
    Label17 = unitLabel(page, "Label17", QStringLiteral("AMU"), 4260, 1320);
    Label18 = unitLabel(page, "Label18", QStringLiteral("Ton"), 4260, 1920);
    pound = box(page, "pound", 5580, 720);
    amu = box(page, "amu", 5580, 1320);
    ton = box(page, "ton", 5580, 1920);
    Command9 = button(page, "Command9", QStringLiteral("Convert"), 2025, 2505);
    Command10 = button(page, "Command10", QStringLiteral("Clear"), 4425, 2505);
    // Tab goes across the two columns row by row, from kg to pound and then to g.
    focusOrder({kg, pound, g, amu, oz, ton, Command9, Command10});

    // The data order runs down the left column and then down the right one. It differs from the
    // tab order above, so neither list can be copied from the other.
    m_mass.emplace(massPage(), QList<QLineEdit*>{kg, g, oz, pound, amu, ton});
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
}

void ConverterPages::buildTemperaturePage(QWidget* page)
{
    Label1 = unitLabel(page, "Label1", QStringLiteral("Celsius"), 2040, 600);
    Label2 = unitLabel(page, "Label2", QStringLiteral("Fahrenheit"), 2040, 1080);
    Label3 = unitLabel(page, "Label3", QStringLiteral("Kelvin"), 2040, 1560);
    cel = box(page, "cel", 3600, 600);
    f = box(page, "f", 3600, 1080);
    // This box is 360 high, where the others take the default of 375.
    k = box(page, "k", 3600, 1560, 360);
    Command1 = button(page, "Command1", QStringLiteral("Convert"), 1680, 2520);
    Command2 = button(page, "Command2", QStringLiteral("Clear"), 4080, 2520);
    // The chain starts at the buttons and climbs from the lowest box to the highest, the reverse
    // of the data order cel, f, k below.
    focusOrder({Command2, Command1, k, f, cel});

    m_temperature.emplace(temperaturePage(), QList<QLineEdit*>{cel, f, k});
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void ConverterPages::buildEnergyPage(QWidget* page)
{
    Label4 = unitLabel(page, "Label4", QStringLiteral("Joules"), 2040, 960);
    Label5 = unitLabel(page, "Label5", QStringLiteral("Calories"), 2040, 1440);
    j = box(page, "j", 3600, 960);
    cal = box(page, "cal", 3600, 1440);
    Command5 = button(page, "Command5", QStringLiteral("Convert"), 1680, 2520);
    Command4 = button(page, "Command4", QStringLiteral("Clear"), 4080, 2520);
    // Again the buttons come first, here with Convert before Clear, and the boxes follow from the
    // bottom up.
    focusOrder({Command5, Command4, cal, j});

    m_energy.emplace(energyPage(), QList<QLineEdit*>{j, cal});
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

void ConverterPages::Command1_Click()
{
    m_temperature->convert();
}

void ConverterPages::Command2_Click()
{
    m_temperature->clear();
}

void ConverterPages::Command5_Click()
{
    m_energy->convert();
}

// The button numbers do not tell the role: on this page the lower number clears and the higher
// converts, while on the temperature page Command1 converts and Command2 clears.
void ConverterPages::Command4_Click()
{
    m_energy->clear();
}

void ConverterPages::Command7_Click()
{
    m_pressure->convert();
}

void ConverterPages::Command6_Click()
{
    m_pressure->clear();
}

void ConverterPages::Command9_Click()
{
    m_mass->convert();
}

void ConverterPages::Command10_Click()
{
    m_mass->clear();
}
