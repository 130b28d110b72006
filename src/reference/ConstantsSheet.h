#pragma once

#include "common/EnablingRule.h"

class QPushButton;

// The sheet of ten physical constants; it computes nothing.
class ConstantsSheet : public RuledWindow {
    Q_OBJECT

public:
    ConstantsSheet();

private:
    void Command1_Click();

    QPushButton* Command1;
};

ConstantsSheet& constant();
