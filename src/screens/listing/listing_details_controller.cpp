/*
 * Offers the item's actions over its report, opens a form for the chosen one, and closes the page
 * as accepted when that form returns a true result.
 */
#include "screens/listing/listing_details_controller.h"

#include "screens/listing/document_actions.h"

// The URL and the item id are read from m_details, because the parameter has been moved from by
// then. m_details must therefore stay declared before m_pdf and m_actions.
ListingDetailsController::ListingDetailsController(const Dependencies &dependencies, ListingDetails details)
    : m_navigator(dependencies.navigator),
      m_clock(dependencies.clock),
      m_details(std::move(details)),
      m_pdf(dependencies.pdf, m_details.reportUrl, false, this),
      m_actions(makeController<ListingActionsController>(dependencies.client, dependencies.pdf.api,
                                                         dependencies.pdf.prompts, m_details.itemId))
{}

Task<> ListingDetailsController::chooseAction()
{
    if (m_actions->isBusy())
        co_return;
    const auto action = co_await DocumentActions::offer(m_navigator, m_pdf, m_details.actions);
    if (!action)
        co_return;

    const auto form = makeController<ListingActionForm>(m_actions, m_clock, *action);
    if (co_await m_navigator.push({"ListingActionsScreen", form}))
        accept();
}
