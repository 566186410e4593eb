/*
 * Loads the profile's warehouses and keeps the chosen one apart from the text in the field.
 */
#include "screens/material_requests/warehouse_choice.h"

#include "screens/material_requests/material_request_context.h"
#include "services/connection/failure_text.h"
#include "services/session/pos_session.h"

Task<> WarehouseChoice::getAllWarehouses()
{
    const auto reply = co_await callPlainly(m_context.client().getWarehouses(m_context.session->sessionProfileId()));
    if (reply)
        m_warehouses = reply->data.warehouses;
    else
        m_error = failureText(reply.error());
}

void WarehouseChoice::select(const QString &warehouse)
{
    // Set before the early return, so that half-typed text is replaced even when the choice stays
    // the same.
    m_text = warehouse;
    if (warehouse == *m_selected)
        return;
    m_selected = warehouse;
    emit selectedChanged();
}
