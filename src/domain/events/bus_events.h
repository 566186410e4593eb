// The events that the screens and services of a sale tell each other on the EventBus, each after its change is
// complete.
#pragma once

#include <QString>

#include <memory>

struct CartLine;

// Merging into an existing line adds none.
struct LineAddedToCartEvent
{
    std::shared_ptr<const CartLine> line;
};

struct LineRemovedFromCartEvent
{
    std::shared_ptr<const CartLine> line;
};

// What the server last validated no longer describes the transaction.
struct TransactionChangedEvent
{};

struct TransactionValidatedEvent
{
    QString invoiceId;
};

struct TransactionClearedEvent
{};

struct CouponValidationStartedEvent
{};

struct CouponValidationCompletedEvent
{
    bool succeeded = false;
};

// The cashier's shortcuts for the invoice discount, the customer and the log.
struct DiscountRequestedEvent
{};

struct POSSelectCustomerEvent
{};

struct POSDetailsCustomerEvent
{};

struct POSCreateNewCustomerEvent
{};

struct LogHistoryRequestedEvent
{};

struct POSShiftStateChangedEvent
{
    bool isOpen = false;
};

struct ReturnTransactionChangedEvent
{};

struct RefreshSearchInvoicesRequestedEvent
{};

struct MaterialRequestChangedEvent
{};

// The server has created a material request.
struct CreateNewMaterialRequestEvent
{};
