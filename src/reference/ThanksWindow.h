#pragma once

#include "common/Form.h"

class QPushButton;

// The acknowledgements window of the Help menu.
class ThanksWindow : public Form {
    Q_OBJECT

public:
    ThanksWindow();

private:
    QPushButton* Command1;
};

ThanksWindow& thanks();
