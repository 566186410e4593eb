// The pop-up in which a line is counted in several units at once: 2 boxes, 3 strips and 5 pieces.
#pragma once

#include "core/controller.h"
#include "domain/cart/cart_line.h"
#include "kit/lists/record_list_model.h"

struct UnitCounts
{
    // One for every unit of the item, zeros included.
    std::map<QString, int> counts;
    // In the item's default unit.
    double total = 0;
};

class LineUOMsController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RecordList *units READ units CONSTANT)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)

public:
    // The pop-up stays open when this gives false.
    using Save = std::function<Task<bool>(UnitCounts counted)>;

    LineUOMsController(const CartLine &line, Save save);

    RecordList *units() { return &m_units; }
    bool canSave() const;

    Q_INVOKABLE void setCount(int row, const QString &text);
    Q_INVOKABLE void save();

private:
    struct Row
    {
        QString unit;
        double conversionFactor = 1;
        QString text;

        std::optional<int> count() const;
    };

    Task<> handOver(UnitCounts counted);

    Save m_save;
    RecordListModel<Row> m_units;
    Observed<bool> m_isSaving{this};
};
