/*
 * Maps the server's JSON for one customer onto CustomerOut, including the nested addresses and tax
 * configuration. The overload for CustomerOut is the entry point; the static ones above it serve
 * its nested values and are not visible elsewhere. A key added for a nested type therefore reaches
 * every place that reads a whole customer.
 */
#include "server/customers/customer_fields.h"

#include "domain/master_data/customer_out.h"
#include "server/wire.h"

static void wireFields(Wire &wire, AddressOutputModel &address)
{
    wire.field("address_id", address.addressId);
    wire.field("country", address.country);
    wire.field("city", address.city);
    wire.field("area", address.area);
    wire.field("address_type", address.addressType);
    wire.field("address_title", address.addressTitle);
    wire.field("address_line1", address.addressLine1);
    wire.field("address_line2", address.addressLine2);
    wire.field("country_code", address.countryCode);
    wire.field("building_number", address.buildingNumber);
    wire.field("postal_code", address.postalCode);
}

// The kind of id is "type_code" here but "code" when customer_changes.cpp sends it, so one mapping
// cannot serve both directions.
static void wireFields(Wire &wire, ZatcaConfigBuyerIdsOut &buyerId)
{
    wire.field("type_code", buyerId.typeCode);
    wire.field("type_name", buyerId.typeName);
    wire.field("value", buyerId.value);
}

static void wireFields(Wire &wire, CustomerZatcaConfigOut &config)
{
    wire.field("vat", config.vat);
    wire.field("buyer_ids", config.buyerIds);
    wire.field("address_id", config.addressId);
}

void wireFields(Wire &wire, CustomerOut &customer)
{
    wire.field("id", customer.id);
    wire.field("title", customer.title);
    wire.field("disabled", customer.disabled);
    wire.field("customer_group", customer.customerGroup);
    wire.field("customer_type", customer.customerType);
    wire.field("territory", customer.territory);
    wire.field("customer_addresses", customer.customerAddresses);
    // These two lists go through defaulted(), unlike the addresses just above, which use field().
    wire.defaulted("customer_phones", customer.customerPhones);
    wire.defaulted("customer_emails", customer.customerEmails);
    wire.field("total_unpaid", customer.totalUnpaid);
    wire.field("credit_limit", customer.creditLimit);
    wire.field("profile_picture_url", customer.profilePictureUrl);
    // The single email and phone have keys of their own and are not derived from the lists above.
    wire.field("email", customer.email);
    wire.field("national_id", customer.nationalId);
    wire.field("phone", customer.phone);
    wire.field("notes", customer.notes);
    wire.field("zatca_config", customer.zatcaConfig);
}
