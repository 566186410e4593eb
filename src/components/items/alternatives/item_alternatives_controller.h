// The items that can be sold in the place of another, and what the user chose to do with one of them.
#pragma once

#include "core/controller.h"
#include "domain/items/pos_item.h"
#include "kit/lists/paged_list_model.h"

class ItemService;

class ItemAlternativesController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(PagedList *related READ related CONSTANT)
    Q_PROPERTY(RelatedItemType type READ type NOTIFY changed)
    Q_PROPERTY(bool canReplace READ canReplace NOTIFY changed)

public:
    enum class RelatedItemType { Alternative, Equivalent };
    Q_ENUM(RelatedItemType)
    enum class Choice { Add, Replace, Details };
    Q_ENUM(Choice)

    ItemAlternativesController(std::shared_ptr<ItemService> items, POSItem item, bool canReplace);

    void load() override { m_related.refresh(); }

    PagedList *related() { return &m_related; }
    RelatedItemType type() const { return m_type; }
    bool canReplace() const { return m_canReplace; }

    Q_INVOKABLE void showType(RelatedItemType type);
    Q_INVOKABLE void showStock(int row);
    // Accepts the dialog.
    Q_INVOKABLE void choose(int row, Choice choice);

    const POSItem &chosenItem() const { return m_chosenItem; }
    Choice choice() const { return m_choice; }

signals:
    void stockRequested(const POSItem &item);

private:
    std::vector<Role<POSItem>> roles() const;
    Task<Result<std::vector<POSItem>>> fetchRelated() const;

    std::shared_ptr<ItemService> m_items;
    POSItem m_item;
    bool m_canReplace;
    Observed<RelatedItemType> m_type{this};
    PagedListModel<POSItem> m_related;
    POSItem m_chosenItem;
    Choice m_choice = Choice::Add;
};
