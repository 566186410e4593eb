// A cart as it is sent to be priced or submitted, and the draft invoice that the server makes of it.
#pragma once

#include "core/titled_item.h"
#include "domain/cart/offer.h"
#include "server/invoices/invoice_parts.h"

#include <QDateTime>
#include <QStringList>
#include <QUrl>

#include <vector>

struct CartLine;

struct ValidateTransactionItemIn
{
    QString id;
    double quantity = 0;
    int lineNumber = 0;
    // Of one `uom`, before the discount.
    double rate = 0;
    // For one unit, despite its name.
    double totalAppliedDiscountValue = 0;
    std::optional<QString> serialNumber;
    std::optional<QString> batchNumber;
    QString uom;
    std::optional<QString> returnedLineId;
    // These four go back as the server last gave them.
    std::optional<QString> itemId;
    std::optional<QString> discountedQuantityFrom;
    bool isGivenItem = false;
    QStringList invoiceOfferId;
    std::optional<QString> pickingLocation;

    static ValidateTransactionItemIn fromCartLine(const CartLine &line);
};

struct ValidateTransactionIn
{
    // The sale's id on this device, once it is stored.
    std::optional<QString> localId;
    // The draft of this cart's previous validation.
    std::optional<QString> invoice;
    QString openShift;
    QString deviceId;
    QDateTime timestamp;
    // The payments less the grand total: negative while the sale is paid short.
    double changeAmount = 0;
    QString currency;
    QString customer;
    std::optional<bool> bypassGrandTotalDiscountValidations;
    double grandTotalDiscountPercentage = 0;
    double grandTotalDiscountValue = 0;
    // Sent only with a return.
    std::optional<QString> returnedInvoiceId;
    bool isReturn = false;
    std::vector<ValidateTransactionItemIn> items;
    std::vector<InvoicePayment> payments;
    bool isSubmit = false;
    bool isReadyToPay = false;
    std::vector<SalesPersonIn> salesPersons;
    // "yyyy-MM-dd"
    std::optional<QString> dueDate;
    std::optional<QString> salesOrder;
    std::optional<QString> returnReason;
    bool requestPrepayment = false;
    bool requestApproval = false;
    bool isCreditFacility = false;
};

struct DraftInvoiceItemOut
{
    // The item's code.
    QString id;
    double quantity = 0;
    double priceListRate = 0;
    double discountPercentage = 0;
    double discountAmount = 0;
    bool isOffer = false;
    double maxDiscountPercent = 0;
    QString unitOfMeasurement;
    // After the discount.
    double rate = 0;
    std::optional<QString> serialNumber;
    std::optional<QString> batchNumber;
    std::optional<QString> returnedLineId;
    QStringList invoiceOfferId;
    bool isFreeItem = false;
    QString marginType;
    double marginRateOrAmount = 0;
    double rateWithMargin = 0;
    bool isGivenItem = false;
    std::optional<QString> discountedQuantityFrom;
    // The line's own id.
    QString itemId;
    std::optional<TitledItem> pickingLocation;
    std::vector<Offer> offers;
};

struct DraftInvoiceOut
{
    QString invoiceId;
    double maxGrandTotalDiscountAmount = 0;
    double maxGrandTotalDiscountPercent = 0;
    double netTotal = 0;
    double additionalDiscountPercent = 0;
    double discountAmount = 0;
    QString additionalDiscountType;
    double totalQuantity = 0;
    double itemsTotal = 0;
    double grandTotal = 0;
    double totalAdvance = 0;
    double outstandingAmount = 0;
    TitledItem currency;
    std::vector<DraftInvoiceItemOut> items;
    std::vector<DraftInvoiceTaxOut> taxes;
    std::vector<Offer> offers;
    QUrl pdf;
    std::optional<QUrl> pickSlipPrintFormat;
    std::optional<QUrl> deliveryNoteStandardOnlinePdf;
    ApprovalOut approval;
    std::optional<QString> warningMessage;
    std::optional<QString> dueDate;
    bool dueDateReadonly = false;
    std::optional<double> refundLimit;
};

void wireFields(Wire &wire, ValidateTransactionIn &transaction);
void wireFields(Wire &wire, DraftInvoiceOut &invoice);
