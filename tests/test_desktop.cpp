// How the windows sit and look on a desktop: outer frames, places kept after
// Hide and Show, the splash painted before the frame, disabled windows that
// look unchanged and refuse input, controls inside their borders, and a paste
// from an empty clipboard. On a real X server with a window manager these
// checks meet real frames and the X clipboard; the offscreen platform gives
// every decorated window a small frame of its own.

#include "support/Fixture.h"

#include "common/Form.h"
#include "common/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace Fixture;

namespace {

// A step towards a window: "window.control" is clicked, "menu:name" triggered.
void perform(const QString& step)
{
    if (step.startsWith(QLatin1String("menu:"))) {
        QAction* item = menuItem(step.mid(5));
        QVERIFY2(item, qPrintable(step));
        item->trigger();
        return;
    }
    const QStringList parts = step.split(QLatin1Char('.'));
    QVERIFY2(parts.size() == 2, qPrintable(step));
    click(parts[0], parts[1]);
}

void performAll(const QStringList& steps)
{
    for (const QString& step : steps) {
        perform(step);
        if (QTest::currentTestFailed())
            return;
    }
}

// A click and keys as the window system delivers them: to the window, at
// the control's place, or to the control that has the focus.
void userClick(QWidget* widget)
{
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, widget->rect().center()));
}

void userKey(QWidget* widget, Qt::Key key)
{
    QTest::keyClick(widget->window()->windowHandle(), key);
}

