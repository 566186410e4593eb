// The steps on the quotation screen, by pointer, in whichever layout the window has.
#pragma once

#include "support/app/sales_journey.h"

class QuotationCubit;

// Scanning and waiting are those of a sale.
class QuotationJourney : public SalesJourney
{
protected:
    void enterQuotation() { enterSales(Routes::newQuotation); }
    // While the quotation screen is the top view.
    QuotationCubit &quotation();
    SalesTransactionController &sale() override;

    void validateQuotation();
    void submitQuotation();
};
