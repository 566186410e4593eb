/*
 * Shows Qt's file dialogs and waits for the answer while the event loop runs on. Each public
 * method sets up a dialog and hands it to one shared coroutine, which returns the first chosen
 * path, or nothing when the user cancels.
 */
#include "platform/desktop/desktop_file_dialogs.h"

#include <QCoro/QCoroSignal>
#include <QFileDialog>

namespace {

// Takes over the dialog, which has no parent to delete it.
Task<std::optional<QString>> pathChosenIn(QFileDialog *dialog)
{
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    const int result = co_await qCoro(dialog, &QDialog::finished);
    // This only schedules the deletion. The selection can still be read below because nothing in
    // between returns to the event loop.
    dialog->deleteLater();
    const QStringList paths = dialog->selectedFiles();
    co_return result == QDialog::Accepted && !paths.isEmpty() ? std::optional(paths.front()) : std::nullopt;
}

} // namespace

Task<std::optional<QString>> DesktopFileDialogs::pickFile(QString title, QString extension)
{
    // The extension comes without its dot: "pdf" gives the filter "*.pdf".
    auto *dialog = new QFileDialog(nullptr, title, m_startDirectory, "*." + extension);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return pathChosenIn(dialog);
}

Task<std::optional<QString>> DesktopFileDialogs::pickSavePath(QString suggestedName)
{
    auto *dialog = new QFileDialog(nullptr, {}, m_startDirectory);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->selectFile(suggestedName);
    return pathChosenIn(dialog);
}

Task<std::optional<QString>> DesktopFileDialogs::pickDirectory()
{
    auto *dialog = new QFileDialog(nullptr, {}, m_startDirectory);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    return pathChosenIn(dialog);
}
