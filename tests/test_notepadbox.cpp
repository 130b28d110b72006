// The notepad's box against the toolkit's plain box: the same keys and clicks
// to both, holding the same text, and what a user can tell compared after each
// step: the text, the cursor, the selection, and each undo and redo step. The
// notepad holds a long line in several blocks; none of that may show.

#include "support/Fixture.h"

#include "notepad/LongLines.h"
#include "notepad/NotepadText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <memory>
#include <optional>

using namespace Fixture;

namespace {

QString prose(qsizetype length, const QString& blank = QStringLiteral(" "))
{
    static const char* const words[] = {"the", "mole", "of", "carbon", "weighs", "12.011", "grams", "and",
                                        "a", "reaction", "releases", "heat", "(per", "litre),", "so"};
    QRandomGenerator random(7);
    QString text;
    while (text.size() < length)
        text += QString::fromLatin1(words[random.bounded(int(std::size(words)))]) + blank;
    text.truncate(length);
    return text;
}

// Letters outside the basic plane, two code units each.
QString clefs(qsizetype count)
{
    return QString::fromUcs4(U"\U0001D11E").repeated(count);
}

QString lines()
{
    QStringList lines;
    for (const int length : {4095, 4096, 4097, 8192, 8193})
        lines << QString(length, QChar(char16_t(u'a' + lines.size())));
    return lines.join(u'\n');
}

// The texts of the comparison, each with lines that the notepad cuts.
QString textNamed(const QString& name)
{
    if (name == "word")
        return QString(10000, u'w');
    if (name == "prose")
        return prose(20000);
    if (name == "lines")
        return lines();
    if (name == "tabs")
        return prose(20000, QStringLiteral("\t"));
    if (name == "clefs")
        return clefs(5000) + " " + clefs(3000);
    return QString(8193, u'w') + "\ntail";
}

// What a user can tell of a box.
struct Seen {
    QString text;
    int anchor = 0;
    int position = 0;

    bool operator==(const Seen& other) const
    {
        return text == other.text && anchor == other.anchor && position == other.position;
    }
};

char* describe(const Seen& seen)
{
    return qstrdup(QStringLiteral("%1 characters, anchor %2, position %3")
                       .arg(seen.text.size())
                       .arg(seen.anchor)
                       .arg(seen.position)
                       .toLocal8Bit()
                       .constData());
}

} // namespace

// Two boxes, the notepad's and a plain one of the same size and settings.
class Boxes {
public:
    Boxes()
        : m_ours(control<QPlainTextEdit>("frmEditor", "txtEdit"))
    {
        m_plain.setFont(m_ours->font());
        m_plain.setFrameStyle(m_ours->frameStyle());
        m_plain.setLineWrapMode(m_ours->lineWrapMode());
        m_plain.setWordWrapMode(m_ours->wordWrapMode());
        m_plain.setVerticalScrollBarPolicy(m_ours->verticalScrollBarPolicy());
        m_plain.setHorizontalScrollBarPolicy(m_ours->horizontalScrollBarPolicy());
        m_plain.setTabStopDistance(m_ours->tabStopDistance());
        m_plain.resize(m_ours->size());
        m_plain.show();
    }

    void setText(const QString& text)
    {
        m_ours->setPlainText(text);
        m_plain.setPlainText(text);
        QCoreApplication::processEvents();
    }

    QPlainTextEdit* ours() const { return m_ours; }
    QPlainTextEdit* plain() { return &m_plain; }

    Seen seenInOurs() const
    {
        const QTextCursor cursor = m_ours->textCursor();
        const QTextDocument* document = m_ours->document();
        return {LongLines::text(document), textPosition(cursor.anchor()), textPosition(cursor.position())};
    }

    // Where a position of our document stands in the text without its cuts.
    int textPosition(int position) const
    {
        int cuts = 0;
        for (QTextBlock block = m_ours->document()->firstBlock(); block.isValid() && block.position() <= position;
             block = block.next())
            cuts += LongLines::continuesLine(block);
        return position - cuts;
    }

    Seen seenInPlain() const
    {
        const QTextCursor cursor = m_plain.textCursor();
        return {m_plain.document()->toRawText(), cursor.anchor(), cursor.position()};
    }

