// Opening the periodic table the first time (it builds its 104 buttons) and
// opening one element card the first time (it builds that card), each with and
// without the first paint. Run offscreen: QT_QPA_PLATFORM=offscreen bench_elements [runs]

#include "common/Fonts.h"
#include "common/Form.h"
#include "shell/Program.h"
#include "shell/WorkbenchWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Sample {
    double open;
    double painted;
};

double milliseconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Clicks a button of a loaded window; the time until the click returns and
// until the events it left (the painting of the new window) are handled.
Sample timeClick(const QString& windowName, const QString& buttonName)
{
    QPushButton* button = nullptr;
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* form = qobject_cast<Form*>(widget);
        if (form && form->objectName() == windowName)
            button = form->findChild<QPushButton*>(buttonName);
    }
    if (!button) {
        std::fprintf(stderr, "%s.%s not found\n", qPrintable(windowName), qPrintable(buttonName));
        std::exit(1);
    }
    QElapsedTimer timer;
    timer.start();
    button->click();
    const double open = milliseconds(timer);
    QCoreApplication::processEvents();
    return {open, milliseconds(timer)};
}

void endProgram()
{
    Program::end();
    while (Program::loadedWindowCount() > 0) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void report(const char* what, std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    std::printf("%-38s median %7.3f ms   min %7.3f   max %7.3f   (%zu runs)\n", what,
                values[values.size() / 2], values.front(), values.back(), values.size());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    app.setQuitOnLastWindowClosed(false);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;

    std::vector<double> tableOpen, tablePainted, cardOpen, cardPainted;
    for (int run = 0; run < runs; ++run) {
        startProgram();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();

        const Sample table = timeClick(QStringLiteral("frmEditor"), QStringLiteral("Command3"));
        tableOpen.push_back(table.open);
        tablePainted.push_back(table.painted);
        // Na's button.
        const Sample card = timeClick(QStringLiteral("periodic"), QStringLiteral("Command2"));
        cardOpen.push_back(card.open);
        cardPainted.push_back(card.painted);

        endProgram();
    }
    report("periodic table, first open", tableOpen);
    report("periodic table, first open and paint", tablePainted);
    report("element card, first open", cardOpen);
    report("element card, first open and paint", cardPainted);
    return 0;
}
