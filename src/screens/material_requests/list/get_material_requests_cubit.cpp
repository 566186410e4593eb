/*
 * Lists the requests of one direction page by page and filters them by warehouse, date and search
 * text. A changed filter does not alter the rows itself: it refreshes the list, which then calls
 * getMaterialRequests(), where the current filters are read. Opening a row pushes the details
 * screen, and progress made there refreshes the list again. Stopping a row from here blocks
 * leaving, opening and further stops until the server has answered.
 */
#include "screens/material_requests/list/get_material_requests_cubit.h"

#include "core/dates.h"
#include "core/localizations.h"
#include "domain/events/bus_events.h"
#include "kit/pickers/date_time_wheels.h"
#include "screens/material_requests/details/material_request_details_controller.h"
#include "services/connection/failure_text.h"
#include "services/session/pos_session.h"

#include <QHash>

namespace {

// How far the date picker reaches on either side of today.
constexpr int filterDays = 30;

RequestProgress progressOf(const MaterialRequest &request, MaterialRequestType type)
{
    return {type, request.status, request.transferStatus};
}

// The server sends statuses and transfer types in English, whatever the language.
QString titleOf(const QString &serverText)
{
    const QHash<QString, QString> titles{
        {"Pending", valueOf("request_status_pending")},
        {"Submitted", valueOf("request_status_submitted")},
        {"Ordered", valueOf("request_status_ordered")},
        {"Issued", valueOf("request_status_issued")},
        {"Transferred", valueOf("request_status_transferred")},
        {"In Transit", valueOf("request_status_in_transit")},
        {"Received", valueOf("request_status_received")},
        {"Completed", valueOf("request_status_completed")},
        {"Stopped", valueOf("request_status_stopped")},
        {"Cancelled", valueOf("request_status_cancelled")},
        {"Inward", valueOf("request_type_inward")},
        {"Outward", valueOf("request_type_outward")},
    };
    // A text that is not in the table is shown as the server sent it.
    return titles.value(serverText, serverText);
}

// Maps a request to the named values that a row displays. The type is captured by value, because
// the lambdas outlive this call.
std::vector<Role<MaterialRequest>> requestRoles(MaterialRequestType type)
{
    using Request = const MaterialRequest &;
    return {{"requestId", &MaterialRequest::id},
            {"transferType", [](Request request) { return titleOf(request.transferType); }},
            {"warehouse", type == MaterialRequestType::Inward ? &MaterialRequest::sourceWarehouse
                                                              : &MaterialRequest::targetWarehouse},
            {"scheduleDate", &MaterialRequest::scheduleDate},
            {"status", [type](Request request) { return titleOf(progressOf(request, type).shownStatus()); }},
            {"statusColor", [type](Request request) { return progressOf(request, type).statusColor(); }},
            {"offersStop", [type](Request request) { return progressOf(request, type).offersStop(); }}};
}

} // namespace

GetMaterialRequestsCubit::GetMaterialRequestsCubit(MaterialRequestContext context, MaterialRequestType type)
    : m_context(std::move(context)),
      m_type(type),
      m_requests(this, requestRoles(type), [this](PageRequest page) { return getMaterialRequests(page); }),
      m_search(this, m_context.session->clock(), [this] { m_requests.refresh(); })
{
    // A changed selection refreshes by itself, which clearFilters() has to take into account.
    connect(&m_warehouse, &WarehouseChoice::selectedChanged, &m_requests, &PagedList::refresh);
}

void GetMaterialRequestsCubit::load()
{
    if (isInward()) {
        // Only the inward list listens for newly created requests; the outward one is not
        // refreshed by them.
        m_context.session->events().on<CreateNewMaterialRequestEvent>(
            this, [this](const CreateNewMaterialRequestEvent &) { m_requests.refresh(); });
    }
    m_requests.refresh();
    m_warehouse.load();
}

// Leaving has to wait for a stop under way, whose reply still refreshes this list.
void GetMaterialRequestsCubit::goBack()
{
    if (!isStopping())
        close();
}

void GetMaterialRequestsCubit::clearFilters()
{
    // Must be read before the selection is cleared. Clearing a chosen warehouse already triggers a
    // refresh, and a second one would load the list twice.
    const bool refreshesByItself = !m_warehouse.selected().isEmpty();
    m_search.reset();
    m_scheduleDate = std::nullopt;
    // Comes after the search and the date, since the refresh it may trigger reads them.
    m_warehouse.clear();
    if (!refreshesByItself)
        m_requests.refresh();
}

void GetMaterialRequestsCubit::openDetails(int row)
{
    // The row number comes from the view and may be out of date after a refresh.
    if (isStopping() || !m_requests.hasRow(row))
        return;
    const auto details = makeController<MaterialRequestDetailsController>(m_context, m_type, m_requests.at(row).id);
    connect(details.get(), &MaterialRequestDetailsController::progressed, &m_requests, &PagedList::refresh);
    start(m_context.session->navigator().push({"MaterialRequestDetailsScreen", details}));
}

void GetMaterialRequestsCubit::stop(int row)
{
    // The status is checked again here, after the row itself, because reading a row that does not
    // exist must be avoided.
    if (!isStopping() && m_requests.hasRow(row) && progressOf(m_requests.at(row), m_type).offersStop())
        start(stopMaterialRequest(m_requests.at(row).id));
}

Task<Result<std::vector<MaterialRequest>>> GetMaterialRequestsCubit::getMaterialRequests(PageRequest page)
{
    // Built anew for each page, so a page is requested with the filters of that moment.
    const MaterialRequestFilter filter{
        .warehouse = m_warehouse.selected(), .scheduleDate = *m_scheduleDate, .search = m_search.query()};
    const auto reply = co_await m_context.session->api().callApi(
        m_context.client().getMaterialRequest(m_context.session->sessionProfileId(), page.offset, m_type, filter));
    if (!reply)
        co_return std::unexpected(failureText(reply.error()));
    // The reply is const, so auto(...) makes a copy that can be moved into the result.
    co_return auto(reply->data.materialRequests);
}

// Cancelling the picker is how the date alone is cleared.
Task<> GetMaterialRequestsCubit::pickDate()
{
    const QDateTime now = m_context.session->clock().now();
    const auto date = co_await showDateTimePicker(
        m_context.session->navigator(),
        {.initial = now, .minimum = now.addDays(-filterDays), .maximum = now.addDays(filterDays)});
    // The picker may return after this screen has closed, and then there is nothing left to
    // filter.
    if (isClosed())
        co_return;
    // A cancelled picker gives no date, and transform() passes that on, which removes the filter.
    m_scheduleDate = date.transform(DateTimeHelper::asDate);
    m_requests.refresh();
}

Task<> GetMaterialRequestsCubit::stopMaterialRequest(QString id)
{
    // Set before the flag goes up, so that the view already knows which row is being stopped.
    m_stopMaterialRequestId = id;
    const LoaderScope stopping(m_isStopping);
    // After a failure the list is left as it is, as the request has not changed.
    if (co_await m_context.stopMaterialRequest(id))
        m_requests.refresh();
}
