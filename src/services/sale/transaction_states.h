// The stages of the open transaction, from loading the profile to the printed receipt.
#pragma once

#include "domain/transactions/pos_transaction.h"

#include <memory>

struct DraftInvoiceOut;

struct LoadingState
{
    static constexpr auto name = "LoadingState";

    // Shown instead of the screen.
    std::optional<QString> error;
};

// The cart is being filled.
struct LoadedState
{
    static constexpr auto name = "LoadedState";
};

// The payments are being collected.
struct TransactionCheckoutState
{
    static constexpr auto name = "TransactionCheckoutState";
};

// Stored on this device, but neither accepted by the server nor handed to the background sync.
struct TransactionCreatedState
{
    static constexpr auto name = "TransactionCreatedState";

    POSTransaction transaction;
};

struct TransactionSubmittedState
{
    static constexpr auto name = "TransactionSubmittedState";

    POSTransaction transaction;
    // The server's answer; null for a sale made offline.
    std::shared_ptr<const DraftInvoiceOut> invoice;
    std::optional<QString> invoicePdfPath;
    std::optional<QString> deliveryNoteStandardOnlinePdf;
    int printCount = 0;

    QString printLabel() const;
};
