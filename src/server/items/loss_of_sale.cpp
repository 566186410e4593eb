/*
 * Binds the loss-of-sale request, and the list of reasons to pick from, to their wire keys; the
 * request's lines go through the static overload.
 */
#include "server/items/loss_of_sale.h"

#include "server/wire.h"

void wireFields(Wire &wire, LossOfSalesReasonsOut &list)
{
    wire.field("reasons", list.reasons);
}

static void wireFields(Wire &wire, LossOfSalesItemIn &line)
{
    // The key is "item", not "item_code" as in the stock messages.
    wire.field("item", line.item);
    wire.field("qty", line.qty);
    wire.field("rate", line.rate);
}

void wireFields(Wire &wire, LossOfSaleIn &loss)
{
    wire.field("items", loss.items);
    wire.field("reason", loss.reason);
    wire.field("description", loss.description);
    wire.field("customer", loss.customer);
}
