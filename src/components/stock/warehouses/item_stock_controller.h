// Asks the server, each time its dialog opens, what the other warehouses hold of an item.
#pragma once

#include "core/controller.h"
#include "core/result.h"
#include "domain/items/warehouse_stock.h"
#include "kit/lists/record_list_model.h"

// Gives a dialog the stock of one item as a table with a row of totals, plus a busy flag and an
// error text. The item code is fixed at construction and load() makes the request, whose result
// fills the rows from which totals() is computed.
class POSSession;

class ItemStockController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString itemCode READ itemCode CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(RecordList *warehouses READ warehouses CONSTANT)
    Q_PROPERTY(QStringList totals READ totals NOTIFY changed)

public:
    ItemStockController(std::shared_ptr<POSSession> session, QString itemCode);

    // The task keeps this object alive, so a reply that arrives after the dialog has closed still
    // finds its fields.
    void load() override { start(getItemStockInOtherWarehouses()); }

    QString itemCode() const { return m_itemCode; }
    bool isLoading() const { return m_isLoading; }
    QString error() const { return m_error; }
    RecordList *warehouses() { return &m_warehouses; }
    QStringList totals() const;

private:
    Task<> getItemStockInOtherWarehouses();

    std::shared_ptr<POSSession> m_session;
    QString m_itemCode;
    Observed<bool> m_isLoading{this};
    Observed<QString> m_error{this};
    // Also the source of totals(), which sums these rows; the list announces its own row changes
    // to the view.
    RecordListModel<WarehouseStock> m_warehouses;
};
