#pragma once

#include "common/Twips.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Controls as the windows lay them out: a name, a caption, and a place and size
// in twips relative to the container.
namespace Controls {

struct Place {
    int left;
    int top;
    int width;
    int height;
};

// The corner of a container where its controls' positions start: inside the
// border of a picture box, at the outer corner of anything else.
QPoint clientOrigin(const QWidget* container);

// Gives a control its name and its place in its container.
template <typename W>
W* place(W* widget, const QString& name, Place at)
{
    widget->setObjectName(name);
    widget->setGeometry(Twips::rect(at.left, at.top, at.width, at.height)
                            .translated(clientOrigin(widget->parentWidget())));
    return widget;
}

// Moves a control to a place in its container; its size stays.
void move(QWidget* widget, int left, int top);

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, Place place);
QLabel* label(QWidget* parent, const QString& name, const QString& caption, Place place);
QLineEdit* textBox(QWidget* parent, const QString& name, Place place);
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, Place place);
// A picture box: a plain container with the single border of its kind.
QFrame* pictureBox(QWidget* parent, const QString& name, Place place);

void setBackColor(QWidget* widget, const QColor& color);
void setForeColor(QWidget* widget, const QColor& color);

} // namespace Controls

// A straight line between two points in twips, one pixel wide, in the
// container's text colour.
QWidget* lineControl(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2);
