/*
 * Fetches a customer's unpaid sales invoices from the server's listing and turns its rows into
 * POSUnpaidInvoice values. The filters are fitted to the listing's metadata first, then a single
 * request goes out, and the rows are converted in the order they arrive. A failure at any of these
 * stages ends the fetch with a text instead of a list.
 */
#include "screens/payment_entries/unpaid_invoices.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "server/listing/listing_clients.h"
#include "services/connection/failure_text.h"
#include "services/session/pos_session.h"

namespace {

// The fetch makes one request with this size and does not ask for a further page.
constexpr int pageSize = 9999;

// Nothing when the metadata declares one of these filters as another kind.
std::optional<ListParams> paramsOf(const ListingMetadataOut &metadata, const QString &posProfileId,
                                   const QString &customerId, POSPaymentMode mode)
try {
    ListParams params =
        getListParams(metadata, {{"pos_profile", posProfileId},
                                 {"customer_id", customerId},
                                 {"mode", QStringList{toString(mode)}},
                                 {"status", QStringList{"Overdue", "Unpaid", "Partly Paid", "Credit Note Issued"}}});
    // A sort that the parameters already carry is kept; the due date is only the fallback.
    if (!params.contains("sort"))
        params.set("sort", {"due_date_asc"});
    return params;
} catch (const std::bad_variant_access &) {
    // The handler belongs to the whole function body, so a wrong filter kind becomes an empty
    // result here instead of an exception in the coroutine that calls it.
    return std::nullopt;
}

std::optional<POSUnpaidInvoice> listingToInvoice(const ListingItemOut &item)
{
    const auto outstanding = parseNumber(item.property("outstanding").value.value_or(QString()));
    const auto dueDate = DateTimeHelper::parseTimeStamp(item.property("due_date").value.value_or(QString()));
    const ListingItemLinkOut pdf = item.link("pdf");
    // The amount is tested for presence, not size, so an outstanding 0 is a readable row. The link
    // is judged by its id; its url is passed on unchecked.
    if (item.id.isEmpty() || !outstanding || !dueDate || pdf.id.isEmpty())
        return std::nullopt;
    return POSUnpaidInvoice{
        .id = item.id, .title = item.id, .dueDate = *dueDate, .pdfUrl = pdf.url, .outstandingAmount = *outstanding};
}

} // namespace

Task<Result<std::vector<POSUnpaidInvoice>>> fetchUnpaidInvoices(std::shared_ptr<POSSession> session,
                                                                ListingMetadataOut metadata, QString customerId,
                                                                POSPaymentMode mode)
{
    const DefaultListingClient client(session->calls(), session->user()->credentials(), BusinessObjects::salesInvoice);
    const auto params = paramsOf(metadata, session->sessionProfileId(), customerId, mode);
    if (!params)
        co_return std::unexpected(valueOf("unexpected_response_error"));
    const auto reply = co_await session->api().callApi(client.getList(pageSize, *params));
    if (!reply)
        co_return std::unexpected(failureText(reply.error()));

    std::vector<POSUnpaidInvoice> invoices;
    for (const ListingItemOut &item : reply->data.items) {
        const auto invoice = listingToInvoice(item);
        if (!invoice)
            co_return std::unexpected(valueOf("unexpected_response_error"));
        invoices.push_back(*invoice);
    }
    co_return invoices;
}
