#pragma once

#include <QObject>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The "Molec. Wt." page of the workbench: pick an element and a number of
// atoms, and "Calculate" adds their weight to the total in the total's box.
class MolecularWeightPage : public QObject {
    Q_OBJECT

public:
    explicit MolecularWeightPage(QWidget* page);

    // Fills the element and atom-count lists when the workbench loads.
    void fillLists();

private:
    void Command12_Click();
    void Command11_Click();

    QComboBox* element;
    QComboBox* atoms;
    QLabel* Label14;
    QLineEdit* weight;
    QLabel* Label15;
    QLineEdit* totalweight;
    QGroupBox* Frame7;
    QPushButton* Command12;
    QPushButton* Command11;
    QLabel* Label13;
};
