/*
 * Brings the connectivity monitor to a known state: the constructor returns only when the first
 * check has left an alarm on the clock.
 */
#include "support/connection/test_connection.h"

#include "support/base/testing.h"

TestConnection::TestConnection()
{
    monitor.load();
    waitUntil([this] { return clock.nextAlarm().has_value(); }, "the first connectivity check");
}

TestConnection::~TestConnection()
{
    calls.close();
    processEvents();
}

void TestConnection::setOnline(bool isOnline)
{
    if (isOnline)
        server.start();
    else
        server.stop();
    // Changed after the server, so that a check set off by this already meets the server's new
    // state.
    connectivity.setConnected(isOnline);
    waitUntil([&] { return monitor.isOnline() == isOnline; }, "the online flag");
}
