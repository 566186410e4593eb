/*
 * Opens a session and the cart components over it, then lets a test add items through the service
 * and validate the sale as a draft invoice.
 */
#include "cart_fixture.h"

#include "domain/events/bus_events.h"
#include "server/invoices/draft_invoice.h"
#include "services/sale/pos_transaction_manager.h"

CartFixture::CartFixture()
{
    // Changed before the session opens, so that what it loads from the shop already has both
    // packs.
    server.shop().items.change(sandbox::sample::amoxicillin).packs = {{"Box", 12}, {"Pack", 3}};
    openSession();
    openScreen();
}

void CartFixture::openScreen(LineEditorOptions options)
{
    settle();
    if (screen)
        screen->close();
    service = std::make_shared<CartService>(session, rights.checker, options.transactionType);
    screen = makeController<SampleSale>(service, machine.desktop, std::move(options));
}

CartLinePtr CartFixture::add(const QString &itemCode, MatchedFields matched)
{
    EXPECT_TRUE(resultOf(service->addItem({item(itemCode), std::move(matched)})));
    return cart().lines().back();
}

// Sends the sale's present invoice id along, so a second validation names the draft of the first.
QString CartFixture::validate()
{
    const TransactionRequest request{.customerId = sale().selectedCustomerId(), .invoiceId = *sale().invoiceId};
    const QString id =
        resultOf(POSTransactionManager(session).validateTransaction(cart(), request)).value().data.invoiceId;
    // Stored before the event, whose listeners may look at the sale.
    sale().invoiceId = id;
    events.fire(TransactionValidatedEvent{id});
    return id;
}
