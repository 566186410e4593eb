// The two ways from an invoice's card to its PDF.
#pragma once

#include "core/navigator.h"

struct InvoiceOut;

Task<bool> viewInvoicePdf(Navigator &navigator, const InvoiceOut &invoice);
// Prints without showing the document.
Task<bool> printInvoicePdf(Navigator &navigator, const InvoiceOut &invoice);
