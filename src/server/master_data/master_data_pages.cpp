/*
 * Binds the pages of items, prices, templates and customers to their wire keys, along with the
 * records they hold. Each page binds its paging keys through pagingFields() and then its own list,
 * whose elements go to the overload for their type. The overloads for CodingOut and for customers
 * come from the two included headers. Types used only inside this file have static overloads,
 * placed above the struct that holds them.
 */
#include "server/master_data/master_data_pages.h"

#include "server/customers/customer_fields.h"
#include "server/items/item_stock.h"
#include "server/wire.h"

namespace {

// Works for any page with nextPage and numLeft, so the four pages share one spelling of these
// keys. It has a name of its own because, as an unconstrained template called wireFields, it would
// also accept types that lack an overload.
template <typename Page>
void pagingFields(Wire &wire, Page &page)
{
    wire.field("next_page", page.nextPage);
    wire.field("num_left", page.numLeft);
}

} // namespace

// An item's tax is only an id and a rate; the taxes of the profile are another type, with a title
// and an included flag.
static void wireFields(Wire &wire, ItemTaxOut &tax)
{
    wire.field("id", tax.id);
    wire.field("rate", tax.rate);
}

static void wireFields(Wire &wire, ItemUOMOut &unit)
{
    wire.field("id", unit.id);
    // Belongs to the item's link with the unit, so the same unit id can have another factor on
    // another item.
    wire.field("conversion_factor", unit.conversionFactor);
}

// Declared in the header because the profile carries batches too. A changed key therefore affects
// both messages.
void wireFields(Wire &wire, BatchOut &batch)
{
    // The key is "batch_no" here, but "batch_number" in prices and serials.
    wire.field("batch_no", batch.batchNo);
    wire.field("production_date", batch.productionDate);
    wire.field("expiry_date", batch.expiryDate);
    wire.field("qty", batch.qty);
}

static void wireFields(Wire &wire, ItemAttributes &attribute)
{
    wire.field("attribute", attribute.attribute);
    wire.field("attribute_value", attribute.attributeValue);
}

static void wireFields(Wire &wire, ItemDrugInfoOut &drug)
{
    wire.field("manufacturing_type", drug.manufacturingType);
    wire.field("manufacturing_company", drug.manufacturingCompany);
    wire.field("keywords", drug.keywords);
    wire.field("warnings", drug.warnings);
    wire.field("notes", drug.notes);
    wire.field("fast_moving_item", drug.fastMovingItem);
    wire.field("refrigerator_class", drug.refrigeratorClass);
    wire.field("shortage_item", drug.shortageItem);
    wire.field("generic_name", drug.genericName);
    // Companies and countries come as numbered keys, not as a list, so a third pair would need
    // members and lines of its own.
    wire.field("company1", drug.company1);
    wire.field("country1", drug.country1);
    wire.field("company2", drug.company2);
    wire.field("country2", drug.country2);
    wire.field("drug_registration_number", drug.drugRegistrationNumber);
    wire.field("storage_temperature", drug.storageTemperature);
    // Bound apart from "active_ingredients" below: the two keys fill two members, and neither is
    // derived from the other here.
    wire.field("active_ingredients_csv", drug.activeIngredientsCsv);
    wire.field("contracting_classification", drug.contractingClassification);
    wire.field("contracting_block_classification", drug.contractingBlockClassification);
    wire.field("narcotic_drugs_classification", drug.narcoticDrugsClassification);
    wire.field("active_ingredients", drug.activeIngredients);
    wire.field("arabic_name", drug.arabicName);
    wire.field("drug_registration_year", drug.drugRegistrationYear);
    wire.field("shape_type", drug.shapeType);
}

// Shared by the item pages and by ItemPackage::readItems(), which decodes each array element into
// an ItemOut. A key changed here must therefore suit both the paged answer and the entries of a
// package.
void wireFields(Wire &wire, ItemOut &item)
{
    wire.field("id", item.id);
    wire.field("title", item.title);
    wire.field("disabled", item.disabled);
    // Spelled out as "quantity", while batches and stock messages use "qty".
    wire.field("quantity", item.quantity);
    wire.field("price_list_rate", item.priceListRate);
    wire.field("max_allowed_discount_percent", item.maxAllowedDiscountPercent);
    wire.field("item_group", item.itemGroup);
    wire.field("barcodes", item.barcodes);
    wire.field("taxes", item.taxes);
    wire.field("batches", item.batches);
    wire.field("image_url", item.imageUrl);
    // A key of its own beside "uoms" below, which holds the units with their conversion factors.
    wire.field("uom", item.uom);
    wire.field("has_batch_number", item.hasBatchNumber);
    wire.field("has_serial_number", item.hasSerialNumber);
    wire.field("max_allowed_qty_per_transaction", item.maxAllowedQtyPerTransaction);
    wire.field("uoms", item.uoms);
    wire.field("description", item.description);
    wire.field("drug_info", item.drugInfo);
    wire.field("alternatives", item.alternatives);
    wire.field("equivalents", item.equivalents);
    wire.field("variant_of", item.variantOf);
    wire.field("brand", item.brand);
    wire.field("minimum_selling_rate", item.minimumSellingRate);
    wire.field("item_attributes", item.itemAttributes);
    // Bound by the overload from item_stock.h, the same one that quick info uses, so both read a
    // coding alike.
    wire.field("coding", item.coding);
    wire.field("is_stock_item", item.isStockItem);
}

static void wireFields(Wire &wire, ItemPriceOut &price)
{
    // The price record's own id; the item it belongs to is named by "item_code" below.
    wire.field("id", price.id);
    wire.field("price_list_rate", price.priceListRate);
    wire.field("item_code", price.itemCode);
    wire.field("batch_number", price.batchNumber);
    wire.field("currency", price.currency);
    wire.field("uom", price.uom);
    wire.field("price_list", price.priceList);
}

static void wireFields(Wire &wire, ItemTemplateAttributesOut &attribute)
{
    wire.field("attribute", attribute.attribute);
    wire.field("values", attribute.values);
}

static void wireFields(Wire &wire, TemplateOut &itemTemplate)
{
    wire.field("id", itemTemplate.id);
    wire.field("title", itemTemplate.title);
    // Goes through defaulted(), unlike an item's "disabled", so the template's own default can
    // stand.
    wire.defaulted("disabled", itemTemplate.disabled);
    wire.field("attributes", itemTemplate.attributes);
}

void wireFields(Wire &wire, MasterItemDataOut &page)
{
    pagingFields(wire, page);
    // The page has a member for the items themselves and one for a package. Both are bound each
    // time, and choosing between them is left to the caller.
    wire.field("items", page.items);
    wire.field("package", page.package);
}

void wireFields(Wire &wire, MasterItemPriceOut &page)
{
    pagingFields(wire, page);
    wire.field("item_prices", page.itemPrices);
}

void wireFields(Wire &wire, MasterTemplatesOut &page)
{
    pagingFields(wire, page);
    wire.field("templates", page.templates);
}

void wireFields(Wire &wire, MasterCustomerDataOut &page)
{
    pagingFields(wire, page);
    wire.field("customers", page.customers);
}
