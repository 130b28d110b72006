/*
 * Checks conversion between text and doubles in both directions: strict parsing, lenient parsing
 * of a leading number, and formatting to at most fifteen significant digits. Most checks are table
 * driven, with a data function filling rows that the test of the same base name fetches by column
 * name. The strict parser and the formatters take no locale argument, so those tests pass one
 * through the process-wide default QLocale. That shared state is reset around every run. Two tests
 * also feed formatted text back into a parser to show that the directions agree.
 */
#include "common/NumberText.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Uses a comma as decimal point and a point for grouping, so swapped separators show up in the
// results.
const QLocale kComma(QLocale::German, QLocale::Germany);

} // namespace

// Qt Test finds the private slots through the meta-object and runs them as tests, except init,
// cleanup and the functions ending in _data. A new table must keep the name of its test plus that
// suffix, or its rows are not used.
class NumberTextTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row, not just once per function, so a locale set by one
    // row cannot reach the next.
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void textToNumber_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("outOfRange");

        const QLocale c = QLocale::c();
        QTest::newRow("whole") << c << "5" << true << 5.0 << false;
        QTest::newRow("blanks around") << c << "  5 " << true << 5.0 << false;
        QTest::newRow("tab and line feed around") << c << "\t7\n" << true << 7.0 << false;
        QTest::newRow("negative fraction") << c << "-2.5" << true << -2.5 << false;
        QTest::newRow("plus sign") << c << "+3" << true << 3.0 << false;
        QTest::newRow("exponent") << c << "1e3" << true << 1000.0 << false;
        QTest::newRow("written exponent") << c << "1.66054E-27" << true << 1.66054e-27 << false;
        QTest::newRow("written large") << c << "1E+15" << true << 1e15 << false;
        // Underflow counts as a valid number and gives zero, whereas overflow, as in 1e309, is
        // refused and flagged.
        QTest::newRow("tiny rounds to zero") << c << "1e-400" << true << 0.0 << false;
        QTest::newRow("empty") << c << "" << false << 0.0 << false;
        QTest::newRow("blanks only") << c << "   " << false << 0.0 << false;
        QTest::newRow("letters") << c << "abc" << false << 0.0 << false;
        QTest::newRow("number then letters") << c << "12abc" << false << 0.0 << false;
        QTest::newRow("lone minus") << c << "-" << false << 0.0 << false;
        QTest::newRow("lone point") << c << "." << false << 0.0 << false;
        QTest::newRow("group separator") << c << "1,000" << false << 0.0 << false;
        QTest::newRow("inf spelled") << c << "inf" << false << 0.0 << false;
        QTest::newRow("nan spelled") << c << "nan" << false << 0.0 << false;
        QTest::newRow("too large") << c << "1e309" << false << 0.0 << true;
        QTest::newRow("too large negative") << c << "-1e309" << false << 0.0 << true;
        QTest::newRow("ten thousand digits") << c << QString(10000, u'9') << false << 0.0 << true;
        // The octal escape takes at most three digits, so the text is '1', NUL, '2'. The explicit
        // length 3 keeps fromUtf8 from stopping at the NUL.
        QTest::newRow("embedded NUL") << c << QString::fromUtf8("1\0002", 3) << false << 0.0 << false;
        QTest::newRow("comma locale fraction") << kComma << "1,5" << true << 1.5 << false;
        QTest::newRow("comma locale exponent") << kComma << "-1,66054E-27" << true << -1.66054e-27 << false;
        // The point is this locale's group separator, so the text must be read neither as 1.5 nor
        // as 15.
        QTest::newRow("comma locale refuses point") << kComma << "1.5" << false << 0.0 << false;
        QTest::newRow("comma locale too large") << kComma << "1,5e400" << false << 0.0 << true;
        // Swedish locale data uses U+2212 as its minus sign, while the row supplies the ASCII
        // hyphen.
        const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
        QTest::newRow("ascii minus where the locale has another") << swedish << "-1,5" << true << -1.5 << false;
    }

    void textToNumber()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(double, value);
        QFETCH(bool, outOfRange);
        // Must come before the calls below, as it replaces the C locale set by init.
        QLocale::setDefault(locale);
        const std::optional<double> read = TextToNumber(text);
        QCOMPARE(read.has_value(), accepted);
        // A failed QCOMPARE returns from the test, so the dereference is reached only when a value
        // is present. For refused rows the value column is just a filler.
        if (accepted)
            QCOMPARE(*read, value);
        // Separates the two reasons for refusal: "abc" is refused with false here, "1e309" with
        // true.
        QCOMPARE(IsNumberOutOfRange(text), outOfRange);
    }

    // Unlike the strict parser, this one has no failure result: text without a leading number
    // gives 0, and whatever follows the number is ignored.
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");

        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("number then letters") << "12abc" << 12.0;
        QTest::newRow("blanks inside") << " 1 2 3" << 123.0;
        // Blanks, tabs and line feeds are dropped even between digits, so -4 and 5 join into -45.
        // A carriage return is not dropped and ends the scan.
        QTest::newRow("tabs and line feeds inside") << "\t-4\n5" << -45.0;
        QTest::newRow("sign apart from digits") << "- 3" << -3.0;
        QTest::newRow("second point ends it") << "1.2.3" << 1.2;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("negative leading point") << "-.5" << -0.5;
        QTest::newRow("plus") << "+7" << 7.0;
        QTest::newRow("exponent") << "1e5" << 100000.0;
        QTest::newRow("exponent with blanks") << "1 e 2" << 100.0;
        // An exponent mark counts only when digits follow it; otherwise the number ends before the
        // mark.
        QTest::newRow("exponent without digits") << "1e" << 1.0;
        QTest::newRow("exponent sign without digits") << "1E+x" << 1.0;
        QTest::newRow("written exponent") << "1.66054E-27" << 1.66054e-27;
        QTest::newRow("comma stops it") << "3,5" << 3.0;
        QTest::newRow("carriage return is not skipped") << "\r5" << 0.0;
        QTest::newRow("lone sign") << "-" << 0.0;
        QTest::newRow("lone point") << "." << 0.0;
        QTest::newRow("tiny") << "1e-400" << 0.0;
    }

    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(LeadingNumber(text), value);
    }

    // Overflow gives a signed infinity here instead of a refusal, even with trailing letters.
    void leadingNumberBeyondRange()
    {
        QCOMPARE(LeadingNumber("1e400"), std::numeric_limits<double>::infinity());
        QCOMPARE(LeadingNumber("-1e400x"), -std::numeric_limits<double>::infinity());
    }

    void numberToText_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");

        const QLocale c = QLocale::c();
        QTest::newRow("zero") << c << 0.0 << "0";
        QTest::newRow("negative zero") << c << -0.0 << "0";
        QTest::newRow("one") << c << 1.0 << "1";
        QTest::newRow("minus one") << c << -1.0 << "-1";
        QTest::newRow("hundred") << c << 100.0 << "100";
        QTest::newRow("fraction") << c << -2.5 << "-2.5";
        QTest::newRow("one third") << c << 1.0 / 3 << "0.333333333333333";
        QTest::newRow("two thirds") << c << 2.0 / 3 << "0.666666666666667";
        QTest::newRow("binary noise rounded away") << c << 0.1 + 0.2 << "0.3";
        QTest::newRow("fifteen digits") << c << 123456789012345.0 << "123456789012345";
        QTest::newRow("1E+15") << c << 1e15 << "1E+15";
        QTest::newRow("sixteen digits") << c << 1234567890123456.0 << "1.23456789012346E+15";
        // The exponent form is chosen after rounding: fifteen digits turn 999999999999999.9 into
        // 1E+15, although the value itself lies below that limit.
        QTest::newRow("rounds up to a power") << c << 999999999999999.9 << "1E+15";
        QTest::newRow("largest double") << c << std::numeric_limits<double>::max() << "1.79769313486232E+308";
        QTest::newRow("amu") << c << 1.66054e-27 << "1.66054E-27";
        QTest::newRow("0.00001 fixed") << c << 0.00001 << "0.00001";
        // Fixed notation reaches down to 0.00001; below that the exponent form takes over, with at
        // least two exponent digits.
        QTest::newRow("0.000001 exponent") << c << 0.000001 << "1E-06";
        QTest::newRow("small fraction fixed") << c << 0.0000123456789012345 << "0.0000123456789012345";
        QTest::newRow("denormal") << c << 5e-324 << "4.94065645841247E-324";
        QTest::newRow("comma fraction") << kComma << 2.5 << "2,5";
        QTest::newRow("comma exponent") << kComma << -1.66054e-27 << "-1,66054E-27";
        // No group separators are written, so this is not "1.000".
        QTest::newRow("comma whole") << kComma << 1000.0 << "1000";
    }

    void numberToText()
    {
        QFETCH(QLocale, locale);
        QFETCH(double, value);
        QFETCH(QString, text);
        QLocale::setDefault(locale);
        QCOMPARE(NumberToText(value), text);
        // Every text written reads back as the number it shows.
        const std::optional<double> back = TextToNumber(text);
        QVERIFY(back);
        // Compares texts, not doubles, because rounding loses digits: one third is written as
        // 0.333333333333333, which reads back as a slightly different double but prints the same.
        QCOMPARE(NumberToText(*back), text);
    }

    void formatResult_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");

        const QLocale c = QLocale::c();
        QTest::newRow("same as the general format") << c << 1.0 / 3 << "0.333333333333333";
        QTest::newRow("sum rounded") << c << 0.1 + 0.2 << "0.3";
        QTest::newRow("exponent kept") << c << 1.66054e-27 << "1.66054E-27";
        QTest::newRow("comma keeps the fraction") << kComma << 273.65 << "273,65";
        QTest::newRow("comma keeps the exponent") << kComma << 6.02e23 << "6,02E+23";
    }

    void formatResult()
    {
        QFETCH(QLocale, locale);
        QFETCH(double, value);
        QFETCH(QString, text);
        QLocale::setDefault(locale);
        QCOMPARE(FormatResult(value), text);
    }

    void leadingNumberReadsBackFifteenDigits()
    {
        const double samples[] = {1.0 / 7, -123.456e-100, 9.87654321098765e300, 6.02214076e23, 1e-5, 1e15};
        for (double x : samples) {
            const double back = LeadingNumber(NumberToText(x));
            // Rounding to fifteen significant digits shifts a value by at most 5e-15 of its size,
            // so 1e-14 leaves room for parsing error. The bound scales with x because the samples
            // span hundreds of powers of ten.
            QVERIFY2(std::fabs(back - x) <= std::fabs(x) * 1e-14, qPrintable(NumberToText(x)));
            QCOMPARE(NumberToText(back), NumberToText(x));
        }
    }
};

// Builds a main with a QCoreApplication, so no display is needed. The moc output is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(NumberTextTest)
#include "test_numbertext.moc"
