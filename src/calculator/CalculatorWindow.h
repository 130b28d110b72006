#pragma once

#include "common/Form.h"

// The calculator window.
class CalculatorWindow : public Form {
    Q_OBJECT

public:
    CalculatorWindow();
};

CalculatorWindow& calculator();
