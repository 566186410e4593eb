/*
 * Creates customers and edits their tax data, addresses, phone numbers and emails. The shapes
 * listed at the end are checked before a handler runs, so handlers read required keys directly and
 * only look into what a shape cannot express, such as digits, duplicates and unknown ids. Edits
 * take the record from shop.customers.change and work on it in place, while a rule that is broken
 * throws a Refusal, which dispatch turns into the answer.
 */
#include "sandbox/operations/operation.h"

namespace sandbox {
namespace {

using Texts = std::vector<std::string>;

std::string idIn(const Lookup &lookup, const Json &id)
{
    // An optional id that is empty stays empty; any other must pass through withId, so the
    // customer is given the id of a listed record.
    return textOf(id).empty() ? std::string() : withId(lookup, id).id;
}

// The check comes before the first assignment, so a refused number leaves the old tax data in
// place. An empty number is accepted and clears the stored one.
void takeTaxData(const Json &body, Customer &customer)
{
    const std::string vat = body["vat"];
    if (!vat.empty() && (vat.size() != 15 || vat.find_first_not_of("0123456789") != std::string::npos))
        throw Refusal{{"A VAT number has 15 digits", "يتكون الرقم الضريبي من 15 رقماً"}};
    customer.vat = vat;
    // The list sent replaces the old one as a whole, so an empty or null list removes all buyer
    // ids. If a code comes twice, the last value wins.
    customer.buyerIds.clear();
    for (const Json &buyerId : body["zatca_buyer_ids"])
        customer.buyerIds[textOf(buyerId["code"])] = textOf(buyerId["value"]);
}

Json createCustomer(const Call &call)
{
    Shop &shop = call.shop;
    const Json &body = call.body;
    Customer customer{.name = {textOf(body["name"])},
                      .type = withId(shop.customerTypes, body["type"]).id,
                      .group = idIn(shop.customerGroups, body["group"]),
                      .territory = idIn(shop.territories, body["territory"]),
                      .phone = body["phone"],
                      .email = textOf(body["email"]),
                      .phones = body["phones"].get<Texts>(),
                      .emails = body["emails"].get<Texts>(),
                      .nationalId = textOf(body["national_id"]),
                      .notes = textOf(body["notes"])};
    takeTaxData(body, customer);
    // Compares main numbers only, as exact text; the further numbers in phones are not looked at.
    for (const auto &[revision, other] : shop.customers.byRevision()) {
        if (other.phone == customer.phone)
            throw Refusal{{"A customer with this phone number exists", "يوجد عميل بنفس رقم الجوال"},
                          "DuplicateEntryError"};
    }
    // Taken after all the checks, so a refused customer uses up no id.
    customer.id = shop.nextId("CUST");
    return {{"id", shop.customers.add(customer).id}};
}

Json updateCustomer(const Call &call)
{
    takeTaxData(call.body, call.shop.customers.change(call.body["customer_id"]));
    return true;
}

Json balance(const Call &call)
{
    Shop &shop = call.shop;
    shop.profile(call.parameter("pos_profile"));
    const Customer &customer = shop.customers[call.parameter("customer")];
    return {{"company", call.say(shop.company)},
            {"total_unpaid", shop.totalUnpaid(customer.id)},
            {"credit_limit", customer.creditLimit},
            {"company_credit_limit", customer.creditLimit}};
}

// A deletion names the customer in its query, anything else in its body.
Customer &customerOf(const Call &call)
{
    // A request without a body has an empty object here, so value falls back to the query. The
    // fallback is an ordinary argument and is evaluated even when the body names the customer.
    return call.shop.customers.change(call.body.value("customer", call.parameter("customer")));
}

Address addressOf(const Call &call)
{
    const Json &body = call.body;
    // Only an update sends an address id. For a new address it stays empty until addAddress
    // assigns one.
    return {.id = body.value("address", ""),
            .title = body["address_title"],
            .type = body["address_type"],
            .country = withId(call.shop.countries, body["country"]).id,
            .city = body["city"],
            .area = textOf(body["area"]),
            .line1 = body["address_line1"],
            .line2 = textOf(body["address_line2"]),
            .buildingNumber = textOf(body["building_number"]),
            .postalCode = textOf(body["postal_code"])};
}

Json addAddress(const Call &call)
{
    call.shop.profile(call.body["pos_profile"]);
    // addressOf finishes before the list grows, so an address that it refuses is not added. The
    // reference is used at once, before anything else can be added to the list.
    Address &address = customerOf(call).addresses.emplace_back(addressOf(call));
    address.id = call.shop.nextId("ADDR");
    return call.titled(address.id, {address.title});
}

Json updateAddress(const Call &call)
{
    const Address address = addressOf(call);
    // Replaces the whole address, so an optional field sent as null loses its old value. The id
    // stays the same, as it is the one searched for.
    withId(customerOf(call).addresses, address.id) = address;
    return call.titled(address.id, {address.title});
}

Json deleteAddress(const Call &call)
{
    const std::string id = call.parameter("address");
    // The number of erased addresses tells whether the id was known to this customer.
    if (std::erase_if(customerOf(call).addresses, [&](const Address &address) { return address.id == id; }) == 0)
        throw notFound(id);
    return true;
}

Json addContact(Texts &contacts, const std::string &contact)
{
    if (std::ranges::count(contacts, contact) > 0)
        throw Refusal{{"The customer already has " + contact, contact + " مسجل لدى العميل"}, "DuplicateEntryError"};
    contacts.push_back(contact);
    return true;
}

Json deleteContact(Texts &contacts, std::string &primary, const std::string &contact)
{
    // The erasure runs in any case, and the contact is unknown only if it is neither in the list
    // nor the main one. A contact that is both is removed from both places.
    if (std::erase(contacts, contact) == 0 && primary != contact)
        throw notFound(contact);
    if (primary == contact)
        primary.clear();
    return true;
}

Json addEmail(const Call &call)
{
    return addContact(customerOf(call).emails, call.body["email"]);
}

// The first number becomes the main one and later ones join the list. After deletePhone has
// cleared the main number, no listed number moves up; the next one added takes its place.
Json addPhone(const Call &call)
{
    Customer &customer = customerOf(call);
    if (!customer.phone.empty())
        return addContact(customer.phones, call.body["phone"]);
    customer.phone = textOf(call.body["phone"]);
    return true;
}

Json deleteEmail(const Call &call)
{
    Customer &customer = customerOf(call);
    return deleteContact(customer.emails, customer.email, call.parameter("email"));
}

Json deletePhone(const Call &call)
{
    Customer &customer = customerOf(call);
    return deleteContact(customer.phones, customer.phone, call.parameter("phone"));
}

} // namespace

Operations customerOperations()
{
    using namespace shapes;
    const Shape buyerIds = orNull(listOf(object({{"code", text}, {"value", text}})));
    // Adding and updating share all these fields but one: adding needs the pos_profile, updating
    // the id of the address.
    const auto address = [](const char *furtherKey) -> Fields {
        return {{"customer", text},
                {"country", text},
                {"city", text},
                {"area", orNull(text)},
                {"address_type", text},
                {"address_title", text},
                {"address_line1", text},
                {"address_line2", orNull(text)},
                {"building_number", orNull(text)},
                {"postal_code", orNull(text)},
                {furtherKey, text}};
    };
    // The customer and one more key, used for bodies when adding a contact and for queries when
    // deleting or asking for the balance.
    const auto customerAnd = [](const char *key) -> Fields { return {{"customer", text}, {key, text}}; };
    return {
        {.name = "create_customer",
         .verb = Verb::Post,
         .body = {{"name", text},
                  {"group", orNull(text)},
                  {"type", text},
                  {"territory", orNull(text)},
                  {"phone", text},
                  {"phones", listOf(text)},
                  {"emails", listOf(text)},
                  {"email", orNull(text)},
                  {"national_id", orNull(text)},
                  {"notes", orNull(text)},
                  {"vat", text},
                  {"zatca_buyer_ids", buyerIds}},
         .data = createCustomer},
        {.name = "update_customer",
         .verb = Verb::Post,
         .version = 2,
         .body = {{"customer_id", text}, {"vat", text}, {"zatca_buyer_ids", buyerIds}},
         .data = updateCustomer},
        {.name = "get_customer_balance", .version = 2, .query = customerAnd("pos_profile"), .data = balance},
        {.name = "add_customer_address",
         .verb = Verb::Post,
         .version = 2,
         .body = address("pos_profile"),
         .data = addAddress},
        {.name = "update_customer_address", .verb = Verb::Post, .body = address("address"), .data = updateAddress},
        {.name = "delete_customer_address",
         .verb = Verb::Delete,
         .query = customerAnd("address"),
         .data = deleteAddress},
        {.name = "add_customer_email", .verb = Verb::Post, .body = customerAnd("email"), .data = addEmail},
        {.name = "delete_customer_email", .verb = Verb::Delete, .query = customerAnd("email"), .data = deleteEmail},
        {.name = "add_customer_phone", .verb = Verb::Post, .body = customerAnd("phone"), .data = addPhone},
        {.name = "delete_customer_phone", .verb = Verb::Delete, .query = customerAnd("phone"), .data = deletePhone},
    };
}

} // namespace sandbox
