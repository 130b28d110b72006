/*
 * Exercises the element data and the windows built from it, from the raw table rows up to what a
 * user sees after clicking through. The window tests begin at the workbench: openTable clicks its
 * button, elementButton finds an element by its caption, and openCard clicks it and looks the card
 * up under the name that expectedCardName predicts. Windows and controls are found by object name,
 * so those names are part of what the tests hold fixed. An open window disables the one it was
 * opened from, so a test must dismiss a card before it can use the table again. Tests with many
 * cases take their rows from a function of the same name ending in _data.
 */
#include "support/Fixture.h"

#include "common/Form.h"
#include "common/Twips.h"
#include "elements/ElementCard.h"
#include "elements/ElementTable.h"

#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <functional>

using namespace Fixture;

namespace {

// Holds the leading space as well as the sign, so "98" + kDegreeC gives the full cell text with
// its single space. The sign is built from its code point, which keeps it independent of the
// source file's encoding.
const QString kDegreeC = QStringLiteral(" ") + QChar(0x00B0) + QStringLiteral("C");

// Splits at every single space and keeps empty parts, so a doubled space in a list would add an
// empty symbol and break the comparisons. Where a list runs over several literals, each one but
// the last must end with a space, or two symbols would fuse.
QStringList words(const char* text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '));
}

// The reading order of the table: periods 1 to 7, then the two series.
const QStringList kReadingOrder = words(
    "H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar "
    "K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn Ga Ge As Se Br Kr "
    "Rb Sr Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe "
    "Cs Ba La Hf Ta W Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn Fr Ra Ac Rf "
    "Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu Th Pa U Np Pu Am Cm Bk Cf Es Fm Md No Lr");

// Gives the object name a card must have: the symbol in lower case, as in Na to na, unless the
// symbol is one of the four exceptions. An unknown symbol is not rejected, merely lowered.
QString expectedCardName(const QString& symbol)
{
    // The exact symbol is the key, before lowering, so As is found here but as would not be.
    static const QHash<QString, QString> exceptions = {
        {"H", "hydrogen"}, {"As", "ast"}, {"In", "ind"}, {"I", "io"}};
    return exceptions.value(symbol, symbol.toLower());
}

// Lets a test row name a record member as text, by mapping the name to a pointer to member. Only
// the string members are listed; AtomicNumber is compared directly where it is needed.
QString field(const ElementRecord& record, const QString& name)
{
    static const QHash<QString, QString ElementRecord::*> fields = {
        {"Symbol", &ElementRecord::Symbol},
        {"Name", &ElementRecord::Name},
        {"AtomicMass", &ElementRecord::AtomicMass},
        {"BoilingPoint", &ElementRecord::BoilingPoint},
        {"MeltingPoint", &ElementRecord::MeltingPoint},
        {"IonizationEnergy", &ElementRecord::IonizationEnergy},
        {"Electronegativity", &ElementRecord::Electronegativity},
        {"ElectronConfiguration", &ElementRecord::ElectronConfiguration},
        {"ElectronConfigurationLine2", &ElementRecord::ElectronConfigurationLine2},
    };
    // The name must be one of the keys above. A missing key yields a null member pointer, and
    // applying that to a record is undefined behaviour, so a new column name needs an entry in the
    // map first.
    return record.*fields.value(name);
}

// Collects the symbols whose record passes the test. The result is a set, so comparing it with
// symbolSet checks exact membership in both directions and ignores order.
QSet<QString> symbolsWhere(const std::function<bool(const ElementRecord&)>& test)
{
    QSet<QString> symbols;
    for (const ElementRecord& record : ElementTable::rows()) {
        if (test(record))
            symbols.insert(record.Symbol);
    }
    return symbols;
}

// The list is kept in a named variable because begin and end must come from the same object;
// calling words twice would pair iterators of two different lists.
QSet<QString> symbolSet(const char* text)
{
    const QStringList list = words(text);
    return QSet<QString>(list.begin(), list.end());
}

// Counts cards that exist, whether shown or hidden. Dismissing a card with its OK only hides it,
// so it still appears here, while a card on its way to being unloaded is left out.
QList<ElementCard*> loadedCards()
{
    QList<ElementCard*> cards;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* card = qobject_cast<ElementCard*>(widget);
        if (card && !card->isUnloading())
            cards.append(card);
    }
    return cards;
}

// Goes through the workbench button as a user would, so it also brings back a table that was
// hidden by its OK. The result is whatever is now registered as periodic, which may be null, so
// callers check it.
Form* openTable()
{
    click("frmEditor", "Command3");
    return window("periodic");
}

// Takes every push button of the table except Command9, the OK button. Any further button added to
// the window would be counted as an element here.
QList<QPushButton*> elementButtons(Form* table)
{
    QList<QPushButton*> buttons;
    for (QPushButton* button : table->findChildren<QPushButton*>()) {
        if (button->objectName() != "Command9")
            buttons.append(button);
    }
    return buttons;
}

// Searches by caption because the object names are only numbered and carry no symbol. Returns null
// when the table is not loaded or no caption matches exactly, including case.
QPushButton* elementButton(const QString& symbol)
{
    Form* table = window("periodic");
    if (!table)
        return nullptr;
    for (QPushButton* button : elementButtons(table)) {
        if (button->text() == symbol)
            return button;
    }
    return nullptr;
}

// Opens the table if needed and clicks the element's button; the card, or null.
Form* openCard(const QString& symbol)
{
    // Existence alone is not enough: after its OK the table is still loaded but hidden, and it
    // must be shown again before its buttons can take a click.
    if (!window("periodic") || !window("periodic")->isVisible())
        openTable();
    QPushButton* button = elementButton(symbol);
    if (!button)
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    // A result does not prove that this click opened the card, since a card hidden earlier is
    // found under the same name. Tests for which that matters also check isVisible.
    return window(expectedCardName(symbol));
}

// Lets the expectations be written in twips, while Qt reports geometry in pixels. The conversion
// happens on the expected side, so the comparisons themselves are made in pixels.
QRect twips(int left, int top, int width, int height)
{
    return Twips::rect(left, top, width, height);
}

} // namespace

