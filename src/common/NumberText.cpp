#include "common/NumberText.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace {

QLocale readingLocale()
{
    QLocale locale;
    // "1,5" under a point locale must not silently become 15.
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    return locale;
}

// strtod that always reads "." whatever LC_NUMERIC the process runs under.
double strtodC(const char* text)
{
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    const double value = strtod_l(text, nullptr, cLocale);
    // The largest double written to 15 digits, 1.79769313486232E+308, lies
    // just above it; it still stands for that double.
    if (std::isinf(value) && std::fabs(strtold_l(text, nullptr, cLocale)) <= 1.79769313486232e308L)
        return std::copysign(std::numeric_limits<double>::max(), value);
    return value;
}

bool isSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A number written as the program writes it: an optional sign, digits with the
// given decimal separator, an optional exponent. Values beyond the range of a
// double read as infinities, values too small for it as zero.
std::optional<double> plainReading(const QString& text, const QString& point)
{
    std::string number;
    int i = 0;
    const int n = int(text.size());
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        number.push_back(char(text[i++].unicode()));
    int digits = 0;
    for (; i < n && isDigit(text[i]); ++i, ++digits)
        number.push_back(char(text[i].unicode()));
    if (!point.isEmpty() && text.mid(i, point.size()) == point) {
        number.push_back('.');
        for (i += int(point.size()); i < n && isDigit(text[i]); ++i, ++digits)
            number.push_back(char(text[i].unicode()));
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        number.push_back('e');
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            number.push_back(char(text[i++].unicode()));
        int exponentDigits = 0;
        for (; i < n && isDigit(text[i]); ++i, ++exponentDigits)
            number.push_back(char(text[i].unicode()));
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    return strtodC(number.c_str());
}

} // namespace

std::optional<double> TextToNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QLocale locale = readingLocale();
    bool ok = false;
    const double value = locale.toDouble(trimmed, &ok);
    if (ok && std::isfinite(value))
        return value;
    // The locale may spell the minus sign otherwise than the "-" that the
    // program writes, and it refuses values that round to zero.
    const std::optional<double> plain = plainReading(trimmed, locale.decimalPoint());
    if (!plain || !std::isfinite(*plain))
        return std::nullopt;
    return plain;
}

bool IsNumberOutOfRange(const QString& text)
{
    const std::optional<double> plain = plainReading(text.trimmed(), readingLocale().decimalPoint());
    return plain && std::isinf(*plain);
}

double LeadingNumber(const QString& text)
{
    std::string number;
    auto append = [&number](QChar c) { number.push_back(char(c.unicode())); };

    int i = 0;
    const int n = int(text.size());
    auto skip = [&] {
        while (i < n && isSkipped(text[i]))
            ++i;
    };
    auto digits = [&] {
        int count = 0;
        for (skip(); i < n && isDigit(text[i]); skip()) {
            append(text[i++]);
            ++count;
        }
        return count;
    };

    skip();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        append(text[i++]);
    int mantissaDigits = digits();
    if (i < n && text[i] == u'.') {
        append(text[i++]);
        mantissaDigits += digits();
    }
    if (mantissaDigits == 0)
        return 0.0;

    // An exponent counts only when at least one digit follows it.
    const int beforeExponent = i;
    const size_t lengthBeforeExponent = number.size();
    skip();
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        std::string exponent = "e";
        ++i;
        skip();
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            exponent.push_back(char(text[i++].unicode()));
        number += exponent;
        if (digits() == 0) {
            number.resize(lengthBeforeExponent);
            i = beforeExponent;
        }
    }
    return strtodC(number.c_str());
}

QString NumberToText(double x)
{
    const QString point = QLocale().decimalPoint();
    if (std::isnan(x))
        return QStringLiteral("NaN");
    if (std::isinf(x))
        return x < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    if (x == 0.0)
        return QStringLiteral("0");

    // Round once to 15 significant digits; the digits and the exponent of the
    // rounded value decide the form.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                                      std::chars_format::scientific, 14);
    const std::string scientific(buffer, result.ptr);
    const size_t e = scientific.find('e');
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
    const int exponent = std::stoi(scientific.substr(e + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    QString out = x < 0 ? QStringLiteral("-") : QString();
    const int count = int(digits.size());

    if (exponent >= 15 || exponent < -5) {
        out += QChar(digits[0]);
        if (count > 1)
            out += point + QString::fromLatin1(digits.c_str() + 1);
        out += QStringLiteral("E%1%2")
                   .arg(exponent < 0 ? QChar(u'-') : QChar(u'+'))
                   .arg(std::abs(exponent), 2, 10, QChar(u'0'));
        return out;
    }
    if (exponent < 0) {
        out += QStringLiteral("0") + point + QString(-exponent - 1, QChar(u'0'))
               + QString::fromLatin1(digits.c_str());
        return out;
    }
    const int whole = exponent + 1;
    if (count <= whole)
        return out + QString::fromLatin1(digits.c_str()) + QString(whole - count, QChar(u'0'));
    return out + QString::fromLatin1(digits.c_str(), whole) + point
           + QString::fromLatin1(digits.c_str() + whole);
}

double LeadingNumberInLocale(const QString& text)
{
    const QString point = QLocale().decimalPoint();
    if (point == u".")
        return LeadingNumber(text);
    QString reading = text;
    reading.replace(u'.', u'_').replace(point, QStringLiteral("."));
    return LeadingNumber(reading);
}

QString FormatResult(double x)
{
    return NumberToText(LeadingNumberInLocale(NumberToText(x)));
}
