#include "common/Fonts.h"

#include <QApplication>
#include <QStringList>

void installFontSubstitutions()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial Rounded MT Bold"),
                               QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("System"),
                               QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QApplication::setFont(defaultFont());
}

QFont defaultFont()
{
    // The controls that name no font of their own were laid out in this one.
    return namedFont(QStringLiteral("MS Sans Serif"), 8);
}

QFont namedFont(const QString& face, double points, bool bold)
{
    QFont font(face);
    font.setPointSizeF(points);
    font.setBold(bold);
    // The bitmap face sets its letters narrower than its stand-in; the windows
    // place their labels edge to edge by its widths.
    font.setStretch(face == QLatin1String("MS Sans Serif") ? 92 : QFont::Unstretched);
    return font;
}
