#include "common/EnablingRule.h"

RuledWindow::RuledWindow(std::function<QWidget&()> launcher, CloseOrder order, Qt::WindowFlags flags)
    : Form(nullptr, flags)
    , m_launcher(std::move(launcher))
    , m_order(order)
{
}

void RuledWindow::closeByOwnButton()
{
    if (m_order == CloseOrder::EnableThenHide) {
        launcher().setEnabled(true);
        Hide();
    } else {
        Hide();
        launcher().setEnabled(true);
    }
}

void RuledWindow::Terminate()
{
    Unload();
    launcher().setEnabled(true);
}
