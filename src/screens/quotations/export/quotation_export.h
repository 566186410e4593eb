// Choosing the kind of file, and saving the validated quotation as that.
#pragma once

#include "components/quotation/quotation_documents.h"

class QuotationValidation;
class SaleContext;

class QuotationExport : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(bool canOpen READ canOpen NOTIFY changed)
    Q_PROPERTY(DownloadQuotationType::Value type READ type NOTIFY changed)
    Q_PROPERTY(bool canDownload READ canDownload NOTIFY changed)
    Q_PROPERTY(bool isDownloading READ isDownloading NOTIFY changed)

public:
    QuotationExport(Controller *parent, SaleContext &context, const QuotationValidation &validation,
                    QuotationDocuments &documents);

    // The landscape side panel shows the choices. They close when the quotation changes.
    bool isOpen() const { return m_isOpen; }
    bool canOpen() const;
    DownloadQuotationType::Value type() const { return m_type; }
    bool canDownload() const;
    bool isDownloading() const { return m_documents.isDownloading(); }

    // Opens the choices, or closes them.
    Q_INVOKABLE void startDownloadQuotation();
    Q_INVOKABLE void selectDownloadQuotationType(DownloadQuotationType::Value type) { m_type = type; }
    Q_INVOKABLE void downloadSubmittedQuotation();

signals:
    void opened();

private:
    SaleContext &m_context;
    const QuotationValidation &m_validation;
    QuotationDocuments &m_documents;
    Observed<bool> m_isOpen{this};
    Observed<DownloadQuotationType::Value> m_type{this};
};
