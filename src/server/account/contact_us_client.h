// Sends a user's message to the people behind the server. The call throws as OperationClient's do.
#pragma once

#include "server/operation_client.h"

class Wire;

struct ContactMessageIn
{
    QString email;
    QString type;
    QString title;
    QString details;
};

void wireFields(Wire &wire, ContactMessageIn &message);

// The operation takes no token.
class ContactUsClient
{
public:
    ContactUsClient(ApiCalls &calls, const QUrl &site);

    Task<ApiResult<Json>> submitContactMessage(const ContactMessageIn &message) const;

private:
    OperationClient m_operations;
};
