/*
 * Builds the bodies that create or change a customer on the server, and pairs each JSON key with
 * the member that holds its value. fromDomainModel() first copies what is to be sent out of the
 * domain's customer into a plain structure, and the wireFields() overload for that structure then
 * names its keys. CreateCustomerOut and POSCustomerBalance are answers and need only the second
 * step. The key strings are the contract with the server, so a member may be renamed freely but
 * its key may not.
 */
#include "server/customers/customer_changes.h"

#include "core/lists.h"
#include "server/wire.h"

namespace {

// An empty list comes back as an empty list, which the optional members that take it keep apart
// from no list at all.
std::vector<ZatcaBuyerIdsIn> sentBuyerIds(const std::vector<CustomerZatcaBuyersIds> &buyerIds)
{
    return mapL(buyerIds, [](const CustomerZatcaBuyersIds &buyerId) {
        return ZatcaBuyerIdsIn{.code = buyerId.typeCode, .value = buyerId.value};
    });
}

// Shared by creation and update, so that both send a place under the same keys. The customer and
// the address's own id are left to the callers, because only an update names an existing address.
void placeFields(Wire &wire, CustomerAddress &address)
{
    wire.field("country", address.country.id);
    wire.field("city", address.city);
    wire.field("area", address.area);
    wire.field("address_type", address.addressType);
    wire.field("address_title", address.addressTitle);
    wire.field("address_line1", address.addressLine1);
    wire.field("address_line2", address.addressLine2);
    wire.field("building_number", address.buildingNumber);
    wire.field("postal_code", address.postalCode);
}

} // namespace

// The primary phone is read with value(), so a customer without one ends in
// std::bad_optional_access before any body exists. The buyer ids come from the argument; those in
// the customer's own zatcaConfig are not looked at.
CreateCustomerIn CreateCustomerIn::fromDomainModel(const POSCustomer &customer,
                                                   const std::optional<std::vector<CustomerZatcaBuyersIds>> &buyerIds)
{
    const auto idOf = [](const TitledItem &item) { return item.id; };
    // transform() leaves an absent group or territory absent, so it does not turn into an empty
    // id.
    CreateCustomerIn creation{.name = customer.title,
                              .group = customer.customerGroup.transform(idOf),
                              .type = customer.customerType.id,
                              .territory = customer.territory.transform(idOf),
                              .phone = customer.phone.value(),
                              .email = customer.email,
                              .nationalId = customer.nationalId,
                              .notes = customer.notes,
                              .vat = customer.storedVatNumber(),
                              .zatcaBuyerIds = buyerIds.transform(sentBuyerIds)};
    // A missing list counts as an empty one. value_or() returns a copy, which the loop keeps alive
    // until it ends.
    for (const auto &number : customer.mobileNumbers.value_or(std::vector<POSCustomerPhone>()))
        creation.phones << number.phone;
    for (const auto &address : customer.emails.value_or(std::vector<POSCustomerEmail>()))
        creation.emails << address.email;
    return creation;
}

UpdateCustomerIn UpdateCustomerIn::fromDomainModel(const POSCustomer &customer)
{
    // Without a zatcaConfig the buyer ids stay unset; with one that lists none, they become an
    // empty list. The two cases must stay distinct up to the wire.
    UpdateCustomerIn update{.customerId = customer.id, .vat = customer.storedVatNumber()};
    if (customer.zatcaConfig)
        update.zatcaBuyerIds = sentBuyerIds(customer.zatcaConfig->buyerIds);
    return update;
}

static void wireFields(Wire &wire, ZatcaBuyerIdsIn &buyerId)
{
    wire.field("code", buyerId.code);
    wire.field("value", buyerId.value);
}

void wireFields(Wire &wire, CreateCustomerIn &customer)
{
    wire.field("name", customer.name);
    wire.field("group", customer.group);
    wire.field("type", customer.type);
    wire.field("territory", customer.territory);
    // "phone" is the one number that creation insists on, while "phones" comes from mobileNumbers.
    // "email" and "emails" are split the same way, but there the single one may be absent.
    wire.field("phone", customer.phone);
    wire.field("phones", customer.phones);
    wire.field("emails", customer.emails);
    wire.field("email", customer.email);
    wire.field("national_id", customer.nationalId);
    wire.field("notes", customer.notes);
    wire.field("vat", customer.vat);
    wire.field("zatca_buyer_ids", customer.zatcaBuyerIds);
}

void wireFields(Wire &wire, CreateCustomerOut &customer)
{
    wire.field("id", customer.id);
}

void wireFields(Wire &wire, UpdateCustomerIn &customer)
{
    wire.field("customer_id", customer.customerId);
    wire.field("vat", customer.vat);
    wire.field("zatca_buyer_ids", customer.zatcaBuyerIds);
}

// The address's own id is not written, even if it is set.
void wireFields(Wire &wire, CustomerAddressInputModel &creation)
{
    wire.field("customer", creation.address.customerId);
    placeFields(wire, creation.address);
    wire.field("pos_profile", creation.posProfile);
}

void wireFields(Wire &wire, UpdateCustomerAddressIn &update)
{
    wire.field("customer", update.address.customerId);
    // value() throws for an address without an id, so one that the server has not yet named cannot
    // go out as an update.
    wire.field("address", update.address.addressId.value());
    placeFields(wire, update.address);
}

void wireFields(Wire &wire, CustomerEmailIn &email)
{
    wire.field("customer", email.customer);
    wire.field("email", email.email);
}

void wireFields(Wire &wire, CustomerPhoneIn &phone)
{
    wire.field("customer", phone.customer);
    wire.field("phone", phone.phone);
}

void wireFields(Wire &wire, POSCustomerBalance &balance)
{
    // The key carries a QString, which std::identity passes on unchanged.
    wire.converted<QString>("company", balance.company, std::identity());
    wire.field("total_unpaid", balance.totalUnpaid);
    wire.field("credit_limit", balance.creditLimit);
    wire.field("company_credit_limit", balance.companyCreditLimit);
}
