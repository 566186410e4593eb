/*
 * Asks the server for an invoice, looks up each of its lines in the local item storage and builds
 * the return from both, or gives back a text that says why it could not.
 */
#include "screens/returns/invoice/return_invoice_loading.h"

#include "server/invoices/invoice_details.h"
#include "services/connection/failure_text.h"
#include "services/session/pos_session.h"
#include "storage/items/item_repository.h"

#include <cmath>

Task<Result<ReturnInvoice>> loadReturnInvoice(std::shared_ptr<POSSession> session, QString invoiceId)
{
    const auto reply = co_await session->api().callApi(session->client().getInvoiceDetails(invoiceId));
    if (!reply)
        co_return std::unexpected(failureText(reply.error()));
    if (reply->data.items.empty())
        co_return std::unexpected(valueOf("pos_no_items_to_return"));

    // One unknown item fails the whole load, so a return never opens with some of its lines left
    // out.
    std::vector<POSItem> localItems;
    for (const InvoiceItemOut &line : reply->data.items) {
        auto item = co_await session->dbController().getPOSItemRepository().tryGetById(session->profileData().priceList,
                                                                                       line.id);
        if (!item)
            co_return std::unexpected(valueOfFormat("returned_item_not_found", {line.title, line.id}));
        localItems.push_back(std::move(*item));
    }

    auto invoice = reply->data.toReturnInvoice(localItems, session->profileData().taxes);
    if (invoice) {
        // A line of -2 becomes 2. ReturnCart would otherwise take the negative quantity as a cap
        // and remove the line at its first edit.
        for (CartLine &line : invoice->items)
            line.enteredQuantity = std::abs(line.enteredQuantity);
    }
    co_return invoice;
}
