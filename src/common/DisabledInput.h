#pragma once

// Keeps mouse, keys and the wheel away from every window of the program whose
// enabled flag is off, once for the whole application.
void guardDisabledWindows();
