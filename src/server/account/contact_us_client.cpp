/*
 * Posts the four fields of a contact message to the server as JSON.
 */
#include "server/account/contact_us_client.h"

#include "server/wire.h"

void wireFields(Wire &wire, ContactMessageIn &message)
{
    wire.field("email", message.email);
    wire.field("type", message.type);
    wire.field("title", message.title);
    wire.field("details", message.details);
}

// Only the site is set in the credentials.
ContactUsClient::ContactUsClient(ApiCalls &calls, const QUrl &site)
    : m_operations(calls, {.site = site}, makeLogger("ContactUsClient"))
{}

// The message is turned into JSON before this returns, so the reference need not outlive the call.
Task<ApiResult<Json>> ContactUsClient::submitContactMessage(const ContactMessageIn &message) const
{
    return m_operations.post<Json>({.name = "submitContactMessage", .method = "contact_us", .isBelowSitePath = true},
                                   toJson(message));
}
