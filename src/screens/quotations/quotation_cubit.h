// The page on which a quotation is put together, validated, submitted and saved.
#pragma once

#include "components/sale/sales_transaction_controller.h"
#include "screens/quotations/export/quotation_export.h"
#include "screens/quotations/quotation_validation.h"

// Every action does nothing unless its guard holds. A submitted quotation can only be saved, or make way for the next.
class QuotationCubit : public Controller, private QuotationHooks
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(SalesTransactionController *sale READ sale CONSTANT)
    Q_PROPERTY(QuotationExport *exporter READ exporter CONSTANT)
    Q_PROPERTY(bool isValidating READ isValidating NOTIFY changed)
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY changed)
    Q_PROPERTY(bool isSubmitted READ isSubmitted NOTIFY changed)
    Q_PROPERTY(bool canValidate READ canValidate NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
    Q_PROPERTY(bool canShowOffers READ canShowOffers NOTIFY changed)
    Q_PROPERTY(bool canUpload READ canUpload NOTIFY changed)

public:
    QuotationCubit(const SalesTransactionController::Dependencies &dependencies, FileDialogs &dialogs);

    void load() override;
    void goBack() override;

    SalesTransactionController *sale() { return &m_sale; }
    QuotationExport *exporter() { return &m_export; }

    bool isValidating() const;
    bool isSubmitting() const { return m_isSubmitting; }
    bool isSubmitted() const override { return m_isSubmitted; }
    bool canValidate() const;
    bool canSubmit() const;
    bool canShowOffers() const;
    bool canUpload() const;

    Q_INVOKABLE void validateQuotation();
    Q_INVOKABLE void submitQuotation();
    // Asks first when the cart has lines, and then begins a new quotation for the same customer.
    Q_INVOKABLE void uploadCSVFile();
    Q_INVOKABLE void downloadQuotationTemplate();

private:
    bool isBusy() const override;
    bool makeCustomerReadOnly() const override { return false; }

    bool isSettled() const;
    Task<> submit(QString quotationId);
    Task<> upload();
    Task<bool> makeRoomForUpload();

    FileDialogs &m_dialogs;
    SalesTransactionController m_sale;
    SaleContext &m_context = m_sale.context();
    QuotationValidation m_validation{this, m_context};
    QuotationDocuments m_documents;
    QuotationExport m_export{this, m_context, m_validation, m_documents};
    // Announces to the sale what its hooks say. This controller itself follows the sale.
    Controller m_progress{this};
    Observed<bool> m_isPickingFile{&m_progress};
    Observed<bool> m_isSubmitting{&m_progress};
    Observed<bool> m_isSubmitted{&m_progress};
};
