#include "common/Form.h"

#include "common/Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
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
    m_outer = Twips::rect(left, top, width, height);
    applyOuterGeometry();
}

void Form::applyOuterGeometry()
{
    if (m_outer.isNull())
        return;
    const QSize frameExtra = frameGeometry().size() - geometry().size();
    resize(m_outer.size() - frameExtra);
    move(m_outer.topLeft());
}

void Form::showEvent(QShowEvent* event)
{
    // A fixed border holds the size that the outer frame gives the window,
    // known only once the window manager has framed it.
    if (m_fixedBorder) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    QWidget::showEvent(event);
    // The frame's size is known only once the window manager has framed it.
    if (!m_outer.isNull() && isWindow() && frameGeometry().size() != geometry().size()
        && frameGeometry().size() != m_outer.size()) {
        applyOuterGeometry();
        m_outer = QRect();
    }
    if (m_fixedBorder)
        setFixedSize(size());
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
    if (s_ending || m_unloading)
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
