// Fetches a posted invoice and matches its lines with this device's items.
#pragma once

#include "core/result.h"
#include "core/task.h"
#include "domain/transactions/return_invoice.h"

class POSSession;

// It has at least one line, and its quantities are positive also when it is itself a return.
Task<Result<ReturnInvoice>> loadReturnInvoice(std::shared_ptr<POSSession> session, QString invoiceId);
