#include "notepad/FileDialog.h"

#include <QFileDialog>
#include <QFileSystemModel>

namespace {

const QStringList Filters = {
    QStringLiteral("All Files (*.*)"),
    QStringLiteral("Text Files (*.txt)"),
    QStringLiteral("Batch Files (*.bat)"),
};
// Counts from 1.
constexpr int FilterIndex = 2;

} // namespace

namespace FileDialog {

std::optional<QString> ask(QWidget* parent, Purpose purpose)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("CMDialog1"));
    // The program asks its own question before it writes over a file, and its
    // own message answers a name that cannot be opened.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(purpose == Purpose::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setNameFilters(Filters);
    dialog.selectNameFilter(Filters.at(FilterIndex - 1));
    // "*.*" matches every file where the filter list comes from; here it would
    // hide the files whose names have no dot.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        if (filter == Filters.first()) {
            if (auto* model = dialog.findChild<QFileSystemModel*>())
                model->setNameFilters({QStringLiteral("*")});
        }
    });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.first();
}

} // namespace FileDialog
