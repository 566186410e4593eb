// The items that can be sold in the place of another, and what the user does with one of them.
#pragma once

#include "components/items/item_actions.h"
#include "domain/items/pos_item.h"
#include "kit/lists/paged_list_model.h"

class ItemService;

// What the pop-up offers for a related item. An empty action is not offered.
struct RelatedItemActions
{
    AddItem add;
    ReplaceLine replace;
    std::function<void(SearchItemResult result)> showDetails;
};

class ItemAlternativesController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(PagedList *related READ related CONSTANT)
    Q_PROPERTY(RelatedItemType type READ type NOTIFY changed)
    Q_PROPERTY(bool canReplace READ canReplace NOTIFY changed)
    Q_PROPERTY(bool hasDetails READ hasDetails NOTIFY changed)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY changed)

public:
    enum class RelatedItemType { Alternative, Equivalent };
    Q_ENUM(RelatedItemType)

    // The actions must keep whatever they use alive: the pop-up may outlive its opener.
    ItemAlternativesController(std::shared_ptr<ItemService> items, POSItem item, RelatedItemActions actions);

    void load() override { m_related.refresh(); }

    PagedList *related() { return &m_related; }
    RelatedItemType type() const { return m_type; }
    bool canReplace() const { return bool(m_actions.replace); }
    bool hasDetails() const { return bool(m_actions.showDetails); }
    // An add or a replacement that the pop-up waits for.
    bool isBusy() const { return m_isBusy; }

    Q_INVOKABLE void showType(RelatedItemType type);
    Q_INVOKABLE void showStock(int row);
    Q_INVOKABLE void showDetails(int row);
    // With `staysUntilDone` the pop-up closes once the cart has taken the item, so that its messages come first;
    // otherwise it makes way at once, for what the cart opens next.
    Q_INVOKABLE void add(int row, bool staysUntilDone);
    Q_INVOKABLE void replace(int row, bool staysUntilDone);

signals:
    void stockRequested(const POSItem &item);

private:
    std::vector<Role<POSItem>> roles() const;
    Task<Result<std::vector<POSItem>>> fetchRelated() const;
    bool isIdleAt(int row) const { return !isClosed() && !m_isBusy && m_related.hasRow(row); }
    void complete(Task<bool> action, bool staysUntilDone);
    Task<> closeAfter(Task<bool> action);

    std::shared_ptr<ItemService> m_items;
    POSItem m_item;
    RelatedItemActions m_actions;
    Observed<RelatedItemType> m_type{this};
    Observed<bool> m_isBusy{this};
    PagedListModel<POSItem> m_related;
};
