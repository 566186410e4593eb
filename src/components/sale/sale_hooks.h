// What a sale needs to know of cashier mode and of quotations, which are built on top of it.
#pragma once

#include "core/enumerations.h"
#include "core/task.h"

struct POSCustomer;

// The defaults describe a sale that was started by hand.
struct CashierFacts
{
    std::optional<SalesTransactionType> saleType;
    // The order that is loaded into the sale, and what is known of it.
    std::optional<QString> orderId;
    bool isOrderFromApproval = false;
    bool hasPrepaymentRequest = false;
    bool isPayingAdvance = false;
    bool isPrepaymentPaid = false;
    bool canValidate = true;
    bool hasApprovedInvoice = false;
    // Because of a loaded order or of an approved invoice.
    bool isReadOnlyCart = false;
    // Loading, sending, paying or printing. It has to be up before the work first waits: it is what refuses a second
    // press.
    bool isBusy = false;

    bool isCreditFacility() const { return saleType == SalesTransactionType::CreditFacility; }
    // The loaded order, and not an approved invoice, is what keeps the cart from changing.
    bool isOrderReadOnly() const { return orderId && isReadOnlyCart; }
    // An order from an approval list has yet to go to the cashier.
    std::optional<QString> orderToPay() const { return isOrderFromApproval ? std::nullopt : orderId; }
};

// The sale has checked the guard of each action before it calls it.
class CashierHooks
{
public:
    virtual ~CashierHooks() = default;

    // Asked very often.
    virtual CashierFacts facts() const = 0;
    // It tells the user why not.
    virtual bool acceptsCustomer(const POSCustomer &customer) = 0;

    virtual Task<> sendToCashier() = 0;
    virtual Task<> submitCreditFacilityOrder() = 0;
    virtual Task<> payPrepaymentOrder() = 0;
    // After a checkout, which may have paid one of them.
    virtual void refreshReadyToPayOrders() = 0;
};

class QuotationHooks
{
public:
    virtual ~QuotationHooks() = default;

    virtual bool isBusy() const = 0;
    virtual bool makeCustomerReadOnly() const = 0;
    // The cart is that of a submitted quotation, and can no longer change.
    virtual bool isSubmitted() const = 0;
};
