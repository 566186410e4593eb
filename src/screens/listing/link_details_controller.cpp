/*
 * Runs the menu of a document page, whose entries depend on the link. Downloading and sharing are
 * settled inside DocumentActions::offer(), so only printing and showing come back here.
 */
#include "screens/listing/link_details_controller.h"

#include "core/localizations.h"
#include "screens/listing/document_actions.h"

LinkDetailsController::LinkDetailsController(PdfWidgetController::Dependencies dependencies, Navigator &navigator,
                                             Routes::LinkDetailsArguments link)
    : m_navigator(navigator),
      m_link(std::move(link)),
      m_pdf(std::move(dependencies), m_link.url, m_link.autoPrint, this),
      m_showsViewer(this, m_link.showPdfViewer)
{
    // isPrinting() also depends on whether the document has failed, so a change in the PDF
    // controller must be announced as one of this page.
    connect(&m_pdf, &Controller::changed, this, &Controller::changed);
}

Task<> LinkDetailsController::chooseAction()
{
    std::vector<TitledItem> actions{{DocumentActions::download, valueOf("download")},
                                    {DocumentActions::share, valueOf("share")}};
    if (m_link.canPrint)
        actions.push_back({DocumentActions::print, valueOf("print")});
    if (!m_link.showPdfViewer)
        actions.push_back({DocumentActions::show, valueOf("view_invoice")});

    const auto action = co_await DocumentActions::offer(m_navigator, m_pdf, actions);
    if (!action)
        co_return;
    if (action->id == DocumentActions::show) {
        // Both flags are set, because isPrinting() holds while either printing runs or the viewer
        // is hidden.
        m_isPrinting = false;
        // Only printing is left for the other branch, and a second request during a print is
        // ignored.
        m_showsViewer = true;
    } else if (!m_isPrinting) {
        const LoaderScope printing(m_isPrinting);
        co_await m_pdf.onPrint();
    }
}
