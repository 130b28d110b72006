#include "notepad/NotepadText.h"

#include "notepad/Windows1252.h"

namespace NotepadText {

QString fromFile(const QByteArray& bytes)
{
    // CR LF pairs first, so that a CR before a pair stays a break of its own.
    return Windows1252::decode(bytes).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
}

QString plain(const QString& boxText)
{
    QString text = boxText;
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return text;
}

QByteArray toFile(const QString& boxText, qsizetype* unstorable)
{
    return Windows1252::encode(plain(boxText).replace(u'\n', QLatin1String("\r\n")), unstorable);
}

} // namespace NotepadText
