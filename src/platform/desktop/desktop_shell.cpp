/*
 * Answers the screens' small requests, mostly with a single Qt call each, through the clipboard,
 * the system's URL handler and its beep.
 */
#include "platform/desktop/desktop_shell.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeData>
#include <QSysInfo>

QString DesktopShell::deviceId() const
{
    const QByteArray id = QSysInfo::machineUniqueId();
    return id.isEmpty() ? QSysInfo::machineHostName() : QString::fromLatin1(id);
}

void DesktopShell::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

bool DesktopShell::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

void DesktopShell::shareFile(const QString &path)
{
    // The clipboard takes ownership of this object, so it must not be deleted here.
    auto *file = new QMimeData;
    file->setUrls({QUrl::fromLocalFile(path)});
    QGuiApplication::clipboard()->setMimeData(file);
    open(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

void DesktopShell::vibrate()
{
    QApplication::beep();
}
