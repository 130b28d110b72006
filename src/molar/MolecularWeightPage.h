#pragma once

#include <QObject>

class QWidget;

// The "Molec. Wt." page of the workbench.
class MolecularWeightPage : public QObject {
    Q_OBJECT

public:
    explicit MolecularWeightPage(QWidget* page);

    // Fills the element and atom-count lists when the workbench loads.
    void fillLists();
};
