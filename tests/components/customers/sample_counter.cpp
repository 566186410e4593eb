/*
 * Builds a sale screen from the customer components over one POS session and puts it in a window.
 * The customer and payer components report through lambdas given to their constructors, the sales
 * person through signals, and the customer and sales person ids are kept for tests to read.
 */
#include "sample_counter.h"

SampleCounter::SampleCounter(const std::shared_ptr<POSSession> &session)
    : service(session, TransactionType::Sales),
      customer(new SaleCustomer(this, service,
                                [this](const POSCustomer &chosen) {
                                    chosenCustomers << chosen.id;
                                    return service.setCustomerWithBalance(chosen);
                                })),
      payer(new PersonSelector(this, session->navigator(), session->connectivity(),
                               [this](const QString &) { return pickPerson(); }))
{
    const std::vector<TitledItem> staff{{"SP-001", "Huda Mansour"}, {"SP-002", "Omar Nasser"}};
    salesPerson->show(staff, std::nullopt);
    // The handlers copy staff, a local that is gone once the constructor returns. The id must be
    // one of those in staff, as the result of the search is dereferenced without a check.
    connect(salesPerson, &SalesPersonSelector::chosen, this, [=, this](const QString &id) {
        chosenSalesPersons << id;
        salesPerson->show(staff, *std::ranges::find(staff, id, &TitledItem::id));
    });
    connect(salesPerson, &SalesPersonSelector::cleared, this, [=, this] { salesPerson->show(staff, std::nullopt); });
}

CounterFixture::CounterFixture()
{
    session = resultOf(windowRegistry.manager()->ensureSessionOpened(false)).value();
    sale().initFromProfile(session->profileData());
    counter = makeController<SampleCounter>(session);
    window.views().push({"SampleCounter", counter});
}

void CounterFixture::TearDown()
{
    window.views().closeAll();
    settle();
}
