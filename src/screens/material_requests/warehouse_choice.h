// The choice of one of the profile's warehouses in a SelectSourceWarehouseWidget.
#pragma once

#include "core/controller.h"
#include "core/result.h"

#include <QtQml/qqml.h>

struct MaterialRequestContext;

class WarehouseChoice : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList warehouses READ warehouses NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString selected READ selected NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    WarehouseChoice(Controller *parent, const MaterialRequestContext &context) : Controller(parent), m_context(context)
    {}

    void load() override { start(getAllWarehouses()); }

    QStringList warehouses() const { return m_warehouses; }
    QString text() const { return m_text; }
    // Empty for none.
    QString selected() const { return m_selected; }
    // Why the warehouses could not be loaded.
    QString error() const { return m_error; }

    Q_INVOKABLE void setText(const QString &text) { m_text = text; }
    // Without a valid position the field goes back to the warehouse that still counts.
    Q_INVOKABLE void settle(int index) { select(m_warehouses->value(index, m_selected)); }
    Q_INVOKABLE void clear() { select({}); }

signals:
    void selectedChanged();

private:
    Task<> getAllWarehouses();
    void select(const QString &warehouse);

    const MaterialRequestContext &m_context;
    Observed<QStringList> m_warehouses{this};
    Observed<QString> m_text{this};
    Observed<QString> m_selected{this};
    Observed<QString> m_error{this};
};
