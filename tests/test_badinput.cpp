// Bad input typed into every converter page and the molecular-weight page:
// the program keeps running, no box is half written, and the message is the
// page's own.

#include "support/Fixture.h"

#include "common/NumberText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

using namespace Fixture;

namespace {

// One converter page: index is its tab, title is also the title its message box must carry,
// convert and boxes are objectNames in frmEditor.
struct Page {
    int index;
    const char* title;
    const char* convert;
    QStringList boxes;  // the first is where the input goes
};

// The data function walks this table with a fixed bound of four, so a page added here needs that
// bound raised too.
const Page kPages[] = {
    {2, "Pressure Converter", "Command7", {"p", "hg", "atm", "lb"}},
    {3, "Mass Converter", "Command9", {"kg", "g", "oz", "pound", "amu", "ton"}},
    {4, "Temperature Converter", "Command1", {"cel", "f", "k"}},
    {5, "Energy Converter", "Command5", {"j", "cal"}},
};

// Computed means no message and converted values; the other two leave the boxes alone and differ
// in the message, a critical "No Data" against a warning. It passes through the data tables as an
// int.
enum class Outcome { Refused, NoData, Computed };

struct BadInput {
    const char* name;
    QString text;
    Outcome outcome;
};

QList<BadInput> badInputs(const QLocale& locale)
{
    // What is a decimal number in one locale must be refused in the other: "1,5" under C, "1.5"
    // under German.
    const QString otherSeparator = locale.decimalPoint() == u"." ? QStringLiteral("1,5") : QStringLiteral("1.5");
    // 1e309 lies beyond the largest double, about 1.8e308, and is refused, while 1e-400 is too
    // small for one and counts as zero. The NUL case passes its length of 3, since the conversion
    // would otherwise stop after the "1".
    return {
        {"empty", QString(), Outcome::NoData},
        {"blanks", QStringLiteral("   "), Outcome::Refused},
        {"letters", QStringLiteral("abc"), Outcome::Refused},
        {"lone minus", QStringLiteral("-"), Outcome::Refused},
        {"lone plus", QStringLiteral("+"), Outcome::Refused},
        {"1e309", QStringLiteral("1e309"), Outcome::Refused},
        {"-1e309", QStringLiteral("-1e309"), Outcome::Refused},
        {"1e-400", QStringLiteral("1e-400"), Outcome::Computed},
        {"ten thousand digits", QString(10000, u'7'), Outcome::Refused},
        {"NUL inside", QString::fromUtf8("1\0002", 3), Outcome::Refused},
        {"control characters", QStringLiteral("\x01\x1b[2J5"), Outcome::Refused},
        {"other separator", otherSeparator, Outcome::Refused},
    };
}

// Reads the boxes in the order given, so two snapshots compare position by position. Every box has
// to exist, as the pointer from control() is used at once.
QStringList texts(const QString& window, const QStringList& boxes)
{
    QStringList out;
    for (const QString& box : boxes)
        out << control<QLineEdit>(window, box)->text();
    return out;
}

} // namespace

class BadInputTest : public QObject {
    Q_OBJECT

private slots:
    // The program starts under the C locale in each row; the test switches the locale afterwards,
    // so the pages have to follow the default in force at the click.
    void init() { start(); }
    void cleanup()
    {
        end();
        QLocale::setDefault(QLocale::c());
    }

