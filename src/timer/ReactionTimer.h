#pragma once

#include "common/EnablingRule.h"

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

// The reaction timer: counts the ticks of a one-second timer. The count lives
// only in the text of its display.
class ReactionTimer : public RuledWindow {
    Q_OBJECT

public:
    ReactionTimer();

    // One tick of the timer: the count grows by one.
    void time_Timer();

protected:
    void Load() override;

private:
    void sta_Click();
    void sto_Click();
    void reset_Click();
    void Command1_Click();

    QLabel* Label1;
    QFrame* Picture1;
    QLabel* num;
    QPushButton* sta;
    QPushButton* sto;
    QPushButton* reset;
    QPushButton* Command1;
    QTimer* time;
};

ReactionTimer& tim();
