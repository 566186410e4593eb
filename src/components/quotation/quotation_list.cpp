/*
 * Lists the profile's quotations, downloads their files and lets one be picked in a dialog.
 * QuotationList fetches by search text alone and leaves downloads to its QuotationDocuments.
 * AllQuotationsController borrows the list and turns its picked signal into an accepted dialog.
 */
#include "components/quotation/quotation_list.h"

#include "core/money.h"
#include "server/search_query.h"
#include "services/session/pos_session.h"

QuotationList::QuotationList(Controller *parent, const QuotationDocuments::Dependencies &dependencies)
    : DocumentList(parent, dependencies.session),
      m_documents(this, dependencies),
      m_quotations(this,
                   {{"summary", summaryOfQuotation},
                    {"grandTotal", [](const QuotationOut &quotation) { return asShortest(quotation.grandTotal); }},
                    {"validTill", [](const QuotationOut &quotation) { return quotation.validTill.value_or(""); }}},
                   [this](PageRequest page) { return getQuotations(page.offset); }, {.pageSize = searchPageSize})
{
    // isDownloading is a property of this list, but its value changes inside m_documents, so the
    // signal has to be passed on.
    connect(&m_documents, &Controller::changed, this, &Controller::changed);
}

void QuotationList::download(int row, DownloadQuotationType::Value type)
{
    // One download at a time: a further request is dropped, not queued.
    if (isDownloading() || !m_quotations.hasRow(row))
        return;
    const QuotationOut &quotation = m_quotations.at(row);
    // The id and addresses are copied into the coroutine, which may outlast this row.
    start(m_documents.downloadQuotationFile({quotation.id, quotation.pdf, quotation.excel}, type));
}

Task<Result<std::vector<QuotationOut>>> QuotationList::getQuotations(int offset) const
{
    co_return co_await rowsOf(
        session().api().callApi(session().client().searchQuotations(offset, session().sessionProfileId(), query())),
        &SearchQuotationsOut::quotations);
}

AllQuotationsController::AllQuotationsController(QuotationList &list) : m_list(&list)
{
    connect(&list, &DocumentList::picked, this, [this](const DocumentSummary &quotation) {
        m_pickedId = quotation.id;
        accept();
    });
}
