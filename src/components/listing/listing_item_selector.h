// Picking a customer from the server's listing: a dialog in landscape, a sheet in portrait.
#pragma once

#include "components/listing/listing_controller.h"
#include "core/navigator.h"

// What the caller decides about the dialog: its texts, the filters of its listing and the row
// already chosen.
struct ListingSelectorOptions
{
    QString title;
    QString searchHint;
    ListingFilterValues filterValues;
    // The row to highlight.
    QString chosenId;
};

namespace ListingItemSelector {

// Nothing when it is dismissed.
Task<std::optional<ListingItemOut>> show(Navigator &navigator, ListingController::Dependencies dependencies,
                                         ListingSelectorOptions options);

} // namespace ListingItemSelector

// Joins the listing to the dialog: load() starts it with the caller's filters, and pick() keeps a
// copy of one row and accepts.
class ListingSelectorController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ListingController *listing READ listing CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString searchHint READ searchHint CONSTANT)

public:
    ListingSelectorController(const ListingController::Dependencies &dependencies, ListingSelectorOptions options);

    ListingController *listing() { return &m_listing; }
    QString title() const { return m_options.title; }
    QString searchHint() const { return m_options.searchHint; }
    // Empty until pick() is given a row that exists. Being a copy, it does not depend on the list
    // any more.
    std::optional<ListingItemOut> picked() const { return m_picked; }

    void load() override { m_listing.initialize(m_options.filterValues); }
    Q_INVOKABLE void pick(int row);

private:
    // Must stay declared before m_listing, whose roles are built from the chosenId in here while
    // the constructor runs.
    ListingSelectorOptions m_options;
    ListingController m_listing;
    std::optional<ListingItemOut> m_picked;
};
