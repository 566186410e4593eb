// The services that take a line or two of Qt each.
#pragma once

#include "platform/desktop_services.h"

class DesktopShell : public DeviceInfo, public Clipboard, public UrlLauncher, public Sharing, public Vibration
{
public:
    QString deviceId() const override;
    void setText(const QString &text) override;
    bool open(const QUrl &url) override;

    // A desktop has no share sheet: the file goes on the clipboard, ready to be pasted into a message, and its folder
    // is opened.
    void shareFile(const QString &path) override;

    // A desktop cannot vibrate, so it beeps.
    void vibrate() override;
};
