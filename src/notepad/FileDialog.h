#pragma once

#include <QString>

#include <optional>

class QWidget;

// The file dialog of the File menu (CMDialog1).
namespace FileDialog {

enum class Purpose { Open, Save };

// Shows a fresh modal dialog, so that its second filter is preselected
// whichever one was chosen before. The path chosen, or nothing when the dialog
// was cancelled.
std::optional<QString> ask(QWidget* parent, Purpose purpose);

} // namespace FileDialog
