/*
 * Checks how customers are listed, selected, created and edited, and how their balance gets into
 * the open sale. Online, balances and edits go through the scripted server and accepted edits are
 * stored locally too; offline, debt is added up in the local store and edits are refused. The
 * tests therefore compare up to three places: the requests the server saw, the stored customer and
 * the customer held by the sale. Reports to the user are checked as toasts, errors or returned
 * messages.
 */
#include "services/customers/customer_service.h"

#include "core/localizations.h"
#include "sandbox/sample/pharmacy.h"
#include "support/session/test_session.h"

using namespace testing;
using namespace sandbox::sample;

namespace {

constexpr auto balanceCall = "get_customer_balance";

struct SaleCustomers : SessionTest
{
    POSCustomer newCustomer(const QString &phone = "+966555000111") const
    {
        return {.title = "Noura",
                .phone = phone,
                .customerGroup = TitledItem{"Retail", "Retail"},
                .customerType = {"Individual", "Individual"},
                .territory = TitledItem{"Riyadh", "Riyadh"}};
    }

    // An offline transaction of 23.00 that has just been submitted.
    void submitOffline(const POSCustomer &buyer, double paid)
    {
        session->resetCurrentTransaction(false);
        // The sale gets the copy that the caller holds, which may be older than the stored
        // customer.
        sale().customer = buyer;
        addLine(paracetamol, 2);
        sale().startCheckout();
        sale().updatePaymentAmount(paid);
        sale().markCreated({});
        sale().markSubmitted();
    }

    POSCustomerBalance balance() const { return sale().customerBalance; }

    CustomerService service{session, TransactionType::Sales};
};

} // namespace

TEST_F(SaleCustomers, OffersTheStoredLookupsAndCustomersAndKeepsAChosenCustomer)
{
    resultOf(service.reload());
    const auto &lookups = service.lookups();
    EXPECT_THAT((std::array{lookups.territories.size(), lookups.customerTypes.size(), lookups.customerGroups.size(),
                            lookups.countries.size()}),
                Each(Gt(0u)));

    editProfile([](POSProfileData &profile) { profile.customerGroups = {{"Corporate", "Corporate"}}; });
    // Limiting the profile to one customer group leaves one customer on the page.
    EXPECT_THAT(resultOf(service.loadCustomerPage(0, "")), ElementsAre(Field(&POSCustomer::id, companyCustomer)));

    // setDefaultCustomer only fills a gap: it leaves a chosen customer alone and puts in the
    // walk-in one when none is selected.
    service.setSelectedCustomer(customer(creditCustomer));
    service.setDefaultCustomer();
    EXPECT_EQ(sale().selectedCustomerId(), creditCustomer);
    service.setSelectedCustomer(std::nullopt);
    service.setDefaultCustomer();
    EXPECT_EQ(sale().selectedCustomerId(), walkIn);
}

TEST_F(SaleCustomers, ABalanceCallThatFailsInAnyWayLeavesAnEmptyBalance)
{
    resultOf(service.setCustomerWithBalance(customer(companyCustomer)));
    EXPECT_EQ(balance().totalUnpaid, server.shop().totalUnpaid(companyCustomer));
    EXPECT_EQ(balance().creditLimit, 20000);

    // Three failures are queued: a refusal and two answers that cannot be read. The loop uses up
    // two of them and getCustomerBalance the third.
    server.refuse(balanceCall, "Denied", "No");
    server.answer(balanceCall, {.status = 500, .body = "<html>"}, 2);
    for (int failure = 0; failure < 2; ++failure) {
        resultOf(service.setCustomerBalance());
        // The limit of 20000 read before must not remain, or the sale would go on with figures
        // that the last call did not confirm.
        EXPECT_EQ(balance(), POSCustomerBalance());
        EXPECT_FALSE(sale().isBusy);
    }
    EXPECT_EQ(resultOf(service.getCustomerBalance(companyCustomer)), 0);
    EXPECT_THAT(prompts.errors, IsEmpty());
}

TEST_F(SaleCustomers, ALateBalanceIsNotGivenToTheNextCustomer)
{
    const auto next = customer(creditCustomer);
    server.hold(balanceCall);
    auto late = service.setCustomerWithBalance(customer(companyCustomer));
    // Waiting until the first request has reached the server fixes which of the two is the newer
    // one.
    waitUntil([this] { return server.heldCount(balanceCall) == 1; });
    EXPECT_TRUE(sale().isBusy);
    auto current = service.setCustomerWithBalance(next);
    waitUntil([this] { return server.heldCount(balanceCall) == 2; });

    // The answers come in reverse order. The first customer's limit is 20000 and the next one's
    // 1000, so a late answer that still got through would show.
    server.releaseNewest(balanceCall);
    resultOf(std::move(current));
    server.release(balanceCall);
    resultOf(std::move(late));
    EXPECT_EQ(balance().creditLimit, 1000);
}

TEST_F(SaleCustomers, OfflineDebtAddsUpWhicheverCopyOfTheCustomerIsSelected)
{
    editProfile([](POSProfileData &profile) { profile.offlineMaximumCustomerCreditLimit = 300; });
    // The two sales leave 23 - 3 = 20 and 23 - 12.9 = 10.1 unpaid, together 30.1. This copy is not
    // updated in between, so adding to its balance instead of the stored one would lose the first
    // 20.
    const auto copy = customer(creditCustomer);
    for (const double paid : {3.0, 12.9}) {
        submitOffline(copy, paid);
        resultOf(service.updateCustomerBalanceAfterTransaction());
    }
    EXPECT_EQ(balance(), (POSCustomerBalance{.totalUnpaid = 30.1, .creditLimit = 300}));

    submitOffline(copy, 10);
    // A return takes its unpaid part off the debt: 23 - 10 = 13, and 30.1 - 13 = 17.1.
    resultOf(CustomerService(session, TransactionType::Returns).updateCustomerBalanceAfterTransaction());
    resultOf(service.setCustomerWithBalance(copy));
    EXPECT_EQ(balance(), (POSCustomerBalance{.totalUnpaid = 17.1, .creditLimit = 300}));

    resultOf(service.setCustomerWithBalance(customer(noCreditCustomer)));
    EXPECT_EQ(balance(), POSCustomerBalance());
    EXPECT_THAT(server.requests(), IsEmpty());

    // Forced online mode makes the service ask the server, whose limit is 1000, although the
    // transaction is still an offline one.
    editProfile([](POSProfileData &profile) { profile.forceOnlineMode = true; });
    resultOf(service.setCustomerWithBalance(copy));
    EXPECT_EQ(balance().creditLimit, 1000);
}

