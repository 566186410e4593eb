// What Routes::returnInvoice is pushed with.
#pragma once

#include "server/invoices/invoice_search.h"

#include <memory>

class POSSession;

struct ReturnInvoiceArguments
{
    std::shared_ptr<POSSession> session;
    InvoiceOut invoice;
    // The invoice is itself a return that has been approved, and is only to be completed.
    bool isValidated = false;
};
