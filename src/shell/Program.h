#pragma once

// Starts the program as main does: the splash window loads and, through the
// load of each window, brings up the frame and the workbench.
void startProgram();
