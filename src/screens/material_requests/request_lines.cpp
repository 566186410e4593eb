/*
 * Ties the item list, the table and the editor of a material request to one shared cart service,
 * so that they all work on the same lines.
 */
#include "screens/material_requests/request_lines.h"

#include "services/items/item_service.h"
#include "services/session/pos_session.h"

POSItem withoutTracking(POSItem item)
{
    // Changes the function's own copy; the caller's item keeps its flags.
    item.isBatchRequired = false;
    item.isSerialRequired = false;
    return item;
}

RequestLines::RequestLines(Controller *parent, const MaterialRequestContext &context, TransactionType searchedAs,
                           AddItem addItem)
    : Controller(parent),
      m_service(std::make_shared<CartService>(context.session, context.rights, TransactionType::MaterialRequest)),
      m_itemList(this, std::make_shared<ItemService>(context.session, searchedAs), context.devices, std::move(addItem)),
      m_editor(this, m_service, context.devices.clipboard, {.transactionType = TransactionType::MaterialRequest})
{
    m_table.follow(*context.session);
    // It is the parent that closes with the screen, so its signal is the one to follow.
    connect(parent, &Controller::closed, this, &RequestLines::clear);
}

CartOptions RequestLines::editingOptions()
{
    CartOptions options = CartOptions::editedBy(m_service);
    options.showPrices = false;
    // Holds a bare `this`, so the options must not outlive this object.
    options.onTap = [this](CartLinePtr line) { m_editor.edit(std::move(line)); };
    return options;
}
