// What is announced on the event bus about the signed-in user.
#pragma once

// The features, or the request to delete the account, may have changed in the UserSessionData.
struct UserChangedEvent
{};
