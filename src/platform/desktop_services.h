// The small services of the operating system that screens call on.
#pragma once

#include "core/task.h"

#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class DeviceInfo
{
public:
    virtual ~DeviceInfo() = default;

    // Sent with every transaction.
    virtual QString deviceId() const = 0;
};

class Clipboard
{
public:
    virtual ~Clipboard() = default;

    virtual void setText(const QString &text) = 0;
};

class UrlLauncher
{
public:
    virtual ~UrlLauncher() = default;

    // Hands the address to the system's default handler, whatever its scheme. False when there is none.
    virtual bool open(const QUrl &url) = 0;
};

// Each gives the chosen path, or nothing when the user cancels.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;

    virtual Task<std::optional<QString>> pickFile(QString title, QString extension) = 0;
    virtual Task<std::optional<QString>> pickSavePath(QString suggestedName) = 0;
    virtual Task<std::optional<QString>> pickDirectory() = 0;
};

class Sharing
{
public:
    virtual ~Sharing() = default;

    virtual void shareFile(const QString &path) = 0;
};

class KeepAwake
{
public:
    virtual ~KeepAwake() = default;

    // The display stays on for as long as the result is held.
    [[nodiscard]] virtual std::shared_ptr<void> hold() = 0;
};

class Vibration
{
public:
    virtual ~Vibration() = default;

    virtual void vibrate() = 0;
};
