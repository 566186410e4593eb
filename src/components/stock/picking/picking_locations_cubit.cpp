#include "components/stock/picking/picking_locations_cubit.h"

#include "core/localizations.h"
#include "core/money.h"
#include "services/connection/failure_text.h"
#include "services/session/pos_session.h"

PickingLocationsCubit::PickingLocationsCubit(std::shared_ptr<POSSession> session, Scope scope, CartLinePtr line,
                                             POSCart *cart)
    : m_session(std::move(session)),
      m_scope(scope),
      m_line(std::move(line)),
      m_cart(cart),
      m_search(this, m_session->clock(), [this] { searchPickingLocation(); }),
      m_locations(
          this,
          {{"locationId", &LocationsOut::id},
           {"quantity",
            [](const LocationsOut &location) { return QString(valueOf("qty") + " " + asShortest(location.qty)); }},
           {"isSelected", [this](const LocationsOut &location) { return isSelected(location); }}},
          [this](PageRequest page) { return fetch(page.offset); })
{
    if (m_cart)
        followReplacements();
}

void PickingLocationsCubit::choose(int row)
{
    if (m_cart && m_locations.hasRow(row))
        m_cart->updatePickingLocation(m_line, m_locations.at(row).toTitledItem());
}

Task<Result<std::vector<LocationsOut>>> PickingLocationsCubit::fetch(int offset)
{
    const POSClient client = m_session->client();
    const QString profile = m_session->profileData().posProfileId;
    auto request = isSearchable() ? client.searchPickingLocations(offset, profile, m_searchText)
                                  : client.getItemPickingLocations(m_line->id, offset, profile);
    auto reply = co_await m_session->api().callApi(std::move(request));
    // An item's list of locations is only for looking at: it ends where the server gave up on it, as an empty page
    // would. The search is there to choose one, and tells why it found none.
    if (!reply && !isSearchable())
        co_return std::vector<LocationsOut>{};
    if (!reply)
        co_return std::unexpected(failureText(reply.error()));
    co_return std::move(reply->data.locations);
}

void PickingLocationsCubit::searchPickingLocation()
{
    const QString text = m_search.query().trimmed();
    if (std::exchange(m_searchText, text) != text)
        m_locations.refresh();
}

bool PickingLocationsCubit::isSelected(const LocationsOut &location) const
{
    return m_line->pickingLocation && m_line->pickingLocation->id == location.id;
}

// A choice can set off a validation, whose answer replaces every line while this list is still open.
void PickingLocationsCubit::followReplacements()
{
    connect(m_cart, &POSCart::linesAboutToBeReplaced, this, [this] { m_lineIndex = m_cart->indexOf(m_line); });
    connect(m_cart, &POSCart::linesReplaced, this, [this] {
        if (m_lineIndex && *m_lineIndex < m_cart->lineCount() && m_cart->lines()[*m_lineIndex]->id == m_line->id)
            m_line = m_cart->lines()[*m_lineIndex];
        else
            close();
    });
    connect(m_cart, &POSCart::changed, &m_locations, &RecordList::updateAllRows);
    connect(m_cart, &QObject::destroyed, this, &Controller::close);
}
