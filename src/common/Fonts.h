#pragma once

#include <QFont>
#include <QString>

// The program asks for its faces by name ("MS Sans Serif", "Arial",
// "Arial Rounded MT Bold", "System"); this installs the stand-ins that Linux has
// and makes "MS Sans Serif" 8 point the default font of the controls.
void installFontSubstitutions();

// The font of the controls that name none: "MS Sans Serif" 8 point.
QFont defaultFont();

// A font of the given face, point size and weight.
QFont namedFont(const QString& face, double points, bool bold = false);
