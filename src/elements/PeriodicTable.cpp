#include "elements/PeriodicTable.h"

#include "shell/WorkbenchWindow.h"

PeriodicTable::PeriodicTable()
    : RuledWindow([]() -> QWidget& { return frmEditor(); }, CloseOrder::EnableThenHide)
{
    setWindowTitle(QStringLiteral("Periodic Table"));
}

PeriodicTable& periodic()
{
    static FormSlot<PeriodicTable> slot(QStringLiteral("periodic"));
    return slot();
}
