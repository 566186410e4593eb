/*
 * Drives the sale screen as a cashier would, and waits with settle() or resultOf() for work that a
 * press has started. openSale() has to come before the other presses, since they act on the screen
 * it makes.
 */
#include "support/sale/test_sale.h"

#include "core/lists.h"

// Held requests are released first, so that settle() does not wait on replies that are kept back.
// The screen is given up only after that, and the last round of events serves what its end may
// have queued.
SaleTest::~SaleTest()
{
    navigator.closeAll();
    if (screen)
        screen->close();
    server.release(sandbox::anyOperation);
    settle();
    screen.reset();
    processEvents();
}

void SaleTest::openSale(TransactionType type)
{
    if (screen)
        screen->close();
    screen = makeController<SalesTransactionController>(saleDependencies(), type);
    screen->load();
    settle();
}

SalesTransactionController::Dependencies SaleTest::saleDependencies()
{
    return {.session = session,
            .rights = rights.checker,
            .printer = printer.service,
            .devices = {machine.scanner, machine.desktop, machine.desktop},
            .temporaryDirectory = machine.directories.temporary};
}

void SaleTest::add(const QString &itemCode, int times)
{
    // A failed assertion leaves this function, not the test that called it.
    for (int count = 0; count < times; ++count)
        ASSERT_TRUE(resultOf(screen->addItemToCart({item(itemCode)})));
}

void SaleTest::choose(const QString &customerId)
{
    resultOf(screen->updateCustomer(customer(customerId)));
}

void SaleTest::switchMode()
{
    screen->toggleOnlineMode();
    settle();
}

void SaleTest::validate()
{
    screen->validate();
    settle();
}

void SaleTest::checkOut()
{
    validate();
    screen->startCheckout();
    ASSERT_TRUE(status().hasCheckedOut()) << prompts.errors.join('\n').toStdString();
}

void SaleTest::pay(const QString &methodId, const QString &amount)
{
    emit screen->payments()->selector()->selected(methodId);
    screen->payments()->fields()->edit(amount);
}

void SaleTest::create()
{
    screen->createTransaction();
    settle();
}

QStringList SaleTest::records()
{
    // The first case that fits wins, so a held draft counts as held, and a failure shows only on a
    // draft.
    return sql().rows("SELECT CASE WHEN isHeld THEN 'held' WHEN isDraft AND hasFailed THEN 'failed draft' "
                      "WHEN isDraft THEN 'draft' WHEN isSynced THEN 'synced' ELSE 'queued' END "
                      "FROM POSTransactionEntity ORDER BY dbTransactionId");
}

std::vector<Json> SaleTest::submissions() const
{
    const auto bodies =
        mapL(server.requests(draftInvoiceOperation), [](const auto &request) { return Json(request.json()); });
    return filtered(bodies, [](const Json &body) { return body["is_submit"] == true; });
}
