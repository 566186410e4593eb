// The six-digit codes with which a supervisor confirms a cashier's action. They need no server.
#pragma once

#include "core/clock.h"

#include <QString>

#include <chrono>

// An interval is the period of a code in seconds, and must be positive.
class TOTPHelper
{
public:
    static constexpr int codeLength = 6;

    // The prefix is the deployment setting that all clients of a shop share.
    TOTPHelper(const Clock &clock, QString prefix) : m_clock(clock), m_prefix(std::move(prefix)) {}

    // Whether the prefix is eight ASCII characters. Without that no code is valid.
    bool isConfigured() const;

    QString generateCode(const QString &key, qint64 interval) const;

    // Only the code of the current period is valid.
    bool validateCode(const QString &key, qint64 interval, const QString &code) const;

    // How much of the current period has passed.
    std::chrono::milliseconds getElapsedTime(qint64 interval) const;

private:
    const Clock &m_clock;
    QString m_prefix;
};
