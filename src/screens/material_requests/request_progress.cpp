/*
 * Derives the colour and the permitted actions of a material request from its type and its two
 * status texts. The texts are compared exactly, case included.
 */
#include "screens/material_requests/request_progress.h"

#include <QStringList>

namespace {

constexpr auto inTransit = "In Transit";
constexpr auto completed = "Completed";

bool isFulfilled(const QString &status)
{
    return QStringList{"Submitted", "Transferred", "Received", "Ordered"}.contains(status);
}

bool isCalledOff(const QString &status)
{
    return status == "Stopped" || status == "Cancelled";
}

} // namespace

QString RequestProgress::statusColor() const
{
    const QString shown = shownStatus();
    // The transfer status comes first: "Submitted" with "In Transit" shows the latter, and so is
    // amber, not green.
    if (isFulfilled(shown) || shown == completed)
        return "brightGreen";
    if (isCalledOff(shown) || shown == "Issued")
        return "brightRed";
    return shown == "Pending" ? "primary" : "amber";
}

bool RequestProgress::offersStop() const
{
    return !isFulfilled(status) && !isCalledOff(status) && transferStatus != completed;
}

bool RequestProgress::offersValidation() const
{
    // An outward request that is "Ordered" with no transfer status can be submitted but not
    // validated, since offersStop() refuses fulfilled ones.
    return offersSubmission() && (type == MaterialRequestType::Inward || offersStop());
}

bool RequestProgress::offersSubmission() const
{
    if (isCalledOff(status))
        return false;
    if (type == MaterialRequestType::Inward)
        return transferStatus == inTransit;
    return transferStatus != inTransit && transferStatus != completed;
}

bool RequestProgress::isLocked() const
{
    return type == MaterialRequestType::Inward || status == "Stopped" || transferStatus == completed
           || transferStatus == inTransit;
}
