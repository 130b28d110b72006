#include "notepad/FileDialog.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>

namespace {

const QStringList Filters = {
    QStringLiteral("All Files (*.*)"),
    QStringLiteral("Text Files (*.txt)"),
    QStringLiteral("Batch Files (*.bat)"),
};
// Counts from 1.
constexpr int FilterIndex = 2;

// The dialog's own way of showing several files chosen at once: "a" "b".
bool isListOfNames(const QString& typed)
{
    if (typed.size() < 2 || !typed.startsWith(u'"') || !typed.endsWith(u'"'))
        return false;
    const QStringList parts = typed.split(u'"');
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        if (!parts.at(i).trimmed().isEmpty())
            return false;
    }
    return true;
}

// Qt reads any typed name with a double quote as a list of quoted names. This
// dialog chooses one file, so a name typed is that file's name, quotes and all,
// unless it has the form of such a list.
bool isOneName(const QString& typed)
{
    return typed.contains(u'"') && !isListOfNames(typed);
}

// The file dialog, which takes a name with a double quote as one name.
class OneFileDialog : public QFileDialog {
public:
    explicit OneFileDialog(QWidget* parent)
        : QFileDialog(parent)
    {
        // The program asks its own question before it writes over a file, and its
        // own message answers a name that cannot be opened.
        setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
        if (QLineEdit* edit = nameEdit()) {
            // Connected after the dialog's own check, which may refuse such a name.
            connect(edit, &QLineEdit::textChanged, this, [this](const QString& typed) {
                if (isOneName(typed))
                    enableAccepting();
            });
        }
    }

    // The path chosen, once the dialog has been accepted.
    QString chosen() const { return m_typed.isEmpty() ? selectedFiles().value(0) : m_typed; }

protected:
    void accept() override
    {
        QLineEdit* edit = nameEdit();
        const QString typed = edit ? edit->text() : QString();
        if (!isOneName(typed)) {
            QFileDialog::accept();
            return;
        }
        const QString path = directory().absoluteFilePath(typed);
        if (QFileInfo(path).isDir()) {
            setDirectory(path);
            edit->clear();
            return;
        }
        m_typed = path;
        QDialog::accept();
    }

private:
    QLineEdit* nameEdit() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

    void enableAccepting()
    {
        if (auto* buttons = findChild<QDialogButtonBox*>()) {
            for (QAbstractButton* button : buttons->buttons()) {
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                    button->setEnabled(true);
            }
        }
    }

    QString m_typed;
};

} // namespace

namespace FileDialog {

std::optional<QString> ask(QWidget* parent, Purpose purpose)
{
    OneFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("CMDialog1"));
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
    const QString chosen = dialog.chosen();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

} // namespace FileDialog