// Qt Test runs each private slot as a test, apart from init, cleanup and the _data functions. A
// test with data runs once per row, and QFETCH reads the column that has the same name as the
// variable.
class ElementsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test and before every data row, so no window, position or loaded card
    // carries over from one row to the next. Several tests depend on this by first checking that a
    // window does not exist yet.
    void init() { start(); }
    void cleanup() { end(); }

    // ---- the element table ----

    void tableRowsInOrderWithUniqueSymbols()
    {
        const std::vector<ElementRecord>& rows = ElementTable::rows();
        // A failed QCOMPARE leaves the test at once, so checking the size first also guards the
        // indexing by i below.
        QCOMPARE(int(rows.size()), 104);
        const QRegularExpression symbolForm("^[A-Z][a-z]?$");
        // One capital and at most twelve small letters; Rutherfordium, with thirteen letters, just
        // fits.
        const QRegularExpression nameForm("^[A-Z][a-z]{0,12}$");
        QSet<QString> symbols;
        QStringList order;
        for (int i = 0; i < 104; ++i) {
            const ElementRecord& record = rows[i];
            QCOMPARE(record.AtomicNumber, i + 1);
            QVERIFY2(symbolForm.match(record.Symbol).hasMatch(), qPrintable(record.Symbol));
            QVERIFY2(nameForm.match(record.Name).hasMatch(), qPrintable(record.Name));
            symbols.insert(record.Symbol);
            order.append(record.Symbol);
            for (const char* name : {"AtomicMass", "BoilingPoint", "MeltingPoint", "IonizationEnergy",
                                        "Electronegativity", "ElectronConfiguration"}) {
                const QString text = field(record, QString::fromLatin1(name));
                // simplified trims both ends and reduces inner runs of white space to one space,
                // so equality means the text has no stray spacing. Missing values must therefore
                // be written out, as n/a, and not left empty.
                QVERIFY2(!text.isEmpty() && text == text.simplified(),
                         qPrintable(record.Symbol + " " + name + " '" + text + "'"));
            }
            // Compares addresses, not contents: both lookups must return the very row inside the
            // vector that rows refers to. A lookup that handed out a copy would fail here.
            QCOMPARE(ElementTable::byNumber(record.AtomicNumber), &record);
            QCOMPARE(ElementTable::bySymbol(record.Symbol), &record);
        }
        // Duplicates collapse in a set, so a size of 104 shows that each symbol occurs once.
        QCOMPARE(symbols.size(), 104);
        QCOMPARE(rows.back().Name, QString("Rutherfordium"));
        // Numbers just outside 1 to 104 give null, and symbol lookup is case-sensitive, so na does
        // not find Na. Unknown and empty symbols give null too.
        QVERIFY(!ElementTable::byNumber(0));
        QVERIFY(!ElementTable::byNumber(105));
        QVERIFY(!ElementTable::bySymbol("na"));
        QVERIFY(!ElementTable::bySymbol("Xx"));
        QVERIFY(!ElementTable::bySymbol(""));
    }

    void configurationCountsAddUpToAtomicNumber()
    {
        const QHash<QString, int> cores = {{"[He]", 2},  {"[Ne]", 10}, {"[Ar]", 18},
                                           {"[Kr]", 36}, {"[Xe]", 54}, {"[Rn]", 86}};
        const QRegularExpression tokenForm("^([1-7])([spdf])([0-9]{1,2})$");
        // The position in this string is the rank of a subshell: s is 0, f is 1, d is 2 and p is
        // 3. It is the order in which the table writes its terms, as in 6s2 4f14 5d10, and not
        // alphabetical or by energy.
        const QString subshellOrder = "sfdp";
        for (const ElementRecord& record : ElementTable::rows()) {
            const QString where = record.Symbol + ": " + record.ElectronConfiguration;
            QStringList tokens = record.ElectronConfiguration.split(' ');
            int electrons = 0;
            // H and He have no noble-gas core, so all their terms are counted. For the others the
            // core must be known, because looking up a missing one would quietly add 0; takeFirst
            // then removes it so that the loop sees only subshell terms.
            if (record.AtomicNumber > 2) {
                QVERIFY2(cores.contains(tokens.first()), qPrintable(where));
                electrons = cores.value(tokens.takeFirst());
            }
            // Starts below the rank of s, so that a leading s term passes the strict comparison.
            int lastSubshell = -1;
            for (const QString& token : tokens) {
                const QRegularExpressionMatch match = tokenForm.match(token);
                QVERIFY2(match.hasMatch(), qPrintable(where));
                const int subshell = subshellOrder.indexOf(match.captured(2));
                // Strictly greater, so terms must follow the order above and no subshell may
                // appear twice.
                QVERIFY2(subshell > lastSubshell, qPrintable(where));
                lastSubshell = subshell;
                electrons += match.captured(3).toInt();
            }
            const QString line2 = record.ElectronConfigurationLine2;
            if (!line2.isEmpty()) {
                // The second line must be a single p term; the pattern is anchored at both ends,
                // so two terms on it would not match.
                const QRegularExpressionMatch match = tokenForm.match(line2);
                QVERIFY2(match.hasMatch() && match.captured(2) == "p", qPrintable(where));
                electrons += match.captured(3).toInt();
            }
            QVERIFY2(electrons == record.AtomicNumber, qPrintable(where));
        }
        // Exactly elements 81 to 86 have a second line. Their first line is therefore the same
        // text for all six, and only the p term tells them apart.
        QCOMPARE(symbolsWhere([](const ElementRecord& r) { return !r.ElectronConfigurationLine2.isEmpty(); }),
                 symbolSet("Tl Pb Bi Po At Rn"));
        for (int n = 81; n <= 86; ++n)
            QCOMPARE(ElementTable::byNumber(n)->ElectronConfiguration, QString("[Xe] 6s2 4f14 5d10"));
        for (int n = 89; n <= 104; ++n)
            QVERIFY(ElementTable::byNumber(n)->ElectronConfiguration.startsWith("[Rn] 7s2"));
    }

    void massesTemperaturesAndUnavailableCells()
    {
        // A mass in parentheses is a whole mass number, as in (98) for Tc; this pins which
        // elements use that form, and the two patterns below check how each form is written.
        QCOMPARE(symbolsWhere([](const ElementRecord& r) { return r.AtomicMass.startsWith('('); }),
                 symbolSet("Tc Pm Po At Rn Fr Pu Am Cm Bk Cf Es Fm Md No Lr Rf"));
        const QRegularExpression decimalMass("^[0-9]+\\.[0-9]{1,5}$");
        const QRegularExpression massNumber("^\\([0-9]{2,3}\\)$");
        // Whole degrees with an optional minus sign. The unit is escaped so that its characters
        // are matched literally.
        const QRegularExpression temperature("^-?[0-9]+" + QRegularExpression::escape(kDegreeC) + "$");
        const QRegularExpression energy("^[0-9]+(\\.[0-9])? kJ/mol$");
        const QRegularExpression negativity("^[0-9](\\.[0-9]{1,2})?$");
        for (const ElementRecord& r : ElementTable::rows()) {
            // Every cell must match a known form or be exactly n/a. A mass has no n/a alternative,
            // so each element needs one.
            QVERIFY2(decimalMass.match(r.AtomicMass).hasMatch() || massNumber.match(r.AtomicMass).hasMatch(),
                     qPrintable(r.Symbol));
            for (const QString& text : {r.BoilingPoint, r.MeltingPoint})
                QVERIFY2(text == "n/a" || temperature.match(text).hasMatch(), qPrintable(r.Symbol + " " + text));
            QVERIFY2(r.IonizationEnergy == "n/a" || energy.match(r.IonizationEnergy).hasMatch(),
                     qPrintable(r.Symbol));
            QVERIFY2(r.Electronegativity == "n/a" || negativity.match(r.Electronegativity).hasMatch(),
                     qPrintable(r.Symbol));
        }
        // The sets of unavailable values differ by column and are pinned one by one. Cm lacks a
        // boiling point but has a melting point, and Lr lacks an ionization energy but has an
        // electronegativity.
        QCOMPARE(symbolsWhere([](const ElementRecord& r) { return r.BoilingPoint == "n/a"; }),
                 symbolSet("Cm Bk Cf Es Fm Md No Lr Rf"));
        QCOMPARE(symbolsWhere([](const ElementRecord& r) { return r.MeltingPoint == "n/a"; }),
                 symbolSet("Bk Cf Es Fm Md No Lr Rf"));
        QCOMPARE(symbolsWhere([](const ElementRecord& r) { return r.IonizationEnergy == "n/a"; }),
                 symbolSet("Lr Rf"));
        QCOMPARE(symbolsWhere([](const ElementRecord& r) { return r.Electronegativity == "n/a"; }),
                 symbolSet("He Ne Ar Kr Xe Rn Rf"));
    }

    // These cells are text and are compared letter by letter. Storing them as numbers would turn
    // 127.60 into 127.6 and fail the Te row, while padding all masses alike would fail the Kr row.
    void textsStandAsGiven_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("Te mass keeps its zero") << "Te" << "AtomicMass" << "127.60";
        QTest::newRow("Dy mass keeps its zero") << "Dy" << "AtomicMass" << "162.50";
        QTest::newRow("Kr mass gains none") << "Kr" << "AtomicMass" << "83.8";
        QTest::newRow("Pb mass gains none") << "Pb" << "AtomicMass" << "207.2";
        QTest::newRow("H mass") << "H" << "AtomicMass" << "1.00794";
        QTest::newRow("Tc mass number") << "Tc" << "AtomicMass" << "(98)";
        QTest::newRow("Rf mass number") << "Rf" << "AtomicMass" << "(261)";
        // The + binds tighter than <<, so number and unit are joined into one string before it
        // enters the row as a single column.
        QTest::newRow("H boils") << "H" << "BoilingPoint" << "-253" + kDegreeC;
        QTest::newRow("Ac boils") << "Ac" << "BoilingPoint" << "3200" + kDegreeC;
        QTest::newRow("As boils below its melting") << "As" << "BoilingPoint" << "616" + kDegreeC;
        QTest::newRow("As melts") << "As" << "MeltingPoint" << "814" + kDegreeC;
        QTest::newRow("Tm boils") << "Tm" << "BoilingPoint" << "1950" + kDegreeC;
        QTest::newRow("Tm melts") << "Tm" << "MeltingPoint" << "1545" + kDegreeC;
        QTest::newRow("Tb boils") << "Tb" << "BoilingPoint" << "2800" + kDegreeC;
        QTest::newRow("Tb melts") << "Tb" << "MeltingPoint" << "1356" + kDegreeC;
        QTest::newRow("Br melts") << "Br" << "MeltingPoint" << "-7" + kDegreeC;
        QTest::newRow("H ionizes") << "H" << "IonizationEnergy" << "1312 kJ/mol";
        QTest::newRow("He ionizes") << "He" << "IonizationEnergy" << "2372.3 kJ/mol";
        QTest::newRow("Ho ionizes") << "Ho" << "IonizationEnergy" << "581 kJ/mol";
        QTest::newRow("Li negativity") << "Li" << "Electronegativity" << "1";
        QTest::newRow("F negativity") << "F" << "Electronegativity" << "4";
        QTest::newRow("Np negativity") << "Np" << "Electronegativity" << "1.36";
        QTest::newRow("Pu negativity") << "Pu" << "Electronegativity" << "1.28";
        QTest::newRow("Al name") << "Al" << "Name" << "Aluminum";
        QTest::newRow("Cs name") << "Cs" << "Name" << "Cesium";
        QTest::newRow("S name") << "S" << "Name" << "Sulfur";
        QTest::newRow("Th configuration") << "Th" << "ElectronConfiguration" << "[Rn] 7s2 6d2";
        // Pd has no s term at all: 36 from the core and 10 from 4d make 46. The term order check
        // accepts this, since it asks only that ranks rise.
        QTest::newRow("Pd configuration") << "Pd" << "ElectronConfiguration" << "[Kr] 4d10";
        QTest::newRow("Rf configuration") << "Rf" << "ElectronConfiguration" << "[Rn] 7s2 5f14 6d2";
        QTest::newRow("Pb second line") << "Pb" << "ElectronConfigurationLine2" << "6p2";
    }

    void textsStandAsGiven()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, field);
        QFETCH(QString, text);
        const ElementRecord* record = ElementTable::bySymbol(symbol);
        QVERIFY(record);
        // The local variable field hides the helper of the same name, and the leading :: reaches
        // the function. The variable cannot simply be renamed, because QFETCH uses its name to
        // find the column.
        QCOMPARE(::field(*record, field), text);
    }

    // ---- the periodic-table window ----

    void tableOpensWithFocusOnOkAndNoCardBuilt()
    {
        Form* workbench = window("frmEditor");
        // The table is not loaded until the workbench button is clicked, so this also confirms
        // that the click below is what creates it.
        QVERIFY(!window("periodic"));
        Form* table = openTable();
        QVERIFY(table && table->isVisible() && table->Enabled());
        QVERIFY(!workbench->Enabled());
        QCOMPARE(table->windowTitle(), QString("Periodic Table"));
        // The window system may place and frame a window some time after it is shown, so this
        // comparison is retried until it holds or times out. The controls inside do not depend on
        // that and are compared once.
        QTRY_COMPARE(table->frameGeometry(), twips(2175, 1770, 7005, 5235));
        QVERIFY(!(table->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(table->windowFlags() & Qt::WindowSystemMenuHint));
        // Masking leaves only the window type, so this demands a plain window; a dialog or tool
        // window would fail even though both have the Window bit set.
        QCOMPARE(table->windowFlags() & Qt::WindowType_Mask, Qt::Window);
        QVERIFY(!table->windowIcon().isNull());

        auto* ok = control<QPushButton>("periodic", "Command9");
        QVERIFY(ok);
        QCOMPARE(ok->text(), QString("OK"));
        QCOMPARE(ok->geometry(), twips(2160, 4320, 2535, 615));
        QCOMPARE(ok->font().family(), QString("MS Sans Serif"));
        QCOMPARE(ok->font().pointSizeF(), 18.0);
        QVERIFY(!ok->font().bold());
        QCOMPARE(table->focusWidget(), ok);

        QCOMPARE(control<QLabel>("periodic", "Label1")->text(), QString("Lanthanide series"));
        QCOMPARE(control<QLabel>("periodic", "Label1")->geometry(), twips(240, 3240, 1335, 255));
        QCOMPARE(control<QLabel>("periodic", "Label2")->text(), QString("Actinide series"));
        QCOMPARE(control<QLabel>("periodic", "Label2")->geometry(), twips(240, 3600, 1335, 375));

        // A focused button acts on Enter; none is the default otherwise.
        for (QPushButton* button : table->findChildren<QPushButton*>())
            QVERIFY2(!button->isDefault() || button->hasFocus(), qPrintable(button->objectName()));
        QCOMPARE(elementButtons(table).size(), 104);
        // Opening the table builds no card; each one is made at the first click on its button.
        QVERIFY(loadedCards().isEmpty());
    }

    void enterActsOnTheFocusedButtonAndEscOnNothing()
    {
        openTable();
        auto* sodium = control<QPushButton>("periodic", "Command2");
        QVERIFY(sodium);
        // The keys are sent straight to the button. Escape must leave the table shown and enabled,
        // which the next step also needs, as Return is then expected to open the card and disable
        // the table.
        QTest::keyClick(sodium, Qt::Key_Escape);
        QVERIFY(window("periodic")->isVisible());
        QVERIFY(window("periodic")->Enabled());
        QTest::keyClick(sodium, Qt::Key_Return);
        QVERIFY(window("na") && window("na")->isVisible());
        QVERIFY(!window("periodic")->Enabled());
    }

    void buttonPositions_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        // Left = 240 + 360 (group - 1), Top = 360 + 360 (period - 1); the series from 1560.
        QTest::newRow("H") << "H" << 240 << 360;
        QTest::newRow("He") << "He" << 6360 << 360;
        QTest::newRow("Be") << "Be" << 600 << 720;
        QTest::newRow("B") << "B" << 4560 << 720;
        QTest::newRow("Na") << "Na" << 240 << 1080;
        QTest::newRow("Ar") << "Ar" << 6360 << 1080;
        // Fe is in group 8 and period 4, so left is 240 + 360 * 7 = 2760 and top is 360 + 360 * 3
        // = 1440.
        QTest::newRow("Fe") << "Fe" << 2760 << 1440;
        QTest::newRow("Xe") << "Xe" << 6360 << 1800;
        QTest::newRow("La") << "La" << 960 << 2160;
        QTest::newRow("Hf") << "Hf" << 1320 << 2160;
        QTest::newRow("Rn") << "Rn" << 6360 << 2160;
        QTest::newRow("Ac") << "Ac" << 960 << 2520;
        QTest::newRow("Rf") << "Rf" << 1320 << 2520;
        QTest::newRow("Ce") << "Ce" << 1560 << 3240;
        // Ho is the tenth of its series, so left is 1560 + 360 * 9 = 4800. The two series have
        // rows of their own at 3240 and 3600, outside the formula for the periods.
        QTest::newRow("Ho") << "Ho" << 4800 << 3240;
        QTest::newRow("Lu") << "Lu" << 6240 << 3240;
        QTest::newRow("Th") << "Th" << 1560 << 3600;
        QTest::newRow("Lr") << "Lr" << 6240 << 3600;
    }

    void buttonPositions()
    {
        QFETCH(QString, symbol);
        QFETCH(int, left);
        QFETCH(int, top);
        QVERIFY(openTable());
        QPushButton* button = elementButton(symbol);
        QVERIFY(button);
        // Buttons measure 375 twips but are spaced 360 apart, so neighbours overlap by 15.
        QCOMPARE(button->geometry(), twips(left, top, 375, 375));
    }

    void controlNamesCoverEveryElementOnce()
    {
        Form* table = openTable();
        QVERIFY(table);
        QSet<QString> expectedNames;
        // The ranges hold 8, 67, 1 and 28 names, 104 in all. Number 9 is missing because that is
        // the OK button. The first pair is spelled out so that the type of the other braces can be
        // deduced.
        for (const auto& [first, last] : {std::pair{1, 8}, {19, 85}, {88, 88}, {92, 119}}) {
            for (int n = first; n <= last; ++n)
                expectedNames.insert(QStringLiteral("Command%1").arg(n));
        }
        QSet<QString> names;
        QSet<QString> symbols;
        for (QPushButton* button : elementButtons(table)) {
            names.insert(button->objectName());
            symbols.insert(button->text());
        }
        QCOMPARE(names, expectedNames);
        QCOMPARE(symbols, QSet<QString>(kReadingOrder.begin(), kReadingOrder.end()));

        // Two matching sets do not show which name belongs to which symbol, so a swap would go
        // unnoticed above. These samples tie names to captions, mostly at the places where the
        // numbering or the rows change.
        const QMap<int, QString> samples = {
            {1, "H"},   {2, "Na"},  {7, "Fr"},  {8, "Be"},  {19, "B"},  {24, "Ne"},  {25, "Mg"},
            {26, "Al"}, {29, "S"},  {30, "He"}, {31, "Cl"}, {33, "Ca"}, {49, "Kr"},  {50, "Sr"},
            {66, "Xe"}, {67, "Ba"}, {68, "La"}, {83, "Rn"}, {85, "Ac"}, {88, "Rf"},  {92, "Ce"},
            {105, "Lu"}, {106, "Th"}, {119, "Lr"}};
        for (auto it = samples.begin(); it != samples.end(); ++it) {
            auto* button = control<QPushButton>("periodic", QStringLiteral("Command%1").arg(it.key()));
            QVERIFY(button);
            QCOMPARE(button->text(), it.value());
        }
    }

    // Follows the window's focus chain once round, starting at OK, and expects the elements in
    // kReadingOrder.
    void tabWalksReadingOrder()
    {
        Form* table = openTable();
        QVERIFY(table);
        auto* ok = control<QPushButton>("periodic", "Command9");
        QStringList visited;
        QWidget* widget = ok;
        do {
            // The chain also links widgets that Tab skips, such as labels, so those are filtered
            // out. Every tab stop other than Command9 is taken to be a push button; a different
            // kind of control would make the cast null.
            if (widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
                visited.append(widget->objectName() == "Command9" ? "OK"
                                                                    : qobject_cast<QPushButton*>(widget)->text());
            widget = widget->nextInFocusChain();
        } while (widget != ok && visited.size() <= 110);
        // A full round has 105 entries, OK and 104 elements. The limit of 110 in the loop ends it
        // when the chain collects too many stops without returning to OK, and this comparison then
        // fails.
        QCOMPARE(visited, QStringList{"OK"} + kReadingOrder);

        // The Tab key itself moves from OK to H, from Rf to Ce and from Lr back to OK.
        const QList<QPair<QWidget*, QWidget*>> steps = {
            {ok, elementButton("H")}, {elementButton("Rf"), elementButton("Ce")}, {elementButton("Lr"), ok}};
        for (const auto& [from, to] : steps) {
            // Tab moves on from the widget that has the focus, so the focus is set before the key
            // is sent. The three steps cover the entry, the jump from the periods to the series,
            // and the wrap at the end.
            from->setFocus();
            QTest::keyClick(from, Qt::Key_Tab);
            QCOMPARE(table->focusWidget(), to);
        }
    }

    void okGivesTheWorkbenchBackAndKeepsTheTable()
    {
        Form* table = openTable();
        QVERIFY(table);
        // Moves the table away from its opening position, so that the comparison at the end can
        // tell a kept window from one that was placed afresh.
        table->move(table->pos() + QPoint(40, 30));
        const QPoint moved = table->pos();
        click("periodic", "Command9");
        QVERIFY(window("frmEditor")->Enabled());
        QVERIFY(!table->isVisible());
        // OK only hides the table: it is still registered and is the same object, which is why
        // reopening returns the same pointer.
        QCOMPARE(window("periodic"), table);

        QCOMPARE(openTable(), table);
        QVERIFY(table->isVisible() && table->Enabled());
        QVERIFY(!window("frmEditor")->Enabled());
        QCOMPARE(table->pos(), moved);
    }

    void windowManagerClosingTheTableUnloadsIt()
    {
        Form* table = openTable();
        QVERIFY(table);
        // Closing the window in this way unloads the table, unlike its OK button, which hides it.
        table->close();
        // Deletion is deferred until events are processed, and no event loop runs here, so it is
        // forced. The pointer table must not be used after this, and the new window is not
        // compared with it, since an address can be reused.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window("periodic"));
        QVERIFY(window("frmEditor")->Enabled());

        Form* fresh = openTable();
        QVERIFY(fresh && fresh->isVisible());
        QVERIFY(!window("frmEditor")->Enabled());
    }

    // ---- the element cards ----

    void everyButtonOpensItsOwnCard()
    {
        Form* workbench = window("frmEditor");
        Form* table = openTable();
        QVERIFY(table);
        // Counts how many cards open at each position, keyed by left and top in twips.
        QMap<QPair<int, int>, int> positions;
        int fixed = 0;
        for (const QString& symbol : kReadingOrder) {
            const ElementRecord* record = ElementTable::bySymbol(symbol);
            QVERIFY(record);
            // Checked before the click, so the card found afterwards must have been created by it.
            QVERIFY2(!window(expectedCardName(symbol)), qPrintable(symbol));
            QPushButton* button = elementButton(symbol);
            QVERIFY2(button, qPrintable(symbol));
            QTest::mouseClick(button, Qt::LeftButton);

            Form* card = window(expectedCardName(symbol));
            QVERIFY2(card && card->isVisible(), qPrintable(symbol));
            // Dismissed cards stay loaded, so the count grows by one each round: Na has index 10,
            // and 11 cards exist once it is open. One click creating two cards, or a card being
            // unloaded, would show here.
            QCOMPARE(loadedCards().size(), kReadingOrder.indexOf(symbol) + 1);
            QCOMPARE(card->windowTitle(), record->Name + " (" + symbol + ")");
            QCOMPARE(control<QLabel>(card->objectName(), "Label1")->text(), symbol);
            QCOMPARE(control<QGroupBox>(card->objectName(), "Frame1")->title(), record->Name);
            // Label9 exists only on cards whose record has a second configuration line; on the
            // others it is absent, not merely empty.
            QCOMPARE(bool(card->findChild<QLabel*>("Label9")), !record->ElectronConfigurationLine2.isEmpty());
            QVERIFY(!(card->windowFlags() & Qt::WindowCloseButtonHint));
            QVERIFY(!card->windowIcon().isNull());
            QTRY_COMPARE(card->frameGeometry().size(), Twips::size(4350, 4845));
            QCOMPARE(card->focusWidget(), card->findChild<QPushButton*>("Command1"));
            QVERIFY(!table->Enabled());
            QVERIFY(!workbench->Enabled());
            const QPoint at = card->frameGeometry().topLeft();
            // The position is read after the retried size comparison, by which time the frame has
            // reached its expected size. It is turned back into twips to match the expected map.
            ++positions[{at.x() * Twips::PerPixel, at.y() * Twips::PerPixel}];
            // Equal minimum and maximum sizes mark a window that cannot be resized.
            if (card->minimumSize() == card->maximumSize())
                ++fixed;

            // Each card must be dismissed before the next round, because the table is disabled
            // while a card is open and would ignore the next click.
            click(card->objectName(), "Command1");
            QVERIFY(!card->isVisible());
            QVERIFY(table->Enabled());
            QVERIFY(!workbench->Enabled());
        }
        QCOMPARE(fixed, 38);
        // The counts add up to 104, so every card is at one of these seven positions.
        const QMap<QPair<int, int>, int> expected = {
            {{3525, 3015}, 52}, {{3525, 3000}, 20}, {{3540, 3015}, 17}, {{3540, 3000}, 10},
            {{3525, 3030}, 3},  {{3510, 3015}, 1},  {{3510, 3000}, 1}};
        QCOMPARE(positions, expected);
    }

    // Follows the enabled state through the whole chain. Only the innermost open window takes
    // input, and each OK hands it back one step: from card to table, then from table to workbench.
    void enablingChainWorkbenchTableCard()
    {
        Form* workbench = window("frmEditor");
        Form* table = openTable();
        QVERIFY(table);
        QVERIFY(!workbench->Enabled() && table->Enabled());

        Form* na = openCard("Na");
        QVERIFY(na && na->isVisible());
        QVERIFY(!workbench->Enabled() && !table->Enabled());

        // While the card is open the table takes no clicks: no other card, no OK.
        QTest::mouseClick(elementButton("K"), Qt::LeftButton);
        QVERIFY(!window("k"));
        // The table is disabled here, so this click must have no effect; if it did, the table
        // would vanish while its card is still open.
        click("periodic", "Command9");
        QVERIFY(table->isVisible());
        QCOMPARE(loadedCards().size(), 1);

        click("na", "Command1");
        QVERIFY(!na->isVisible() && table->isVisible());
        QVERIFY(!workbench->Enabled() && table->Enabled());

        click("periodic", "Command9");
        QVERIFY(!table->isVisible() && !na->isVisible());
        // Hiding the table does not disable it, so it can take clicks as soon as it is shown
        // again.
        QVERIFY(workbench->Enabled() && table->Enabled());

        // The same windows come back where the user left them, with their texts.
        QCOMPARE(openTable(), table);
        // The card is moved while hidden, and showing it again must not reset the position.
        na->move(na->pos() + QPoint(20, 10));
        const QPoint moved = na->pos();
        QCOMPARE(openCard("Na"), na);
        QVERIFY(na->isVisible() && !table->Enabled());
        QCOMPARE(na->pos(), moved);
        QCOMPARE(control<QLabel>("na", "Label2")->text(), QString("Atomic Number = 11"));
    }

    void windowManagerClosingACardGivesTheTableBack()
    {
        Form* table = openTable();
        // A QPointer becomes null when its object is deleted, so the checks below can tell a
        // hidden card from a destroyed one without touching freed memory.
        QPointer<Form> card = openCard("Fe");
        QVERIFY(table && card && !table->Enabled());
        card->close();
        // Runs any pending deletion now. Without it, a card that was being unloaded could still
        // look alive in the checks below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(table->Enabled());
        // Hidden as by its OK, not unloaded.
        QVERIFY(card && !card->isVisible());
        QCOMPARE(window("fe"), card.data());
        QVERIFY(!window("frmEditor")->Enabled());

        QCOMPARE(openCard("Fe"), card.data());
        QVERIFY(card->isVisible() && !table->Enabled());
    }

    // Each list holds the texts of Label2 onwards, in label order. Pb has an eighth entry for its
    // second configuration line, and the other rows have seven.
    void cardTexts_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("Na") << "Na"
                            << QStringList{"Atomic Number = 11", "Atomic Mass = 22.98977",
                                           "Boiling Point = 889" + kDegreeC, "Melting Point = 98" + kDegreeC,
                                           "Ionization Energy = 495.6 kJ/mol", "Electronegativity = 0.9",
                                           "Electron Configuration = [Ne] 3s1"};
        QTest::newRow("Pb") << "Pb"
                            << QStringList{"Atomic Number = 82", "Atomic Mass = 207.2",
                                           "Boiling Point = 1750" + kDegreeC, "Melting Point = 328" + kDegreeC,
                                           "Ionization Energy = 715.5 kJ/mol", "Electronegativity = 1.9",
                                           "Electron Configuration = [Xe] 6s2 4f14 5d10", "6p2"};
        QTest::newRow("Hg") << "Hg"
                            << QStringList{"Atomic Number = 80", "Atomic Mass = 200.59",
                                           "Boiling Point = 357" + kDegreeC, "Melting Point = -39" + kDegreeC,
                                           "Ionization Energy = 1007 kJ/mol", "Electronegativity = 1.9",
                                           "Electron Configuration = [Xe] 6s2 4f14 5d10"};
        QTest::newRow("Rf") << "Rf"
                            << QStringList{"Atomic Number = 104", "Atomic Mass = (261)", "Boiling Point = n/a",
                                           "Melting Point = n/a", "Ionization Energy = n/a",
                                           "Electronegativity = n/a", "Electron Configuration = [Rn] 7s2 5f14 6d2"};
        QTest::newRow("Tm") << "Tm"
                            << QStringList{"Atomic Number = 69", "Atomic Mass = 168.9342",
                                           "Boiling Point = 1950" + kDegreeC, "Melting Point = 1545" + kDegreeC,
                                           "Ionization Energy = 596 kJ/mol", "Electronegativity = 1.1",
                                           "Electron Configuration = [Xe] 6s2 4f13"};
        QTest::newRow("Te") << "Te"
                            << QStringList{"Atomic Number = 52", "Atomic Mass = 127.60",
                                           "Boiling Point = 990" + kDegreeC, "Melting Point = 450" + kDegreeC,
                                           "Ionization Energy = 869.2 kJ/mol", "Electronegativity = 2.1",
                                           "Electron Configuration = [Kr] 5s2 4d10 5p4"};
    }

    void cardTexts()
    {
        QFETCH(QString, symbol);
        QFETCH(QStringList, lines);
        Form* card = openCard(symbol);
        QVERIFY(card);
        QStringList shown;
        // Labels that do not exist are skipped, so a card without Label9 gives seven texts. An
        // unexpected Label9 would lengthen the list and fail the comparison.
        for (int n = 2; n <= 9; ++n) {
            if (auto* label = card->findChild<QLabel*>(QStringLiteral("Label%1").arg(n)))
                shown.append(label->text());
        }
        QCOMPARE(shown, lines);
        QCOMPARE(card->findChild<QLabel*>("Label1")->font().family(), QString("Arial Rounded MT Bold"));
        QCOMPARE(card->findChild<QLabel*>("Label1")->font().pointSizeF(), 27.75);
        QVERIFY(card->findChild<QLabel*>("Label1")->font().bold());
        QVERIFY(!card->findChild<QLabel*>("Label1")->autoFillBackground());
        // The symbol sits inside the frame, so its geometry is relative to Frame1 and not to the
        // card. The expected places of Label1 in cardLayout_data are meant that way.
        QCOMPARE(card->findChild<QLabel*>("Label1")->parentWidget(), card->findChild<QWidget*>("Frame1"));
        QCOMPARE(card->findChild<QLabel*>("Label2")->font().family(), QString("Arial"));
        QCOMPARE(card->findChild<QLabel*>("Label2")->font().pointSizeF(), 9.75);
        QVERIFY(card->findChild<QLabel*>("Label2")->font().bold());
        QVERIFY(card->findChild<QLabel*>("Label2")->autoFillBackground());
    }

    // Cards share one basic layout with small individual shifts, so these rows hold the usual
    // places from Na and samples of the cards that depart from them.
    void cardLayout_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Na OK") << "Na" << "Command1" << twips(2760, 480, 735, 495);
        QTest::newRow("Na frame") << "Na" << "Frame1" << twips(960, 120, 1455, 1215);
        QTest::newRow("Na symbol") << "Na" << "Label1" << twips(360, 360, 1095, 615);
        QTest::newRow("Na number") << "Na" << "Label2" << twips(240, 1680, 3855, 255);
        QTest::newRow("Na configuration") << "Na" << "Label8" << twips(240, 3840, 3975, 255);
        QTest::newRow("H symbol") << "H" << "Label1" << twips(480, 360, 1095, 615);
        QTest::newRow("Fr symbol") << "Fr" << "Label1" << twips(480, 360, 1095, 615);
        QTest::newRow("I symbol") << "I" << "Label1" << twips(600, 360, 1095, 615);
        QTest::newRow("Mg symbol") << "Mg" << "Label1" << twips(315, 285, 1095, 735);
        QTest::newRow("Mg OK") << "Mg" << "Command1" << twips(2775, 480, 735, 495);
        // On Ba everything listed is 120 lower than on Na: the frame at 240 instead of 120, OK at
        // 600 instead of 480, and the labels likewise.
        QTest::newRow("Ba frame") << "Ba" << "Frame1" << twips(960, 240, 1455, 1215);
        QTest::newRow("Ba OK") << "Ba" << "Command1" << twips(2760, 600, 735, 495);
        QTest::newRow("Ba number") << "Ba" << "Label2" << twips(240, 1800, 3855, 255);
        QTest::newRow("Ba configuration") << "Ba" << "Label8" << twips(240, 3960, 3975, 255);
        // Ca is shifted 45 to the left and 15 up against Na, so 960, 120 becomes 915, 105 and the
        // OK button moves from 2760, 480 to 2715, 465.
        QTest::newRow("Ca frame") << "Ca" << "Frame1" << twips(915, 105, 1455, 1215);
        QTest::newRow("Ca OK") << "Ca" << "Command1" << twips(2715, 465, 735, 495);
        QTest::newRow("Ca number") << "Ca" << "Label2" << twips(195, 1665, 3855, 255);
        QTest::newRow("Ca configuration") << "Ca" << "Label8" << twips(195, 3825, 3975, 255);
        // Sr is shifted 120 to the left with its heights unchanged. Its symbol has an offset of
        // its own within the frame, 480 instead of the 360 of Na.
        QTest::newRow("Sr frame") << "Sr" << "Frame1" << twips(840, 120, 1455, 1215);
        QTest::newRow("Sr symbol") << "Sr" << "Label1" << twips(480, 360, 1095, 615);
        QTest::newRow("Sr OK") << "Sr" << "Command1" << twips(2640, 480, 735, 495);
        QTest::newRow("Sr negativity") << "Sr" << "Label7" << twips(120, 3480, 3855, 255);
        QTest::newRow("Lr symbol") << "Lr" << "Label1" << twips(360, 360, 1095, 615);
        QTest::newRow("Lr number") << "Lr" << "Label2" << twips(120, 1680, 3855, 255);
        QTest::newRow("Pd OK") << "Pd" << "Command1" << twips(2775, 480, 735, 495);
        QTest::newRow("Ru OK") << "Ru" << "Command1" << twips(2775, 465, 735, 495);
        QTest::newRow("Rf OK") << "Rf" << "Command1" << twips(2760, 495, 735, 495);
        QTest::newRow("Au configuration") << "Au" << "Label8" << twips(240, 3840, 4095, 255);
        QTest::newRow("Tl configuration") << "Tl" << "Label8" << twips(240, 3840, 4095, 240);
        // The second line starts at the same left edge on these cards, but its top varies between
        // 4095 and 4125, so one shared constant would not do.
        QTest::newRow("Tl second line") << "Tl" << "Label9" << twips(2640, 4125, 1575, 255);
        QTest::newRow("Pb configuration") << "Pb" << "Label8" << twips(240, 3840, 4080, 240);
        QTest::newRow("Pb second line") << "Pb" << "Label9" << twips(2640, 4110, 1575, 255);
        QTest::newRow("Po second line") << "Po" << "Label9" << twips(2640, 4095, 1575, 255);
        QTest::newRow("At configuration") << "At" << "Label8" << twips(240, 3840, 4125, 240);
        QTest::newRow("At second line") << "At" << "Label9" << twips(2640, 4110, 1575, 255);
        QTest::newRow("Rn second line") << "Rn" << "Label9" << twips(2640, 4125, 1575, 255);
    }

    void cardLayout()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, control);
        QFETCH(QRect, place);
        Form* card = openCard(symbol);
        QVERIFY(card);
        // Looks for a plain QWidget because the rows name buttons, frames and labels alike. The
        // local variable control hides the fixture's function of that name, which is why the card
        // is searched directly.
        auto* widget = card->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), place);
    }

    // The rows reach each of the seven opening positions and both kinds of border. Ca and Np share
    // a position but differ in border, so neither can be derived from the other.
    void cardWindows_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("fixedBorder");
        QTest::newRow("Na") << "Na" << 3525 << 3015 << true;
        QTest::newRow("He") << "He" << 3525 << 3000 << false;
        QTest::newRow("B") << "B" << 3540 << 3015 << false;
        QTest::newRow("Ni") << "Ni" << 3540 << 3000 << true;
        QTest::newRow("Ca") << "Ca" << 3525 << 3030 << true;
        QTest::newRow("Np") << "Np" << 3525 << 3030 << false;
        QTest::newRow("Cd") << "Cd" << 3510 << 3015 << false;
        QTest::newRow("Te") << "Te" << 3510 << 3000 << false;
        QTest::newRow("Cr") << "Cr" << 3525 << 3015 << false;
        QTest::newRow("Rf") << "Rf" << 3525 << 3000 << true;
    }

    void cardWindows()
    {
        QFETCH(QString, symbol);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(bool, fixedBorder);
        Form* card = openCard(symbol);
        QVERIFY(card);
        QTRY_COMPARE(card->frameGeometry(), twips(left, top, 4350, 4845));
        QCOMPARE(card->minimumSize() == card->maximumSize(), fixedBorder);
        // Also requires the locked size to be the size shown, since equal limits alone would not
        // say that the window has it.
        if (fixedBorder)
            QCOMPARE(card->maximumSize(), card->size());
    }

    void hydrogenAndUraniumCardsDiffer()
    {
        // The ordinary colours are read from the application and not written as numbers, so the
        // comparisons hold under whatever palette the platform supplies.
        const QPalette standard = QApplication::palette();
        Form* h = openCard("H");
        QVERIFY(h);
        QCOMPARE(h->objectName(), QString("hydrogen"));
        QCOMPARE(h->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(!(h->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(control<QPushButton>("hydrogen", "Command1")->palette().color(QPalette::Button),
                 QColor(255, 0, 0));
        // The card has to go before the next openCard, as the table takes no clicks while it is
        // open.
        click("hydrogen", "Command1");

        // Na serves as the ordinary card: a plain window with standard colours, against which the
        // special treatment of H and U stands out.
        Form* na = openCard("Na");
        QVERIFY(na);
        QCOMPARE(na->windowFlags() & Qt::WindowType_Mask, Qt::Window);
        QCOMPARE(control<QPushButton>("na", "Command1")->palette().color(QPalette::Button),
                 standard.color(QPalette::Button));
        QCOMPARE(na->palette().color(QPalette::WindowText), standard.color(QPalette::WindowText));
        click("na", "Command1");

        Form* u = openCard("U");
        QVERIFY(u);
        QCOMPARE(u->windowFlags() & Qt::WindowType_Mask, Qt::Window);
        QCOMPARE(u->palette().color(QPalette::WindowText), QColor(192, 192, 255));
        // Qt passes a parent's palette on to its children unless they set their own colours, so
        // these checks make sure that the card's text colour does not reach its labels, frame or
        // button.
        for (const char* name : {"Label1", "Label2", "Label8", "Frame1"})
            QCOMPARE(control<QWidget>("u", name)->palette().color(QPalette::WindowText),
                     standard.color(QPalette::WindowText));
        QCOMPARE(control<QPushButton>("u", "Command1")->palette().color(QPalette::ButtonText),
                 standard.color(QPalette::ButtonText));
    }

    void cardNamesFollowTheRule_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("name");
        QTest::newRow("H") << "H" << "hydrogen";
        QTest::newRow("As") << "As" << "ast";
        QTest::newRow("In") << "In" << "ind";
        QTest::newRow("I") << "I" << "io";
        QTest::newRow("Na") << "Na" << "na";
        QTest::newRow("K") << "K" << "k";
        QTest::newRow("Rf") << "Rf" << "rf";
    }

    // openCard already finds the card through expectedCardName, so the names are written out again
    // in the rows. A mistake in that helper would then show up here and not be repeated in the
    // expectation.
    void cardNamesFollowTheRule()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, name);
        Form* card = openCard(symbol);
        QVERIFY(card);
        QCOMPARE(card->objectName(), name);
        // Each row starts afresh, so one loaded card means that the click built this card and no
        // other.
        QCOMPARE(loadedCards().size(), 1);
    }
};

// Generates main with the application object the widgets need and runs the class. Because the
// class with Q_OBJECT is declared in this source file and not in a header, the generated moc code
// has to be included after it.
QTEST_MAIN(ElementsTest)
#include "test_elements.moc"
