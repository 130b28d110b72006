/*
 * Shows a heading, a table of thanks and an OK button in a window whose one shared instance comes
 * from thanks(). The constructor makes one label per table entry, and OK hides the window, keeping
 * it for the next showing.
 */
#include "reference/ThanksWindow.h"

#include "common/Controls.h"
#include "common/Fonts.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

using Controls::Place;

namespace {

struct ThanksLine {
    // The label's object name, not shown on screen.
    const char* name;
    // Read as Latin-1, so an accented letter saved here as UTF-8 would show as two characters.
    const char* caption;
    Place place;
};

// Screen order comes from the places, not the label names. The tops are 360 apart, from 1200 to
// 3000; the last entry ends at 3375, above the button at 3600.
const ThanksLine kLines[] = {
    {"Label5", "My Parents", {360, 1200, 4575, 255}},
    {"Label2", "A. Chemist - Example University", {360, 1560, 4335, 255}},
    {"Label3", "B. Tutor - Example College", {360, 1920, 4455, 255}},
    {"Label4", "C. Tester - Example Institute", {360, 2280, 4455, 255}},
    {"Label6", "All of the beta testers, thanks for the advice!", {360, 2640, 4455, 255}},
    {"Label7", "Everyone else whom I forgot to mention, thank you all.", {360, 3000, 4575, 375}},
};

} // namespace

ThanksWindow::ThanksWindow()
    : Form(nullptr, WindowKind::NoTaskbar)
{
    setWindowTitle(QStringLiteral("Thanks"));
    setWindowIcon(QIcon(QStringLiteral(":/orvalis.png")));
    setOuterGeometry(2775, 2250, 5160, 4275);

    QLabel* heading = Controls::label(
        this, QStringLiteral("Label1"),
        QStringLiteral("I'd like to thank the following people who helped make Orvalis a possibility:"),
        Place{240, 240, 4695, 735});
    heading->setFont(namedFont(QStringLiteral("MS Sans Serif"), 12));
    for (const ThanksLine& line : kLines)
        Controls::label(this, QString::fromLatin1(line.name), QString::fromLatin1(line.caption), line.place);

    Command1 = Controls::button(this, QStringLiteral("Command1"), QStringLiteral("OK"),
                                Place{1920, 3600, 1455, 495});
    Command1->setFont(namedFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, [this] { Hide(); });
}

ThanksWindow& thanks()
{
    static FormSlot<ThanksWindow> slot(QStringLiteral("thanks"));
    return slot();
}
