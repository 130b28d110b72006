#pragma once

#include "common/Form.h"

class QEventLoop;
class QLabel;

// The splash window: on screen exactly while the frame and the workbench load.
class SplashWindow : public Form {
    Q_OBJECT

public:
    SplashWindow();

protected:
    void Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void yieldUntilPainted();

    QLabel* Picture1;
    QEventLoop* m_yield = nullptr;
    bool m_painted = false;
};

SplashWindow& opener();
