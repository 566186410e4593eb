// The one model of every list that is fetched page by page.
#pragma once

#include "kit/lists/paged_list.h"
#include "kit/lists/record_list_model.h"

// A member of a controller, which it keeps alive while a page is on its way. Expose it as `PagedList *`, show it with a
// PagedListView or PagedGridView, and call refresh() from load() and whenever the search changes.
//
//     PagedListModel<Order> m_orders{this, {{"title", &Order::name}},
//                                    [this](PageRequest page) { return fetchOrders(page); }};
template <typename T>
class PagedListModel : public RecordListModel<T, PagedList>
{
public:
    // The failure's text is shown in the list, above a retry button.
    using Fetch = std::function<Task<Result<std::vector<T>>>(PageRequest)>;

    PagedListModel(QObject *parent, std::vector<Role<T>> roles, Fetch fetch, PagingOptions options = {})
        : RecordListModel<T, PagedList>(parent, std::move(roles)), m_fetch(std::move(fetch))
    {
        this->setOptions(options);
    }

private:
    using Page = PagedList::Page;

    Task<Result<Page>> fetchPage(PageRequest request) override
    {
        auto rows = co_await m_fetch(request);
        if (!rows)
            co_return Result<Page>(std::unexpected(rows.error()));
        const int size = static_cast<int>(rows->size());
        co_return Result<Page>(
            Page{size, [this, records = std::move(*rows)]() mutable { this->appendAll(std::move(records)); }});
    }

    void dropRows() override { this->reset(); }

    Fetch m_fetch;
};
