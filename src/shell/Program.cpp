#include "shell/Program.h"

#include "shell/SplashWindow.h"

#include <QtGlobal>

void startProgram()
{
    // The bitmaps live in the static library, which the linker would leave out.
    Q_INIT_RESOURCE(resources);
    opener();
}
