// The least of a transaction screen that the item components need: the real services, and a way into the cart.
#pragma once

#include "components/items/list/item_list_controller.h"
#include "components/items/offers/sale_offers_controller.h"
#include "core/lists.h"
#include "sandbox/sample/pharmacy.h"
#include "services/cart/cart_service.h"
#include "services/items/item_service.h"
#include "services/offers/offer_service.h"
#include "support/session/test_rights.h"

class SampleCounter : public Controller
{
    Q_OBJECT
    Q_PROPERTY(ItemListController *list READ listPointer CONSTANT)

public:
    // The list gets its way into the cart as a function: each item it wants to add is passed to
    // the cart service, whose result goes back to the list.
    SampleCounter(const std::shared_ptr<POSSession> &session, FakePlatform &machine, RightsChecker &rights,
                  TransactionType type = TransactionType::Sales)
        : items(std::make_shared<ItemService>(session, type)),
          cart(std::make_shared<CartService>(session, rights, type)),
          offerService(std::make_shared<OfferService>(session)),
          list(this, items, {machine.scanner, machine.desktop, machine.desktop},
               [this](SearchItemResult result) { return cart->addItem(std::move(result)); }),
          offers(this, offerService, session->navigator())
    {}

    // Such as "MED-001 x2".
    QStringList lines() const
    {
        return mapTexts(cart->posCart().lines(), [](const CartLinePtr &line) {
            return QString("%1 x%2").arg(line->id).arg(line->enteredQuantity);
        });
    }

    // Members are created in the order of declaration. The services have to stay above the list
    // and the offers, which are given them on creation and are destroyed before them.
    std::shared_ptr<ItemService> items;
    std::shared_ptr<CartService> cart;
    std::shared_ptr<OfferService> offerService;
    ItemListController list;
    SaleOffersController offers;

private:
    ItemListController *listPointer() { return &list; }
};

// Reads one role of all loaded rows as text, so booleans appear as "true" and "false". No rows
// give an empty list.
inline QStringList column(const RecordList *rows, const char *role)
{
    QStringList values;
    for (int row = 0; row < rows->count(); ++row)
        values << rows->value(row, role).toString();
    return values;
}

struct CounterTest : SessionTest
{
    // Has to come before the counter, which receives its checker. The list below refers into the
    // counter, so the counter must not be replaced.
    TestRights rights{*this};
    std::shared_ptr<SampleCounter> counter = makeController<SampleCounter>(session, machine, rights.checker);
    ItemListController &list = counter->list;

    QStringList found() { return column(list.results(), "itemId"); }

    // Returns at once if nothing is loading, so the request has to be started first.
    void waitForPage(const PagedList *rows)
    {
        waitUntil([rows] { return !rows->isLoading(); }, "a page");
    }

    void searchFor(const QString &text)
    {
        list.search()->edit(text);
        // Passes the typing pause, which starts the search. A text too short to search starts
        // none, and the earlier rows stay.
        clock.advance(500ms);
        waitForPage(list.results());
    }
};
