#pragma once

#include "common/Form.h"

class QLabel;

// The splash window: on screen exactly while the frame and the workbench load.
class SplashWindow : public Form {
    Q_OBJECT

public:
    SplashWindow();

protected:
    void Load() override;

private:
    QLabel* Picture1;
};

SplashWindow& opener();
