// Whom the client talks to, and as who.
#pragma once

#include <QString>
#include <QUrl>

struct Credentials
{
    QUrl site;
    // Sent unchanged as "Authorization", and only ever to the site's own origin.
    QString token;
};
