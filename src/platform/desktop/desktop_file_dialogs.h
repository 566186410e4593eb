// The system's open, save and folder dialogs, without a nested event loop.
#pragma once

#include "platform/desktop_services.h"

class DesktopFileDialogs : public FileDialogs
{
public:
    explicit DesktopFileDialogs(QString startDirectory) : m_startDirectory(std::move(startDirectory)) {}

    Task<std::optional<QString>> pickFile(QString title, QString extension) override;
    Task<std::optional<QString>> pickSavePath(QString suggestedName) override;
    Task<std::optional<QString>> pickDirectory() override;

private:
    QString m_startDirectory;
};