    // The text positions where our box has cut a line.
    QList<int> cuts() const
    {
        QList<int> cuts;
        const QTextDocument* document = m_ours->document();
        int removed = 0;
        for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
            if (LongLines::continuesLine(block)) {
                ++removed;
                cuts << block.position() - removed;
            }
        }
        return cuts;
    }

    // The position in our document of a text position: at a cut the start of
    // the block after it, or with beforeCut the end of the block before it.
    int oursPosition(int textPosition, bool beforeCut) const
    {
        int removed = 0;
        const QTextDocument* document = m_ours->document();
        for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
            if (LongLines::continuesLine(block))
                ++removed;
            const int end = block.position() + block.length() - 1 - removed;
            const bool cutAfter = LongLines::continuesLine(block.next());
            if (textPosition < end || (textPosition == end && (!cutAfter || beforeCut)))
                return textPosition + removed;
        }
        return document->characterCount() - 1;
    }

    // Where a text position shows in a box, brought into view first: the box
    // lays its text out as it scrolls, so the point is taken once it holds.
    // Far along a line, or beside a letter of a fallback font, the toolkit's
    // hit test may be some pixels from its caret: the nearest pixel that gives
    // the position is taken then. None where the box's own hit test never
    // gives the position.
    static std::optional<QPoint> pointOf(QPlainTextEdit* box, int position)
    {
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(position);
        box->setTextCursor(cursor);
        for (int i = 0; i < 5; ++i) {
            box->ensureCursorVisible();
            QCoreApplication::processEvents();
            const QPoint caret = box->cursorRect().center();
            for (int distance = 0; distance <= 2 * 8; ++distance) {
                const QPoint point = caret + QPoint(distance % 2 ? -(distance + 1) / 2 : distance / 2, 0);
                if (box->cursorForPosition(point).position() == position)
                    return point;
            }
        }
        return std::nullopt;
    }

    // True where the position before or after shows at the same place, so
    // that no click can tell the two apart.
    static bool sharesItsPlace(QPlainTextEdit* box, int position)
    {
        QTextCursor cursor(box->document());
        cursor.setPosition(position);
        const QRect place = box->cursorRect(cursor);
        for (const int neighbour : {position - 1, position + 1}) {
            if (neighbour < 0 || neighbour >= box->document()->characterCount())
                continue;
            cursor.setPosition(neighbour);
            if (box->cursorRect(cursor) == place)
                return true;
        }
        return false;
    }

private:
    QPlainTextEdit* m_ours;
    QPlainTextEdit m_plain;
};

class NotepadBoxTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Boxes> m_boxes;

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(m_boxes->ours(), key, modifiers);
        QTest::keyClick(m_boxes->plain(), key, modifiers);
    }

    void type(const QString& text)
    {
        for (QPlainTextEdit* box : {m_boxes->ours(), m_boxes->plain()}) {
            // A character outside the basic plane comes as one key with two code units.
            for (qsizetype i = 0; i < text.size(); ++i) {
                const qsizetype units = text.at(i).isHighSurrogate() ? 2 : 1;
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text.mid(i, units), Qt::NoModifier);
                i += units - 1;
            }
        }
    }

    enum class Click { Single, Double, Triple };

    // A click soon after a double click may be a triple click to both boxes:
    // the step waits until it is a click of its own.
    void waitForClickOfItsOwn()
    {
        if (!m_doubleClicked.isValid())
            return;
        const qint64 left = QApplication::doubleClickInterval() + 20 - m_doubleClicked.elapsed();
        if (left > 0)
            QTest::qWait(int(left));
        m_doubleClicked.invalidate();
    }

    QElapsedTimer m_doubleClicked;

    void click(int position, bool beforeCut, Click kind)
    {
        waitForClickOfItsOwn();
        // On a line of thousands of wide letters the plain box may find no
        // point for a position, and a blank where a line wraps shows at the
        // place of the position after it: then neither box is clicked.
        QPlainTextEdit* boxes[] = {m_boxes->plain(), m_boxes->ours()};
        const int targets[] = {position, m_boxes->oursPosition(position, beforeCut)};
        const QTextCursor before[] = {boxes[0]->textCursor(), boxes[1]->textCursor()};
        for (int i = 0; i < 2; ++i) {
            if ((!Boxes::pointOf(boxes[i], targets[i]) && i == 0) || Boxes::sharesItsPlace(boxes[i], targets[i])) {
                boxes[0]->setTextCursor(before[0]);
                boxes[1]->setTextCursor(before[1]);
                return;
            }
        }
        // Each box is clicked right where it shows the position, its layout
        // brought up to date first. Our box is clicked where it shows the
        // position even where its hit test alone would not give it.
        for (int i = 0; i < 2; ++i) {
            const QPoint point = Boxes::pointOf(boxes[i], targets[i]).value_or(boxes[i]->cursorRect().center());
            QWidget* viewport = boxes[i]->viewport();
            QTest::mouseClick(viewport, Qt::LeftButton, {}, point);
            if (kind != Click::Single)
                QTest::mouseDClick(viewport, Qt::LeftButton, {}, point);
            if (kind == Click::Triple)
                QTest::mouseClick(viewport, Qt::LeftButton, {}, point);
        }
        if (kind == Click::Double)
            m_doubleClicked.start();
    }

    void drag(int from, int to)
    {
        // No selection at the press, which would start a drag of the text.
        click(from, false, Click::Single);
        for (QPlainTextEdit* box : {m_boxes->ours(), m_boxes->plain()}) {
            const bool ours = box == m_boxes->ours();
            const QPoint start = Boxes::pointOf(box, ours ? m_boxes->oursPosition(from, false) : from)
                                     .value_or(box->cursorRect().center());
            QTextCursor probe(box->document());
            probe.setPosition(ours ? m_boxes->oursPosition(to, false) : to);
            const QPoint end = box->cursorRect(probe).center();
            QWidget* viewport = box->viewport();
            QVERIFY(viewport->rect().contains(end));
            QTest::mousePress(viewport, Qt::LeftButton, {}, start);
            QMouseEvent move(QEvent::MouseMove, end, viewport->mapToGlobal(end), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
        }
    }

    // One step of a sequence, given alike to both boxes.
    void act(const QString& step)
    {
        const QStringList words = step.split(u' ');
        const QString& verb = words.first();
        // Positions lie within the text, and never inside a pair of code units.
        const QString text = m_boxes->seenInPlain().text;
        const int length = int(text.size());
        const auto within = [&](int position) {
            position = std::min(position, length);
            return position > 0 && text.at(position - 1).isHighSurrogate() ? position + 1 : position;
        };
        const int number = words.size() > 1 ? (verb == "paste" ? words.at(1).toInt() : within(words.at(1).toInt())) : 0;
        static const QHash<QString, Qt::Key> keys = {
            {"Right", Qt::Key_Right}, {"Left", Qt::Key_Left}, {"Backspace", Qt::Key_Backspace},
            {"Delete", Qt::Key_Delete}, {"Return", Qt::Key_Return}, {"Tab", Qt::Key_Tab},
        };
        if (verb == "type") {
            type(step.mid(5));
        } else if (verb == "click" || verb == "click<") {
            click(number, verb == "click<", Click::Single);
        } else if (verb == "dclick") {
            click(number, false, Click::Double);
        } else if (verb == "tclick") {
            click(number, false, Click::Triple);
        } else if (verb == "drag") {
            drag(number, within(words.at(2).toInt()));
        } else if (verb == "undo") {
            key(Qt::Key_Z, Qt::ControlModifier);
        } else if (verb == "redo") {
            key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        } else if (verb == "paste") {
            QGuiApplication::clipboard()->setText(prose(number));
            key(Qt::Key_Insert, Qt::ShiftModifier);
        } else if (verb == "cut" || verb == "copy") {
            QGuiApplication::clipboard()->clear();
            const auto modifiers = verb == "cut" ? Qt::ShiftModifier : Qt::ControlModifier;
            const Qt::Key k = verb == "cut" ? Qt::Key_Delete : Qt::Key_Insert;
            QTest::keyClick(m_boxes->ours(), k, modifiers);
            const QString oursCopied = QGuiApplication::clipboard()->text();
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(m_boxes->plain(), k, modifiers);
            QCOMPARE(oursCopied, QGuiApplication::clipboard()->text());
        } else {
            Qt::KeyboardModifiers modifiers;
            QString name = verb;
            if (name.startsWith("S+") || name.startsWith("CS+"))
                modifiers |= Qt::ShiftModifier;
            if (name.startsWith("C+") || name.startsWith("CS+"))
                modifiers |= Qt::ControlModifier;
            name = name.mid(name.indexOf(u'+') + 1);
            QVERIFY2(keys.contains(name), qPrintable(step));
            key(keys.value(name), modifiers);
        }
    }

    void verifySame(const QString& after)
    {
        const Seen ours = m_boxes->seenInOurs();
        const Seen plain = m_boxes->seenInPlain();
        if (!(ours == plain)) {
            qWarning("after %s: ours %s, plain %s", qPrintable(after), describe(ours), describe(plain));
            for (int i = 0; i < std::min(ours.text.size(), plain.text.size()); ++i) {
                if (ours.text.at(i) != plain.text.at(i)) {
                    qWarning("texts differ from %d", i);
                    break;
                }
            }
        }
        QCOMPARE(ours, plain);
        for (QTextBlock block = m_boxes->ours()->document()->firstBlock(); block.isValid(); block = block.next())
            QVERIFY(block.length() - 1 <= LongLines::MaxBlockLength);
    }

    // Undoes every step and redoes it, comparing the boxes after each.
    void verifyUndoAndRedo()
    {
        QTextDocument* ours = m_boxes->ours()->document();
        QTextDocument* plain = m_boxes->plain()->document();
        for (int step = 1; ours->isUndoAvailable() || plain->isUndoAvailable(); ++step) {
            act("undo");
            verifySame(QStringLiteral("undo %1").arg(step));
            if (QTest::currentTestFailed())
                return;
        }
        for (int step = 1; ours->isRedoAvailable() || plain->isRedoAvailable(); ++step) {
            act("redo");
            verifySame(QStringLiteral("redo %1").arg(step));
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Undoes every step of both boxes and redoes it. Each text our box shows
    // on the way back is one the user had, in the order they had it (the
    // toolkit merges neighbouring edits by where their characters lie in its
    // own buffer, so that the steps themselves may differ); both boxes end
    // where they began, and where they were after redoing.
    void verifyUndoneTexts(const QStringList& history)
    {
        const QString end = m_boxes->seenInPlain().text;
        qsizetype matched = history.size() - 1;
        for (int step = 1; m_boxes->ours()->document()->isUndoAvailable(); ++step) {
            QTest::keyClick(m_boxes->ours(), Qt::Key_Z, Qt::ControlModifier);
            const QString text = m_boxes->seenInOurs().text;
            const qsizetype found = history.lastIndexOf(text, matched);
            if (found < 0)
                qWarning("undo %d shows %lld characters the user never had", step, qlonglong(text.size()));
            QVERIFY(found >= 0);
            matched = found;
        }
        QPlainTextEdit* plainBox = m_boxes->plain();
        while (plainBox->document()->isUndoAvailable())
            QTest::keyClick(plainBox, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_boxes->seenInOurs().text, history.first());
        QCOMPARE(m_boxes->seenInPlain().text, history.first());
        while (plainBox->document()->isRedoAvailable())
            QTest::keyClick(plainBox, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        while (m_boxes->ours()->document()->isRedoAvailable())
            QTest::keyClick(m_boxes->ours(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_boxes->seenInOurs().text, end);
        QCOMPARE(m_boxes->seenInPlain().text, end);
    }

private slots:
    void initTestCase()
    {
        // A short wait after a double click makes the next click a click of its own.
        QApplication::setDoubleClickInterval(150);
    }

    void init()
    {
        start();
        m_boxes = std::make_unique<Boxes>();
    }

    void cleanup()
    {
        m_boxes.reset();
        end();
    }

    void sameAsThePlainBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("steps");

        // Each row reaches a cut of its text: the first cut of "word" and of
        // "prose" stands at 4096 or just before, of "lines" after each line's
        // first 4096 characters.
        QTest::newRow("Right and Left over a cut") << "word" << QStringList{"click 4094", "Right", "Right", "Right",
                                                                            "Left", "Left", "Left"};
        QTest::newRow("Right from the end of a cut block")
            << "word" << QStringList{"click< 4096", "Right", "click< 4096", "Left"};
        QTest::newRow("Shift+Right selects one character a press")
            << "word" << QStringList{"click 4093", "S+Right", "S+Right", "S+Right", "S+Right", "S+Right", "S+Right"};
        QTest::newRow("Shift+Left back over a cut") << "word" << QStringList{"click 4099", "S+Left", "S+Left",
                                                                             "S+Left", "S+Left", "S+Left"};
        QTest::newRow("Ctrl+Right and Ctrl+Left through a long word")
            << "word" << QStringList{"click 10", "C+Right", "C+Left", "click 9000", "C+Left", "CS+Right"};
        QTest::newRow("Ctrl+arrows in prose over a cut")
            << "prose" << QStringList{"click 4080", "C+Right", "C+Right", "C+Right", "C+Left", "C+Left",
                                      "CS+Left", "CS+Right", "CS+Right"};
        QTest::newRow("Backspace held through a cut")
            << "word" << QStringList{"click 4099", "Backspace", "Backspace", "Backspace", "Backspace", "Backspace"};
        QTest::newRow("Delete held through a cut")
            << "word" << QStringList{"click< 4094", "Delete", "Delete", "Delete", "Delete", "Delete"};
        QTest::newRow("Ctrl+Backspace and Ctrl+Delete in a long word")
            << "word" << QStringList{"click 4100", "C+Backspace", "click 100", "C+Delete"};
        QTest::newRow("Ctrl+Backspace and Ctrl+Delete at a cut")
            << "prose" << QStringList{"click 4096", "C+Backspace", "C+Delete", "click< 8000", "C+Delete"};
        QTest::newRow("Return twice at the end of a long line")
            << "lines" << QStringList{"click 8191", "Return", "Return", "type x"};
        QTest::newRow("Return at a cut, from either side")
            << "word" << QStringList{"click 4096", "Return", "undo", "click< 4096", "Return", "Return"};
        QTest::newRow("typing in a long word is one undo step")
            << "word" << QStringList{"click 4000", "type hello world"};
        QTest::newRow("typing across a cut") << "prose" << QStringList{"click 4090", "type abcdefghijklmnop"};
        QTest::newRow("Backspace on the last letter after a cut")
            << "tail" << QStringList{"click 4097", "CS+Right", "Delete", "Backspace", "undo", "undo", "redo",
                                     "Backspace", "Backspace"};
        QTest::newRow("a selection from a cut over a line break deleted")
            << "tail" << QStringList{"click 4096", "CS+Right", "S+Right", "S+Right", "S+Right", "Delete", "type t"};
        QTest::newRow("a selection to a cut over a line break cut")
            << "tail" << QStringList{"click< 4096", "CS+Right", "S+Right", "cut", "Return"};
        QTest::newRow("a drag over a cut") << "word" << QStringList{"drag 4090 4110", "copy", "Delete"};
        QTest::newRow("double click in a word over cuts") << "word" << QStringList{"dclick 5000", "copy"};
        QTest::newRow("double click at a cut") << "prose" << QStringList{"dclick 4096", "copy", "dclick 4095"};
        QTest::newRow("triple click on a line of cuts") << "prose" << QStringList{"tclick 9000", "copy", "Delete"};
        QTest::newRow("triple click on a cut line among lines")
            << "lines" << QStringList{"tclick 26463", "copy", "type z"};
        QTest::newRow("paste that is cut, undone") << "prose"
                                                   << QStringList{"click 100", "paste 9000", "type ab", "undo"};
        QTest::newRow("tabs over a cut") << "tabs" << QStringList{"click 4090", "C+Right", "C+Right", "C+Backspace",
                                                                  "Tab", "Right", "Right"};
        QTest::newRow("letters outside the basic plane")
            << "clefs" << QStringList{"click 4094", "Right", "Right", "S+Left", "S+Left", "Backspace", "Delete",
                                      "type \U0001D11E", "dclick 9000", "copy"};
    }

    void sameAsThePlainBox()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, steps);

        m_boxes->setText(textNamed(text));
        QVERIFY(!m_boxes->cuts().isEmpty());
        for (const QString& step : steps) {
            act(step);
            verifySame(step);
            if (QTest::currentTestFailed())
                return;
        }
        verifyUndoAndRedo();
    }

    // Data with no text in it (an image alone) pasted or dropped by every way
    // there is leaves the text as it was.
    void pasteOfNoText_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Shift+Insert") << "keys";
        QTest::newRow("the box's own paste") << "box";
        QTest::newRow("the Edit menu") << "menu";
        QTest::newRow("a drop") << "drop";
    }

    void pasteOfNoText()
    {
        QFETCH(QString, how);
        QPlainTextEdit* box = m_boxes->ours();
        m_boxes->setText(textNamed("tail"));
        const QString text = m_boxes->seenInOurs().text;
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QGuiApplication::clipboard()->setImage(image);
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasText());
        if (how == "keys") {
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (how == "box") {
            box->paste();
        } else if (how == "menu") {
            menuItem("mnuEditItem(2)")->trigger();
        } else {
            QMimeData data;
            data.setImageData(image);
            const QPointF point = box->viewport()->rect().center();
            QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(box->viewport(), &enter);
            QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(box->viewport(), &drop);
            QVERIFY(!drop.isAccepted());
        }
        QCoreApplication::processEvents();
        QCOMPARE(m_boxes->seenInOurs().text, text);
    }

    // Thousands of random steps, most of them near a cut. The seed is fixed,
    // so that every run takes the same steps; ORVALIS_SEED takes others.
    void sameAsThePlainBoxInARandomRun()
    {
        const quint32 seed =
            qEnvironmentVariableIsSet("ORVALIS_SEED") ? qEnvironmentVariable("ORVALIS_SEED").toUInt() : 20261228;
        QRandomGenerator random(seed);
        static const QStringList keySteps = {
            "Right", "Left", "S+Right", "S+Left", "C+Right", "C+Left", "CS+Right", "CS+Left", "Backspace",
            "Delete", "C+Backspace", "C+Delete", "Return", "copy", "cut",
        };
        static const QStringList texts = {"word", "prose", "lines", "tabs", "clefs", "tail"};
        static const QStringList typed = {"a", "b", " ", "c", ".", "\t", QString::fromUcs4(U"\U0001D11E")};
        int steps = 0;
        for (int round = 0; round < 12; ++round) {
            const QString text = texts.at(random.bounded(int(texts.size())));
            m_boxes->setText(textNamed(text));
            QStringList history = {m_boxes->seenInPlain().text};
            QString done = text + ": ";
            for (int i = 0; i < 250; ++i, ++steps) {
                const QList<int> cuts = m_boxes->cuts();
                const int length = int(m_boxes->seenInPlain().text.size());
                int position = random.bounded(length + 1);
                if (!cuts.isEmpty() && random.bounded(4) > 0)
                    position = std::clamp(cuts.at(random.bounded(int(cuts.size()))) + random.bounded(-3, 4), 0,
                                          length);
                QString step;
                switch (random.bounded(10)) {
                case 0:
                    step = QStringLiteral("click %1").arg(position);
                    break;
                case 1:
                    step = QStringLiteral("click< %1").arg(position);
                    break;
                case 2:
                    step = QStringLiteral("%1 %2").arg(random.bounded(2) ? "dclick" : "tclick").arg(position);
                    break;
                case 3:
                    step = QStringLiteral("type ") + typed.at(random.bounded(int(typed.size())));
                    break;
                case 4:
                    step = random.bounded(6) ? QStringLiteral("paste %1").arg(random.bounded(1, 20))
                                             : QStringLiteral("paste %1").arg(random.bounded(4000, 9000));
                    break;
                default:
                    step = keySteps.at(random.bounded(int(keySteps.size())));
                    break;
                }
                done += step + ";";
                act(step);
                verifySame(step);
                if (QTest::currentTestFailed()) {
                    qWarning("seed %u (set ORVALIS_SEED to repeat), round %d, steps: %s", seed, round,
                             qPrintable(done));
                    return;
                }
                if (m_boxes->seenInPlain().text != history.last())
                    history << m_boxes->seenInPlain().text;
            }
            verifyUndoneTexts(history);
            if (QTest::currentTestFailed()) {
                qWarning("seed %u (set ORVALIS_SEED to repeat), round %d, undoing after: %s", seed, round,
                         qPrintable(done));
                return;
            }
        }
        qInfo("%d random steps, seed %u", steps, seed);
    }
};

QTEST_MAIN(NotepadBoxTest)

#include "test_notepadbox.moc"
