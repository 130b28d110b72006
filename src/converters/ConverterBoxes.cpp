/*
 * Hands the boxes' texts to the page rule and either shows the message it returns or writes its
 * texts back.
 */
#include "converters/ConverterBoxes.h"

#include "common/MessageBox.h"
#include "converters/ConverterRule.h"

#include <QLineEdit>

ConverterBoxes::ConverterBoxes(const ConverterPage& page, QList<QLineEdit*> boxes)
    : m_page(page)
    , m_boxes(std::move(boxes))
{
    Q_ASSERT(m_boxes.size() == page.boxCount);
}

void ConverterBoxes::convert()
{
    QStringList texts;
    for (const QLineEdit* box : m_boxes)
        texts << box->text();
    const Conversion conversion = applyConverterRule(m_page, texts);
    if (!conversion.message.isEmpty())
        MsgBox(conversion.message, conversion.flags, m_page.title);
    // A conversion that carries a message has no writes, and one where no row held has neither, so
    // the boxes then stay as they are.
    for (const BoxWrite& write : conversion.writes)
        m_boxes[write.box]->setText(write.text);
}

void ConverterBoxes::clear()
{
    for (int box : m_page.clearOrder)
        m_boxes[box]->setText(QString());
}
