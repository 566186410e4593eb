// Everything the sandbox's shop knows. Tests may read and change all of it between requests.
#pragma once

#include "sandbox/shop/books.h"
#include "sandbox/shop/customers.h"
#include "sandbox/shop/items.h"
#include "sandbox/shop/profiles.h"
#include "sandbox/shop/register.h"
#include "sandbox/shop/users.h"

#include <deque>
#include <functional>

namespace sandbox {

struct Country
{
    std::string id;
    Wording title;
    std::string code;
};

// A zipped file that stands in for the item pages of a range of revisions.
struct ItemPackage
{
    int firstRevision = 0;
    int lastRevision = 0;
    std::string fileName;
};

struct Shop
{
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    Wording company;
    std::string vatNumber;
    Named currency;
    std::string priceList;
    // Every profile sells from this one.
    std::string warehouse;
    std::vector<std::string> otherWarehouses;

    std::vector<User> users;
    // The user's name for each session cookie.
    std::map<std::string, std::string> sessions;

    std::vector<Profile> profiles;
    std::vector<PaymentMethod> paymentMethods;
    std::vector<Tax> taxes;
    std::vector<Offer> offers;
    PrintFormats printFormats;
    // Empty for none.
    std::string cashCustomer;
    std::vector<std::string> groupsRestrictedInReturn;

    Lookup itemGroups, ingredients, locations, customerGroups, customerTypes, territories;
    Lookup salesPersons, lossReasons, projects, costCenters;
    std::vector<Country> countries;
    // Whether each is sold in whole numbers only.
    std::map<std::string, bool> units;

    Register<Item> items;
    Register<ItemTemplate> templates;
    Register<Customer> customers;
    size_t pageSize = 1000;
    std::vector<ItemPackage> packages;
    std::map<std::string, Response> preparedPages;
    // What /files/<name> serves.
    std::map<std::string, QByteArray> files;

    std::deque<Shift> shifts;
    std::deque<Sale> sales;
    std::deque<PaymentEntry> paymentEntries;
    std::deque<MaterialRequest> materialRequests;
    std::vector<LostSale> lostSales;
    std::vector<Booking> ledger;
    // The last number given out in each series of ids.
    std::map<std::string, int> series;
    // Lets a client carry on with a shift from before the sandbox was last started.
    bool adoptsUnknownShifts = false;

    // These refuse an id that they do not know.
    User &user(const std::string &name);
    Profile &profile(const std::string &id) { return withId(profiles, id); }
    Sale &sale(const std::string &id) { return withId(sales, id); }

    // Changes a setting of every profile. Throws for a key that they do not have.
    void set(const std::string &key, const Json &value);

    // "SINV" gives SINV-00001, SINV-00002 and so on.
    std::string nextId(const std::string &prefix);
    QDate today() const { return now().date(); }

    Shift &openShift(const std::string &profileId, const std::string &userName = "cashier");
    // Open or closed.
    Shift &shift(const std::string &id);
    // Refuses a shift that is closed.
    Shift &currentShift(const std::string &id);
    // A till may close its shift before its offline sales have gone up, and they still belong to it: only a sale made
    // after the closing is refused.
    Shift &shiftOfOfflineSale(const std::string &id, const QDateTime &made);
    Amounts expectedAmounts(const Shift &shift) const;

    double totalUnpaid(const std::string &customer) const;
};

} // namespace sandbox
