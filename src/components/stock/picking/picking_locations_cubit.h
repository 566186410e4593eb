// The shelves and bins from which a cart line can be picked, page by page, with the line's own marked.
#pragma once

#include "domain/cart/cart_line.h"
#include "kit/fields/debounced_search.h"
#include "kit/lists/paged_list_model.h"
#include "server/items/item_stock.h"

class POSCart;
class POSSession;

class PickingLocationsCubit : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isSearchable READ isSearchable CONSTANT)
    Q_PROPERTY(DebouncedSearch *search READ search CONSTANT)
    Q_PROPERTY(PagedList *locations READ locations CONSTANT)

public:
    enum class Scope { Item, Profile };

    // Without a cart nothing can be chosen.
    PickingLocationsCubit(std::shared_ptr<POSSession> session, Scope scope, CartLinePtr line, POSCart *cart);

    void load() override { m_locations.refresh(); }

    bool isSearchable() const { return m_scope == Scope::Profile; }
    DebouncedSearch *search() { return &m_search; }
    PagedList *locations() { return &m_locations; }

    // Choosing the line's own location clears it.
    Q_INVOKABLE void choose(int row);

private:
    Task<Result<std::vector<LocationsOut>>> fetch(int offset);
    void searchPickingLocation();
    bool isSelected(const LocationsOut &location) const;
    void followReplacements();

    std::shared_ptr<POSSession> m_session;
    Scope m_scope;
    CartLinePtr m_line;
    QPointer<POSCart> m_cart;
    std::optional<int> m_lineIndex;
    QString m_searchText;
    DebouncedSearch m_search;
    PagedListModel<LocationsOut> m_locations;
};