// What a widget paints now, once pending paints are done.
QImage looks(QWidget* widget)
{
    QCoreApplication::processEvents();
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// Keeps a screenshot for a person to look at, where ORVALIS_SCREENSHOTS names a folder.
void keepScreenshot(const QString& name, const QImage& image)
{
    const QString folder = qEnvironmentVariable("ORVALIS_SCREENSHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QImage screenArea(const QRect& area)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// Watches the start: the splash's bitmap painted, and what the screen showed
// where the splash stands at the moment the frame window is first shown.
class StartWatcher : public QObject {
public:
    bool splashPainted = false;
    bool splashPaintedBeforeFrame = false;
    bool frameShown = false;
    QImage screenWhenFrameShown;
    QRect splashArea;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget)
            return false;
        if (event->type() == QEvent::Paint && widget->objectName() == "Picture1"
            && widget->window()->objectName() == "opener")
            splashPainted = true;
        if (event->type() == QEvent::Show && widget->objectName() == "MDIForm1" && !frameShown) {
            frameShown = true;
            splashPaintedBeforeFrame = splashPainted;
            if (Form* splash = window("opener")) {
                splashArea = splash->frameGeometry();
                screenWhenFrameShown = screenArea(splashArea);
            }
        }
        return false;
    }
};

// Stands for a display that never gets to paint the splash.
class NoSplashPaint : public QObject {
public:
    int swallowed = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !object->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(object);
        if (widget->window()->objectName() != "opener")
            return false;
        ++swallowed;
        return true;
    }
};

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void init() { start(); }
    void cleanup() { end(); }

    void outerGeometry_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<bool>("fixedBorder");

        QTest::newRow("frame") << QStringList{} << "MDIForm1" << QRect(1485, 705, 8295, 7170) << false;
        QTest::newRow("periodic table") << QStringList{"frmEditor.Command3"} << "periodic"
                                        << QRect(2175, 1770, 7005, 5235) << false;
        QTest::newRow("fixed card") << QStringList{"frmEditor.Command3", "periodic.Command2"} << "na"
                                    << QRect(3525, 3015, 4350, 4845) << true;
        QTest::newRow("sizable card") << QStringList{"frmEditor.Command3", "periodic.Command30"} << "he"
                                      << QRect(3525, 3000, 4350, 4845) << false;
        QTest::newRow("timer") << QStringList{"frmEditor.Command14"} << "tim" << QRect(3840, 2415, 3390, 2865)
                               << false;
        QTest::newRow("constants") << QStringList{"frmEditor.Command8"} << "constant"
                                   << QRect(2025, 1395, 7245, 5595) << false;
        QTest::newRow("calculator") << QStringList{"frmEditor.Command13"} << "calculator"
                                    << QRect(3405, 2025, 4140, 4185) << true;
        QTest::newRow("about") << QStringList{"menu:mnuAbout"} << "writeup" << QRect(3300, 2265, 4725, 3495)
                               << false;
        QTest::newRow("thanks") << QStringList{"menu:mnuthanks"} << "thanks" << QRect(2775, 2250, 5160, 4275)
                                << false;
    }

    // The outer frame has the window's size on first show, and the window
    // comes back where and as it was left after Hide and Show.
    void outerGeometry()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, name);
        QFETCH(QRect, outer);
        QFETCH(bool, fixedBorder);

        performAll(steps);
        Form* form = window(name);
        QVERIFY(form && form->isVisible());
        const QRect expected = Twips::rect(outer.x(), outer.y(), outer.width(), outer.height());
        // Every one of these windows has a title bar, once the frame has come.
        QTRY_VERIFY_WITH_TIMEOUT(!form->windowHandle()->frameMargins().isNull(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(form->frameGeometry(), expected, 5000);
        QCOMPARE(form->minimumSize() == form->maximumSize(), fixedBorder);
        if (!qEnvironmentVariableIsEmpty("ORVALIS_SCREENSHOTS")) {
            QTest::qWait(300);
            keepScreenshot("outer-" + name, screenArea(expected.adjusted(-8, -8, 8, 8)));
        }

        // Where the user leaves it; a fixed border keeps its size.
        QRect left = expected.translated(37, 23);
        form->move(left.topLeft());
        if (!fixedBorder) {
            left.setSize(left.size() + QSize(12, 9));
            form->resize(form->size() + QSize(12, 9));
        }
        QTRY_COMPARE_WITH_TIMEOUT(form->frameGeometry(), left, 5000);
        form->Hide();
        QTest::qWait(50);
        form->Show();
        QTRY_COMPARE_WITH_TIMEOUT(form->frameGeometry(), left, 5000);
        // No late move back to the first place.
        QTest::qWait(200);
        QCOMPARE(form->frameGeometry(), left);
        QCOMPARE(form->minimumSize() == form->maximumSize(), fixedBorder);
    }

    // The splash's bitmap is painted, and on a real display on the screen,
    // before the frame window shows.
    void splashPaintedBeforeTheFrame()
    {
        end();
        StartWatcher watcher;
        qApp->installEventFilter(&watcher);
        start();
        qApp->removeEventFilter(&watcher);
        QVERIFY(watcher.frameShown);
        QVERIFY(watcher.splashPaintedBeforeFrame);
        QCOMPARE(watcher.splashArea, Twips::rect(2895, 2895, 6045, 1965));
        if (!onRealDisplay())
            return;
        keepScreenshot("splash", watcher.screenWhenFrameShown);
        // The picture stands 2 px left of the window and 1 px above it, so
        // inside its border the bitmap starts 1 px left of the window's corner.
        const QImage bitmap = QImage(":/splash.bmp").convertToFormat(QImage::Format_RGB32);
        const QRect inside(10, 10, 380, 100);
        QCOMPARE(differingPixels(watcher.screenWhenFrameShown.copy(inside.translated(-1, 0)),
                                 bitmap.copy(inside)),
                 0);
    }

    // A display that never paints the splash holds the start up only briefly.
    void splashWaitIsBounded()
    {
        end();
        NoSplashPaint blind;
        qApp->installEventFilter(&blind);
        start();
        qApp->removeEventFilter(&blind);
        QVERIFY(blind.swallowed > 0);
        QVERIFY(!window("opener"));
        QVERIFY(window("MDIForm1") && window("MDIForm1")->isVisible());
    }

    void disabledLooksUnchanged_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("launcher");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("probeOpens");

        QTest::newRow("workbench under the table") << QStringList{} << "frmEditor" << "Command3" << "Command13"
                                                   << "calculator";
        QTest::newRow("workbench under the timer") << QStringList{} << "frmEditor" << "Command14" << "Command13"
                                                   << "calculator";
        QTest::newRow("workbench under the constants") << QStringList{} << "frmEditor" << "Command8"
                                                       << "Command13" << "calculator";
        QTest::newRow("table under a card") << QStringList{"frmEditor.Command3"} << "periodic" << "Command2"
                                            << "Command8" << "be";
    }

    // A disabled launcher looks exactly as it did, and a click, a key, Tab
    // and the wheel on it do nothing.
    void disabledLooksUnchanged()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, launcher);
        QFETCH(QString, opener);
        QFETCH(QString, probe);
        QFETCH(QString, probeOpens);

        performAll(before);
        Form* form = window(launcher);
        QVERIFY(form);
        auto* open = control<QPushButton>(launcher, opener);
        auto* probeButton = control<QPushButton>(launcher, probe);
        QVERIFY(open && probeButton);
        click(open);
        QVERIFY(!form->Enabled());
        // Only the flag changes between the two pictures: the tool window
        // stays open and active.
        QTest::qWait(100);
        const QImage disabledLook = looks(form);
        form->SetEnabled(true);
        const QImage enabledLook = looks(form);
        form->SetEnabled(false);
        keepScreenshot("disabled-" + launcher + "-" + opener, disabledLook);
        QCOMPARE(differingPixels(disabledLook, enabledLook), 0);

        QSignalSpy openClicked(open, &QPushButton::clicked);
        QSignalSpy probeClicked(probeButton, &QPushButton::clicked);
        userClick(probeButton);
        QVERIFY(!window(probeOpens));
        QCOMPARE(form->focusWidget(), open);
        // The keys reach the launcher's window, whose focus is on the opener.
        form->window()->activateWindow();
        QTest::qWait(100);
        const QImage activeLook = looks(form);
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return})
            userKey(form, key);
        QCOMPARE(form->focusWidget(), open);
        QCOMPARE(openClicked.count() + probeClicked.count(), 0);
        QCOMPARE(differingPixels(looks(form), activeLook), 0);
    }

    // Typing and the wheel reach no control of the disabled workbench.
    void disabledWorkbenchTakesNoText()
    {
        auto* box = control<QPlainTextEdit>("frmEditor", "txtEdit");
        QVERIFY(box);
        const QString kept = QString("a line\n").repeated(100);
        box->setPlainText(kept);
        click("frmEditor", "Command14");
        QTest::keyClicks(box, "more");
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_PageDown);
        QWheelEvent wheel(QPointF(10, 10), box->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120), Qt::NoButton,
                          {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(box->viewport(), &wheel);
        QCOMPARE(box->toPlainText(), kept);
        QCOMPARE(box->verticalScrollBar()->value(), 0);
        click("tim", "Command1");
        QVERIFY(window("frmEditor")->Enabled());
        QTest::keyClicks(box, "!");
        QVERIFY(box->toPlainText().contains('!'));
    }

    // With nothing on the clipboard or in the primary selection (nothing
    // copied since the desktop started, or its owner gone), Shift+Insert and
    // a middle click in the notepad leave the program running and the notes as
    // they were. The toolkit's fault struck a couple of seconds after the paste.
    void pasteFromNothing_data()
    {
        QTest::addColumn<bool>("middleClick");
        QTest::newRow("Shift+Insert") << false;
        QTest::newRow("middle click") << true;
    }

    void pasteFromNothing()
    {
        QFETCH(bool, middleClick);
        auto* box = control<QPlainTextEdit>("frmEditor", "txtEdit");
        QVERIFY(box);
        const QString notes = QStringLiteral("the notes");
        box->setPlainText(notes);
        box->window()->activateWindow();
        box->setFocus();
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear(QClipboard::Clipboard);
        if (clipboard->supportsSelection())
            clipboard->clear(QClipboard::Selection);
        QCoreApplication::processEvents();
        if (middleClick)
            QTest::mouseClick(box->viewport(), Qt::MiddleButton, {}, box->viewport()->rect().center());
        else
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::qWait(3000);
        QCOMPARE(box->toPlainText(), notes);
    }

    void closeRequests_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");

        QTest::newRow("table under a card") << QStringList{"frmEditor.Command3", "periodic.Command2"} << "periodic"
                                            << true;
        QTest::newRow("constants, enabled") << QStringList{"frmEditor.Command8"} << "constant" << false;
    }

    // A close request from the window manager is refused by a disabled
    // window and honoured by an enabled one.
    void closeRequests()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, name);
        QFETCH(bool, refused);

        performAll(steps);
        QPointer<Form> form = window(name);
        QVERIFY(form && form->isVisible());
        QTest::qWait(100);
        closeFromWindowManager(form);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(!form.isNull() && window(name) == form && form->isVisible(), refused);
        QCOMPARE(window("frmEditor")->Enabled(), !refused);
        if (refused) {
            // The card still gives the table back, and the table its launcher.
            click("na", "Command1");
            QVERIFY(form->Enabled());
            click(name, "Command9");
            QVERIFY(window("frmEditor")->Enabled());
        }
    }

    // The workbench, a document window of the frame, refuses to close while
    // it is disabled.
    void disabledWorkbenchStaysWhenClosed()
    {
        click("frmEditor", "Command3");
        QPointer<Form> workbench = window("frmEditor");
        QVERIFY(workbench && !workbench->Enabled());
        QVERIFY(!workbench->parentWidget()->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(workbench && running());
        QVERIFY(workbench->isVisible());
    }

    // Closing the frame while the workbench is disabled still ends the program.
    void frameClosesOverDisabledWorkbench()
    {
        performAll({"frmEditor.Command3", "periodic.Command2"});
        QVERIFY(!window("frmEditor")->Enabled());
        QTest::qWait(100);
        QTimer::singleShot(0, [] { closeFromWindowManager(window("MDIForm1")); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!running());
    }

    // Controls in a picture box stand inside its border: the notepad's
    // border shows on all four sides, and the timer's count sits inside its box.
    void insideTheBorder()
    {
        auto* picture = control<QFrame>("frmEditor", "Picture2");
        auto* box = control<QPlainTextEdit>("frmEditor", "txtEdit");
        QVERIFY(picture && box);
        QCOMPARE(box->geometry(), QRect(picture->contentsRect().topLeft(), Twips::size(7455, 1680)));
        QCOMPARE(picture->contentsRect().topLeft(), QPoint(1, 1));

        // Each side of the border stands out from what lies just inside it.
        const QImage image = looks(picture);
        keepScreenshot("notepad-border", image);
        const int w = image.width();
        const int h = image.height();
        for (int x = 2; x < w - 2; ++x) {
            QVERIFY2(image.pixel(x, 0) != image.pixel(x, 1), qPrintable(QString("top %1").arg(x)));
            QVERIFY2(image.pixel(x, h - 1) != image.pixel(x, h - 2), qPrintable(QString("bottom %1").arg(x)));
        }
        for (int y = 2; y < h - 2; ++y) {
            QVERIFY2(image.pixel(0, y) != image.pixel(1, y), qPrintable(QString("left %1").arg(y)));
            QVERIFY2(image.pixel(w - 1, y) != image.pixel(w - 2, y), qPrintable(QString("right %1").arg(y)));
        }
        const QRgb text = box->palette().color(QPalette::Base).rgb();
        QCOMPARE(image.pixel(1, 1), text);

        const QLine line = QLine(Twips::point(120, 1320), Twips::point(10800, 1320));
        QCOMPARE(control<QWidget>("frmEditor", "Line1")->geometry(), QRect(line.p1(), line.p2()));

        click("frmEditor", "Command14");
        auto* timerBox = control<QFrame>("tim", "Picture1");
        auto* count = control<QLabel>("tim", "num");
        QVERIFY(timerBox && count);
        QCOMPARE(count->geometry().topLeft(), timerBox->contentsRect().topLeft());
        QVERIFY(timerBox->contentsRect().contains(count->geometry()));
    }
};

QTEST_MAIN(DesktopTest)
#include "test_desktop.moc"
