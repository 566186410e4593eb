/*
 * Holds the picked person and runs the picking, clearing and PDF display around it. The picking
 * itself is the function given to the constructor.
 */
#include "components/customers/parties/person_selector.h"

#include "core/routes.h"
#include "services/connection/app_offline_controller.h"

PersonSelector::PersonSelector(QObject *parent, Navigator &navigator, AppOfflineController &connectivity, Pick pick)
    : Controller(parent), m_navigator(navigator), m_connectivity(connectivity), m_pick(std::move(pick))
{
    // hasDetails() depends on the connection, so going on or off line has to refresh the bindings
    // too.
    connect(&connectivity, &AppOfflineController::onlineChanged, this, &Controller::changed);
}

bool PersonSelector::hasDetails() const
{
    return m_connectivity.isOnline() && hasPerson() && !person()->pdfUrl.isEmpty();
}

void PersonSelector::clear()
{
    if (!hasPerson())
        return;
    setPerson(std::nullopt);
    emit cleared();
}

void PersonSelector::showDetails()
{
    if (hasDetails())
        start(m_navigator.pushNamed(Routes::pdf, Routes::PdfArguments{.title = name(), .url = person()->pdfUrl}));
}

Task<> PersonSelector::choose()
{
    // A second call while the listing is open ends here, so one listing shows at a time.
    if (m_isChoosing)
        co_return;
    const LoaderScope choosing(m_isChoosing);
    // A dismissed listing leaves the earlier person in place.
    if (const auto picked = co_await m_pick(person().value_or(Person{}).id))
        setPerson(picked);
    if (hasPerson() && !isInsideClosedController(this))
        emit chosen();
}
