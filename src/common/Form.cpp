#include "common/Form.h"

#include "common/DisabledInput.h"
#include "common/OuterFrame.h"
#include "common/Twips.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace {

std::vector<Form*>& loadedForms()
{
    static std::vector<Form*> forms;
    return forms;
}

bool s_ending = false;

} // namespace

Form::Form(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    loadedForms().push_back(this);
    guardDisabledWindows();
}

Form::~Form()
{
    auto& forms = loadedForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    if (forms.empty())
        s_ending = false;
}

void Form::Show()
{
    // A document window is shown together with the frame's sub-window around it.
    if (!isWindow() && parentWidget())
        parentWidget()->show();
    show();
    raise();
    activateWindow();
}

void Form::Hide()
{
    hide();
}

void Form::Unload()
{
    if (m_unloading)
        return;
    m_unloading = true;
    hide();
    deleteLater();
}

void Form::setOuterGeometry(int left, int top, int width, int height)
{
    outerFrame().place(Twips::rect(left, top, width, height));
}

void Form::setFixedBorder()
{
    outerFrame().setFixedBorder();
}

OuterFrame& Form::outerFrame()
{
    if (!m_outerFrame)
        m_outerFrame = new OuterFrame(*this);
    return *m_outerFrame;
}

void Form::setBackColor(const QColor& color)
{
    m_backColor = color;
    update();
}

void Form::paintEvent(QPaintEvent* event)
{
    if (m_backColor.isValid())
        QPainter(this).fillRect(rect(), m_backColor);
    QWidget::paintEvent(event);
}

void Form::closeEvent(QCloseEvent* event)
{
    event->ignore();
    // A disabled window refuses a close request as it refuses every other input.
    if (s_ending || m_unloading || !m_enabled)
        return;
    Terminate();
}

namespace Program {

void end()
{
    if (s_ending)
        return;
    s_ending = true;
    std::vector<QPointer<Form>> forms(loadedForms().begin(), loadedForms().end());
    for (const QPointer<Form>& form : forms) {
        if (!form)
            continue;
        // Signals carry every handler of the program: blocking them means no
        // handler runs while the windows wait for their deferred deletion.
        form->blockSignals(true);
        for (QObject* child : form->findChildren<QObject*>())
            child->blockSignals(true);
        form->hide();
        form->deleteLater();
    }
    QCoreApplication::exit(0);
}

bool isEnding()
{
    return s_ending;
}

int loadedWindowCount()
{
    return int(loadedForms().size());
}

} // namespace Program
