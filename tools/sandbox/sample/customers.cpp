/*
 * Puts the sample customers into a shop, together with the types, groups and territories they
 * refer to. Those three lists are assigned, which replaces what they held, while the customers are
 * added one at a time. The walk-in customer goes in first under a fixed id, and the others get
 * numbered ids in the order of their list.
 */
#include "sandbox/sample/pharmacy.h"

namespace sandbox::sample {

void addCustomers(Shop &shop)
{
    // Each entry is an id followed by its English and Arabic titles. The customers below refer to
    // the ids by their exact text, so an id such as "Insured" has to be changed in both places.
    shop.customerTypes = {{"Individual", {"Individual", "فرد"}}, {"Company", {"Company", "شركة"}}};
    shop.customerGroups = {
        {"Retail", {"Retail", "تجزئة"}}, {"Insured", {"Insured", "مؤمَّن"}}, {"Corporate", {"Corporate", "شركات"}}};
    shop.territories = {
        {"Riyadh", {"Riyadh", "الرياض"}}, {"Jeddah", {"Jeddah", "جدة"}}, {"Dammam", {"Dammam", "الدمام"}}};
    // The shop remembers this customer by id, as the one for cash sales.
    shop.cashCustomer = shop.customers.add({.id = walkIn, .name = {"Walk-in Customer", "عميل نقدي"}}).id;

    // No entry has an id of its own yet; the loop below gives it. The addresses do take theirs
    // while the list is being built, so they are numbered before any of these customers. Members
    // that are not named keep the defaults of Customer.
    const std::vector<Customer> customers = {
        {.name = {"Fatimah Al-Zahrani", "فاطمة الزهراني"},
         .group = "Insured",
         .phone = "+966501234567",
         .email = "fatimah@mail.example",
         .phones = {"+966551234567"},
         .emails = {"f.zahrani@work.example"},
         .addresses = {{.id = shop.nextId("ADDR"),
                        .title = "Home",
                        .city = "Riyadh",
                        .area = "Al Olaya",
                        .line1 = "Tahlia Street",
                        .line2 = "Apartment 12",
                        .buildingNumber = "2417",
                        .postalCode = "12241"}},
         .nationalId = "1023456789",
         .notes = "Allergic to penicillin",
         .creditLimit = 1000},
        {.name = {"Ahmed Al-Qahtani", "أحمد القحطاني"}, .phone = "+966502345678", .email = "ahmed@mail.example"},
        {.name = {"Khalid Al-Otaibi", "خالد العتيبي"}, .phone = "+966503456789", .creditLimit = 2000},
        {.name = {"Al Shifa Clinics", "عيادات الشفاء"},
         .type = "Company",
         .group = "Corporate",
         .phone = "+966504567890",
         .email = "purchasing@shifa.example",
         .addresses = {{.id = shop.nextId("ADDR"),
                        .title = "Head office",
                        .city = "Riyadh",
                        .area = "Al Malaz",
                        .line1 = "Salah Ad Din Road",
                        .buildingNumber = "7730",
                        .postalCode = "12836"}},
         .vat = "300987654300003",
         .buyerIds = {{"CRN", "1010456789"}},
         .creditLimit = 20000},
        {.name = {"Sara Al-Ghamdi", "سارة الغامدي"},
         .territory = "Jeddah",
         .phone = "+966505678901",
         .creditLimit = 300},
        {.name = {"Mohammed Al-Dossari", "محمد الدوسري"}, .territory = "Dammam", .phone = "+966506789012"},
        {.name = {"Maryam Haddad", "مريم حداد"}, .group = "Insured", .phone = "+966507890123", .creditLimit = 500},
        {.name = {"Abdullah Al-Shehri", "عبدالله الشهري"}, .phone = "+966508901234"},
        {.name = {"Priya Nair", "بريا ناير"}, .phone = "+966509012345", .email = "priya@mail.example"},
        {.name = {"Rawdah Nursery", "حضانة الروضة"}, .type = "Company", .phone = "+966540123456", .isDisabled = true},
    };
    // A copy is taken because the list is const and the id still has to be filled in.
    for (Customer customer : customers) {
        // The sample history names customers by number, such as "CUST-00005". A new customer
        // therefore belongs at the end of the list; one put in earlier would shift the numbers
        // after it and attach that history to the wrong people.
        customer.id = shop.nextId("CUST");
        shop.customers.add(std::move(customer));
    }
}

} // namespace sandbox::sample
