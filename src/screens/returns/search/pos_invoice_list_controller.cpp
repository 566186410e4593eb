/*
 * Connects the invoice list to its search criteria and to the screens reached from it. The list's
 * own filter is the one record of the search: criteria and the two flags are worked out from it on
 * each call. askForSort and askForFilters each edit a copy and hand it to apply, which stores it
 * and announces the change. A return requested on a row opens the return screen with that invoice,
 * and a refresh event on the session's bus reloads the list.
 */
#include "screens/returns/search/pos_invoice_list_controller.h"

#include "components/drawer/pos_drawer_controller.h"
#include "components/orders/return_invoice_arguments.h"
#include "core/lists.h"
#include "core/localizations.h"
#include "core/logging.h"
#include "core/routes.h"
#include "domain/events/bus_events.h"
#include "kit/selectors/item_selector.h"
#include "services/features/feature_catalogue.h"
#include "services/session/open_close_shift.h"
#include "services/session/pos_session.h"

namespace {

const Logger logger = makeLogger("POSInvoiceListScreen");

} // namespace

POSInvoiceListController::POSInvoiceListController(std::shared_ptr<POSSession> session, FeatureGate &gate)
    : m_session(std::move(session)),
      m_gate(gate),
      m_invoices(this, m_session, {.sort = invoiceSortOptions.first()}, summaryOfInvoice)
{
    connect(&m_invoices, &InvoiceList::returnRequested, this, [this](const InvoiceOut &invoice) {
        start(m_session->navigator().pushNamed(Routes::returnInvoice, ReturnInvoiceArguments{m_session, invoice}));
    });
    connect(m_invoices.rows(), &PagedList::statusChanged, this, [rows = m_invoices.rows()] {
        // The rows already there are the offset of the next page: with 40 loaded, the log names
        // offset 40.
        if (rows->isLoading())
            logger.info("Fetching page at offset " + QString::number(rows->count()));
    });
    m_session->events().on<RefreshSearchInvoicesRequestedEvent>(this, [this](const auto &) { m_invoices.refresh(); });
}

QStringList POSInvoiceListController::criteria() const
{
    return mapTexts(appliedCriteria(m_invoices.filter()), &Criterion::text);
}

void POSInvoiceListController::editCriterion(int index)
{
    // With a sort badge, index 0 is the sort and 1 the first filter. Without one, index 0 is
    // already a filter.
    if (index == 0 && hasNonDefaultSort())
        openSort();
    else
        openFilters();
}

void POSInvoiceListController::openDrawer()
{
    showPosDrawer(*this, m_session, m_gate, {.currentFeature = AppFeatures::returnInvoice});
}

void POSInvoiceListController::closeShift()
{
    start(openCloseShift(&m_session->navigator(), this));
}

bool POSInvoiceListController::hasCriterion(CriterionType type) const
{
    return std::ranges::count(appliedCriteria(m_invoices.filter()), type, &Criterion::type) > 0;
}

void POSInvoiceListController::apply(InvoiceSearchFilter filter)
{
    m_invoices.setFilter(std::move(filter));
    // The badges and both flags depend on the filter, so they are read again after it is set.
    emit changed();
}

Task<> POSInvoiceListController::askForSort()
{
    InvoiceSearchFilter filter = m_invoices.filter();
    // The position is -1 for a sort that is not among the options.
    const int current = static_cast<int>(invoiceSortOptions.indexOf(filter.sort));
    const auto chosen =
        co_await AppItemSelector::show(m_session->navigator(), mapTexts(invoiceSortOptions, valueOf), current);
    // Dismissing the selector or picking the same sort leaves the filter untouched.
    if (!chosen || *chosen == current)
        co_return;
    filter.sort = invoiceSortOptions.at(*chosen);
    apply(filter);
}

Task<> POSInvoiceListController::askForFilters()
{
    const auto values = co_await showFilterForm(m_session->navigator(), m_session->clock(),
                                                filterFields(m_invoices.filter()), validateFilters);
    if (!values)
        co_return;
    // Built on the list's present filter, so the chosen sort survives a change of the filters.
    const InvoiceSearchFilter filter = withFilters(m_invoices.filter(), *values);
    if (filter == m_invoices.filter())
        logger.info("Filters did not change.");
    else
        apply(filter);
}
