#pragma once

#include "calculator/CalculatorEngine.h"
#include "common/Form.h"

class QGroupBox;
class QLabel;
class QPushButton;

// The calculator window: a yellow display and the keys of a four-function
// calculator; the keys work on a CalculatorEngine.
class CalculatorWindow : public Form {
    Q_OBJECT

public:
    CalculatorWindow();

protected:
    void Load() override;

private:
    void Number_Click(int index);
    void Operator_Click(int index);
    void Decimal_Click();
    void Percent_Click();
    void CancelEntry_Click();
    void Cancel_Click();

    // Shows the message of the key, if any, then the display.
    void showOutcome();

    CalculatorEngine engine;

    QGroupBox* Frame1;
    QLabel* Readout;
    QPushButton* Number[10];
    QPushButton* Operator[5];
    QPushButton* Decimal;
    QPushButton* Percent;
    QPushButton* CancelEntry;
    QPushButton* Cancel;
};

CalculatorWindow& calculator();
