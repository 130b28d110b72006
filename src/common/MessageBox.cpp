/*
 * Runs one modal message box and translates the pressed button into the program's own answer
 * codes.
 */
#include "common/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

int MsgBox(const QString& text, int flags, const QString& title)
{
    QMessageBox box(QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("Orvalis") : title);
    box.setText(text);
    box.setWindowModality(Qt::ApplicationModal);

    switch (flags) {
    case MsgYesNoQuestion:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        // Escape or closing the box counts as No, the same answer as the default button.
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? AnswerYes : AnswerNo;
    case MsgOkCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    // Flags are compared whole, not bit by bit, so an unlisted value also gets the warning icon
    // and OK.
    default:
        box.setIcon(QMessageBox::Warning);
        break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return AnswerOk;
}
