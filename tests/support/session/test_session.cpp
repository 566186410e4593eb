/*
 * Takes a test till from sign-in to a working session and winds it down at the end. The helpers
 * for the profile, items, customers and lines reach through `session`, which is null until
 * openSession() sets it, so that call comes first.
 */
#include "support/session/test_session.h"

TestTill::~TestTill()
{
    // Closed before the wait, since a task that still awaits a view or an answer would keep
    // settle() from ending.
    navigator.closeAll();
    calls.close();
    // A destructor is noexcept, so an exception that left it would end the whole test program
    // instead of failing one test.
    try {
        settle();
    } catch (const std::exception &exception) {
        ADD_FAILURE() << exception.what();
    }
    EXPECT_THAT(server.violations(), testing::IsEmpty());
}

void TestTill::signIn(const QString &userName)
{
    signInAt(server, application, userName);
    // Leaves a test only the requests that it causes itself.
    server.clearRequests();
}

void TestTill::openSession(const TillOptions &options)
{
    prepareTill(server, machine.directories, options);
    signIn(options.user);
    session = resultOf(manager()->ensureSessionOpened(false)).value();
    sale().initFromProfile(session->profileData());
    sale().customer = session->profileData().defaultCustomer;
}

void TestTill::editProfile(const std::function<void(POSProfileData &)> &edit)
{
    // The edit is made to a copy, so the session has to be reloaded after the save to see it.
    POSProfileData profile = session->profileData();
    edit(profile);
    resultOf(session->dbController().getPOSProfileRepository().savePOSProfileSetting(profile));
    resultOf(session->reloadProfileData());
    sale().initFromProfile(session->profileData());
}

POSItem TestTill::item(const QString &itemCode) const
{
    return resultOf(
               session->dbController().getPOSItemRepository().tryGetById(session->profileData().priceList, itemCode))
        .value();
}

POSCustomer TestTill::customer(const QString &id) const
{
    return resultOf(session->dbController().getCustomerRepository().getCustomerById(id)).value();
}

CartLinePtr TestTill::addLine(const QString &itemCode, double quantity) const
{
    const POSProfileData &profile = session->profileData();
    POSCart &cart = sale().cart;
    CartLine line = CartLine::fromItem(item(itemCode), profile.taxes, profile.currency, int(cart.lines().size()));
    line.enteredQuantity = quantity;
    line.isNew = false;
    return cart.addLine(line, false);
}

void TestTill::settle()
{
    waitUntil([] { return runningTaskCount() == 0; }, "the running tasks");
    processEvents();
}
