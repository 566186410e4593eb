/*
 * Lets the user pick an action and carries out downloading and sharing on the given PDF
 * controller. An action with another id goes back to the caller, who has to handle it.
 */
#include "screens/listing/document_actions.h"

#include "components/documents/pdf_widget_controller.h"
#include "core/lists.h"
#include "kit/selectors/item_selector.h"

Task<std::optional<TitledItem>> DocumentActions::offer(Navigator &navigator, PdfWidgetController &pdf,
                                                       std::vector<TitledItem> actions)
{
    const auto position = co_await AppItemSelector::show(navigator, mapTexts(actions, &TitledItem::title));
    if (!position)
        co_return std::nullopt;

    const TitledItem &action = actions.at(static_cast<std::size_t>(*position));
    if (action.id == download)
        pdf.onDownload();
    else if (action.id == share)
        pdf.onShare();
    else
        co_return action;
    // A finished download or share looks the same to the caller as no choice, since neither leaves
    // anything to do.
    co_return std::nullopt;
}
