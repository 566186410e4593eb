// The steps of an order on the sales screen, from the sales desk to the cashier.
#pragma once

#include "core/enumerations.h"
#include "support/app/sales_journey.h"

class CashierJourney : public SalesJourney
{
protected:
    // Opens the sales screen on a new device with that profile. The client that was running is quit.
    void enterDesk(const QString &profile);

    // Three of paracetamol for 34.50, validated. Gives the order's id.
    QString prepareOrder(const QString &customerId, SalesTransactionType type = SalesTransactionType::Cash);
    // Answers the dialog of a new order, and waits for what follows it.
    void answerPrinting(bool prints);

    // Searches the list that is shown until that order is its only card.
    void findOrder(const QString &id);
    void openOrder(const QString &id);
};
