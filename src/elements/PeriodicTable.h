#pragma once

#include "common/EnablingRule.h"

class QLabel;
class QPushButton;

// The periodic-table window: a button for each of the 104 elements, each
// opening its element's card under the enabling rule.
class PeriodicTable : public RuledWindow {
    Q_OBJECT

public:
    PeriodicTable();

private:
    void OpenElementCard(int atomicNumber);
    void Command9_Click();

    QPushButton* Command9;
    QLabel* Label1;
    QLabel* Label2;
};

PeriodicTable& periodic();
