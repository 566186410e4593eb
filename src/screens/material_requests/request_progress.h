// What can still be done with a material request, going by the two status texts of the server.
#pragma once

#include "domain/material_requests/material_request.h"

struct RequestProgress
{
    MaterialRequestType type = MaterialRequestType::Inward;
    QString status;
    QString transferStatus;

    QString shownStatus() const { return transferStatus.isEmpty() ? status : transferStatus; }
    // The name of a colour of the theme.
    QString statusColor() const;

    bool offersStop() const;
    // And the pick slip with it.
    bool offersValidation() const;
    // Sending an outward request's stock, or ending an inward one's transit.
    bool offersSubmission() const;
    // Its lines can be neither added, removed nor edited.
    bool isLocked() const;
};
