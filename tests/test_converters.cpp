/*
 * Drives the four unit converter pages of the running program through their real boxes and buttons
 * and compares the texts they show. A small table maps a page name to its tab, boxes and buttons,
 * so one test body serves the four pages and the data rows carry what differs. The program is
 * started and ended around each row, and a dialog answerer made alongside records the messages
 * that appear. A test selects the page first, then enters text, lines up an answer where a message
 * is due, clicks, and compares the boxes in the page's order.
 */
#include "support/Fixture.h"

#include "common/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

using namespace Fixture;

namespace {

struct ConverterPageUnderTest {
    // Index handed to selectPage; a page has to be selected before its controls count as visible.
    int tab;
    QString title;
    // Lists of expected or filled texts are matched to these names by position, so reordering them
    // means reordering the data rows too.
    QStringList boxes;  // in the page's order
    QString convert;
    QString clear;
};

// The name must be one of the four keys, because the result of find is used without a check for
// the end.
const ConverterPageUnderTest& converterPage(const QString& name)
{
    // Being static, the table outlives the call, so the returned reference stays good. Reading
    // through find matters as well: value(name) on the map returns a copy, and a reference to that
    // would dangle.
    static const QMap<QString, ConverterPageUnderTest> pages{
        {"Pressure", {2, "Pressure Converter", {"p", "hg", "atm", "lb"}, "Command7", "Command6"}},
        {"Mass", {3, "Mass Converter", {"kg", "g", "oz", "pound", "amu", "ton"}, "Command9", "Command10"}},
        {"Temp.", {4, "Temperature Converter", {"cel", "f", "k"}, "Command1", "Command2"}},
        {"Energy", {5, "Energy Converter", {"j", "cal"}, "Command5", "Command4"}},
    };
    return pages.find(name).value();
}

// The result is used without a null check by the callers here, so the name has to be that of an
// existing line edit in frmEditor.
QLineEdit* box(const QString& name)
{
    return control<QLineEdit>("frmEditor", name);
}

QStringList texts(const ConverterPageUnderTest& page)
{
    QStringList all;
    for (const QString& name : page.boxes)
        all << box(name)->text();
    return all;
}

// Needs at least as many texts as the page has boxes. It sets them directly, without key events,
// and an empty entry empties its box.
void fill(const ConverterPageUnderTest& page, const QStringList& texts)
{
    for (int i = 0; i < page.boxes.size(); ++i)
        box(page.boxes[i])->setText(texts[i]);
}

// Uses "," as the decimal sign and "." between thousands, which makes it a good probe for code
// that assumes a point.
const QLocale German(QLocale::German, QLocale::Germany);

} // namespace

class ConvertersTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each data row, so a row begins with a fresh program, empty boxes and a message
    // count of zero. The locale is set before the start so that the windows are built under a
    // known one.
    void init()
    {
        QLocale::setDefault(QLocale::c());
        start();
        answerer = new DialogAnswerer;
    }

    // Runs after a failed check too, since QCOMPARE merely returns from the test function. A row
    // that switched to German therefore can't leak its locale into the next one.
    void cleanup()
    {
        delete answerer;
        answerer = nullptr;
        end();
        QLocale::setDefault(QLocale::c());
    }

    // The expected texts were worked out independently in double precision,
    // each value rounded through its 15-digit text where the page does so.
    void convertWritesTheOtherBoxes_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("typed");
        // Includes the source box, whose text must stay exactly as typed: "1e20" remains "1e20"
        // while its neighbours are written as "1.8E+20" and "1E+20".
        QTest::addColumn<QStringList>("expected");  // every box, in the page's order
        const QLocale c = QLocale::c();
        // Fixes the order in which values are streamed, which has to match the order of the
        // columns above.
        auto row = [](const char* tag, const QLocale& locale, const char* page, const char* source,
                      const char* typed, const QStringList& expected) {
            QTest::newRow(tag) << locale << QString(page) << QString(source) << QString(typed) << expected;
        };

        // cel, f, k
        row("cel 0", c, "Temp.", "cel", "0", {"0", "32", "273.15"});
        row("cel -40", c, "Temp.", "cel", "-40", {"-40", "-40", "233.15"});
        row("cel 37", c, "Temp.", "cel", "37", {"37", "98.6", "310.15"});
        row("cel -273.15", c, "Temp.", "cel", "-273.15", {"-273.15", "-459.67", "0"});
        // Small inputs must survive the additions: 1.5E-7 * 1.8 = 2.7E-7, and adding 32 gives
        // 32.00000027.
        row("cel 1.5E-7", c, "Temp.", "cel", "1.5E-7", {"1.5E-7", "32.00000027", "273.15000015"});
        row("cel 1e20", c, "Temp.", "cel", "1e20", {"1e20", "1.8E+20", "1E+20"});
        // The product -41.871732159585654 is first rounded to 15 digits, -41.8717321595857, and
        // then 32 is added, giving -9.8717321595857. Without the rounding in between the box would
        // show -9.87173215958565.
        row("cel rounded before 32 is added", c, "Temp.", "cel", "-23.26207342199203",
            {"-23.26207342199203", "-9.8717321595857", "249.887926578008"});
        row("cel with blanks kept", c, "Temp.", "cel", "  -40 ", {"  -40 ", "-40", "233.15"});
        row("f 32", c, "Temp.", "f", "32", {"0", "32", "273.15"});
        row("f -40", c, "Temp.", "f", "-40", {"-40", "-40", "233.15"});
        row("f 0", c, "Temp.", "f", "0", {"-17.7777777777778", "0", "255.372222222222"});
        // 39.1665733537 - 32 = 7.1665733537, and that times 5 / 9 is 3.98142964094444. Rounding
        // the difference removes the binary noise the subtraction leaves behind.
        row("f rounded after 32 is taken", c, "Temp.", "f", "39.1665733537",
            {"3.98142964094444", "39.1665733537", "277.131429640944"});
        row("k 273.15", c, "Temp.", "k", "273.15", {"0", "32", "273.15"});
        row("k 0", c, "Temp.", "k", "0", {"-273.15", "-459.67", "0"});
        // f is worked out from cel as written, not from k directly: -63.003713194747 * 1.8 rounds
        // to -113.406683750545, and adding 32 gives -81.406683750545.
        row("k through the written cel", c, "Temp.", "k", "210.146286805253",
            {"-63.003713194747", "-81.406683750545", "210.146286805253"});

        // j, cal
        row("j 4.184", c, "Energy", "j", "4.184", {"4.184", "1"});
        row("cal 1", c, "Energy", "cal", "1", {"4.184", "1"});
        row("j 0", c, "Energy", "j", "0", {"0", "0"});
        row("j -10", c, "Energy", "j", "-10", {"-10", "-2.39005736137667"});
        row("j 1e-10", c, "Energy", "j", "1e-10", {"1e-10", "2.39005736137667E-11"});
        row("cal 2.5e20", c, "Energy", "cal", "2.5e20", {"1.046E+21", "2.5e20"});

        // p, hg, atm, lb
        row("atm 1", c, "Pressure", "atm", "1", {"101325.000000177", "760.000000006204", "1", "14.7"});
        // 14.7 lb counts as exactly 1 atm, so this row must end in the same four texts as the atm
        // 1 row.
        row("lb 14.7", c, "Pressure", "lb", "14.7", {"101325.000000177", "760.000000006204", "1", "14.7"});
        row("p 6892.85714286", c, "Pressure", "p", "6892.85714286",
            {"6892.85714286", "51.7006802725309", "0.0680272108843537", "1"});
        row("hg 51.700680721", c, "Pressure", "hg", "51.700680721",
            {"6892.85714286921", "51.700680721", "0.0680272108843537", "1"});
        // The factors are not exact inverses: 1 atm gives slightly more than 760 hg, yet 760 hg
        // gives slightly less than 1 atm. Expected texts can't be derived by running another row
        // backwards.
        row("hg 760", c, "Pressure", "hg", "760", {"101324.999120423", "760", "0.999999991317504", "14.6999998723673"});
        row("p 101325", c, "Pressure", "p", "101325",
            {"101325", "760.000000005889", "0.999999999999585", "14.6999999999939"});
        // Shows both notations in one row: 1.3E-06 is written with an exponent, while 1.9E-05 is
        // still written out in plain decimals.
        row("hg 1E-3", c, "Pressure", "hg", "1E-3",
            {"0.133322367263715", "1E-3", "1.31578946225987E-06", "0.0000193421050952201"});
        row("lb -2", c, "Pressure", "lb", "-2", {"-13785.7142857384", "-103.401360545062", "-0.136054421768707", "-2"});
        row("lb 0", c, "Pressure", "lb", "0", {"0", "0", "0", "0"});

        // kg, g, oz, pound, amu, ton
        row("kg 1", c, "Mass", "kg", "1",
            {"1", "1000", "35.2741462554289", "2.20463414096431", "6.02213737699784E+26", "0.00110231099500102"});
        row("kg -3", c, "Mass", "kg", "-3",
            {"-3", "-3000", "-105.822438766287", "-6.61390242289294", "-1.80664121309935E+27",
             "-0.00330693298500306"});
        row("kg 0", c, "Mass", "kg", "0", {"0", "0", "0", "0", "0", "0"});
        row("g 1000", c, "Mass", "g", "1000",
            {"1", "1000", "35.2741462554289", "2.20463414096431", "6.02213737699784E+26", "0.00110231099500102"});
        row("g 28.349375", c, "Mass", "g", "28.349375",
            {"0.028349375", "28.349375", "1", "0.0625", "1.70723830802028E+25", "0.000031249827763907"});
        // 16 * 28.349375 = 453.59 g, which is also the divisor for pound, so this direction gives
        // exactly 1.
        row("oz 16", c, "Mass", "oz", "16",
            {"0.45359", "453.59", "16", "1", "2.73158129283245E+26", "0.000499997244222513"});
        // From pound the page divides by 2.2046, so kg is exactly 1. From kg it divides the grams
        // by 453.59 instead, which is why the kg 1 row expects 2.20463414096431 here.
        row("pound 2.2046", c, "Mass", "pound", "2.2046",
            {"1", "1000", "35.2741462554289", "2.2046", "6.02213737699784E+26", "0.00110231099500102"});
        // 1 / 2.2046 = 0.45359702440352 kg, a little more than the 0.45359 kg that 16 oz give, and
        // so oz comes out as 16.0002477798371.
        row("pound 1 gives more than 16 oz", c, "Mass", "pound", "1",
            {"0.45359702440352", "453.59702440352", "16.0002477798371", "1", "2.73162359475544E+26",
             "0.000500004987299746"});
        // With amu as the source, pound and ton are left empty, while kg, g and oz are written.
        row("amu 1", c, "Mass", "amu", "1", {"1.66054E-27", "1.66054E-24", "5.85741308229899E-26", "", "1", ""});
        row("amu 6.02214076E+23", c, "Mass", "amu", "6.02214076E+23",
            {"0.00100000056176104", "1.00000056176104", "0.03527416607107", "", "6.02214076E+23", ""});
        // Zero is no exception: pound and ton stay empty here as well, rather than showing 0.
        row("amu 0", c, "Mass", "amu", "0", {"0", "0", "0", "", "0", ""});
        row("ton 1", c, "Mass", "ton", "1",
            {"907.185", "907185", "32000.1763707313", "2000.01102317071", "5.46319269635179E+29", "1"});

        // Under a "," locale the pages read and write "," and keep the fractions.
        row("de cel 37,5", German, "Temp.", "cel", "37,5", {"37,5", "99,5", "310,65"});
        row("de f 98,6", German, "Temp.", "f", "98,6", {"37", "98,6", "310,15"});
        row("de j 4,184", German, "Energy", "j", "4,184", {"4,184", "1"});
        // 2,5 * 101325 is about 253312,5, and the result carries no "." between the thousands.
        row("de atm 2,5", German, "Pressure", "atm", "2,5", {"253312,500000443", "1900,00000001551", "2,5", "36,75"});
        row("de amu 1", German, "Mass", "amu", "1", {"1,66054E-27", "1,66054E-24", "5,85741308229899E-26", "", "1", ""});
    }

    // The locale is switched before anything is typed, so that reading the source and writing the
    // results happen under the same one. Keys are sent to the box as a user would, which lets
    // blanks and signs pass through its normal input handling.
    void convertWritesTheOtherBoxes()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, page);
        QFETCH(QString, source);
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        QLocale::setDefault(locale);
        const ConverterPageUnderTest& under = converterPage(page);

        selectPage(under.tab);
        QTest::keyClicks(box(source), typed);
        click("frmEditor", under.convert);

        QCOMPARE(texts(under), expected);
        QVERIFY(answerer->messages.isEmpty());
    }

    void emptyPageSaysNoData_data()
    {
        QTest::addColumn<QString>("page");
        for (const char* page : {"Pressure", "Mass", "Temp.", "Energy"})
            QTest::newRow(page) << QString(page);
    }

    void emptyPageSaysNoData()
    {
        QFETCH(QString, page);
        const ConverterPageUnderTest& under = converterPage(page);
        selectPage(under.tab);
        // Lined up before the click because the message appears while the click is still being
        // handled.
        answerer->answerMessage();
        click("frmEditor", under.convert);

        // Checked before first() is called, which needs a non-empty list; a failed QCOMPARE leaves
        // the function here.
        QCOMPARE(answerer->messages.size(), 1);
        const Message& seen = answerer->messages.first();
        QCOMPARE(seen.text, QString("No Data"));
        QCOMPARE(seen.title, under.title);
        // An empty page is reported as Critical, whereas a source that can't be converted gets a
        // Warning.
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // Null and empty strings compare equal in Qt, so it doesn't matter which of the two a box
        // returns.
        QCOMPARE(texts(under), QStringList(under.boxes.size(), QString()));
        QCOMPARE(answerer->unexpected, 0);
    }

    // More than one filled box, a blank counting as filled: Convert does nothing.
    void severalFilledBoxesDoNothing_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("filled");
        QTest::newRow("cel and f") << "Temp." << QStringList{"1", "2", ""};
        // A blank is text like any other for the count of filled boxes. Alone on the page it is
        // taken as the source and then rejected as no number, as the "blank only" row below
        // expects.
        QTest::newRow("a blank k counts") << "Temp." << QStringList{"5", "", " "};
        QTest::newRow("j and cal") << "Energy" << QStringList{"1", "2"};
        QTest::newRow("atm and lb") << "Pressure" << QStringList{"", "", "1", "14.7"};
        QTest::newRow("kg and pound") << "Mass" << QStringList{"1", "", "", "2", "", ""};
    }

    void severalFilledBoxesDoNothing()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, filled);
        const ConverterPageUnderTest& under = converterPage(page);
        selectPage(under.tab);
        fill(under, filled);
        click("frmEditor", under.convert);

        QCOMPARE(texts(under), filled);
        QVERIFY(answerer->messages.isEmpty());
        QCOMPARE(answerer->unexpected, 0);
    }

    void secondConvertChangesNothing_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("source");
        QTest::newRow("all filled after cel") << "Temp." << "cel";
        // After amu four of the six boxes are filled, which is already more than one, so a second
        // Convert must not try to complete the remaining two.
        QTest::newRow("pound and ton still empty after amu") << "Mass" << "amu";
    }

    void secondConvertChangesNothing()
    {
        QFETCH(QString, page);
        QFETCH(QString, source);
        const ConverterPageUnderTest& under = converterPage(page);
        selectPage(under.tab);
        QTest::keyClicks(box(source), "2");
        click("frmEditor", under.convert);
        // Taken from the page after the first Convert, so this test checks stability and leaves
        // the numbers themselves to the conversion rows.
        const QStringList converted = texts(under);
        click("frmEditor", under.convert);

        QCOMPARE(texts(under), converted);
        QVERIFY(answerer->messages.isEmpty());
        QCOMPARE(answerer->unexpected, 0);
    }

    void clearEmptiesThePage_data()
    {
        // Shares the four page rows; a page added or dropped there changes this test as well.
        emptyPageSaysNoData_data();
    }

    void clearEmptiesThePage()
    {
        QFETCH(QString, page);
        const ConverterPageUnderTest& under = converterPage(page);
        const QStringList empty(under.boxes.size(), QString());
        selectPage(under.tab);
        // Text that is no number goes into the whole row, so Clear is shown not to depend on what
        // the boxes hold.
        fill(under, QStringList(under.boxes.size(), " 1x"));
        click("frmEditor", under.clear);
        QCOMPARE(texts(under), empty);

        // Clearing an already empty page must be harmless and silent, unlike Convert, which
        // reports No Data.
        click("frmEditor", under.clear);
        QCOMPARE(texts(under), empty);
        QVERIFY(answerer->messages.isEmpty());
        QCOMPARE(answerer->unexpected, 0);
    }

    // A source that is no number, or a value beyond the range of a double
    // anywhere in the row, leaves every box as it was and says why.
    void badSourceChangesNothing_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QLocale c = QLocale::c();
        const QString notANumber = "Please enter a number to convert.";
        const QString tooLarge = "The number is too large to convert.";
        const QString resultTooLarge = "The result is too large to show.";

        QTest::newRow("letters") << c << "Temp." << "cel" << "abc" << notANumber;
        QTest::newRow("blank only") << c << "Temp." << "k" << " " << notANumber;
        QTest::newRow("lone minus") << c << "Temp." << "f" << "-" << notANumber;
        QTest::newRow("number then letters") << c << "Energy" << "j" << "12abc" << notANumber;
        // Common number parsers accept "inf" as a valid double, so it has to be turned down as
        // text and not reported as too large.
        QTest::newRow("infinity written out") << c << "Pressure" << "p" << "inf" << notANumber;
        // In German "." separates thousands, so "1.5" must neither be read as one and a half nor
        // quietly become 15.
        QTest::newRow("point under a , locale") << German << "Mass" << "kg" << "1.5" << notANumber;
        // The largest double is about 1.797E+308, so here the source itself doesn't fit; in the
        // rows with the other message it fits and a result doesn't.
        QTest::newRow("1e309") << c << "Temp." << "cel" << "1e309" << tooLarge;
        QTest::newRow("-1e400") << c << "Mass" << "pound" << "-1e400" << tooLarge;
        // 1e308 fits, but times 9 it is 9e308, and even the finished 1.8e308 would lie just above
        // the limit.
        QTest::newRow("cel times 9") << c << "Temp." << "cel" << "1e308" << resultTooLarge;
        QTest::newRow("cal times 4.184") << c << "Energy" << "cal" << "1e308" << resultTooLarge;
        // Taking off 273.15 changes nothing at this size, so cel still fits and it is f that
        // overflows.
        QTest::newRow("f from the largest double") << c << "Temp." << "k" << "1.7976931348623157e308"
                                                  << resultTooLarge;
        // atm is about 6.8e303 and hg about 5.2e306, both fine, but p would be about 6.9e308.
        // Since no box may change, results must not be written until the whole row is known to
        // fit.
        QTest::newRow("p after atm and hg") << c << "Pressure" << "lb" << "1e305" << resultTooLarge;
        // The same rule on the longest row: g at 1e303 fits, while amu at about 6e326 does not.
        QTest::newRow("amu after g, oz and pound") << c << "Mass" << "kg" << "1e300" << resultTooLarge;
    }

    void badSourceChangesNothing()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, page);
        QFETCH(QString, source);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QLocale::setDefault(locale);
        const ConverterPageUnderTest& under = converterPage(page);
        selectPage(under.tab);
        QTest::keyClicks(box(source), typed);
        // Read back after typing, so the comparison uses what the box really held at the moment of
        // the click.
        const QStringList before = texts(under);
        answerer->answerMessage();
        click("frmEditor", under.convert);

        QCOMPARE(texts(under), before);
        QCOMPARE(answerer->messages.size(), 1);
        const Message& seen = answerer->messages.first();
        QCOMPARE(seen.text, message);
        QCOMPARE(seen.title, under.title);
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(answerer->unexpected, 0);
    }

    void controlsStandInPlace_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");  // none for a text box
        QTest::addColumn<QRect>("place");
        auto row = [](const char* page, const char* name, const char* caption, int l, int t, int w, int h) {
            // The control's name doubles as the row's tag. The caption is decoded as UTF-8 because
            // the lb/in² label holds a character outside ASCII.
            QTest::newRow(name) << QString(page) << QString(name) << QString::fromUtf8(caption)
                                << Twips::rect(l, t, w, h);
        };
        row("Temp.", "Label1", "Celsius", 2040, 600, 1455, 375);
        row("Temp.", "Label2", "Fahrenheit", 2040, 1080, 1455, 375);
        row("Temp.", "Label3", "Kelvin", 2040, 1560, 1455, 375);
        row("Temp.", "cel", "", 3600, 600, 1935, 375);
        row("Temp.", "f", "", 3600, 1080, 1935, 375);
        // This box is 360 high where the other text boxes are 375, so it can't be folded into a
        // shared height.
        row("Temp.", "k", "", 3600, 1560, 1935, 360);
        row("Temp.", "Command1", "Convert", 1680, 2520, 1935, 375);
        row("Temp.", "Command2", "Clear", 4080, 2520, 1935, 375);
        row("Energy", "Label4", "Joules", 2040, 960, 1455, 375);
        row("Energy", "Label5", "Calories", 2040, 1440, 1455, 375);
        row("Energy", "j", "", 3600, 960, 1935, 375);
        row("Energy", "cal", "", 3600, 1440, 1935, 375);
        row("Energy", "Command5", "Convert", 1680, 2520, 1935, 375);
        row("Energy", "Command4", "Clear", 4080, 2520, 1935, 375);
        row("Pressure", "Label6", "Pascals", 2040, 600, 1455, 375);
        row("Pressure", "Label7", "Hg (torr)", 2040, 1080, 1455, 375);
        row("Pressure", "Label8", "atm", 2040, 1560, 1455, 375);
        row("Pressure", "Label9", "lb/in\u00B2", 2040, 2040, 1455, 375);
        row("Pressure", "p", "", 3600, 600, 1935, 375);
        row("Pressure", "hg", "", 3600, 1080, 1935, 375);
        row("Pressure", "atm", "", 3600, 1560, 1935, 375);
        row("Pressure", "lb", "", 3600, 2040, 1935, 375);
        row("Pressure", "Command7", "Convert", 1680, 2520, 1935, 375);
        row("Pressure", "Command6", "Clear", 4080, 2520, 1935, 375);
        row("Mass", "Label10", "Kilograms", 180, 720, 1455, 375);
        row("Mass", "Label11", "Grams", 180, 1320, 1455, 375);
        row("Mass", "Label12", "Ounces", 180, 1920, 1455, 375);
        row("Mass", "kg", "", 1740, 720, 1935, 375);
        row("Mass", "g", "", 1740, 1320, 1935, 375);
        row("Mass", "oz", "", 1740, 1920, 1935, 375);
        row("Mass", "Label16", "Pounds", 4260, 720, 1455, 375);
        row("Mass", "Label17", "AMU", 4260, 1320, 1455, 375);
        row("Mass", "Label18", "Ton", 4260, 1920, 1455, 375);
        row("Mass", "pound", "", 5580, 720, 1935, 375);
        row("Mass", "amu", "", 5580, 1320, 1935, 375);
        row("Mass", "ton", "", 5580, 1920, 1935, 375);
        // The buttons on this page have their own position, left of 2025 and top of 2505 against
        // 1680 and 2520 on the other three pages.
        row("Mass", "Command9", "Convert", 2025, 2505, 1935, 375);
        row("Mass", "Command10", "Clear", 4425, 2505, 1935, 375);
    }

    void controlsStandInPlace()
    {
        QFETCH(QString, page);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        // A control on a tab that isn't selected reports itself as not visible, so the page has to
        // come to the front first.
        selectPage(converterPage(page).tab);
        // Fetched as a plain QWidget because the rows mix labels, buttons and text boxes; the
        // casts below pick the checks that fit.
        auto* widget = control<QWidget>("frmEditor", name);
        QVERIFY(widget);
        QVERIFY(widget->isVisible());
        QCOMPARE(widget->geometry(), place);

        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), caption);
            // family() returns the name that was asked for, not the font found for it, so this
            // holds on a machine without the font.
            QCOMPARE(label->font().family(), QString("Arial Rounded MT Bold"));
            QCOMPARE(label->font().pointSizeF(), 12.0);
            QVERIFY(label->font().bold());
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(button->text(), caption);
        } else {
            // What is neither label nor button must be a line edit. Its caption column is not
            // compared; the box has to start empty and editable instead.
            auto* edit = qobject_cast<QLineEdit*>(widget);
            QVERIFY(edit);
            QVERIFY(edit->text().isEmpty());
            QVERIFY(!edit->isReadOnly());
        }
    }

    void pascalsBoxIsWhiteAndMassColumnsAreSplit()
    {
        QCOMPARE(box("p")->palette().color(QPalette::Base), QColor(255, 255, 255));
        selectPage(converterPage("Mass").tab);
        QWidget* line = control<QWidget>("frmEditor", "Line2");
        QVERIFY(line && line->isVisible());
        // A QRect built from two points includes both, so equal x values give a line one pixel
        // wide. It stands between the left boxes, which end at 1740 + 1935 = 3675, and the right
        // labels, which begin at 4260.
        QCOMPARE(line->geometry(), QRect(Twips::point(3975, 600), Twips::point(3975, 2400)));
    }

    void focusMovesInThePageOrder_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Pressure") << "Pressure" << QStringList{"p", "hg", "atm", "lb", "Command7", "Command6"};
        // Tab goes across the two columns row by row here, unlike the column by column order of
        // the page's boxes list.
        QTest::newRow("Mass") << "Mass"
                              << QStringList{"kg", "pound", "g", "amu", "oz", "ton", "Command9", "Command10"};
        // This page is walked from the bottom up, beginning with the Clear button.
        QTest::newRow("Temp.") << "Temp." << QStringList{"Command2", "Command1", "k", "f", "cel"};
        QTest::newRow("Energy") << "Energy" << QStringList{"Command5", "Command4", "cal", "j"};
    }

    // Tab walks the page's controls in order.
    void focusMovesInThePageOrder()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, order);
        selectPage(converterPage(page).tab);
        QWidget* first = control<QWidget>("frmEditor", order.first());
        // The application has no focus widget until one of its windows is active, so activation
        // comes before setFocus.
        first->activateWindow();
        first->setFocus(Qt::TabFocusReason);
        // Activation may arrive later from the window system, hence the retrying compare. Tab keys
        // sent too early would have no receiver.
        QTRY_COMPARE(QApplication::focusWidget(), first);
        for (int i = 1; i < order.size(); ++i) {
            // Sent to whichever control holds the focus now, so a step depends on the one before;
            // comparing after each key stops the walk at the first wrong stop.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
        }
    }

private:
    // Owned by this class: made in init, deleted in cleanup, and null between rows.
    DialogAnswerer* answerer = nullptr;
};

QTEST_MAIN(ConvertersTest)
#include "test_converters.moc"
