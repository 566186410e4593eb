// A searched, paged list of the server's orders or invoices.
#pragma once

#include "components/orders/cards/document_summary.h"
#include "core/enumerations.h"
#include "kit/fields/debounced_search.h"
#include "kit/lists/paged_list.h"
#include "server/api_result.h"

class POSSession;

inline constexpr auto newestFirst = "creation_desc";

// Its rows have the one role "summary". Nothing is fetched until a view shows it or it is refreshed.
class DocumentList : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(PagedList *rows READ rows CONSTANT)
    Q_PROPERTY(DebouncedSearch *search READ search CONSTANT)
    Q_PROPERTY(QString approvalStatusTitle READ approvalStatusTitle NOTIFY changed)
    Q_PROPERTY(QStringList approvalStatusTitles READ approvalStatusTitles NOTIFY changed)

public:
    virtual PagedList *rows() = 0;
    DebouncedSearch *search() { return &m_search; }
    QString approvalStatusTitle() const { return titleOf(*m_approvalStatus); }
    QStringList approvalStatusTitles() const;

    Q_INVOKABLE void refresh() { rows()->refresh(); }
    void clearSearch();

    // By its position among the titles. Refreshes even when it is the status in use.
    Q_INVOKABLE void filterByApprovalStatus(int index);
    // Holds from the next refresh on.
    void setApprovalStatus(OverdueInvoicesStatus status) { m_approvalStatus = status; }

    Q_INVOKABLE void pick(int row);

signals:
    void picked(const DocumentSummary &document);

protected:
    DocumentList(Controller *parent, std::shared_ptr<POSSession> session);

    POSSession &session() const { return *m_session; }
    QString query() const { return m_query; }
    OverdueInvoicesStatus approvalStatus() const { return m_approvalStatus; }
    DocumentSummary summaryAt(int row);

    // The rows of a page that the server has found, or why it found none.
    template <typename Out, typename Row>
    static Task<Result<std::vector<Row>>> rowsOf(Task<ApiResult<Out>> search, std::vector<Row> Out::*rows)
    {
        auto reply = co_await search;
        if (!reply)
            co_return Result<std::vector<Row>>(std::unexpect, reply.error().message);
        co_return Result<std::vector<Row>>(std::move(reply->data.*rows));
    }

private:
    void applySearch();

    std::shared_ptr<POSSession> m_session;
    DebouncedSearch m_search;
    QString m_query;
    Observed<OverdueInvoicesStatus> m_approvalStatus{this, OverdueInvoicesStatus::All};
};