    void converterPages_data()
    {
        QTest::addColumn<QLocale>("locale");
        // A position in kPages, not the tab index.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("outcome");

        // Two locales, four pages and twelve inputs give 96 rows, named like "de_DE Mass Converter
        // 1e309".
        for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
            for (int p = 0; p < 4; ++p) {
                for (const BadInput& input : badInputs(locale)) {
                    QTest::addRow("%s %s %s", qPrintable(locale.name()), kPages[p].title, input.name)
                        << locale << p << input.text << int(input.outcome);
                }
            }
        }
    }

    void converterPages()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, page);
        QFETCH(QString, text);
        QFETCH(int, outcome);
        QLocale::setDefault(locale);
        const Page& p = kPages[page];

        selectPage(p.index);
        control<QLineEdit>("frmEditor", p.boxes.first())->setText(text);
        // Taken once the input is in place, so it shows what the box holds and what a refusal must
        // leave behind.
        const QStringList before = texts("frmEditor", p.boxes);

        DialogAnswerer answerer;
        if (Outcome(outcome) != Outcome::Computed)
            answerer.answerMessage(QMessageBox::Ok);
        click("frmEditor", p.convert);

        QVERIFY(running());
        QCOMPARE(answerer.unexpected, 0);
        QVERIFY(answerer.done());
        const QStringList after = texts("frmEditor", p.boxes);
        // Whatever the outcome, the box typed into keeps its text.
        QCOMPARE(after.first(), before.first());
        switch (Outcome(outcome)) {
        case Outcome::Computed:
            // Only readability is checked below, as zero in one unit need not be zero in another:
            // 0 degrees Celsius is 32 Fahrenheit.
            QVERIFY(answerer.messages.isEmpty());
            // The tiny number is read as the zero it rounds to and converted.
            for (const QString& written : after.mid(1))
                QVERIFY2(TextToNumber(written), qPrintable(written));
            break;
        case Outcome::NoData:
        case Outcome::Refused:
            // No box may change on a refusal, not even the ones a partial conversion would reach
            // first.
            QCOMPARE(after, before);
            QCOMPARE(answerer.messages.size(), 1);
            QCOMPARE(answerer.messages.first().title, QString(p.title));
            if (Outcome(outcome) == Outcome::NoData) {
                QCOMPARE(answerer.messages.first().text, QString("No Data"));
                QCOMPARE(answerer.messages.first().icon, QMessageBox::Critical);
            } else {
                QCOMPARE(answerer.messages.first().icon, QMessageBox::Warning);
                QVERIFY(!answerer.messages.first().text.isEmpty());
            }
            break;
        }
    }

    void molecularWeightPage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("outcome");

        for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
            for (const BadInput& input : badInputs(locale)) {
                // An empty count is as bad as any other text that is no number.
                const Outcome outcome = input.outcome == Outcome::NoData ? Outcome::Refused : input.outcome;
                QTest::addRow("%s %s", qPrintable(locale.name()), input.name) << locale << input.text << int(outcome);
            }
        }
    }

    void molecularWeightPage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(int, outcome);
        QLocale::setDefault(locale);

        selectPage(1);
        // A valid element, so that the count is the only bad input; the 10 gives the total a known
        // value to keep.
        control<QComboBox>("frmEditor", "element")->setEditText("H");
        control<QComboBox>("frmEditor", "atoms")->setEditText(text);
        control<QLineEdit>("frmEditor", "totalweight")->setText("10");
        const QStringList before = texts("frmEditor", {"weight", "totalweight"});

        DialogAnswerer answerer;
        if (Outcome(outcome) == Outcome::Refused)
            answerer.answerMessage(QMessageBox::Ok);
        click("frmEditor", "Command12");

        QVERIFY(running());
        QCOMPARE(answerer.unexpected, 0);
        QVERIFY(answerer.done());
        QCOMPARE(control<QComboBox>("frmEditor", "atoms")->currentText(), text);
        if (Outcome(outcome) == Outcome::Computed) {
            QVERIFY(answerer.messages.isEmpty());
            // A count read as zero adds nothing: the weight is 0 and the total stays 10 + 0 = 10.
            QCOMPARE(texts("frmEditor", {"weight", "totalweight"}), QStringList({"0", "10"}));
            return;
        }
        QCOMPARE(texts("frmEditor", {"weight", "totalweight"}), before);
        QCOMPARE(answerer.messages.size(), 1);
        QCOMPARE(answerer.messages.first().title, QString("Molecular Weight"));
        QCOMPARE(answerer.messages.first().icon, QMessageBox::Warning);
    }
};

QTEST_MAIN(BadInputTest)
#include "test_badinput.moc"
