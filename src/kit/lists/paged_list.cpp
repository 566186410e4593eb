/*
 * Takes a list through its request states, one page at a time. The public calls check the status
 * and then start loadPage() as a task, which fetches, appends the rows and moves m_nextOffset on.
 * Its ticket is checked after the fetch and again after appending, because a restart in between
 * makes the rest of that pass void.
 */
#include "kit/lists/paged_list.h"

#include "core/controller.h"
#include "core/localizations.h"
#include "core/logging.h"

void PagedList::refresh()
{
    restart(RequestStatus::Loading);
    startLoading();
}

void PagedList::ensureLoaded()
{
    if (m_status == RequestStatus::Initial)
        refresh();
}

void PagedList::loadMore()
{
    if (m_status == RequestStatus::Success && !m_isComplete)
        startLoading();
}

void PagedList::retry()
{
    if (hasFailed())
        startLoading();
}

void PagedList::clear()
{
    restart(RequestStatus::Initial);
    emit statusChanged();
}

void PagedList::restart(RequestStatus status)
{
    m_request.cancel();
    m_optionsInUse = m_options;
    // Set before dropRows(), whose countChanged may make a listener call loadMore(): during a
    // refresh the status is already Loading, so that call is ignored.
    m_status = status;
    m_error.clear();
    m_nextOffset = 0;
    m_isComplete = false;
    dropRows();
}

void PagedList::startLoading()
{
    if (!isInsideClosedController(this))
        startTask(loadPage(), owningController(this));
}

Task<> PagedList::loadPage()
{
    const auto ticket = m_request.begin();
    const PageRequest request{m_nextOffset, m_optionsInUse.pageSize, ticket};
    m_status = RequestStatus::Loading;
    m_error.clear();
    emit statusChanged();

    const auto page = co_await fetchWithoutThrowing(request);
    if (ticket.isSuperseded() || isInsideClosedController(this))
        co_return;
    // m_nextOffset stays as it was, so retry() asks for the same page.
    if (!page) {
        m_status = RequestStatus::Error;
        m_error = page.error();
        emit statusChanged();
        co_return;
    }

    page->append();
    // Someone who listens to the rows or to the status may have refreshed the list.
    if (ticket.isSuperseded())
        co_return;
    m_nextOffset += page->size;
    // With a page size of 20, pages of 20, 20 and 7 rows move the offset to 20, 40 and 47, and the
    // third ends the list. Exactly 40 rows take a third, empty page to find the end.
    m_isComplete = m_optionsInUse.isSinglePage || page->size < request.size;
    m_status = RequestStatus::Success;
    emit statusChanged();
    if (!ticket.isSuperseded())
        emit pageLoaded(request.offset);
}

Task<Result<PagedList::Page>> PagedList::fetchWithoutThrowing(PageRequest request)
{
    try {
        co_return co_await fetchPage(request);
    } catch (const std::exception &failure) {
        // What stopped because it was no longer wanted has not failed, and its answer is dropped anyway.
        if (request.request && request.request->isSuperseded())
            co_return Result<Page>(std::unexpected(QString()));
        makeLogger("PagedList").error(QString("Failed to load a page: ") + failure.what());
    }
    co_return Result<Page>(std::unexpected(valueOf("list_load_failed")));
}
