// The batch, the expiry date and the serial of the line in the editor, each of which may settle the others.
#pragma once

#include "core/controller.h"
#include "domain/items/item_parts.h"

#include <QStringList>
#include <QtQml/qqml.h>

struct CartLine;

// When the batch and the expiry date can be chosen.
enum class BatchChoice { Always, WhenMissing, Never };

class TrackingEntry : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString batch READ batch NOTIFY changed)
    Q_PROPERTY(QString expiryDate READ expiryDate NOTIFY changed)
    Q_PROPERTY(QString serial READ serial NOTIFY changed)
    Q_PROPERTY(QStringList batches READ batches NOTIFY changed)
    Q_PROPERTY(QStringList expiryDates READ expiryDates NOTIFY changed)
    Q_PROPERTY(QStringList serials READ serials NOTIFY changed)
    Q_PROPERTY(bool canPickBatch READ canPickBatch NOTIFY changed)
    Q_PROPERTY(bool canPickSerial READ canPickSerial NOTIFY changed)
    Q_PROPERTY(bool isBatchRequiredAndNotEntered READ isBatchRequiredAndNotEntered NOTIFY changed)

public:
    using Controller::Controller;

    void show(const CartLine &line, BatchChoice choice);
    void setChoices(std::vector<POSBatch> batches, std::vector<POSSerial> serials);
    void writeInto(CartLine &line) const;

    QString batch() const { return m_batch; }
    QString expiryDate() const { return m_expiryDate; }
    QString serial() const { return m_serial; }
    QStringList batches() const;
    QStringList expiryDates() const;
    QStringList serials() const;
    bool canPickBatch() const { return m_canPickBatch; }
    bool canPickSerial() const { return m_canPickSerial; }
    bool isBatchRequiredAndNotEntered() const { return m_isBatchRequired && m_batch->isEmpty(); }

    // For typing. A text that names one of the choices counts as that choice.
    Q_INVOKABLE void setBatch(const QString &text);
    Q_INVOKABLE void setSerial(const QString &text);
    Q_INVOKABLE void pickBatch(const QString &batchId);
    Q_INVOKABLE void pickExpiryDate(const QString &date);

signals:
    void edited();
    // The line is now of another of the item's batches, which may have its own price.
    void batchChanged();
    // A batch was picked although another expires before it, on that date.
    void earlierBatchSkipped(const QString &expiryDate);

private:
    const POSBatch *findBatch(const QString &batchId) const;

    std::vector<POSBatch> m_batches;
    std::vector<POSSerial> m_serials;
    Observed<QString> m_batch{this};
    Observed<QString> m_expiryDate{this};
    Observed<QString> m_serial{this};
    QString m_pricedBatch;
    bool m_isBatchRequired = false;
    bool m_canPickBatch = false;
    bool m_canPickSerial = false;
};
