#pragma once

#include "common/Controls.h"

#include <QString>

#include <vector>

// One element button of the periodic table: its control name, its element and
// its place in twips.
struct ElementButton {
    QString name;
    int atomicNumber;
    Controls::Place place;
};

// The 104 element buttons in reading order, which is also their tab order:
// periods 1 to 7, each from left to right, then the lanthanide row, then the
// actinide row.
const std::vector<ElementButton>& elementButtons();
