// Has the server price the cart as a quotation, and forgets its answer as soon as the cart or the customer changes.
#pragma once

#include "components/quotation/quotation_documents.h"

class SaleContext;
struct QuotationTransactionIn;
struct QuotationTransactionOut;

// The quotation's id is the transaction's invoice id, so it lasts exactly as long as the transaction. An answer to a
// cart that has changed since gives only that id. Each task keeps the transaction busy and shows its own failure.
class QuotationValidation : public Controller
{
    Q_OBJECT

public:
    QuotationValidation(Controller *parent, SaleContext &context);

    // Present while the server's quotation is the cart as it is now.
    const std::optional<QuotationFiles> &validated() const { return m_validated; }

    Task<> validateQuotation() { return validate(std::nullopt); }
    // The file's lines become the cart's.
    Task<> validateCsv(const QByteArray &file) { return validate(QString::fromLatin1(file.toBase64())); }
    // Sends the offers whose tick has changed, and validates again.
    Task<> updateOfferStatus();

private:
    void invalidate();
    Task<> validate(std::optional<QString> csvFile);
    Task<ValidationError> request(std::optional<QString> csvFile);
    QuotationTransactionIn requestOf(const std::optional<QString> &csvFile) const;
    void takeFigures(const QuotationTransactionOut &quotation);

    SaleContext &m_context;
    LatestRequest m_latest;
    Observed<std::optional<QuotationFiles>> m_validated{this};
};
