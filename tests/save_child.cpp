// Saves the bytes of one file over another with the program's file writer, in
// a process of its own that the tests kill at random moments of the save. It
// says "ready" once it holds the text, just before the save begins, and
// "saved" once the save has returned.
#include "notepad/FileWriter.h"

#include <QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3)
        return 2;
    QFile source(QFile::decodeName(argv[1]));
    if (!source.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray text = source.readAll();
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    if (!FileWriter::writeWhole(QFile::decodeName(argv[2]), text))
        return 1;
    std::fputs("saved\n", stdout);
    std::fflush(stdout);
    return 0;
}
