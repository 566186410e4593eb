// What the sales screen has of quotations: their list, and making a sale of one.
#pragma once

#include "components/quotation/quotation_list.h"
#include "components/sale/sale_hooks.h"

class SalesTransactionController;

class SaleQuotations : public Controller, private QuotationHooks
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    SaleQuotations(Controller *parent, SalesTransactionController &sale,
                   const QuotationDocuments::Dependencies &dependencies);

    // The one that is picked takes the place of the open sale.
    Q_INVOKABLE void showAllQuotations();

signals:
    void quotationLoaded();

private:
    bool isBusy() const override { return m_isLoading; }
    bool makeCustomerReadOnly() const override { return m_isLoaded; }
    bool isSubmitted() const override { return false; }

    Task<> loadPickedQuotation();
    Task<ValidationError> getQuotationDetails(QString quotationId);

    SalesTransactionController &m_sale;
    QuotationList m_list;
    Observed<bool> m_isLoading{this};
    Observed<bool> m_isLoaded{this};
};
