// A party's unpaid invoices and those of them that are ticked, as the short table and the full list share them.
#pragma once

#include "domain/transactions/payment_entry.h"

#include <QObject>
#include <QSet>
#include <QStringList>

class InvoiceSelection : public QObject
{
    Q_OBJECT

public:
    // The owner calls it again whenever the allocated amounts change.
    void show(std::vector<POSUnpaidInvoice> invoices, const QStringList &selectedIds, const QString &currencyTitle);

    const std::vector<POSUnpaidInvoice> &invoices() const { return m_invoices; }
    QString currencyTitle() const { return m_currencyTitle; }
    // In the order in which they were ticked.
    const QStringList &selectedIds() const { return m_selectedIds; }
    bool isSelected(const QString &id) const { return m_selectedSet.contains(id); }

    void toggle(const QString &id);
    void selectOnly(const QStringList &ids);

signals:
    void changed();
    // The user changed the selection.
    void edited();
    void pdfRequested(const QString &invoiceId, const QString &pdfUrl);

private:
    void store(const QStringList &selectedIds);

    std::vector<POSUnpaidInvoice> m_invoices;
    QString m_currencyTitle;
    QStringList m_selectedIds;
    QSet<QString> m_selectedSet;
};
