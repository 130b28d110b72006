#pragma once

#include <QList>

struct ConverterPage;
class QLineEdit;

// The boxes of one converter page, worked by the converter page rule.
class ConverterBoxes {
public:
    // The boxes in the page's order.
    ConverterBoxes(const ConverterPage& page, QList<QLineEdit*> boxes);

    void convert();
    void clear();

private:
    const ConverterPage& m_page;
    QList<QLineEdit*> m_boxes;
};
