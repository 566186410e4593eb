// A customer's unpaid invoices, as the server's listing of sales invoices has them.
#pragma once

#include "core/result.h"
#include "core/task.h"
#include "domain/transactions/payment_entry.h"
#include "server/listing/listing_messages.h"

class POSSession;

// The earliest due date comes first. One row that cannot be read fails the whole list.
Task<Result<std::vector<POSUnpaidInvoice>>> fetchUnpaidInvoices(std::shared_ptr<POSSession> session,
                                                                ListingMetadataOut metadata, QString customerId,
                                                                POSPaymentMode mode);
