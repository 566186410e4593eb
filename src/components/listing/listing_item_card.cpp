/*
 * Turns a listing item into the values its card shows, and opens the item's links. The screen's
 * rules give each property a slot; partsOf() gathers the properties of the wanted slots in the
 * item's own order, and textOf() words each one. ListingLinkOpener sends places to the launcher
 * and PDFs to the link details route, and does nothing for other links.
 */
#include "components/listing/listing_item_card.h"

#include "core/dates.h"
#include "core/localizations.h"
#include "core/navigator.h"
#include "core/prompts.h"
#include "core/routes.h"
#include "platform/desktop_services.h"

#include <QUrl>

namespace {

QString dateText(const QString &value)
{
    const auto date = DateTimeHelper::parseTimeStamp(value);
    // Text that does not parse as a timestamp is shown as it came.
    return date ? DateTimeHelper::asFullDate(date->toLocalTime()) : value;
}

QString textOf(const ListingItemPropertyOut &property, ListingSlot slot)
{
    // A header date is shown even without a display value, whereas an info date without one
    // becomes an empty text. Reading the value here relies on partsOf() having checked that it is
    // there.
    if (slot == ListingSlot::HeaderDate || (slot == ListingSlot::InfoDate && property.displayValue))
        return dateText(*property.value);
    return property.displayValue.value_or(QString());
}

QVariantList partsOf(const ListingItemOut &item, const ListingCardRules &rules, const QList<ListingSlot> &wanted)
{
    QVariantList parts;
    for (const ListingItemPropertyOut &property : item.data) {
        if (const ListingSlot slot = rules.slotOf(property.id); property.value && wanted.contains(slot)) {
            parts << QVariantMap{{"title", property.title},
                                 {"text", textOf(property, slot)},
                                 {"isStatus", slot == ListingSlot::HeaderStatus}};
        }
    }
    return parts;
}

} // namespace

std::vector<Role<ListingItemOut>> listingCardRoles(const ListingCardRules &rules)
{
    using enum ListingSlot;
    // Each role captures its own copy of the rules, since the roles are kept by the list after
    // this call has returned.
    return {
        {"itemId", &ListingItemOut::id},
        {"header", [rules](const ListingItemOut &item) { return partsOf(item, rules, {HeaderDate, HeaderStatus}); }},
        {"cells", [rules](const ListingItemOut &item) { return partsOf(item, rules, {Info, InfoDate}); }},
        {"hasLinks", [rules](const ListingItemOut &item) { return !rules.linksOf(item).empty(); }}};
}

Task<> ListingLinkOpener::open(ListingItemLinkOut link, ListingLinkKind kind, QString address) const
{
    if (kind == ListingLinkKind::Gps)
        handleGPSLocation(link.url);
    else if (kind == ListingLinkKind::Pdf)
        co_await m_navigator.pushNamed(Routes::linkDetails, Routes::LinkDetailsArguments{link.title, address});
}

void ListingLinkOpener::handleGPSLocation(const QUrl &place) const
{
    // The server chooses the address, and other schemes start programs.
    const bool isPlace = place.isValid() && QStringList{"http", "https", "geo"}.contains(place.scheme());
    // A refused address, such as one with the file scheme, never reaches the launcher; it ends in
    // the same toast as a launch that failed.
    if (!isPlace || !m_launcher.open(place))
        m_prompts.showToast(valueOf("gps_location_error"));
}
