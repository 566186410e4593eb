// The exceptions by which a server call ends without an answer to read. ApiWrapper turns them into failures.
#pragma once

#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>
#include <stdexcept>

// The request or its answer did not get through.
class TransportException : public std::runtime_error
{
public:
    explicit TransportException(const QString &text) : std::runtime_error(text.toStdString()) {}
};

// The connection could not be made, or broke.
struct SocketException : TransportException
{
    SocketException(const QString &text, QUrl url) : TransportException(text), url(std::move(url)) {}

    QUrl url;
};

struct TimeoutException : TransportException
{
    TimeoutException(std::chrono::milliseconds timeout, int attempt);

    qint64 seconds() const { return timeout / std::chrono::seconds(1); }

    std::chrono::milliseconds timeout;
};

struct HandshakeException : TransportException
{
    using TransportException::TransportException;
};

// The request was given up because the program is ending.
struct AbortedException : std::runtime_error
{
    AbortedException() : std::runtime_error("The request was aborted") {}
};

// HTTP 401.
struct UnauthorizedException : std::runtime_error
{
    UnauthorizedException() : std::runtime_error("The server does not accept the token") {}
};

struct VersionErrorOut
{
    QString message;
    // Where the user gets the new version.
    std::optional<QString> link;
};

// HTTP 426.
struct UnsupportedVersionException : std::runtime_error
{
    explicit UnsupportedVersionException(std::optional<VersionErrorOut> version)
        : std::runtime_error("The server does not support this version"), version(std::move(version))
    {}

    std::optional<VersionErrorOut> version;
};

// A body that is not JSON.
struct FormatException : std::runtime_error
{
    explicit FormatException(int status)
        : std::runtime_error("The answer with status " + std::to_string(status) + " is not JSON")
    {}
};

// The name of the exception's type, which serves as the code of a failure that has no other.
QString typeNameOf(const std::exception &exception);
