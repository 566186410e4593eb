// A sales order of the server's, ready to be put into the cashier's cart.
#pragma once

#include "domain/cart/cart_line.h"
#include "domain/customers/pos_customer.h"
#include "domain/transactions/prepayment.h"

struct Order
{
    QString id;
    double grandTotal = 0;
    double additionalDiscountPercentage = 0;
    double outstandingAmount = 0;
    POSCustomer customer;
    std::vector<CartLine> cartLines;
    std::vector<TitledItem> salesPersons;
    int appliedOffersCount = 0;
    PrepaymentDetails prepaymentDetails;
    bool isCreditFacility = false;
};
