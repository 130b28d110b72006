#pragma once

#include "common/EnablingRule.h"

// The periodic-table window.
class PeriodicTable : public RuledWindow {
    Q_OBJECT

public:
    PeriodicTable();
};

PeriodicTable& periodic();
