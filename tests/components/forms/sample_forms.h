// The owner of one of each form control, as a screen's controller would be.
#pragma once

#include "components/forms/amounts/amount_field.h"
#include "components/forms/invoices/invoices_table.h"
#include "components/forms/payments/payment_amount_fields.h"
#include "components/forms/payments/payment_method_selector.h"
#include "core/lists.h"
#include "kit/form/past_date_field.h"
#include "kit/form/required_text_field.h"
#include "kit/form/selector_field.h"

// Keeps the payments and feeds them to the controls. A choice or an edit comes in as a signal,
// changes payments, and goes back out through showPayments to both the method selector and the
// paid fields, so the two agree. Tests may change the public members directly, but must then call
// showPayments, or make an edit that leads to it, before the controls show the change.
class SampleForms : public Controller
{
    Q_OBJECT
    Q_PROPERTY(AmountField *amount READ amountField CONSTANT)
    Q_PROPERTY(RequiredTextField *reference READ referenceField CONSTANT)
    Q_PROPERTY(SelectorField *project READ projectField CONSTANT)
    Q_PROPERTY(PastDateField *date READ dateField CONSTANT)
    Q_PROPERTY(PaymentMethodSelector *methods READ methodSelector CONSTANT)
    Q_PROPERTY(PaymentAmountFields *paid READ paidFields CONSTANT)
    Q_PROPERTY(InvoicesTable *invoices READ invoicesTable CONSTANT)
    Q_PROPERTY(QString text MEMBER text NOTIFY changed)
    Q_PROPERTY(QString action MEMBER action NOTIFY changed)

public:
    SampleForms(Navigator &navigator, Clock &clock)
        : project(navigator, this), date(navigator, clock, this), invoices(navigator, this)
    {
        project.setItems({{"P1", "North branch"}, {"P2", "South branch"}});
        connect(&methods, &PaymentMethodSelector::selected, this, [this](const QString &id) {
            // Takes a copy of the method. Later edits go to the entry in the methods list, which
            // is where the tests read the amounts.
            payments.selected = method(id);
            showPayments();
        });
        connect(&paid, &PaymentAmountFields::paidEdited, this, [this](const QString &id, double value) {
            method(id).amount = value;
            showPayments();
        });
        // Runs in the body because payments is declared after the controls and is ready only when
        // all members have been built.
        showPayments();
    }

    // Returns a reference into payments.methods, so writing to it changes the list itself. The id
    // must be one of the four listed below, as the result is dereferenced unchecked, and the
    // reference lasts only while the list is not replaced or resized.
    POSPaymentMethod &method(const QString &id)
    {
        return *firstWhere(payments.methods, [&](const POSPaymentMethod &method) { return method.id == id; });
    }

    void showPayments()
    {
        methods.show(payments.methods, payments.selected.id, "SAR");
        paid.show(payments);
    }

    // Replaces the rows with invoices numbered from 1, or with none when count is 0. Number 3 gets
    // the id ACC-SINV-0003, also used as its title, and the amount 1250.5 x 3 = 3751.5. The
    // padding to four digits keeps ids equally long up to 9999.
    void showInvoices(int count)
    {
        std::vector<POSUnpaidInvoice> rows;
        for (int number = 1; number <= count; ++number) {
            const QString id = QString("ACC-SINV-%1").arg(number, 4, 10, QChar('0'));
            rows.push_back({id, id, QDate(2024, 3, 5).startOfDay(), "https://shop.example/" + id, 1250.5 * number});
        }
        invoices.selection().show(std::move(rows), {}, "SAR");
    }

    AmountField *amountField() { return &amount; }
    RequiredTextField *referenceField() { return &reference; }
    SelectorField *projectField() { return &project; }
    PastDateField *dateField() { return &date; }
    PaymentMethodSelector *methodSelector() { return &methods; }
    PaymentAmountFields *paidFields() { return &paid; }
    InvoicesTable *invoicesTable() { return &invoices; }

    AmountField amount{this};
    RequiredTextField reference{this};
    SelectorField project;
    PastDateField date;
    PaymentMethodSelector methods{this};
    PaymentAmountFields paid{this};
    InvoicesTable invoices;
    // The total of 100 is what the expected remaining sums are worked out from, and the order of
    // the methods is that of their tiles: paymentMethod[1] is the credit card.
    PaymentAmounts payments{
        .methods = {{"Cash", "Cash"}, {"Credit Card", "Card"}, {"Cheque", "Cheque"}, {"Bank Draft", "Bank"}},
        .selected = {"Cash"},
        .total = 100};
    // What the view's text controls hold, and what its last button was for.
    QString text;
    QString action;
};
