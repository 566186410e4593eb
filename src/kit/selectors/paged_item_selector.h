// Picking one entry of a set that arrives page by page, with a search and optionally a filter form.
#pragma once

#include "core/lists.h"
#include "core/navigator.h"
#include "kit/fields/debounced_search.h"
#include "kit/form/filter_form.h"
#include "kit/lists/paged_list_model.h"
#include "kit/selectors/selector_row.h"

struct SelectorQuery
{
    QString text;
    FilterValues filters;
};

template <typename T>
struct PagedItemSelector
{
    std::function<Task<Result<std::vector<T>>>(SelectorQuery, PageRequest)> fetch;
    std::function<SelectorRow(const T &)> rowOf;
    // Shows the filter form on the current values; nothing when it is dismissed. Without it there is no filter button.
    std::function<Task<std::optional<FilterValues>>(FilterValues)> editFilters;
    // What the info button of a row with `hasDetails` does.
    std::function<Task<>(T)> showDetails;
};

class PagedSelectorController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(PagedList *rows READ rows CONSTANT)
    Q_PROPERTY(DebouncedSearch *search READ search CONSTANT)
    Q_PROPERTY(bool hasFilters READ hasFilters CONSTANT)

public:
    // The source's `rowOf` is not used: its entries are rows already.
    PagedSelectorController(Clock &clock, PagedItemSelector<SelectorRow> source);

    PagedList *rows() { return &m_rows; }
    DebouncedSearch *search() { return &m_search; }
    bool hasFilters() const { return m_source.editFilters != nullptr; }
    const std::any &picked() const { return m_picked; }

    void load() override { m_rows.refresh(); }

    Q_INVOKABLE void pick(int row);
    Q_INVOKABLE void showDetails(int row);
    Q_INVOKABLE void openFilters() { start(editFilters()); }

private:
    Task<> editFilters();

    PagedItemSelector<SelectorRow> m_source;
    FilterValues m_filters;
    DebouncedSearch m_search;
    PagedListModel<SelectorRow> m_rows;
    std::any m_picked;
};

template <typename T>
Task<Result<std::vector<SelectorRow>>> fetchSelectorRows(PagedItemSelector<T> selector, SelectorQuery query,
                                                         PageRequest page)
{
    const auto rowOf = [&](const T &item) {
        SelectorRow row = selector.rowOf(item);
        row.item = item;
        return row;
    };
    const auto items = co_await selector.fetch(query, page);
    co_return items ? Result<std::vector<SelectorRow>>(mapL(*items, rowOf)) : std::unexpected(items.error());
}

// The chosen entry, or nothing when the selector was dismissed. A fetch may end after this has.
template <typename T>
Task<std::optional<T>> showPagedItemSelector(Navigator &navigator, Clock &clock, PagedItemSelector<T> selector)
{
    PagedItemSelector<SelectorRow> source{.fetch = std::bind_front(fetchSelectorRows<T>, selector),
                                          .editFilters = selector.editFilters};
    if (selector.showDetails)
        source.showDetails = [show = selector.showDetails](SelectorRow row) {
            return show(std::any_cast<T>(row.item));
        };

    const auto controller = makeController<PagedSelectorController>(clock, std::move(source));
    if (!co_await navigator.showDialog({"PagedItemSelectorWidget", controller}))
        co_return std::optional<T>();
    co_return std::optional(std::any_cast<T>(controller->picked()));
}
