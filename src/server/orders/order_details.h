// One sales order in full, fetched to take its payment.
#pragma once

#include "domain/transactions/order.h"
#include "server/invoices/document_line.h"

struct OrderItemOut : DocumentLineOut
{
    std::optional<TitledItem> pickingLocation;

    void applyTo(CartLine &line) const;
};

struct OrderDetailsOut
{
    QString id;
    bool hasOffer = false;
    double grandTotal = 0;
    double outstandingAmount = 0;
    double additionalDiscountPercentage = 0;
    double discountAmount = 0;
    TitledItem currency;
    POSCustomer customer;
    std::vector<OrderItemOut> items;
    std::vector<TitledItem> salesPersons;
    int appliedOffersCount = 0;
    std::optional<QString> approvalStatus;
    PrepaymentDetails prepaymentDetails;
    bool isCreditFacility = false;

    // Fails when a line's item is not among the local ones.
    Result<Order> toOrder(const std::vector<POSItem> &localItems, const std::vector<SalesTax> &profileTaxes) const;
};

void wireFields(Wire &wire, PrepaymentDetails &details);
void wireFields(Wire &wire, OrderDetailsOut &order);
