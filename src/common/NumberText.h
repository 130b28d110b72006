#pragma once

#include <QString>

#include <optional>

// Numbers live in control text and are converted on every use.

// The locale-aware reading of a number: blanks around it, a sign, the locale's
// decimal separator and an exponent are accepted. Empty or non-numeric text,
// and text whose value lies beyond the range of a double, give no number.
std::optional<double> TextToNumber(const QString& text);

// True when the text is written as a number but its value lies beyond the
// range of a double ("1e309"), so that callers can say so rather than call it
// "not a number".
bool IsNumberOutOfRange(const QString& text);

// The leading number of a text: blanks, tabs and line feeds are skipped
// wherever they stand, "." is the only decimal point, a sign and an exponent
// are allowed, and 0 comes back when the text has no leading number. A
// leading number too large for a double gives an infinity of its sign.
double LeadingNumber(const QString& text);

// LeadingNumber of a text written the user's way: the locale's decimal
// separator stands for the point, and a "." ends the number where the
// separator is another. Where the separator is "." the two are the same.
double LeadingNumberInLocale(const QString& text);

// The general format: at most 15 significant digits, no trailing zeros, "-"
// before negative values, the locale's decimal separator, and the exponent
// form ("1.66054E-27", "1E+15") below 1E-5 and from 1E+15 on.
QString NumberToText(double x);

// NumberToText(LeadingNumberInLocale(NumberToText(x))): the value rounded to
// 15 significant digits, whatever the locale's separator.
QString FormatResult(double x);
