// What a ListingItemCard shows of an item, and where its links lead.
#pragma once

#include "core/task.h"
#include "kit/lists/record_list_model.h"
#include "server/listing/listing_messages.h"

class Navigator;
class Prompts;
class UrlLauncher;

enum class ListingSlot { Nowhere, HeaderDate, HeaderStatus, Info, InfoDate };
enum class ListingLinkKind { Other, Pdf, Gps };

// The decisions of the screen that shows the cards.
struct ListingCardRules
{
    std::function<ListingSlot(const QString &propertyId)> slotOf;
    // The links in the card's menu.
    std::function<std::vector<ListingItemLinkOut>(const ListingItemOut &)> linksOf;
};

// As ListingItemCard.qml reads them.
std::vector<Role<ListingItemOut>> listingCardRoles(const ListingCardRules &rules);

class ListingLinkOpener
{
public:
    ListingLinkOpener(Navigator &navigator, UrlLauncher &launcher, Prompts &prompts)
        : m_navigator(navigator), m_launcher(launcher), m_prompts(prompts)
    {}

    // A document is fetched from `address`, which the screen may have rewritten; a place is always the link's own.
    Task<> open(ListingItemLinkOut link, ListingLinkKind kind, QString address) const;

private:
    void handleGPSLocation(const QUrl &place) const;

    Navigator &m_navigator;
    UrlLauncher &m_launcher;
    Prompts &m_prompts;
};
