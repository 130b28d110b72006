#include "shell/Program.h"

#include "shell/SplashWindow.h"

void startProgram()
{
    opener();
}
