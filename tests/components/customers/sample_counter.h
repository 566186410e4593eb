// A screen that holds every customer component, in the real window and over a real session.
#pragma once

#include "components/customers/parties/person_selector.h"
#include "components/customers/parties/sales_person_selector.h"
#include "components/customers/selection/sale_customer.h"
#include "kit/prompts/window_prompts.h"
#include "sandbox/sample/pharmacy.h"
#include "support/session/test_session.h"
#include "support/window/window_driver.h"

class SampleCounter : public Controller
{
    Q_OBJECT
    Q_PROPERTY(SaleCustomer *customer MEMBER customer CONSTANT)
    Q_PROPERTY(SalesPersonSelector *salesPerson MEMBER salesPerson CONSTANT)
    Q_PROPERTY(PersonSelector *payer MEMBER payer CONSTANT)

public:
    explicit SampleCounter(const std::shared_ptr<POSSession> &session);

    // Declared before customer, whose initializer passes it on: members are built in declaration
    // order.
    CustomerService service;
    SaleCustomer *customer;
    // Made here rather than in the constructor's initializer list, and so already there when the
    // body calls show.
    SalesPersonSelector *salesPerson = new SalesPersonSelector(this);
    PersonSelector *payer;

    // The ids that the components reported.
    QStringList chosenCustomers;
    QStringList chosenSalesPersons;
    // What the customer listing gives next.
    std::optional<Person> listedPerson;

private:
    // Hands out a copy of listedPerson, so the same answer serves repeated picks until a test
    // changes it; nullopt stands for nobody picked.
    Task<std::optional<Person>> pickPerson() const { co_return auto(listedPerson); }
};

struct CounterFixture : SessionTest
{
    CounterFixture();
    void TearDown() override;

    // Comes first because windowPrompts, ui and windowRegistry are built from it, and members are
    // destroyed in reverse order, so they go before it. The counter, declared last, is released
    // first.
    KitWindow window;
    WindowPrompts windowPrompts{window, clock, machine.desktop, machine.desktop};
    WindowDriver ui{window};
    POSSessionRegistry windowRegistry{{application, databases, calls, api, monitor, uploadLock, events, clock,
                                       machine.desktop, windowPrompts, window.views()},
                                      printer.service};
    std::shared_ptr<SampleCounter> counter;
};
