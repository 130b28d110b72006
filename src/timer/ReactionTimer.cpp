/*
 * Counts seconds in a small window with Start, Stop, Reset and Close buttons. The count has no
 * variable of its own: the text of num is the state, written by Load() and reset_Click() and read
 * back and raised by time_Timer() at each tick. Start and Stop act on the QTimer alone and Reset
 * on the text alone, so the two can be combined freely.
 */
#include "timer/ReactionTimer.h"

#include "common/Controls.h"
#include "common/Fonts.h"
#include "common/NumberText.h"
#include "shell/WorkbenchWindow.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using Controls::Place;

ReactionTimer::ReactionTimer()
    : RuledWindow([]() -> Form& { return frmEditor(); }, CloseOrder::EnableThenHide,
                  WindowKind::NoControlBox)
{
    setWindowTitle(QStringLiteral("Timer"));
    setWindowIcon(QIcon(QStringLiteral(":/orvalis.png")));
    setOuterGeometry(3840, 2415, 3390, 2865);

    Label1 = Controls::label(this, QStringLiteral("Label1"), QStringLiteral("Timer"),
                             Place{1185, 240, 1065, 375});
    Label1->setFont(namedFont(QStringLiteral("MS Sans Serif"), 18));

    Picture1 = Controls::pictureBox(this, QStringLiteral("Picture1"), Place{240, 960, 2895, 495});
    // A plain panel takes no focus by default; this lets it be reached by Tab and by click, as the
    // tab order below expects.
    Picture1->setFocusPolicy(Qt::StrongFocus);
    // Stays empty until Load() writes the first 0.
    num = Controls::label(Picture1, QStringLiteral("num"), QString(), Place{0, 0, 2835, 450});
    num->setAlignment(Qt::AlignRight | Qt::AlignTop);
    num->setFont(namedFont(QStringLiteral("Arial"), 20.25));

    const QFont buttonFont = namedFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    auto button = [&](const char* name, const QString& caption, int left, int top) {
        QPushButton* b = Controls::button(this, QString::fromLatin1(name), caption,
                                          Place{left, top, 1455, 495});
        b->setFont(buttonFont);
        return b;
    };
    sta = button("sta", QStringLiteral("Start"), 240, 1560);
    sto = button("sto", QStringLiteral("Stop"), 1680, 1560);
    reset = button("reset", QStringLiteral("Reset"), 240, 2040);
    Command1 = button("Command1", QStringLiteral("Close"), 1680, 2040);
    setTabOrder(sta, sto);
    setTabOrder(sto, reset);
    setTabOrder(reset, Picture1);
    setTabOrder(Picture1, Command1);
    sta->setFocus();

    // Created stopped; counting waits for sta_Click().
    time = new QTimer(this);
    time->setObjectName(QStringLiteral("time"));
    time->setInterval(1000);

    connect(sta, &QPushButton::clicked, this, [this] { sta_Click(); });
    connect(sto, &QPushButton::clicked, this, [this] { sto_Click(); });
    connect(reset, &QPushButton::clicked, this, [this] { reset_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(time, &QTimer::timeout, this, [this] { time_Timer(); });
}

void ReactionTimer::Load()
{
    num->setText(QStringLiteral("0"));
}

// QTimer::start() on a running timer would begin a new interval: pressed 0.9 seconds after a tick,
// it would delay the next one to 1.9 seconds.
void ReactionTimer::sta_Click()
{
    // Start while running keeps the interval that runs.
    if (!time->isActive())
        time->start();
}

// The part of a second already run is dropped: stopped after 3.7 seconds the window shows 3, and
// after Start the 4 takes a full second.
void ReactionTimer::sto_Click()
{
    time->stop();
}

void ReactionTimer::reset_Click()
{
    num->setText(QStringLiteral("0"));
}

// Text "41" becomes 42; text that gives no number counts as 0, so the next value is 1.
void ReactionTimer::time_Timer()
{
    // Only the program writes the count, always as a whole number.
    num->setText(FormatResult(TextToNumber(num->text()).value_or(0.0) + 1));
}

void ReactionTimer::Command1_Click()
{
    closeByOwnButton();
}

// The workbench passes this function to openUnderRule(); the static slot serves each opening.
ReactionTimer& tim()
{
    static FormSlot<ReactionTimer> slot(QStringLiteral("tim"));
    return slot();
}