TEST_F(SaleCustomers, ANewCustomerIsStoredAndSelectedUnlessItsPhoneIsTaken)
{
    // The result is the error message, so no value means success.
    EXPECT_EQ(resultOf(service.createCustomer(newCustomer(), {{{.typeCode = "CRN", .value = "1010000001"}}})),
              std::nullopt);
    const auto stored = customer(sale().selectedCustomerId());
    EXPECT_EQ(stored.title, "Noura");
    EXPECT_EQ(stored.zatcaConfig.value().buyerIds.at(0).value, "1010000001");

    EXPECT_EQ(resultOf(service.createCustomer(newCustomer(), {})), valueOf("customer_already_exist"));
    // Still one request: the taken phone is noticed before a second one is sent.
    EXPECT_EQ(server.requests("create_customer").size(), 1u);
}

TEST_F(SaleCustomers, NothingIsCreatedOrEditedOffline)
{
    session->resetCurrentTransaction(false);
    const QString refusal = valueOf("customer_editing_online_only");

    // createCustomer returns its refusal, while the two calls after it show theirs as an error.
    // Hence two errors for three refused calls.
    EXPECT_EQ(resultOf(service.createCustomer(newCustomer(), {})), refusal);
    EXPECT_EQ(resultOf(service.createAddress({})), std::nullopt);
    EXPECT_FALSE(resultOf(service.deleteCustomerPhone(creditCustomer, "+966551234567")));
    EXPECT_THAT(prompts.errors, ElementsAre(refusal, refusal));
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(SaleCustomers, EveryAcceptedEditReachesTheStoreAndTheOpenSale)
{
    auto edited = customer(creditCustomer);
    service.setSelectedCustomer(edited);
    auto address = edited.addresses->at(0);
    // The address loses its id because it is to be created as a new one. The old id is kept to
    // delete the original further down.
    const QString oldAddressId = *std::exchange(address.addressId, std::nullopt);

    address.addressTitle = "Work";
    address.addressId = resultOf(service.createAddress(address)).value();
    address.city = "Jeddah";
    EXPECT_TRUE(resultOf(service.updateCustomerAddress(address)));
    EXPECT_TRUE(resultOf(service.deleteCustomerAddress(edited.id, oldAddressId)));
    EXPECT_TRUE(resultOf(service.createCustomerPhone(edited, "+966555000222")));
    EXPECT_TRUE(resultOf(service.deleteCustomerPhone(edited.id, "+966551234567")));
    EXPECT_TRUE(resultOf(service.createCustomerEmail({edited.id, "new@mail.example"})));
    EXPECT_TRUE(resultOf(service.deleteCustomerEmail(edited.id, "f.zahrani@work.example")));
    edited.updateVatNumber("300111222300003");
    // The customer in edited was read before the edits above, so sending it must not bring back
    // the deleted address, phone or email.
    EXPECT_TRUE(resultOf(service.updateCustomer(edited)));

    const auto stored = customer(edited.id);
    EXPECT_THAT(*stored.addresses, ElementsAre(address));
    EXPECT_THAT(*stored.mobileNumbers,
                AllOf(Contains(POSCustomerPhone{"+966555000222"}), Not(Contains(POSCustomerPhone{"+966551234567"}))));
    EXPECT_THAT(*stored.emails, AllOf(Contains(POSCustomerEmail{edited.id, "new@mail.example"}),
                                      Not(Contains(POSCustomerEmail{edited.id, "f.zahrani@work.example"}))));
    EXPECT_EQ(stored.zatcaConfig.value().vatNumber, "300111222300003");
    // The sale holds a customer of its own, which must have followed the edits without being
    // selected again.
    EXPECT_EQ(*sale().customer, stored);
    EXPECT_THAT(prompts.toasts, IsEmpty());
}

TEST_F(SaleCustomers, ARefusedOrUnstorableEditIsReportedAndChangesNothingHere)
{
    const auto before = customer(creditCustomer);
    auto address = before.addresses->at(0);
    address.city = "Jeddah";
    server.refuse("update_customer_address", "Denied", "Not yours");
    server.refuse("add_customer_address", "Denied", "Too many");
    // The server accepts the new email and only the local insert fails, so this failure has a
    // message of its own.
    sql().failOn("INSERT", "POSCustomerEmailEntity");

    EXPECT_FALSE(resultOf(service.updateCustomerAddress(address)));
    EXPECT_EQ(resultOf(service.createAddress(address)), std::nullopt);
    EXPECT_FALSE(resultOf(service.createCustomerEmail({before.id, "new@mail.example"})));
    // The refused update and the failed insert show toasts, whereas the refused new address shows
    // an error.
    EXPECT_THAT(prompts.toasts, ElementsAre("Not yours", valueOf("customer_change_not_stored")));
    EXPECT_THAT(prompts.errors, ElementsAre("Too many"));
    EXPECT_EQ(customer(before.id), before);
}
