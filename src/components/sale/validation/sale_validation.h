// Has the server price an online sale, and forgets its answer as soon as the sale changes.
#pragma once

#include "components/sale/sale_context.h"

class SaleDetails;
struct DraftInvoiceOut;
struct POSItem;

// The requests of one transaction go one after another, so that they all work on one draft invoice. An answer to a
// sale that has changed since gives only its invoice id, and one to a sale that was cleared gives nothing.
class SaleValidation : public Controller
{
    Q_OBJECT

public:
    SaleValidation(Controller *parent, SaleContext &context, SaleDetails &details);

    // The server has accepted the sale as it is now.
    bool isValidated() const;
    // The server is at work on the sale, its offers, its coupon or its customer's balance.
    bool isBusy() const;
    bool hasAppliedOffers() const;

    Task<> validate();
    // Sends the offers whose tick has changed, and validates again.
    Task<> updateOfferStatus();
    // Takes the applied offers, their lines and their discounts out of the cart.
    void dropOffers();

private:
    struct Progress;
    class Pending;

    void followTransaction();
    void followCustomer();
    void invalidate();
    void forget();
    void onTransactionChanged();
    void onCouponCompleted(bool succeeded);
    bool isWanted() const;
    bool mayBeSent() const;
    Task<ValidationError> requestInTurn();
    void apply(const std::shared_ptr<const DraftInvoiceOut> &invoice, const std::vector<POSItem> &localItems);

    SaleContext &m_context;
    SaleDetails &m_details;
    std::shared_ptr<Progress> m_progress;
};
