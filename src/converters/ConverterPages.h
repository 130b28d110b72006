/*
 * Keeps the controls of the converter pages together with one ConverterBoxes per page that does
 * the work. The constructor fills all the members, and from then on the class acts only when a
 * button is clicked.
 */
#pragma once

#include "converters/ConverterBoxes.h"

#include <QObject>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The four converter pages of the workbench: "Pressure", "Mass", "Temp." and "Energy".
class ConverterPages : public QObject {
    Q_OBJECT

public:
    // The four parameters share one type, so the compiler accepts them in any order; a swap would
    // put a page's controls on the wrong widget.
    ConverterPages(QWidget* pressure, QWidget* mass, QWidget* temperature, QWidget* energy);

private:
    void buildPressurePage(QWidget* page);
    void buildMassPage(QWidget* page);
    void buildTemperaturePage(QWidget* page);
    void buildEnergyPage(QWidget* page);

    void Command1_Click();
    void Command2_Click();
    void Command5_Click();
    void Command4_Click();
    void Command7_Click();
    void Command6_Click();
    void Command9_Click();
    void Command10_Click();

    // "Pressure"
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLineEdit* p;
    QLineEdit* hg;
    QLineEdit* atm;
    QLineEdit* lb;
    QPushButton* Command7;
    QPushButton* Command6;

    // "Mass"
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLineEdit* kg;
    QLineEdit* g;
    QLineEdit* oz;
    QWidget* Line2;
    QLabel* Label16;
    QLabel* Label17;
    QLabel* Label18;
    QLineEdit* pound;
    QLineEdit* amu;
    QLineEdit* ton;
    QPushButton* Command9;
    QPushButton* Command10;

    // "Temp."
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* cel;
    QLineEdit* f;
    QLineEdit* k;
    QPushButton* Command1;
    QPushButton* Command2;

    // "Energy"
    QLabel* Label4;
    QLabel* Label5;
    QLineEdit* j;
    QLineEdit* cal;
    QPushButton* Command5;
    QPushButton* Command4;

    // Optional because a ConverterBoxes has no default constructor and needs line edits that exist
    // only once the page's build method has made them. Each is filled once, during construction,
    // and used unchecked afterwards.
    std::optional<ConverterBoxes> m_pressure;
    std::optional<ConverterBoxes> m_mass;
    std::optional<ConverterBoxes> m_temperature;
    std::optional<ConverterBoxes> m_energy;
};
