#include "notepad/Notepad.h"

Notepad::Notepad(Form&, QPlainTextEdit*, QMenu*, QMenu*)
{
}
