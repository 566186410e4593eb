// What the operating system knows of the network, and probing it.
#pragma once

#include "core/task.h"
#include "platform/deployment_settings.h"

#include <QObject>
#include <QStringList>

#include <chrono>
#include <optional>

class Connectivity : public QObject
{
    Q_OBJECT

public:
    // The host's first address; absent when the look-up fails.
    virtual Task<std::optional<QString>> lookUp(QString host) = 0;

    // Whether a TCP connection opens in time. It is closed at once. Never throws.
    virtual Task<bool> probe(ProbeAddress address, std::chrono::milliseconds timeout) = 0;

signals:
    // The kinds of connection now available, such as "wifi" or "ethernet", or only "none".
    void changed(const QStringList &kinds);
};
