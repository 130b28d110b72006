#pragma once

#include "common/Controls.h"

#include <QColor>
#include <QPoint>
#include <QString>

#include <array>
#include <optional>

struct ElementRecord;

// How the card of one element is built: its window and the places of its
// controls, in twips. Most cards share one layout; the few that differ are
// listed as data in CardDesign.cpp.
struct CardDesign {
    QString windowName;
    QPoint position;          // the outer top-left corner on the screen
    bool fixedBorder = false; // else the sizable border
    bool taskbarButton = true;
    Controls::Place command1;
    Controls::Place frame1;
    Controls::Place label1;   // inside Frame1
    // Label2 to Label9; Label9 exists only where the record has a second
    // configuration line.
    std::array<Controls::Place, 8> lines;
    std::optional<QColor> okBackColor;
    std::optional<QColor> windowForeColor;
};

// The outer size of every card.
constexpr int kCardWidth = 4350;
constexpr int kCardHeight = 4845;

// The card's window name: its symbol in lower case ("na"), but "hydrogen",
// "ast", "ind" and "io" for H, As, In and I.
QString cardName(const QString& symbol);

CardDesign cardDesign(const ElementRecord& record);
