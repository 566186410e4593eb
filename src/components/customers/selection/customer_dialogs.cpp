/*
 * Runs the customer search, the customer form and the filter form as awaitable dialogs over a
 * CustomerService. The search reads its rows page by page through fetchCustomers() and can open
 * the form for a row. Since that form may change a customer the list has already read,
 * showSearchDialog() and showCustomerDetails() ask the service for the latest record before they
 * use one.
 */
#include "components/customers/selection/customer_dialogs.h"

#include "components/customers/form/customer_form.h"
#include "core/localizations.h"
#include "core/logging.h"
#include "kit/form/filter_form.h"
#include "kit/selectors/paged_item_selector.h"
#include "services/session/pos_session.h"

namespace {

const Logger logger = makeLogger("Customer Search Dialog");

bool customerHasDetails(const POSCustomer &customer)
{
    // One of the three is enough. An absent national id and an empty one count the same.
    return customer.hasPrimaryPhone() || customer.territory || !customer.nationalId.value_or(QString()).isEmpty();
}

QString describe(const FilterValues &filters)
{
    const auto pairOf = [](const auto &filter) { return filter.first + ": " + filter.second; };
    // Two filters read as {id: 7, title: Ann} in the log.
    return "{" + mapTexts(filters, pairOf).join(", ") + "}";
}

// The arguments are taken by value because the coroutine outlives the call that starts it;
// references could dangle once it waits for the page.
Task<Result<std::vector<POSCustomer>>> fetchCustomers(CustomerService service, SelectorQuery query, PageRequest page)
{
    logger.info(QString("Offset = %1, search = '%2', filters = %3")
                    .arg(QString::number(page.offset), query.text, describe(query.filters)));
    // These keys must match the ones editFilters() gives its fields, or a filter typed there would
    // not reach the query.
    const CustomerFilters filters{.id = query.filters["id"],
                                  .title = query.filters["title"],
                                  .primaryPhone = query.filters["primaryPhone"],
                                  .primaryEmail = query.filters["primaryEmail"]};
    co_return Result<std::vector<POSCustomer>>(co_await service.loadCustomerPage(page.offset, query.text, filters));
}

Task<std::optional<FilterValues>> editFilters(const CustomerService &service, FilterValues values)
{
    // Each entry is a key, its label and the value to start with, so reopening the form shows the
    // filters already set.
    return showFilterForm(service.session().navigator(), service.session().clock(),
                          {{"id", valueOf("customerCode"), values["id"]},
                           {"title", valueOf("customerName"), values["title"]},
                           {"primaryPhone", valueOf("phone_number"), values["primaryPhone"]},
                           {"primaryEmail", valueOf("email"), values["primaryEmail"]}},
                          {}, 500);
}

Task<bool> showForm(CustomerService service, std::optional<POSCustomer> customer)
{
    // The reload is awaited before the form is made, so the form starts from the reloaded service.
    // Without a customer the form is for a new one.
    co_await service.reload();
    const auto form = makeController<CustomerForm>(service, customer);
    co_return co_await service.session().navigator().showDialog({"POSCustomerDetailsWidget", form});
}

} // namespace

Task<std::optional<POSCustomer>> pickCustomer(CustomerService service, std::optional<POSCustomer> current)
{
    // Captures a copy of the current customer, since the selector calls this for rows that arrive
    // after pickCustomer() has returned. With no current customer no row is marked as selected.
    const auto rowOf = [current](const POSCustomer &customer) {
        return SelectorRow{.title = customer.title,
                           .subtitle = customer.phone.value_or(QString()),
                           .hasAvatar = true,
                           .hasDetails = customerHasDetails(customer),
                           .isSelected = current && current->id == customer.id};
    };
    // bind_front stores its own copy of the service in each callback, which keeps them usable
    // while the dialog is open.
    return showPagedItemSelector<POSCustomer>(service.session().navigator(), service.session().clock(),
                                              {.fetch = std::bind_front(fetchCustomers, service),
                                               .rowOf = rowOf,
                                               .editFilters = std::bind_front(editFilters, service),
                                               .showDetails = std::bind_front(showCustomerDetails, service)});
}

Task<std::optional<POSCustomer>> showSearchDialog(CustomerService service, std::optional<POSCustomer> current)
{
    const auto chosen = co_await pickCustomer(service, current);
    // Either may have been edited through a row's info button since it was read.
    const std::optional<POSCustomer> customer = chosen ? chosen : current;
    if (!customer)
        co_return std::nullopt;
    // Reads the record again even when the search was dismissed, as the current customer may be
    // the one that was edited.
    co_return std::optional(co_await service.latest(*customer));
}

Task<bool> addCustomer(CustomerService service)
{
    return showForm(std::move(service), std::nullopt);
}

Task<> showCustomerDetails(CustomerService service, POSCustomer customer)
{
    // The customer passed in may come from an older list page, so the form is filled from the
    // latest record instead.
    co_await showForm(service, co_await service.latest(customer));
}
