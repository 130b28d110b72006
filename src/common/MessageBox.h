#pragma once

#include <QString>

// Flags and answers of the program's message boxes.
enum MessageFlags : int {
    MsgOkCritical = 16,      // OK button, critical icon
    MsgOkExclamation = 48,   // OK button, exclamation icon
    MsgYesNoQuestion = 292,  // Yes and No, question icon, No the default
};

enum MessageAnswer : int {
    AnswerOk = 1,
    AnswerYes = 6,
    AnswerNo = 7,
};

// Shows a modal message box and returns the user's answer. Without a title it
// shows the application title "Orvalis".
int MsgBox(const QString& text, int flags, const QString& title = QString());
