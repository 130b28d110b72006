#include "notepad/UndoSteps.h"

#include <QPlainTextEdit>

#include <climits>
#include <algorithm>

UndoSteps::UndoSteps(QPlainTextEdit* box)
    : m_box(box)
    , m_left(INT_MAX)
{
}

int UndoSteps::count() const
{
    return m_box->document()->availableUndoSteps();
}

void UndoSteps::joinStep(int start, Join join)
{
    if (start > 0 && count() > start)
        m_joined.insert(start, join);
}

void UndoSteps::keepRedoCursor(int position)
{
    m_redoCursors.insert(count(), position);
}

void UndoSteps::undo()
{
    const QTextDocument* document = m_box->document();
    m_replaying = true;
    // The toolkit puts the cursor after the text that undoing a merged deletion
    // brings back: the furthest of the places its parts leave it.
    QList<QTextCursor> continued;
    while (document->isUndoAvailable()) {
        m_box->undo();
        const auto joined = m_joined.constFind(count());
        if (joined == m_joined.cend())
            break;
        if (*joined == Join::Continuation)
            continued << m_box->textCursor();
    }
    if (!continued.isEmpty()) {
        continued << m_box->textCursor();
        m_box->setTextCursor(*std::max_element(continued.cbegin(), continued.cend(),
                                               [](const QTextCursor& a, const QTextCursor& b) {
                                                   return a.position() < b.position();
                                               }));
    }
    m_replaying = false;
    m_left = count();
}

void UndoSteps::redo()
{
    const QTextDocument* document = m_box->document();
    m_replaying = true;
    do
        m_box->redo();
    while (document->isRedoAvailable() && m_joined.contains(count()));
    const auto kept = m_redoCursors.constFind(count());
    if (kept != m_redoCursors.cend()) {
        QTextCursor cursor = m_box->textCursor();
        cursor.setPosition(*kept);
        m_box->setTextCursor(cursor);
    }
    m_replaying = false;
    m_left = count();
}

void UndoSteps::edited()
{
    if (m_replaying)
        return;
    if (m_left != INT_MAX) {
        m_joined.removeIf([this](auto step) { return step.key() >= m_left; });
        m_redoCursors.removeIf([this](auto step) { return step.key() > m_left; });
        m_left = INT_MAX;
    }
    m_redoCursors.remove(count());
}
