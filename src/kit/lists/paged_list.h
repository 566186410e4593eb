// The state of a list that arrives page by page, and what QML sees of a PagedListModel.
#pragma once

#include "core/result.h"
#include "core/task.h"
#include "kit/lists/record_list.h"

struct PageRequest
{
    // How many rows the earlier pages had.
    int offset = 0;
    int size = 20;
    // Superseded once the page is no longer wanted, so that a fetch that takes long can stop.
    std::optional<LatestRequest::Ticket> request;
};

struct PagingOptions
{
    int pageSize = 20;
    bool isSinglePage = false;
};

// A page shorter than the page size ends the list. The answer to a request that a refresh has superseded is dropped,
// and so is one that arrives after the owning controller has closed.
class PagedList : public RecordList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY statusChanged)
    Q_PROPERTY(bool hasFailed READ hasFailed NOTIFY statusChanged)
    Q_PROPERTY(QString error READ error NOTIFY statusChanged)
    Q_PROPERTY(bool isComplete READ isComplete NOTIFY statusChanged)

public:
    RequestStatus status() const { return m_status; }
    bool isLoading() const { return m_status == RequestStatus::Loading; }
    bool hasFailed() const { return m_status == RequestStatus::Error; }
    QString error() const { return m_error; }
    bool isComplete() const { return m_isComplete; }

    // Holds from the next refresh on.
    void setOptions(PagingOptions options) { m_options = options; }

    // Drops the rows and loads the first page. Nothing is loaded before the first call.
    Q_INVOKABLE void refresh();
    // Refreshes a list that has never been loaded.
    Q_INVOKABLE void ensureLoaded();
    // Ignored while a page is on its way, after a failure and at the end.
    Q_INVOKABLE void loadMore();
    // Asks again for the page that failed.
    Q_INVOKABLE void retry();
    // Back to the state before the first refresh.
    void clear();

signals:
    void statusChanged();
    // The page's rows are in the model.
    void pageLoaded(int offset);

protected:
    // A fetched page that has not been added yet.
    struct Page
    {
        int size = 0;
        std::function<void()> append;
    };

    using RecordList::RecordList;

    virtual Task<Result<Page>> fetchPage(PageRequest request) = 0;
    virtual void dropRows() = 0;

private:
    void restart(RequestStatus status);
    void startLoading();
    Task<> loadPage();
    Task<Result<Page>> fetchWithoutThrowing(PageRequest request);

    PagingOptions m_options;
    PagingOptions m_optionsInUse;
    RequestStatus m_status = RequestStatus::Initial;
    QString m_error;
    int m_nextOffset = 0;
    bool m_isComplete = false;
    LatestRequest m_request;
};
