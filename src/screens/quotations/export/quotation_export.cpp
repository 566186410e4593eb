/*
 * Keeps the state of the export panel, whether it is open and which kind of file is chosen, and
 * starts the download. It follows the sale and the validation: losing the validated quotation
 * closes the panel, while a new transaction clears the chosen kind. The documents object does the
 * saving.
 */
#include "screens/quotations/export/quotation_export.h"

#include "components/sale/sale_context.h"
#include "core/localizations.h"
#include "screens/quotations/quotation_validation.h"
#include "services/session/pos_session.h"

QuotationExport::QuotationExport(Controller *parent, SaleContext &context, const QuotationValidation &validation,
                                 QuotationDocuments &documents)
    : Controller(parent), m_context(context), m_validation(validation), m_documents(documents)
{
    connect(&context, &Controller::changed, this, &Controller::changed);
    connect(&validation, &Controller::changed, this, [this] {
        if (!m_validation.validated())
            m_isOpen = false;
        emit changed();
    });
    connect(context.session.get(), &POSSession::transactionReplaced, this,
            [this] { m_type = DownloadQuotationType::Value::None; });
}

bool QuotationExport::canOpen() const
{
    return m_context.isIdle() && m_validation.validated();
}

bool QuotationExport::canDownload() const
{
    return m_context.isIdle() && m_type != DownloadQuotationType::Value::None;
}

void QuotationExport::startDownloadQuotation()
{
    // The guard covers closing as well as opening, so a press while the sale is busy leaves the
    // panel as it is.
    if (!canOpen())
        return;
    m_isOpen = !m_isOpen;
    if (m_isOpen)
        emit opened();
}

// The button waits for a choice; without one, the workbook is saved.
void QuotationExport::downloadSubmittedQuotation()
{
    if (!m_context.isIdle())
        return;
    // The files are looked up at the moment of the press, since the validation may have gone since
    // the choice was made.
    if (const auto &files = m_validation.validated())
        start(m_documents.downloadQuotationFile(*files, m_type));
    else
        m_context.prompts().showToast(valueOf("quotation_not_validated"));
}
