/*
 * Drives the molecular weight page through its widgets and compares the texts it then shows.
 * Tables of rows hold short step lists, which run() turns into typing, list picks and button
 * clicks; the tests then read the weight and total fields back. Around each test or row, init()
 * and cleanup() start and end the program, so no total carries over from one row to the next. A
 * DialogAnswerer stands by to close message boxes and record them, which lets the tests check both
 * refusals and silence. The default locale is shared by the whole process, so it is put back to C
 * after each test.
 */
#include "support/Fixture.h"

#include "common/Form.h"
#include "molar/AtomicWeightTable.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

using namespace Fixture;

namespace {

// Looks the box up at every call instead of keeping a pointer, since the program is started anew
// for each test.
QComboBox* box(const char* name)
{
    return control<QComboBox>("frmEditor", name);
}

QLineEdit* edit(const char* name)
{
    return control<QLineEdit>("frmEditor", name);
}

// Types key by key, so the field's own key handling takes part. The old text is cleared first
// because the keys would otherwise add to it, and the last check catches a field that completes,
// rejects or alters what was typed. An empty text just leaves the field cleared.
void type(QLineEdit* line, const QString& text)
{
    QVERIFY(line);
    line->clear();
    QTest::keyClicks(line, text);
    QCOMPARE(line->text(), text);
}

void pick(QComboBox* combo, const QString& item)
{
    QVERIFY(combo);
    // Case must match, so that "H" cannot be satisfied by an entry differing in case, and a
    // missing item fails here instead of setting index -1, which would deselect.
    const int index = combo->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(item + " is not in the list"));
    combo->setCurrentIndex(index);
    QCOMPARE(combo->currentText(), item);
}

// Runs the user's steps on the page: "E:H" picks an element and "e:h" types
// one, "A:2" and "a:2" the same for the atoms, "w:..." and "t:..." type into
// the weight and the total, "calc" and "clear" press the buttons.
void run(const QStringList& steps)
{
    for (const QString& step : steps) {
        // Drops the two-character prefix: "a:1.5" gives "1.5", and "a:" gives an empty text that
        // clears the field. For "calc" and "clear" the result is not used.
        const QString arg = step.mid(2);
        if (step == "calc")
            click("frmEditor", "Command12");
        else if (step == "clear")
            click("frmEditor", "Command11");
        else if (step.startsWith("E:"))
            pick(box("element"), arg);
        else if (step.startsWith("e:"))
            type(box("element")->lineEdit(), arg);
        else if (step.startsWith("A:"))
            pick(box("atoms"), arg);
        else if (step.startsWith("a:"))
            type(box("atoms")->lineEdit(), arg);
        else if (step.startsWith("w:"))
            type(edit("weight"), arg);
        else if (step.startsWith("t:"))
            type(edit("totalweight"), arg);
        else
            QFAIL(qPrintable("unknown step " + step));
        // A failed check inside type() or pick() returns from that helper alone, so the loop has
        // to ask for the failure and stop before later steps act on a wrong page.
        if (QTest::currentTestFailed())
            return;
    }
}

// The four texts a calculation may read or write, taken together so that a refused calculation can
// be shown to have changed none of them.
struct PageTexts {
    QString element, atoms, weight, total;
    bool operator==(const PageTexts& other) const
    {
        return element == other.element && atoms == other.atoms && weight == other.weight
               && total == other.total;
    }
};

PageTexts pageTexts()
{
    return {box("element")->currentText(), box("atoms")->currentText(), edit("weight")->text(),
            edit("totalweight")->text()};
}

} // namespace

class MolarTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Set before the program starts, so the page is built under C even for the rows that
        // switch to German later.
        QLocale::setDefault(QLocale::c());
        start();
        selectPage(1);
        answerer = new DialogAnswerer;
    }

    void cleanup()
    {
        // Runs after a failed test too, so a row that stopped early under de_DE still leaves the C
        // locale for the next one.
        delete answerer;
        answerer = nullptr;
        end();
        QLocale::setDefault(QLocale::c());
    }

    void pageAsLoaded()
    {
        QComboBox* element = box("element");
        QComboBox* atoms = box("atoms");
        QVERIFY(element && atoms);
        QCOMPARE(element->currentText(), QString("Element"));
        QCOMPARE(atoms->currentText(), QString("Number of Atoms"));
        // The starting texts are plain text in the edit fields, not list items, so they can be
        // typed but not picked.
        QCOMPARE(element->findText("Element"), -1);
        QCOMPARE(atoms->findText("Number of Atoms"), -1);
        QVERIFY(element->isEditable() && atoms->isEditable());
        QCOMPARE(edit("weight")->text(), QString());
        QCOMPARE(edit("totalweight")->text(), QString());

        const QString instructions = control<QLabel>("frmEditor", "Label13")->text();
        QCOMPARE(instructions,
                 QString("Select the element you wish to add.  Then select the number of atoms in "
                         "the compound.  If you don't hit the clear button between computations, "
                         "you can figure out the weight of multi-element complex molecules.  "));
        // Pins the length of the text as well, where the double blanks between sentences and the
        // two at the end are easy to lose in an edit.
        QCOMPARE(instructions.size(), 210);
        for (const char* name : {"Label14", "Label15"}) {
            const QFont font = control<QLabel>("frmEditor", name)->font();
            QCOMPARE(font.family(), QString("Arial Rounded MT Bold"));
            QCOMPARE(font.pointSizeF(), 12.0);
            QVERIFY(font.bold());
        }
        auto* frame = control<QGroupBox>("frmEditor", "Frame7");
        QVERIFY(frame);
        QCOMPARE(frame->title(), QString());
        QCOMPARE(control<QPushButton>("frmEditor", "Command12")->parentWidget(), frame);
        QCOMPARE(control<QPushButton>("frmEditor", "Command11")->parentWidget(), frame);
    }

    void listsInTheirOrder()
    {
        QComboBox* element = box("element");
        QComboBox* atoms = box("atoms");
        QStringList symbols;
        for (int i = 0; i < element->count(); ++i)
            symbols << element->itemText(i);
        QCOMPARE(symbols.size(), 109);
        // A set drops duplicates, so an equal size shows that no symbol is listed twice.
        QCOMPARE(QSet<QString>(symbols.begin(), symbols.end()).size(), 109);
        QCOMPARE(symbols.first(), QString("Ac"));
        QCOMPARE(symbols.at(72), QString("Pm"));
        QCOMPARE(symbols.at(73), QString("Pa"));
        QCOMPARE(symbols.at(74), QString("Po"));
        QCOMPARE(symbols.last(), QString("Zr"));
        // Ascending but for "Pa".
        QStringList sorted = symbols;
        // "Pa" stands at index 73, between "Pm" and "Po", and is the one symbol out of order. With
        // it taken out, the remaining 108 must equal their own sorted copy; any second misplaced
        // symbol fails the comparison.
        sorted.removeAt(73);
        QStringList expected = sorted;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(sorted, expected);

        QStringList counts;
        for (int i = 0; i < atoms->count(); ++i)
            counts << atoms->itemText(i);
        QStringList oneToTwenty;
        for (int i = 1; i <= 20; ++i)
            oneToTwenty << QString::number(i);
        QCOMPARE(counts, oneToTwenty);
        // The list is in number order; as sorted text, "10" would come right after "1".
        QCOMPARE(counts.at(9), QString("10"));
    }

    void typedTextNeverJoinsTheList()
    {
        QComboBox* element = box("element");
        type(element->lineEdit(), "Xx");
        // Return is the key with which an editable combo box may insert its text as a new item.
        // "Xx" is unknown and "h" differs from an item only in case; neither may raise the count,
        // and "h" must not turn into "H".
        QTest::keyClick(element->lineEdit(), Qt::Key_Return);
        type(element->lineEdit(), "h");
        QTest::keyClick(element->lineEdit(), Qt::Key_Return);
        QCOMPARE(element->count(), 109);
        QCOMPARE(element->currentText(), QString("h"));
    }

    void listAndTableMatchOneToOne()
    {
        const QRegularExpression symbolForm("^[A-Z][a-z]?$");
        QCOMPARE(AtomicWeightTable.size(), size_t(109));
        for (const AtomicWeight& row : AtomicWeightTable) {
            QVERIFY2(symbolForm.match(row.symbol).hasMatch(), row.symbol);
            // Each table symbol occurs once in the list. Together with the loop below, where all
            // 109 list items find a weight, this rules out gaps and duplicates on either side.
            QCOMPARE(ElementSymbolList().count(row.symbol), 1);
        }

        // Every item of the page's list finds its weight through Calculate.
        QMap<QString, QString> shown;
        QComboBox* element = box("element");
        // With a count of 1 the weight field shows the atomic weight itself.
        pick(box("atoms"), "1");
        for (int i = 0; i < element->count(); ++i) {
            element->setCurrentIndex(i);
            // Clearing first matters twice: a weight left from the previous element would hide a
            // failed lookup, and a total left from it would be added to, so that total and weight
            // would no longer be equal.
            click("frmEditor", "Command11");
            click("frmEditor", "Command12");
            QVERIFY2(!edit("weight")->text().isEmpty(), qPrintable(element->itemText(i)));
            QCOMPARE(edit("totalweight")->text(), edit("weight")->text());
            shown.insert(element->itemText(i), edit("weight")->text());
        }
        QCOMPARE(shown.size(), 109);

        // The whole-number weights, mendelevium at its mass number.
        const QMap<QString, QString> whole = {
            {"Am", "243"}, {"At", "210"}, {"Bh", "262"}, {"Bk", "247"}, {"Cf", "251"},
            {"Cm", "247"}, {"Db", "261"}, {"Es", "252"}, {"Fm", "257"}, {"Fr", "223"},
            {"Hn", "265"}, {"Jl", "262"}, {"Lr", "260"}, {"Md", "258"}, {"Mt", "268"},
            {"No", "259"}, {"Pm", "145"}, {"Po", "209"}, {"Pu", "244"}, {"Rf", "263"},
            {"Rn", "222"}, {"Tc", "98"}};
        QMap<QString, QString> wholeShown;
        for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
            // The test runs under C, so a point marks a fraction. Comparing whole maps works both
            // ways: a weight that lost its fraction shows up as an extra entry, and one that
            // gained a fraction as a missing one.
            if (!it.value().contains('.'))
                wholeShown.insert(it.key(), it.value());
        }
        QCOMPARE(wholeShown, whole);

        // The page keeps its own values where the element cards differ.
        const QMap<QString, QString> own = {
            {"Mn", "54.9308"}, {"Sb", "121.757"}, {"Ca", "40.078"}, {"F", "18.998403"},
            {"Ge", "72.61"}, {"Ne", "20.1797"}, {"Np", "237.048"}, {"S", "32.066"},
            {"Sn", "118.71"}, {"Zn", "65.39"}, {"Zr", "91.224"}, {"Pa", "231.0359"},
            {"H", "1.00794"}, {"O", "15.9994"}};
        for (auto it = own.cbegin(); it != own.cend(); ++it)
            QCOMPARE(shown.value(it.key()), it.value());
    }

    // Each row gives the locale, the steps and the two texts expected at the end. The weight is
    // that of the last calculation, while the total adds up: two H give 2.01588, and one O after
    // that shows 15.9994 with a total of 2.01588 + 15.9994 = 18.01528.
    void calculateShows_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("total");

        using L = QStringList;
        QTest::newRow("H 2 picked") << "C" << L{"E:H", "A:2", "calc"} << "2.01588" << "2.01588";
        QTest::newRow("then O 1") << "C" << L{"E:H", "A:2", "calc", "E:O", "A:1", "calc"}
                                  << "15.9994" << "18.01528";
        QTest::newRow("count 100 typed") << "C" << L{"E:H", "a:100", "calc"} << "100.794" << "100.794";
        // Zero and negative counts are accepted: 0 leaves the typed total at 10, and -1 takes
        // 1.00794 off it, giving 8.99206.
        QTest::newRow("count 0") << "C" << L{"t:10", "E:H", "a:0", "calc"} << "0" << "10";
        QTest::newRow("count -1") << "C" << L{"t:10", "E:H", "a:-1", "calc"} << "-1.00794" << "8.99206";
        QTest::newRow("count 1.5") << "C" << L{"E:H", "a:1.5", "calc"} << "1.51191" << "1.51191";
        QTest::newRow("count with blanks") << "C" << L{"E:H", "a: 2 ", "calc"} << "2.01588" << "2.01588";
        // Calculating twice makes the page read its own exponent form back from the total field:
        // 1.00794E-09 must be understood for the sum to reach 2.01588E-09.
        QTest::newRow("tiny count") << "C" << L{"E:H", "a:1e-9", "calc", "calc"}
                                    << "1.00794E-09" << "2.01588E-09";
        QTest::newRow("huge count") << "C" << L{"E:H", "a:1e308", "calc"}
                                    << "1.00794E+308" << "1.00794E+308";
        // The largest double's 15-digit text lies just above it and still reads as it.
        QTest::newRow("weight at the top of the range") << "C" << L{"E:Tc", "a:1.834380749859506e306", "calc"}
                                                        << "1.79769313486232E+308" << "1.79769313486232E+308";
        QTest::newRow("total at the top of the range") << "C" << L{"t:1.7976931348623157e308", "E:H", "a:0", "calc"}
                                                       << "0" << "1.79769313486232E+308";
        // A text that is no symbol makes the calculation do nothing, without a message. The next
        // row shows that this is decided before the count is looked at, as "abc" would otherwise
        // be refused.
        QTest::newRow("initial texts") << "C" << L{"calc"} << "" << "";
        QTest::newRow("Element with any count") << "C" << L{"E:H", "A:2", "calc", "e:Element", "a:abc", "calc"}
                                                << "2.01588" << "2.01588";
        // Symbols must match exactly: another case or a blank on either side counts as unknown, so
        // the earlier results stay. Blanks around a count, by contrast, are accepted.
        QTest::newRow("lower case") << "C" << L{"E:H", "A:2", "calc", "e:h", "A:1", "calc"}
                                    << "2.01588" << "2.01588";
        QTest::newRow("blank after") << "C" << L{"E:H", "A:2", "calc", "e:H ", "A:1", "calc"}
                                     << "2.01588" << "2.01588";
        QTest::newRow("blank before") << "C" << L{"E:H", "A:2", "calc", "e: H", "A:1", "calc"}
                                      << "2.01588" << "2.01588";
        QTest::newRow("empty element") << "C" << L{"e:", "a:", "calc"} << "" << "";
        QTest::newRow("typed symbol") << "C" << L{"e:Md", "a:2", "calc"} << "516" << "516";
        QTest::newRow("typed total 10") << "C" << L{"t:10", "E:H", "A:1", "calc"} << "1.00794" << "11.00794";
        // The total is read leniently, unlike the count: its leading number is used and the rest
        // ignored. "abc" has none and counts as 0, while "12abc" gives 12 + 1.00794 = 13.00794.
        QTest::newRow("typed total abc") << "C" << L{"t:abc", "E:H", "A:1", "calc"} << "1.00794" << "1.00794";
        QTest::newRow("typed total 12abc") << "C" << L{"t:12abc", "E:H", "A:1", "calc"} << "1.00794" << "13.00794";
        QTest::newRow("typed weight overwritten") << "C" << L{"w:999", "E:H", "A:1", "calc"} << "1.00794" << "1.00794";
        QTest::newRow("twice") << "C" << L{"E:H", "A:1", "calc", "calc"} << "1.00794" << "2.01588";
        // Clearing drops the sum of 18.01528 but keeps O and 1, so the next calculation starts
        // again from nothing and the total equals the weight.
        QTest::newRow("clear then calculate") << "C" << L{"E:H", "A:2", "calc", "E:O", "A:1", "calc", "clear", "calc"}
                                              << "15.9994" << "15.9994";
        QTest::newRow("Tc whole") << "C" << L{"E:Tc", "A:1", "calc"} << "98" << "98";
        QTest::newRow("Md mass number") << "C" << L{"E:Md", "A:1", "calc"} << "258" << "258";

        QTest::newRow(", count 1,5") << "de_DE" << L{"E:H", "a:1,5", "calc"} << "1,51191" << "1,51191";
        QTest::newRow(", then O 1") << "de_DE" << L{"E:H", "A:2", "calc", "E:O", "A:1", "calc"}
                                    << "15,9994" << "18,01528";
        QTest::newRow(", typed total 10,5") << "de_DE" << L{"t:10,5", "E:H", "A:1", "calc"}
                                            << "1,00794" << "11,50794";
        // Under German rules the comma is the decimal sign, so reading "10.5" stops at the point
        // and gives 10, for a total of 11,00794. The same form is refused as a count.
        QTest::newRow(", point ends the total") << "de_DE" << L{"t:10.5", "E:H", "A:1", "calc"}
                                                << "1,00794" << "11,00794";
        QTest::newRow(", tiny count") << "de_DE" << L{"E:H", "a:1e-9", "calc", "calc"}
                                      << "1,00794E-09" << "2,01588E-09";
    }

    void calculateShows()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, steps);
        // Switched before the steps run, since both reading the fields and showing the results
        // depend on it.
        QLocale::setDefault(QLocale(locale));
        QFETCH(QString, weight);
        QFETCH(QString, total);
        run(steps);
        QCOMPARE(edit("weight")->text(), weight);
        QCOMPARE(edit("totalweight")->text(), total);
        // An accepted or ignored calculation must stay silent, so any message box fails the row
        // even when the texts are right.
        QVERIFY(answerer->messages.isEmpty());
        QCOMPARE(answerer->unexpected, 0);
    }

    // The steps stop short of the last press of Calculate, which calculateRefuses() makes itself
    // once an answer is ready.
    void calculateRefuses_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("message");

        using L = QStringList;
        const QString notANumber = "The number of atoms must be a number.";
        const QString tooManyAtoms = "The number of atoms is too large.";
        const QString totalTooLarge = "The total weight is too large.";
        const QString tooLarge = "The result is too large to show.";
        // Each row first shows a weight and a total, which must survive.
        const L shown = {"E:H", "A:2", "calc"};

        // Starts from the page as loaded, where the count field still reads "Number of Atoms".
        QTest::newRow("initial count") << "C" << L{"e:H"} << notANumber;
        QTest::newRow("empty count") << "C" << shown + L{"a:"} << notANumber;
        QTest::newRow("blank count") << "C" << shown + L{"a:   "} << notANumber;
        QTest::newRow("Number of Atoms") << "C" << shown + L{"a:Number of Atoms"} << notANumber;
        QTest::newRow("letters") << "C" << shown + L{"a:two"} << notANumber;
        // Number parsers commonly take "inf" and "nan" as doubles; the page must treat them as
        // text that is not a number.
        QTest::newRow("inf") << "C" << shown + L{"a:inf"} << notANumber;
        QTest::newRow("nan") << "C" << shown + L{"a:nan"} << notANumber;
        QTest::newRow("comma under point") << "C" << shown + L{"a:1,5"} << notANumber;
        QTest::newRow("point under comma") << "de_DE" << shown + L{"a:1.5"} << notANumber;
        // 1e309 has the form of a number but exceeds the largest double, about 1.797e308, so it
        // gets a message of its own.
        QTest::newRow("count beyond range") << "C" << shown + L{"a:1e309"} << tooManyAtoms;
        QTest::newRow("product beyond range") << "C" << shown + L{"E:U", "a:1e308"} << tooLarge;
        QTest::newRow("negative product") << "C" << shown + L{"E:U", "a:-1e308"} << tooLarge;
        // The product, 1.00794e308, still fits; adding the typed 1e308 makes about 2.008e308,
        // which does not. This reaches the check on the sum rather than the one on the product.
        QTest::newRow("sum beyond range") << "C" << shown + L{"a:1e308", "t:1e308"} << tooLarge;
        QTest::newRow("typed total beyond range") << "C" << shown + L{"t:1e999"} << totalTooLarge;
        QTest::newRow(", letters") << "de_DE" << shown + L{"a:zwei"} << notANumber;
        QTest::newRow(", sum beyond range") << "de_DE" << shown + L{"a:1e308", "t:1,7e308"} << tooLarge;
    }

    void calculateRefuses()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, steps);
        QFETCH(QString, message);
        QLocale::setDefault(QLocale(locale));
        run(steps);
        // Taken after the steps, because they change the fields themselves; only the refused press
        // that follows must leave them alone.
        const PageTexts before = pageTexts();

        // The answer has to be in place before the click, since a modal message box can hold up
        // the click until someone closes it.
        answerer->answerMessage(QMessageBox::Ok);
        click("frmEditor", "Command12");
        QTRY_VERIFY(answerer->done());

        QVERIFY(pageTexts() == before);
        // Checked before first() is called, which requires a list that is not empty.
        QCOMPARE(answerer->messages.size(), 1);
        const Message& seen = answerer->messages.first();
        QCOMPARE(seen.text, message);
        QCOMPARE(seen.title, QString("Molecular Weight"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(answerer->unexpected, 0);
    }

    void clearEmptiesWeightAndTotal()
    {
        // The total is overtyped with text that is not a plain number, to show that clearing does
        // not depend on what the field holds. The element and the count must survive.
        run({"E:H", "A:2", "calc", "t:5 more"});
        click("frmEditor", "Command11");
        QCOMPARE(edit("weight")->text(), QString());
        QCOMPARE(edit("totalweight")->text(), QString());
        QCOMPARE(box("element")->currentText(), QString("H"));
        QCOMPARE(box("atoms")->currentText(), QString("2"));
    }

    void focusMovesInPageOrder()
    {
        QWidget* frame = window("MDIForm1");
        frame->activateWindow();
        // Without an active window the application has no focus widget, and the loop below would
        // fail at its first check.
        QVERIFY(QTest::qWaitForWindowActive(frame));
        box("element")->setFocus();
        QStringList order;
        for (int i = 0; i < 6; ++i) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            // An editable combo box's text field stands for the box.
            if (qobject_cast<QComboBox*>(focused->parentWidget()))
                focused = focused->parentWidget();
            order << focused->objectName();
            // The key goes to the widget that really has the focus, asked for again because the
            // variable may by now point to the combo box around it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, QStringList({"element", "atoms", "weight", "Command12", "Command11",
                                     "totalweight"}));
    }

private:
    // Owned by the test object: created in init(), deleted in cleanup() and null in between, so
    // each row starts with an empty message record.
    DialogAnswerer* answerer = nullptr;
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(MolarTest)
#include "test_molar.moc"
