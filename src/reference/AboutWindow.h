#pragma once

#include "common/Form.h"

class QPushButton;

// The About window of the Help menu.
class AboutWindow : public Form {
    Q_OBJECT

public:
    AboutWindow();

private:
    QPushButton* Command1;
};

AboutWindow& writeup();
