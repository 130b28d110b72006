#include "notepad/NotepadText.h"

#include "notepad/Windows1252.h"

namespace {

// The box's paragraph and line separators, and the "\n" of plain text.
bool isLineBreak(QChar c)
{
    return c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

} // namespace

namespace NotepadText {

QString fromFile(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    const char* in = bytes.constData();
    const char* const end = in + bytes.size();
    while (in != end) {
        const auto byte = static_cast<unsigned char>(*in++);
        if (byte == '\r') {
            if (in != end && *in == '\n')
                ++in;
            *out++ = u'\n';
        } else {
            *out++ = QChar(Windows1252::charOf(byte));
        }
    }
    text.truncate(out - text.constData());
    return text;
}

QString plain(const QString& boxText)
{
    QString text = boxText;
    for (QChar& c : text) {
        if (isLineBreak(c))
            c = u'\n';
    }
    return text;
}

QByteArray toFile(const QString& boxText, qsizetype* unstorable)
{
    // At most two bytes for each code unit: CR LF for a line break.
    QByteArray bytes(boxText.size() * 2, Qt::Uninitialized);
    char* out = bytes.data();
    qsizetype lost = 0;
    const QChar* in = boxText.constData();
    const QChar* const end = in + boxText.size();
    for (; in != end; ++in) {
        if (isLineBreak(*in)) {
            *out++ = '\r';
            *out++ = '\n';
            continue;
        }
        const int byte = Windows1252::byteOf(in->unicode());
        if (byte >= 0) {
            *out++ = char(byte);
            continue;
        }
        // A character beyond the basic plane takes two code units but is one character.
        if (in->isHighSurrogate() && in + 1 != end && (in + 1)->isLowSurrogate())
            ++in;
        *out++ = '?';
        ++lost;
    }
    bytes.truncate(out - bytes.constData());
    *unstorable = lost;
    return bytes;
}

} // namespace NotepadText
