// What the card of an order or an invoice shows, for each kind of list.
#pragma once

#include <QtQml/qqml.h>

struct InvoiceOut;
struct OrderOut;
struct QuotationOut;

// What a status means, and so its colour.
namespace StatusTone {

Q_NAMESPACE
QML_ELEMENT

enum class Value { Pending, Good, Bad, Notable };
Q_ENUM_NS(Value)

} // namespace StatusTone

// Its texts are localised, so make it anew for each reading.
struct DocumentSummary
{
    Q_GADGET
    QML_VALUE_TYPE(documentSummary)
    Q_PROPERTY(QString number MEMBER id)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString customerName MEMBER customerName)
    Q_PROPERTY(QString customerMobile MEMBER customerMobile)
    Q_PROPERTY(double grandTotal MEMBER grandTotal)
    Q_PROPERTY(double outstanding MEMBER outstanding)
    Q_PROPERTY(QString currencyId MEMBER currencyId)
    Q_PROPERTY(QString currencyTitle MEMBER currencyTitle)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(StatusTone::Value statusTone MEMBER statusTone)
    Q_PROPERTY(QString prepaymentStatus MEMBER prepaymentStatus)
    Q_PROPERTY(StatusTone::Value prepaymentTone MEMBER prepaymentTone)
    Q_PROPERTY(bool canReturn MEMBER canReturn)

public:
    QString id;
    QString date;
    QString customerName;
    QString customerMobile;
    double grandTotal = 0;
    double outstanding = 0;
    QString currencyId;
    QString currencyTitle;
    QString status;
    StatusTone::Value statusTone = StatusTone::Value::Pending;
    QString prepaymentStatus;
    StatusTone::Value prepaymentTone = StatusTone::Value::Pending;
    bool isApproved = false;
    bool canReturn = false;
};

// With the status of the payment.
DocumentSummary summaryOfOrder(const OrderOut &order);
DocumentSummary summaryOfInvoice(const InvoiceOut &invoice);

// With the date as the server wrote it, and without amounts.
DocumentSummary summaryOfQuotation(const QuotationOut &quotation);

// With the status of the approval.
DocumentSummary summaryOfHeldOrder(const OrderOut &order);
DocumentSummary summaryOfHeldInvoice(const InvoiceOut &invoice);

// With the status of the approval where there is one. Only an approved invoice can be returned from the cashier's list.
DocumentSummary summaryOfPaidInvoice(const InvoiceOut &invoice);
