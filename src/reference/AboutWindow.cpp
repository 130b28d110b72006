/*
 * Builds a fixed window of three texts and an OK button, and gives the program one shared instance
 * of it through writeup(). All content is set once in the constructor. OK hides the window instead
 * of destroying it, so the texts need no rebuilding.
 */
#include "reference/AboutWindow.h"

#include "common/Controls.h"
#include "common/Fonts.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

using Controls::Place;

AboutWindow::AboutWindow()
    : Form(nullptr, WindowKind::NoTaskbar)
{
    setWindowTitle(QStringLiteral("About Orvalis Version 1.0"));
    setWindowIcon(QIcon(QStringLiteral(":/orvalis.png")));
    setOuterGeometry(3300, 2265, 4725, 3495);

    // The texts stack down the left: this one ends at 240 + 1335 = 1575, above the next at 1680,
    // and its right edge, 240 + 3135 = 3375, stays clear of the button at 3840. A longer text
    // needs these numbers reworked.
    Controls::label(this, QStringLiteral("Label1"),
                    QStringLiteral("Orvalis was created in 1996 by the Orvalis team.  The purpose of the "
                                   "project was to provide a valuable Chemistry resource for the novice "
                                   "chemistry student.  Orvalis is designed to be used both in the "
                                   "laboratory and as a supplement to a lecture course.  "),
                    Place{240, 240, 3135, 1335});
    Command1 = Controls::button(this, QStringLiteral("Command1"), QStringLiteral("OK"),
                                Place{3840, 1320, 735, 495});
    Command1->setFont(namedFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    Controls::label(this, QStringLiteral("Label2"),
                    QStringLiteral("Please see the included \"readme.txt\" file for information regarding "
                                   "this version (1.0) of Orvalis."),
                    Place{240, 1680, 3255, 615});
    Controls::label(this, QStringLiteral("About"),
                    QStringLiteral("All comments about Orvalis can be directed to:  "
                                   "orvalis@example.org.  Enjoy!"),
                    Place{240, 2640, 3255, 495});

    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, [this] { Hide(); });
}

AboutWindow& writeup()
{
    // A function-local static is built on the first call, and later calls use the same slot.
    static FormSlot<AboutWindow> slot(QStringLiteral("writeup"));
    return slot();
}
