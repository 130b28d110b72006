/*
 * Creates child widgets at twip positions and recolours them through their palettes. Each factory
 * gives the new widget its parent first, because place() reads that parent to find the origin; the
 * parent then owns the widget. move() and lineControl() add the same clientOrigin(), so a control
 * moved later lands where placing it there would have put it.
 */
#include "common/Controls.h"

#include "common/Twips.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace {

class LineControl : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The whole rectangle is filled, so the line's thickness comes from its geometry alone,
        // and setForeColor() on it changes its colour.
        painter.fillRect(rect(), palette().color(QPalette::WindowText));
    }
};

} // namespace

namespace Controls {

QPoint clientOrigin(const QWidget* container)
{
    // A frame with a caption places its controls from its outer corner.
    if (auto* box = qobject_cast<const QFrame*>(container))
        return box->contentsRect().topLeft();
    // A group box is not a QFrame, so it ends here with (0, 0), as does a null container.
    return {};
}

void move(QWidget* widget, int left, int top)
{
    widget->move(Twips::point(left, top) + clientOrigin(widget->parentWidget()));
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, Place at)
{
    auto* b = place(new QPushButton(caption, parent), name, at);
    // No window of the program has a default button; Enter acts on the
    // button that has the focus, which Qt grants to auto-default buttons.
    b->setAutoDefault(true);
    b->setDefault(false);
    return b;
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption, Place at)
{
    auto* l = place(new QLabel(caption, parent), name, at);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    // Without this, Qt would guess the format and could render a caption that contains tags as
    // rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLineEdit* textBox(QWidget* parent, const QString& name, Place at)
{
    auto* box = place(new QLineEdit(parent), name, at);
    // The boxes set no length limit of their own.
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, Place at)
{
    return place(new QGroupBox(caption, parent), name, at);
}

QFrame* pictureBox(QWidget* parent, const QString& name, Place at)
{
    auto* f = place(new QFrame(parent), name, at);
    f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    f->setLineWidth(1);
    return f;
}

void setBackColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    // Each kind of widget paints its background from a different palette role, so the role follows
    // the type. The last branch also needs auto-fill, since a plain child widget otherwise lets
    // its parent show through.
    if (qobject_cast<QAbstractButton*>(widget)) {
        palette.setColor(QPalette::Button, color);
    } else if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractScrollArea*>(widget)) {
        palette.setColor(QPalette::Base, color);
    } else {
        palette.setColor(QPalette::Window, color);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

void setForeColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    // Labels, text boxes and buttons each take their text colour from a different one of these
    // roles.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

} // namespace Controls

QWidget* lineControl(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2)
{
    auto* line = new LineControl(parent);
    line->setObjectName(name);
    const QPoint a = Twips::point(x1, y1);
    // A QRect built from two corners includes both: pixel points (10, 40) and (10, 5) give a
    // rectangle 1 wide and 36 high.
    const QPoint b = Twips::point(x2, y2);
    // Both end points are on the line, whichever way it was drawn.
    line->setGeometry(QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                            QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
                          .translated(Controls::clientOrigin(parent)));
    // Clicks on the line reach whatever lies beneath it.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}
