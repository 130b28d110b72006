#include "calculator/CalculatorWindow.h"

CalculatorWindow::CalculatorWindow()
{
    setWindowTitle(QStringLiteral("Calculator"));
}

CalculatorWindow& calculator()
{
    static FormSlot<CalculatorWindow> slot(QStringLiteral("calculator"));
    return slot();
}
