// The quotations that the server keeps for this profile.
#pragma once

#include "components/orders/lists/document_list.h"
#include "components/quotation/quotation_documents.h"
#include "kit/lists/paged_list_model.h"
#include "server/quotations/quotation_search.h"

// Besides "summary", its rows have "grandTotal" and "validTill", which is empty when there is no such date.
class QuotationList : public DocumentList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isDownloading READ isDownloading NOTIFY changed)

public:
    QuotationList(Controller *parent, const QuotationDocuments::Dependencies &dependencies);

    PagedList *rows() override { return &m_quotations; }
    bool isDownloading() const { return m_documents.isDownloading(); }

    Q_INVOKABLE void download(int row, DownloadQuotationType::Value type);

private:
    Task<Result<std::vector<QuotationOut>>> getQuotations(int offset) const;

    QuotationDocuments m_documents;
    PagedListModel<QuotationOut> m_quotations;
};

// The dialog over a list that outlives it, and so keeps its search text. Picking a quotation accepts it.
class AllQuotationsController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QuotationList *list MEMBER m_list CONSTANT)

public:
    explicit AllQuotationsController(QuotationList &list);

    QString pickedId() const { return m_pickedId; }

private:
    QuotationList *m_list;
    QString m_pickedId;
};
