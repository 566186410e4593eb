// A cart as it is sent to be priced as a quotation, what the server makes of it, and its submission.
#pragma once

#include "core/result.h"
#include "domain/cart/cart_line.h"
#include "server/invoices/invoice_parts.h"

#include <QDateTime>
#include <QUrl>

struct QuotationTransactionItemIn
{
    int idx = 0;
    std::optional<QString> rowId;
    QString itemCode;
    double quantity = 0;
    // After the discount, unlike the rate that is sent for an invoice.
    double rate = 0;
    double discountAmount = 0;
    QString uom;
    bool isGivenItem = false;
    std::optional<QString> discountedQuantityFrom;
    QStringList appliedOffers;

    static QuotationTransactionItemIn fromCartLine(const CartLine &line);
};

struct QuotationTransactionIn
{
    QString shift;
    // Absent until the first validation has made the quotation.
    std::optional<QString> quotationId;
    QString customer;
    QDateTime timestamp;
    QString currency;
    double grandTotalDiscountPercentage = 0;
    double grandTotalDiscountValue = 0;
    std::vector<QuotationTransactionItemIn> items;
    // Lines for the server to read, in Base64.
    std::optional<QString> csvFile;
};

struct QuotationTransactionItemOut
{
    QString rowId;
    QString itemCode;
    double quantity = 0;
    QString unitOfMeasurement;
    double priceListRate = 0;
    double rate = 0;
    double discountPercentage = 0;
    double discountAmount = 0;
    std::vector<Offer> offers;
    QStringList appliedOffers;
    bool isGivenItem = false;
    std::optional<QString> serialNo;
    std::optional<QString> batchNo;
    std::optional<QString> discountedQuantityFrom;
    std::optional<double> maxDiscountPercent;

    // Puts the server's figures on a line of the local item.
    void applyTo(CartLine &line) const;
};

struct QuotationTransactionOut
{
    QString quotationId;
    double maxGrandTotalDiscountAmount = 0;
    double maxGrandTotalDiscountPercent = 0;
    double netTotal = 0;
    double additionalDiscountPercent = 0;
    double discountAmount = 0;
    QString additionalDiscountType;
    double totalQuantity = 0;
    double itemsTotal = 0;
    double grandTotal = 0;
    TitledItem currency;
    std::vector<Offer> offers;
    std::vector<DraftInvoiceTaxOut> taxes;
    QUrl pdf;
    QUrl excel;
    // One for each line that was sent, in that order, and then those that offers added.
    std::vector<QuotationTransactionItemOut> items;

    // The quotation's cart lines. Fails when a line's item is not among the local ones.
    Result<std::vector<CartLine>> toQuotation(const std::vector<POSItem> &localItems,
                                              const std::vector<SalesTax> &salesTaxes) const;
};

struct SubmitQuotationIn
{
    QString quotationId;
};

struct SubmitQuotationOut
{
    QString quotationId;
    QString pdf;
    QString excel;
};

void wireFields(Wire &wire, QuotationTransactionIn &quotation);
void wireFields(Wire &wire, QuotationTransactionOut &quotation);
void wireFields(Wire &wire, SubmitQuotationIn &quotation);
void wireFields(Wire &wire, SubmitQuotationOut &quotation);
