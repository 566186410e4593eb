/*
 * Puts Qt's network information, host look-up and sockets behind the Connectivity interface.
 * Changes of reachability and of medium are announced through the same signal. A look-up and a
 * probe turn Qt's callbacks into a Deferred, on which the coroutine waits without blocking the
 * event loop.
 */
#include "platform/desktop/desktop_connectivity.h"

#include <QHostInfo>
#include <QMetaEnum>
#include <QNetworkInformation>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>

namespace {

QString kindOf(const QNetworkInformation &network)
{
    if (network.reachability() == QNetworkInformation::Reachability::Disconnected)
        return "none";
    const auto media = QMetaEnum::fromType<QNetworkInformation::TransportMedium>();
    // The enum key in lower case is the kind, so WiFi becomes "wifi" and Ethernet becomes
    // "ethernet".
    return QString(media.valueToKey(std::to_underlying(network.transportMedium()))).toLower();
}

} // namespace

DesktopConnectivity::DesktopConnectivity()
{
    // Without a backend nothing announces changes, and the periodic probes alone decide.
    if (!QNetworkInformation::loadDefaultBackend())
        return;
    const auto *network = QNetworkInformation::instance();
    // One change of network can raise both signals, so the same kind may be announced twice in a
    // row.
    const auto announce = [this, network] { emit changed({kindOf(*network)}); };
    connect(network, &QNetworkInformation::reachabilityChanged, this, announce);
    connect(network, &QNetworkInformation::transportMediumChanged, this, announce);
}

Task<std::optional<QString>> DesktopConnectivity::lookUp(QString host)
{
    const Deferred<QList<QHostAddress>> found;
    QHostInfo::lookupHost(host, this, [found](const QHostInfo &info) { found.resolve(info.addresses()); });
    const auto addresses = co_await found;
    // A failed look-up has an empty address list, so the error itself need not be tested.
    co_return addresses.isEmpty() ? std::nullopt : std::optional(addresses.front().toString());
}

Task<bool> DesktopConnectivity::probe(ProbeAddress address, std::chrono::milliseconds timeout)
{
    const Deferred<bool> isOpen;
    auto *socket = new QTcpSocket(this);
    connect(socket, &QTcpSocket::connected, [isOpen] { isOpen.resolve(true); });
    connect(socket, &QTcpSocket::errorOccurred, [isOpen] { isOpen.resolve(false); });
    // The socket is the timer's context, so a timeout still pending when the socket is deleted
    // never fires.
    QTimer::singleShot(timeout, socket, [isOpen] { isOpen.resolve(false); });
    // Through a proxy the result would tell whether the proxy answers, not the address.
    socket->setProxy(QNetworkProxy::NoProxy);
    socket->connectToHost(address.host, address.port);

    const bool result = co_await isOpen;
    // The coroutine may have been resumed from within one of the socket's own signals, where
    // deleting it directly would pull it away from under its caller.
    socket->deleteLater();
    co_return result;
}
