// A journey that starts where a working day does: signed in, a shift open, the sample pharmacy downloaded.
#pragma once

#include "support/app/journey.h"
#include "support/session/prepared_till.h"

class POSSession;

class PosJourney : public Journey
{
protected:
    // Prepares the till and launches the client on its home screen. Change the shop and `till` before.
    void launchAtTill();

    // Goes through the shift and session gates to the route's page; launches first when nothing has been.
    void enter(const QString &route);

    std::shared_ptr<POSSession> session();

    TillOptions till;
    // Once the till is prepared.
    POSOpenShift shift;
};
