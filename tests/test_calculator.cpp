/*
 * Tests the calculator at two levels. CalculatorEngineTest presses keys on a CalculatorEngine
 * directly and checks its display, its state and the messages it leaves to be taken;
 * CalculatorWindowTest clicks the real buttons in the running program and checks the layout, the
 * focus order and the message boxes. Both write key presses as strings such as "5+3=", which
 * keyNames() turns into button names: press() maps those to engine calls, pressKeys() to clicks.
 * The default locale decides the decimal separator, so a test sets it before the engine loads or
 * the window opens, and cleanup puts the C locale back.
 */
#include "support/Fixture.h"

#include "../fuzz/CalculatorProperty.h"

#include "calculator/CalculatorEngine.h"
#include "common/Form.h"
#include "common/NumberText.h"
#include "common/Twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cfloat>

Q_DECLARE_METATYPE(InputKind)

using namespace Fixture;

namespace {

const QString kDivideByZero = QStringLiteral("Can't divide by zero");
const QString kLoneMinus = QStringLiteral("A minus sign alone is not a number.");
const QString kTooManyDigits = QStringLiteral("The number has too many digits to calculate with.");
const QString kResultTooLarge = QStringLiteral("The result is too large to show.");
const QString kTooManyOperations = QStringLiteral("Too many operations in a row; press C to start again.");

QLocale german()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

// One key of the calculator as it is written in a key sequence.
struct Key {
    QString written;
    QString name;
};

// The keys in the order they are written: "CE" before "C".
QList<Key> keys()
{
    // keyNames() takes the first entry that matches, so with "C" in front "CE" would be read as
    // Cancel and leave an "E" that no key has. The Operator numbers follow the same order as the
    // string in press().
    QList<Key> all{{"CE", "CancelEntry"}, {"C", "Cancel"}, {".", "Decimal"}, {"%", "Percent"},
                   {"/", "Operator(0)"},  {"+", "Operator(1)"}, {"X", "Operator(2)"},
                   {"-", "Operator(3)"},  {"=", "Operator(4)"}};
    for (int digit = 0; digit < 10; ++digit)
        all.append({QString::number(digit), QStringLiteral("Number(%1)").arg(digit)});
    return all;
}

// Splits "5+3CE4=" into the names of the keys pressed.
QStringList keyNames(const QString& sequence)
{
    const QList<Key> all = keys();
    QStringList names;
    // Walks the sequence from left to right: "5+3CE4=" gives Number(5), Operator(1), Number(3),
    // CancelEntry, Number(4), Operator(4). i moves by the length of the matched key, two for CE
    // and one for the others.
    for (int i = 0; i < sequence.size();) {
        // Spaces only separate keys, so the keys printed by the random test can be pasted in as
        // they stand.
        if (sequence[i] == u' ') {
            ++i;
            continue;
        }
        auto key = std::find_if(all.begin(), all.end(),
                                [&](const Key& k) { return QStringView(sequence).mid(i).startsWith(k.written); });
        if (key == all.end()) {
            qWarning("no key for %s", qPrintable(sequence.mid(i)));
            return {};
        }
        names.append(key->name);
        i += int(key->written.size());
    }
    return names;
}

void press(CalculatorEngine& engine, const QString& name)
{
    // The digit stands right after the bracket: at position 7 in "Number(5)" and at position 9 in
    // "Operator(3)", which picks "-" out of "/+X-=". A name that matches no branch presses
    // nothing.
    if (name.startsWith(u"Number("))
        engine.Number(name.at(7).digitValue());
    else if (name.startsWith(u"Operator("))
        engine.Operator(QString(QStringLiteral("/+X-=").at(name.at(9).digitValue())));
    else if (name == u"Decimal")
        engine.Decimal();
    else if (name == u"Percent")
        engine.Percent();
    else if (name == u"CancelEntry")
        engine.CancelEntry();
    else if (name == u"Cancel")
        engine.Cancel();
}

// Presses the keys; gives the messages shown.
QStringList pressAll(CalculatorEngine& engine, const QString& sequence)
{
    QStringList messages;
    for (const QString& name : keyNames(sequence)) {
        press(engine, name);
        // Asked after every key, so the messages come in the order of the keys that caused them.
        if (std::optional<QString> message = engine.takeMessage())
            messages.append(*message);
    }
    return messages;
}

// Presses the keys on a freshly loaded calculator.
QStringList run(CalculatorEngine& engine, const QString& sequence)
{
    // Load() gives the reset state and the texts of the default locale, so the locale has to be
    // set before run() is called.
    engine.Load();
    return pressAll(engine, sequence);
}

int operandCount(const CalculatorEngine& engine)
{
    return engine.state().OperandCount;
}

struct Sequence {
    const char* keys;
    const char* display;  // with "." for the separator
    QString message;
};

// Adds each sequence under the C locale and again where the separator is ",".
void addUnderBothLocales(const QList<Sequence>& sequences)
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("message");
    for (const Sequence& s : sequences) {
        const QString keys = QString::fromLatin1(s.keys);
        const QString display = QString::fromLatin1(s.display);
        QTest::addRow("C %s", s.keys) << QLocale::c() << keys << display << s.message;
        // The keys stay as written, since "." names the Decimal key and not a character; only the
        // display changes, from "53.2" to "53,2".
        QTest::addRow("de %s", s.keys) << german() << keys << QString(display).replace(u'.', u',')
                                        << s.message;
    }
}

} // namespace

class CalculatorEngineTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void loadGivesTheLocaleTexts_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("separator");
        QTest::newRow("point") << QLocale::c() << ".";
        QTest::newRow("comma") << german() << ",";
    }

    void loadGivesTheLocaleTexts()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, separator);
        QLocale::setDefault(locale);
        CalculatorEngine engine;
        engine.Load();
        QCOMPARE(engine.display(), "0" + separator);
        QCOMPARE(engine.separators().alone, separator);
        QCOMPARE(engine.separators().negativeReset, "-0" + separator);
        QCOMPARE(operandCount(engine), 0);
        QCOMPARE(engine.state().InputState, InputKind::NONE);
        QCOMPARE(engine.state().PendingOperator, " ");
        // After Load() the left operand holds no value at all, unlike after the C key, which
        // leaves the number 0.0 there.
        QVERIFY(std::holds_alternative<std::monostate>(engine.state().LeftOperand));
    }

    void entryKeys_data()
    {
        // Typed numbers show a separator, keep their leading zeros and take only one point:
        // "53.2.1" becomes "53.21". A minus at the start gives "-0.", but after an operator it
        // stays alone as "-" until a digit or point follows.
        addUnderBothLocales({
            {"5", "5.", {}},
            {"53", "53.", {}},
            {"53.", "53.", {}},
            {"53.2", "53.2", {}},
            {"53.2.", "53.2", {}},
            {"53.2.1", "53.21", {}},
            {".", "0.", {}},
            {".5", "0.5", {}},
            {"007", "007.", {}},
            {"5+3", "3.", {}},
            {"5+3=2", "2.", {}},
            {"5CE3", "3.", {}},
            {"5C3", "3.", {}},
            {"5+3CE", "0.", {}},
            {"-", "-0.", {}},
            {"-5", "-5.", {}},
            {"-53", "-53.", {}},
            {"-.", "-0.", {}},
            {"-.5", "-0.5", {}},
            {"5X-", "-", {}},
            {"5X-5", "-5.", {}},
            {"5X-53", "-53.", {}},
            {"5X-.", "-0.", {}},
            {"5X-.53", "-0.53", {}},
        });
    }

    void entryKeys()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, keys);
        QFETCH(QString, display);
        QLocale::setDefault(locale);
        CalculatorEngine engine;
        QCOMPARE(run(engine, keys), QStringList());
        QCOMPARE(engine.display(), display);
    }

    // A result shown after "=" goes on as its 15-digit text: 1/3= leaves 0.333333333333333, and
    // three times that is 0.999999999999999. Without the "=" in between, the quotient is expected
    // to give exactly 1.
    void keySequences_data()
    {
        // Operators work from left to right without precedence: 2+3X4 is (2 + 3) * 4 = 20. An X
        // pressed after a plus replaces it, so 5+X3 gives 15, while the second minus in 5+3=--2=
        // is a sign: 8 - (-2) = 10. Percent with two operands takes their product over 100
        // whatever the operator, 5 * 2 / 100 = 0.1. A computed result such as "8" has no trailing
        // separator; the "5." after "+5=" is still the typed text.
        addUnderBothLocales({
            {"5+3=", "8", {}},
            {"2+3X4=", "20", {}},
            {"5+3+", "8", {}},
            {"5+3+1=", "9", {}},
            {"5+X3=", "15", {}},
            {"5+3==", "8", {}},
            {"5+3=2=", "2", {}},
            {"5+3=+1=", "9", {}},
            {"5+3=-2=", "6", {}},
            {"5+3=--2=", "10", {}},
            {"5+3=2+", "2", {}},
            {"5+3=2+1=", "3", {}},
            {"5-3=", "2", {}},
            {"-5+3=", "-2", {}},
            {"5X-3=", "-15", {}},
            {"-+5=", "-5.", {}},
            {"+5=", "5.", {}},
            {"5+3CE4=", "9", {}},
            {"5+CE=", "0.", {}},
            {"5/0=", "5.", kDivideByZero},
            {"5/00=", "5.", kDivideByZero},
            {"5/0.00=", "5.", kDivideByZero},
            {"5/-0=", "5.", kDivideByZero},
            {"5/-.0=", "5.", kDivideByZero},
            {"2X4=/0=", "8", kDivideByZero},
            {"5/0=+1=", "6", kDivideByZero},
            {"1/3X3=", "1", {}},
            {"1/3=X3=", "0.999999999999999", {}},
            {"5%", "0.05", {}},
            {"5X2%=", "0.1", {}},
            {"5+2%=", "0.1", {}},
            {"5-2%=", "0.1", {}},
            {"5/2%=", "0.1", {}},
            {"5+%=", "0.25", {}},
            {"5+2%+3=", "3.1", {}},
            {"5%2=", "0", {}},
            {"5X2%3=", "3.", {}},
            {"5X2%3=+4=", "4.", {}},
            {"5X2%3=4.5CE%", "0", {}},
            {"5X2%3=C2+3=", "5", {}},
            {"5X2%%", "0.0002", {}},
            {"5X2%%=", "0.0002", {}},
            {"5X2%%=+1=", "1.", {}},
        });
    }

    void keySequences()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, keys);
        QFETCH(QString, display);
        QFETCH(QString, message);
        QLocale::setDefault(locale);
        CalculatorEngine engine;
        const QStringList messages = run(engine, keys);
        QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(engine.display(), display);
    }

    void divideByZeroKeepsTheFirstOperand()
    {
        CalculatorEngine engine;
        // The division is refused, but the keys go on from the 5 that stays as left operand, as
        // "5/0=+1=" giving 6 shows.
        run(engine, "5/0=");
        const CalculatorState& state = engine.state();
        // std::get throws if the variant holds another type, so this also checks that the operand
        // is still the typed text and not a number.
        QCOMPARE(std::get<QString>(state.LeftOperand), "5.");
        QCOMPARE(operandCount(engine), 1);
        QCOMPARE(state.InputState, InputKind::OPS);
        QCOMPARE(state.PendingOperator, "=");
    }

    void clearEntryKeepsTheOperands()
    {
        CalculatorEngine engine;
        // CE drops only the 3: the 5 and the pending plus remain, which is why "5+3CE4=" gives 9.
        run(engine, "5+3CE");
        const CalculatorState& state = engine.state();
        QCOMPARE(std::get<QString>(state.LeftOperand), "5.");
        QCOMPARE(operandCount(engine), 1);
        QCOMPARE(state.PendingOperator, "+");
        QCOMPARE(state.InputState, InputKind::CE);
        QVERIFY(!state.PointEntered);
    }

    void clearResetsEverything()
    {
        CalculatorEngine engine;
        // Cleared with everything in use: a result of 8, a pending X and a number with its point.
        run(engine, "5+3=X2.5C");
        const CalculatorState& state = engine.state();
        QCOMPARE(engine.display(), "0.");
        QCOMPARE(std::get<double>(state.LeftOperand), 0.0);
        QCOMPARE(std::get<double>(state.RightOperand), 0.0);
        QCOMPARE(operandCount(engine), 0);
        QCOMPARE(state.InputState, InputKind::NONE);
        QCOMPARE(state.PendingOperator, " ");
        QVERIFY(!state.PointEntered);
    }

    // Keys the calculator cannot carry out: a message, and keys that go on.
    void numbersAtTheEdgesOfTheRange()
    {
        // A number too small for a double counts as the zero it rounds to.
        CalculatorEngine tiny;
        // 400 zeros after the point make this 1e-401, far below the smallest double, so the sum is
        // 0 + 1 = 1.
        QCOMPARE(run(tiny, "." + QString(400, u'0') + "1+1="), QStringList());
        QCOMPARE(tiny.display(), QString("1"));
        // The largest double written to 15 digits still reads as that double.
        CalculatorEngine top;
        // Rounding to 15 digits gives 1.79769313486232E+308, slightly above the largest double;
        // the "X1=" makes the engine carry that result on, which must not count as too large.
        QCOMPARE(run(top, QString::number(DBL_MAX, 'f', 0) + "+0=X1="), QStringList());
        QCOMPARE(top.display(), QString("1.79769313486232E+308"));
    }

    void openCases_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("count");
        QTest::addColumn<InputKind>("state");

        // 400 nines exceed the largest double, about 1.8e308, and so cannot be read as one; 1e300
        // can, and only what is computed from it overflows.
        const QString nines(400, u'9');
        const QString large = "1" + QString(300, u'0');

        // A refused key leaves an engine that still calculates: the rows ending in 2+3= expect a
        // plain 5, without a second message.
        QTest::newRow("minus as first operand") << "5X-+3=" << "0" << kLoneMinus << 1 << InputKind::OPS;
        QTest::newRow("minus, then on") << "5X-+3=2+3=" << "5" << kLoneMinus << 1 << InputKind::OPS;
        QTest::newRow("percent of minus") << "5X-%" << "-" << kLoneMinus << 1 << InputKind::NEG;
        QTest::newRow("percent of minus, then on") << "5X-%3=" << "-15" << kLoneMinus << 1 << InputKind::OPS;
        QTest::newRow("minus divided by zero") << "5/-+0=" << "-" << kDivideByZero << 1 << InputKind::OPS;
        QTest::newRow("typed too large, second") << "1+" + nines + "=" << "1." << kTooManyDigits << 1
                                                 << InputKind::OPS;
        QTest::newRow("typed too large, first") << nines + "+1=" << "0" << kTooManyDigits << 1 << InputKind::OPS;
        QTest::newRow("typed too large, then on") << nines + "+1=2+3=" << "5" << kTooManyDigits << 1
                                                  << InputKind::OPS;
        QTest::newRow("percent of too large") << nines + "%" << nines + "." << kTooManyDigits << 0
                                              << InputKind::NUMS;
        // 1e300 * 1e300 would be 1e600, so the first factor stays on the display as the typed
        // text.
        QTest::newRow("product too large") << large + "X" + large + "=" << large + "." << kResultTooLarge << 1
                                           << InputKind::OPS;
        // 1E+300 plus 1 is 1E+300 again, as a double has only some 16 digits to hold the sum.
        QTest::newRow("product too large, then on") << large + "X" + large + "=+1=" << "1E+300"
                                                    << kResultTooLarge << 1 << InputKind::OPS;
        // 299 zeros and a 1 after the point are 1e-300, so the quotient would be 1e300 / 1e-300 =
        // 1e600.
        QTest::newRow("quotient too large") << large + "/." + QString(299, u'0') + "1=" << large + "."
                                            << kResultTooLarge << 1 << InputKind::OPS;
    }

    void openCases()
    {
        QFETCH(QString, keys);
        QFETCH(QString, display);
        QFETCH(QString, message);
        QFETCH(int, count);
        QFETCH(InputKind, state);
        CalculatorEngine engine;
        QCOMPARE(run(engine, keys), QStringList{message});
        QCOMPARE(engine.display(), display);
        QCOMPARE(operandCount(engine), count);
        QCOMPARE(engine.state().InputState, state);
    }

    void operandCountStopsAtItsLimit()
    {
        CalculatorEngine engine;
        engine.Load();
        // Each Percent adds one to the operand count, so this ends exactly at the limit, and
        // without a message.
        for (int i = 0; i < 32767; ++i)
            engine.Percent();
        QVERIFY(!engine.takeMessage());
        QCOMPARE(operandCount(engine), 32767);
        const QString shown = engine.display();

        engine.Percent();
        QCOMPARE(engine.takeMessage().value_or(QString()), kTooManyOperations);
        QCOMPARE(operandCount(engine), 32767);
        QCOMPARE(engine.display(), shown);

        // Digits can still be entered at the limit; it is the operator that would need one more
        // operand.
        engine.Number(5);
        engine.Operator("+");
        QCOMPARE(engine.takeMessage().value_or(QString()), kTooManyOperations);
        QCOMPARE(operandCount(engine), 32767);
        QCOMPARE(engine.display(), "5.");

        QCOMPARE(pressAll(engine, "C2+3="), QStringList());
        QCOMPARE(engine.display(), "5");
    }

    // Any sequence of keys leaves a display that is a number, a lone minus or
    // the reset text, in one of the states the keys know.
    void randomKeysKeepADisplayableState()
    {
        const QList<Key> all = keys();
        // The message about too many operations is absent because 40 keys cannot reach 32767
        // operands.
        const QStringList known{kDivideByZero, kLoneMinus, kTooManyDigits, kResultTooLarge};
        // A fixed seed gives the same sequences on each run, so a failure can be repeated.
        QRandomGenerator random(20240611);
        for (int sequence = 0; sequence < 4000; ++sequence) {
            // One sequence in four runs with the comma; the locale is set before Load() so that
            // the engine takes its separator.
            QLocale::setDefault(sequence % 4 == 3 ? german() : QLocale::c());
            CalculatorEngine engine;
            engine.Load();
            QString pressed;
            const int length = 1 + random.bounded(40);
            for (int k = 0; k < length; ++k) {
                const Key& key = all[random.bounded(int(all.size()))];
                pressed += key.written + u' ';
                press(engine, key.name);
                const std::optional<QString> message = engine.takeMessage();
                const CalculatorState& state = engine.state();
                // Names the keys so far and the display; as the checks run after each key, a
                // failure shows the shortest prefix that breaks a rule.
                const QString where = pressed + "-> " + engine.display();
                QVERIFY2(CalculatorProperty::isDisplayText(engine), qPrintable(where));
                QVERIFY2(!message || known.contains(*message), qPrintable(where));
                QVERIFY2(state.OperandCount >= 0, qPrintable(where));
                // The rules between state and count: NONE means no operand yet, and NEG, a minus
                // without digits, allows at most one.
                QVERIFY2(state.InputState != InputKind::NONE || state.OperandCount == 0, qPrintable(where));
                QVERIFY2(state.InputState != InputKind::NEG || state.OperandCount <= 1, qPrintable(where));
                // Outside an entry and with no operand stored, there is nothing to show but the
                // reset text.
                const bool idle = state.InputState != InputKind::NUMS && state.InputState != InputKind::NEG;
                QVERIFY2(!idle || state.OperandCount != 0 || engine.display() == engine.separators().reset,
                         qPrintable(where));
            }
        }
    }
};

class CalculatorWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QLocale::setDefault(QLocale::c());
        start();
    }

    void cleanup()
    {
        // Deleted here and not in the tests, because a failed check returns early from them. It
        // goes before end() so that its timer closes no dialog while the program ends.
        delete answerer;
        answerer = nullptr;
        end();
        QLocale::setDefault(QLocale::c());
    }

    void opensBesideTheWorkbench()
    {
        click("frmEditor", "Command13");
        Form* calc = window("calculator");
        QVERIFY(calc && calc->isVisible());
        QCOMPARE(calc->windowTitle(), "Calculator");
        QCOMPARE(readout(), "0.");
        QCOMPARE(control<QPushButton>("calculator", "Decimal")->text(), ".");
        QCOMPARE(calc->focusWidget(), control<QWidget>("calculator", "Number(7)"));
        QVERIFY(window("frmEditor")->Enabled());

        pressKeys("5+3=");
        QCOMPARE(readout(), "8");

        // A second click brings back the same window and leaves its display alone; only closing it
        // starts the calculator afresh.
        click("frmEditor", "Command13");
        QCOMPARE(window("calculator"), calc);
        QCOMPARE(readout(), "8");
        QVERIFY(window("frmEditor")->Enabled());
    }

    void windowAsDesigned()
    {
        click("frmEditor", "Command13");
        Form* calc = window("calculator");
        const Qt::WindowFlags flags = calc->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // The window manager may place and frame the window after the click returns, so the
        // comparison is retried for a while.
        QTRY_COMPARE(calc->frameGeometry(), Twips::rect(3405, 2025, 4140, 4185));
        QCOMPARE(calc->minimumSize(), calc->maximumSize());
        QVERIFY(!calc->windowIcon().isNull());
        QCOMPARE(calc->font().family(), "System");
        QCOMPARE(calc->font().pointSizeF(), 9.75);
        QVERIFY(calc->font().bold());

        auto* frame = control<QGroupBox>("calculator", "Frame1");
        QCOMPARE(frame->title(), "Calculator");
        QCOMPARE(frame->geometry(), Twips::rect(120, 120, 3855, 3855));

        QLabel* display = control<QLabel>("calculator", "Readout");
        QCOMPARE(display->parentWidget(), frame);
        QCOMPARE(display->geometry(), Twips::rect(360, 600, 3000, 375));
        QVERIFY(display->alignment() & Qt::AlignRight);
        QCOMPARE(display->palette().color(QPalette::Window), QColor(255, 255, 0));
        QCOMPARE(display->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QCOMPARE(display->font().family(), "MS Sans Serif");
        QCOMPARE(display->font().pointSizeF(), 12.0);
        QVERIFY(display->font().bold());

        // Every key is square but the 0, all inside the frame, none over another.
        const QList<QPushButton*> buttons = frame->findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 19);
        for (QPushButton* key : buttons) {
            const int width = key->objectName() == "Number(0)" ? 1080 : 480;
            QCOMPARE(key->size(), Twips::size(width, 480));
            QVERIFY(frame->rect().contains(key->geometry()));
            QVERIFY(!key->isDefault() || key->hasFocus());
            for (QPushButton* other : buttons)
                QVERIFY(other == key || !other->geometry().intersects(key->geometry()));
        }
        QStringList captions;
        for (int i = 0; i < 5; ++i)
            captions << control<QPushButton>("calculator", QStringLiteral("Operator(%1)").arg(i))->text();
        QCOMPARE(captions, QStringList({"/", "+", "X", "-", "="}));
    }

    void focusMovesRowByRow()
    {
        click("frmEditor", "Command13");
        QWidget* first = control<QWidget>("calculator", "Number(7)");
        QStringList order;
        QWidget* widget = first;
        // The focus chain is a ring, so the walk stops when it is back at the first key; the limit
        // of 40 names ends it if the ring never returns there. Widgets that Tab does not stop at
        // are left out.
        do {
            if (widget->focusPolicy() & Qt::TabFocus)
                order << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != first && order.size() < 40);
        QCOMPARE(order, QStringList({"Number(7)", "Number(8)", "Number(9)", "Cancel", "CancelEntry",
                                     "Number(4)", "Number(5)", "Number(6)", "Operator(1)", "Operator(3)",
                                     "Number(1)", "Number(2)", "Number(3)", "Operator(2)", "Operator(0)",
                                     "Number(0)", "Decimal", "Operator(4)", "Percent"}));
    }

    void keyboardActsOnlyThroughTheFocusedKey()
    {
        click("frmEditor", "Command13");
        QWidget* seven = control<QWidget>("calculator", "Number(7)");
        // Space presses the focused button, as is usual in Qt; the digit and the plus go to the
        // same button and must do nothing.
        QTest::keyClick(seven, Qt::Key_Space);
        QCOMPARE(readout(), "7.");
        QTest::keyClick(seven, Qt::Key_5);
        QTest::keyClick(seven, Qt::Key_Plus);
        QCOMPARE(readout(), "7.");
    }

    void divideByZeroIsAnswered()
    {
        click("frmEditor", "Command13");
        // Created before the keys: the click on "=" does not return until the box is answered.
        answerer = new DialogAnswerer;
        answerer->answerMessage(QMessageBox::Ok);
        pressKeys("5/0=");
        QCOMPARE(answerer->messages.size(), 1);
        const Message& seen = answerer->messages.first();
        QCOMPARE(seen.text, kDivideByZero);
        QCOMPARE(seen.title, "Calculator");
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(answerer->unexpected, 0);
        QCOMPARE(readout(), "5.");
        QVERIFY(window("frmEditor")->Enabled());
    }

    void loneMinusIsAnswered()
    {
        click("frmEditor", "Command13");
        answerer = new DialogAnswerer;
        answerer->answerMessage(QMessageBox::Ok);
        pressKeys("5X-+3=");
        QCOMPARE(answerer->messages.size(), 1);
        QCOMPARE(answerer->messages.first().text, kLoneMinus);
        QCOMPARE(answerer->messages.first().title, "Calculator");
        QCOMPARE(answerer->messages.first().icon, QMessageBox::Warning);
        QCOMPARE(readout(), "0");
        pressKeys("2+3=");
        QCOMPARE(readout(), "5");
        QCOMPARE(answerer->unexpected, 0);
    }

    void closeBoxGivesAFreshWindow()
    {
        click("frmEditor", "Command13");
        // A QPointer turns null when the window is destroyed, so the check below tells a deleted
        // window from a hidden one.
        QPointer<Form> first = window("calculator");
        pressKeys("5+3=X");
        first->close();
        // Closing leaves the deletion to a posted event; delivered here, it is done before the
        // next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QVERIFY(!window("calculator"));
        QVERIFY(window("frmEditor")->Enabled());

        click("frmEditor", "Command13");
        QVERIFY(window("calculator") && window("calculator")->isVisible());
        QCOMPARE(readout(), "0.");
        // Nothing of the last calculation is pending.
        pressKeys("2=");
        // Had the 8 and the pending X survived, this would be 16.
        QCOMPARE(readout(), "2.");
    }

    void usableWhileTheWorkbenchIsDisabled()
    {
        click("frmEditor", "Command13");
        // Disables the workbench, and closing the calculator must not enable it again.
        click("frmEditor", "Command3");
        QVERIFY(!window("frmEditor")->Enabled());
        pressKeys("2X3=");
        QCOMPARE(readout(), "6");
        window("calculator")->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window("calculator"));
        QVERIFY(!window("frmEditor")->Enabled());
    }

    void commaLocale()
    {
        // The program has started under C, so this shows that the calculator takes its separator
        // when it opens.
        QLocale::setDefault(german());
        click("frmEditor", "Command13");
        QCOMPARE(readout(), "0,");
        QCOMPARE(control<QPushButton>("calculator", "Decimal")->text(), ",");
        // The "." still presses the Decimal key, although its caption is now a comma.
        pressKeys("1.5+1=");
        QCOMPARE(readout(), "2,5");
        pressKeys("C.");
        QCOMPARE(readout(), "0,");
    }

private:
    static QString readout() { return control<QLabel>("calculator", "Readout")->text(); }

    static void pressKeys(const QString& sequence)
    {
        // Real clicks, so each one runs through the window's own handlers; a message box holds the
        // loop until it is answered.
        for (const QString& name : keyNames(sequence))
            click("calculator", name);
    }

    DialogAnswerer* answerer = nullptr;
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CalculatorEngineTest engineTest;
    CalculatorWindowTest windowTest;
    // Kept in a variable so that the engine tests finish first: in a single sum the order of the
    // two calls would be open. The exit code is the total of failures, so either class can fail
    // the run.
    const int engineFailures = QTest::qExec(&engineTest, argc, argv);
    return engineFailures + QTest::qExec(&windowTest, argc, argv);
}

#include "test_calculator.moc"
