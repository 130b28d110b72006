// Start-up of the program in-process, from startProgram() to the workbench on
// screen and the splash gone, beside a bare frame window with an MDI area.
// Run: QT_QPA_PLATFORM=offscreen build/default/bench/bench_startup

#include "common/Fonts.h"
#include "common/Form.h"
#include "shell/Program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Times once() alone: the clock is read before after() runs, so tearing down costs nothing in the
// figure. The runs must be at least 1, as an empty list has no middle element. With 41 runs the
// sorted times are read at index 20, with 20 on either side; an even count would give the upper of
// the two middle times.
double medianMs(int runs, const std::function<void()>& once, const std::function<void()>& after)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        once();
        times.push_back(clock.nsecsElapsed() / 1e6);
        after();
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Deferred deletions are sent by name because processEvents() alone does not carry them out when
// no event loop is running. Handling one round may post further events, hence several rounds.
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The high-water mark of resident memory, or -1 where the file or its line is absent. From "VmHWM:
// 51200 kB" the label's six characters are dropped, the blanks trimmed and the first word, 51200,
// converted.
long peakRssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    installFontSubstitutions();
    const int runs = 41;

    // The first start of a process pays for fonts and styles once; keep it apart.
    QElapsedTimer first;
    first.start();
    startProgram();
    const double firstMs = first.nsecsElapsed() / 1e6;
    // Read before the repeated runs, since a peak never falls and they could raise it.
    const long rssAfterStart = peakRssKiB();
    Program::end();
    settle();

    const double program = medianMs(runs, [] { startProgram(); }, [] {
        Program::end();
        settle();
    });

    QMainWindow* bare = nullptr;
    const double baseline = medianMs(runs, [&] {
        bare = new QMainWindow;
        auto* area = new QMdiArea(bare);
        bare->setCentralWidget(area);
        auto* document = new QWidget;
        area->addSubWindow(document, Qt::FramelessWindowHint);
        bare->show();
        QCoreApplication::processEvents();
    }, [&] {
        // Takes the MDI area and the document along, as they are its descendants.
        delete bare;
        settle();
    });

    std::printf("first start in the process: %.2f ms\n", firstMs);
    std::printf("start-up chain, median of %d: %.2f ms\n", runs, program);
    std::printf("bare QMainWindow + QMdiArea, median of %d: %.2f ms\n", runs, baseline);
    std::printf("ratio: %.2f\n", program / baseline);
    std::printf("peak RSS after the first start-up: %.1f MiB\n", rssAfterStart / 1024.0);
    return 0;
}
