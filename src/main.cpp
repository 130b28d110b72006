#include "common/Fonts.h"
#include "shell/Program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Only ending the program ends the event loop.
    app.setQuitOnLastWindowClosed(false);
    installFontSubstitutions();
    startProgram();
    const int status = app.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
