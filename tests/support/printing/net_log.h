// Reads the log of what a browser did on the network, which it writes as it goes when started with --log-net-log.
#pragma once

#include "core/json.h"

#include <QString>

#include <vector>

struct NetLogEvent
{
    // As "URL_REQUEST_START_JOB".
    QString type;
    // The request, socket or job that the event belongs to.
    int source = 0;
    bool ends = false;
    Json parameters;
};

// The events written so far. A browser that was killed leaves its log unfinished, and one still running leaves off
// after some event; what follows it is not read.
std::vector<NetLogEvent> readNetLog(const QString &path);
