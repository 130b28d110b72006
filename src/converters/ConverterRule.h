#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The arithmetic of one step. Every value that a step turns into text passes
// through here, so that a step whose arithmetic left the range of a double is
// known before anything is written.
class StepMath {
public:
    // The number that the value's own text reads back as: the value rounded
    // to 15 significant digits.
    double readBack(double x);
    // NumberToText of the value.
    QString text(double x);
    // FormatResult of the value.
    QString result(double x);

    bool inRange() const { return m_inRange; }

private:
    void check(double x);

    bool m_inRange = true;
};

// One step of a source row: the text written to the target box, computed from
// the number read from the input box.
struct ConverterStep {
    int target;
    int input;
    QString (*text)(double input, StepMath& math);
};

// A source row: holds when every box but the source is empty.
struct SourceRow {
    int source;
    std::vector<ConverterStep> steps;
};

// A converter page as data. Boxes are indices in the page's order.
struct ConverterPage {
    QString title;
    int boxCount;
    std::vector<SourceRow> rows;  // in the order in which they are tested
    std::vector<int> clearOrder;
};

struct BoxWrite {
    int box;
    QString text;
};

// What Convert does: either a message, or the boxes to write in order.
struct Conversion {
    QString message;
    int flags = 0;
    std::vector<BoxWrite> writes;
};

// Convert on a page whose boxes hold these texts, in the page's order. A row
// that fails anywhere writes nothing at all.
Conversion applyConverterRule(const ConverterPage& page, QStringList texts);
