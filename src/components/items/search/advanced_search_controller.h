// The advanced item search: a text for each of several item properties, all of which must match.
#pragma once

#include "core/controller.h"
#include "domain/items/item_search.h"

#include <QVariantMap>
#include <QtQml/qqml.h>

class ItemService;

class AdvancedSearchController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // By the name of the column.
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY changed)
    Q_PROPERTY(QStringList itemGroups READ itemGroups NOTIFY changed)
    Q_PROPERTY(QStringList brands READ brands NOTIFY changed)

public:
    // `applied` is what filters() gave the last time.
    AdvancedSearchController(std::shared_ptr<ItemService> items, const std::vector<Filter> &applied);

    void load() override { start(loadChoices()); }

    QVariantMap texts() const { return m_texts; }
    QStringList itemGroups() const;
    QStringList brands() const { return m_brands; }

    Q_INVOKABLE void setText(const QString &column, const QString &text);
    Q_INVOKABLE void clearAll();

    // One for each column, the empty ones too. A group is named by its id.
    std::vector<Filter> filters() const;

private:
    Task<> loadChoices();

    std::shared_ptr<ItemService> m_items;
    QVariantMap m_texts;
    std::vector<TitledItem> m_groups;
    Observed<QStringList> m_brands{this};
};
