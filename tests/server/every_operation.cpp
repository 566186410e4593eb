/*
 * Builds a table of calls to the POS service, pairing each with the request line and JSON body it
 * must produce and, where given, with lists of key names. A function for each area returns its
 * cases, and everyOperation() joins them after preparing the sample shop. Nothing is sent while
 * the table is built: awaited() wraps a call in a function that sends it and waits when invoked.
 * The cases form a sequence, because later ones name records that earlier ones create, and the
 * clients must outlive them.
 */
#include "every_operation.h"

#include "core/lists.h"
#include "sandbox/sample/pharmacy.h"
#include "server/customers/customer_changes.h"
#include "server/invoices/draft_invoice.h"
#include "server/invoices/invoice_details.h"
#include "server/invoices/invoice_search.h"
#include "server/invoices/transaction_sync.h"
#include "server/items/item_stock.h"
#include "server/items/loss_of_sale.h"
#include "server/items/offers.h"
#include "server/master_data/master_data_pages.h"
#include "server/master_data/profile_fields.h"
#include "server/material_requests/material_request_client.h"
#include "server/orders/order_changes.h"
#include "server/orders/order_details.h"
#include "server/orders/order_search.h"
#include "server/payment_entries/payment_entry_messages.h"
#include "server/pos_client.h"
#include "server/quotations/quotation_details.h"
#include "server/quotations/quotation_search.h"
#include "server/quotations/quotation_transaction.h"
#include "server/shifts/shift_messages.h"
#include "support/base/testing.h"
#include "support/domain/samples.h"

namespace {

using Cases = std::vector<OperationCase>;

const QString counter = sandbox::sample::mainCounter;
// The number that open_shift gives out once everyOperation() has set the series to 100; later
// bodies refer to it.
const QString shift = "SHIFT-00101";
// 10:00 at three hours ahead of UTC, so the bodies that carry this time expect
// 2025-03-05T07:00:00.000Z. The fixed offset makes that independent of the machine's time zone.
const QDateTime now(QDate(2025, 3, 5), QTime(10, 0), Qt::OffsetFromUTC, 3 * 3600);

const QString unread = "*";
// Names in these lists are separated by blanks. The blank at either end lets a list be joined to
// another with +; without it valid_to and the next name would merge into one.
const QString offerKeys = " minimum_quantity maximum_quantity minimum_amount maximum_amount valid_to ";
const QString customerKeys = " email national_id phone territory customer_group profile_picture_url notes ";
const QString fullCustomerKeys =
    customerKeys
    + "customer_phones customer_emails zatca_config vat zatca_config/address_id "
      "area address_title address_line2 customer_addresses/country_code building_number postal_code ";
const QString extraCustomerKeys = " disabled customer_addresses customer_phones customer_emails zatca_config ";
const QString prepaymentKeys = " prepayment_request mode_of_payment ";

// Turns a call into a function without arguments that sends it, waits for the answer and gives
// back the failure, or nullopt on success. Dropping the answer's type lets calls with different
// results share one vector.
template <typename Call>
std::function<std::optional<ApiFailure>()> awaited(Call call)
{
    // The call itself is copied, but what it captured by reference is not. It runs after the
    // function that built it has returned, so a local captured by reference would dangle; the
    // clients and the constants above may be.
    return [call] {
        const auto result = resultOf(call());
        return result ? std::nullopt : std::optional(result.error());
    };
}

// Two boxes of masks with 1.00 off each.
CartLine maskLine()
{
    // A piece at 2.5 becomes a box of 12 at 30. An invoice sends 30 with the discount of 1 beside
    // it, while a quotation sends the reduced 29 and the same 1.
    return discounted(inBoxes(sampleLine(sandbox::sample::faceMask, 2.5, 2)), 1);
}

// The two methods cover both ways to arrive at a count. Card has 2 entered and 9 counted, and
// closing sends 2; Cash has nothing entered, so its counted 3 goes out. Card also has no amounts,
// which are sent as 0.0.
POSProfile countedProfile()
{
    return {.id = counter,
            .paymentMethods = {
                {.id = "Cash",
                 .type = "Cash",
                 .openingAmount = Money(500),
                 .closingAmount = Money(612.5),
                 .transactionCount = {.count = 3},
                 .paymentEntryCount = {.count = 1}},
                {.id = "Card", .type = "Bank", .enteredInvoicesCount = 2, .transactionCount = {.count = 9}}}};
}

// The plus signs in the expected queries are spaces: till 1 becomes till+1. A page of std::nullopt
// adds no page parameter, while after 1 adds page=after+1. The empty second text is the body,
// which these GET requests do not have.
Cases masterData(const POSClient &pos)
{
    return {
        {"GET get_master_data?device=till+1&pos_profile=Main+Counter&api_version=19", "",
         awaited([&] { return pos.getMasterData("till 1", counter); }),
         fullCustomerKeys
             + "device_name cash_customer active_ingredients default_transaction_type batch_number "
               "production_date expiry_date desktop mobile pick_slip_print_format_mobile quotation_dodorav_xml "
               "delivery_note_dodorav_xml payment_entry_print_format_mobile"},
        {"GET get_item_master_data?pos_profile=Main+Counter&api_version=6", "",
         awaited([&] { return pos.getMasterItemData(counter, std::nullopt); }),
         "next_page package image_url variant_of brand coding company warehouse production_date expiry_date drug_info "
         "active_ingredients_csv arabic_name country1 drug_registration_number drug_registration_year generic_name "
         "manufacturing_company manufacturing_type narcotic_drugs_classification shape_type warnings"},
        {"GET get_item_price_master_data?pos_profile=Main+Counter", "",
         awaited([&] { return pos.getMasterItemPriceData(counter, std::nullopt); }), "next_page batch_number uom"},
        {"GET get_template_master_data?pos_profile=Main+Counter", "",
         awaited([&] { return pos.getTemplateMasterData(counter, std::nullopt); }), "next_page disabled"},
        {"GET get_customer_master_data?pos_profile=Main+Counter&page=after+1", "",
         awaited([&] { return pos.getMasterCustomerData(counter, "after 1"); }), fullCustomerKeys + "next_page"},
    };
}

// Opening sends the opening amounts of both methods in the profile's order, with 0.0 for Card,
// which has none. The closing amounts and counts of the same profile must stay out of the body.
Cases shiftOpening(const POSClient &pos)
{
    return {
        {"GET get_profiles?api_version=3", "", awaited([&] { return pos.getProfiles(); }), "user"},
        {"POST open_shift",
         R"({"profile_id":"Main Counter","timestamp":"2025-03-05T07:00:00.000Z",
             "opening_amounts":[{"payment_method":"Cash","amount":500.0},{"payment_method":"Card","amount":0.0}]})",
         awaited([&] { return pos.openShift(OpenShiftIn::fromDomainModel(countedProfile(), now)); })},
    };
}

Cases shiftClosing(const POSClient &pos)
{
    // The 5 and the 1 are totals for the whole shift and match those of the methods: 3 + 2
    // transactions and 1 + 0 payment entries. The call below captures a copy, as this variable is
    // gone when it runs.
    const auto closing =
        POSCloseShiftInputModel::fromDomainModel({.id = shift, .profile = countedProfile()}, 5, now, 1);
    return {
        {"POST close_shift?api_version=4",
         R"({"open_shift_id":"SHIFT-00101","timestamp":"2025-03-05T07:00:00.000Z","transactions_count":5,
             "payment_entries_count":1,"closing_amounts":[
             {"payment_method":"Cash","amount":612.5,"transactions_count":3,"payment_entries_count":1},
             {"payment_method":"Card","amount":0.0,"transactions_count":2,"payment_entries_count":0}]})",
         awaited([&pos, closing] { return pos.closeShift(closing); }), "with_warning warning_message pdf"},
    };
}

// The figures agree with one another. Masks are 2 x 29 = 58 and vitamins 2 x 57.5 = 115, together
// 173. Five percent of that is 8.65, which leaves 164.35; with 100 paid, the change is -64.35.
ValidateTransactionIn draftInvoice()
{
    CartLine vitamins = sampleLine(sandbox::sample::vitaminC, 57.5, 2);
    vitamins.lineNumber = 1;
    vitamins.pickingLocation = {"B-01", "Shelf B-01"};
    // Fields left unset show how absent values travel: local_id and due_date as null, is_submit
    // and is_return as false. A sales person without a share is sent with 100 percent.
    return {.openShift = shift,
            .deviceId = "till-1",
            .timestamp = now,
            .changeAmount = -64.35,
            .currency = "SAR",
            .customer = sandbox::sample::creditCustomer,
            .grandTotalDiscountPercentage = 5,
            .grandTotalDiscountValue = 8.65,
            .items = {ValidateTransactionItemIn::fromCartLine(maskLine()),
                      ValidateTransactionItemIn::fromCartLine(vitamins)},
            .payments = {{"Cash", 100}},
            .salesPersons = {{"SP-001"}}};
}

// Two items at 9.2 with 0.2 off each come to the 18 paid back in cash; the change of 0.5 is
// independent of that sum. The line is sent with number 1, where a draft counts from 0.
SyncTransactionsIn offlineReturn()
{
    // Currency, customer and sales person are given with a title, and just their ids are sent. The
    // Arabic note has to reach the body intact.
    const POSTransaction transaction{
        .transactionId = "POS-7",
        .transactionType = TransactionType::Returns,
        .shiftId = shift,
        .userId = "cashier",
        .deviceId = "till-1",
        .returnedInvoiceId = sandbox::sample::paidInvoice,
        .timestamp = now,
        .currency = {"SAR", "Riyal"},
        .notes = "علبة تالفة",
        .needsReview = true,
        .changeAmount = 0.5,
        .customer = {sandbox::sample::noCreditCustomer, "Ahmed"},
        .payments = {{{"Cash", "Notes"}, 18}},
        .items = {POSTransactionItem::fromTableItem(discounted(sampleLine("AID-002", 9.2, 2), 0.2))},
        .bypassGrandTotalDiscountValidations = false,
        .salesPerson = TitledItem{"SP-002", "Tariq"},
        .dueDate = "2025-04-04"};
    return SyncTransactionsIn::fromDomainModel(transaction, {});
}

Cases invoices(const POSClient &pos)
{
    const QString rowKeys = "customer_mobile approval_status local_id payment_status is_return";
    // Uses characters that have to be escaped. A bare & would start a new parameter and a bare +
    // would be read as a space, so they are expected as %26 and %2B. The times are cut to days,
    // and isReadyToPay = false goes out as payment_status=Draft.
    const InvoiceSearchFilter everything{.customerName = "Al & Sons",
                                         .customerMobile = "+966",
                                         .invoiceNumber = "7",
                                         .sort = "creation_asc",
                                         .postingDateFrom = now,
                                         .postingDateTo = now.addDays(1),
                                         .isReadyToPay = false,
                                         .approval = {true, OverdueInvoicesStatus::WaitingForApproval, "Overdue"}};
    // The draft's version number is part of its body, while the other versioned calls here carry
    // it in the query. Offers are applied and taken back through one method, whose flag picks the
    // operation; the identifier left unset, offer or coupon, goes out as null. The first search
    // shows that an empty filter and an empty search text add no parameters.
    return {
        {"POST create_update_validate_draft_invoice",
         R"({"local_id":null,"invoice":null,"open_shift":"SHIFT-00101","device_id":"till-1",
             "timestamp":"2025-03-05T07:00:00.000Z","change_amount":-64.35,"currency":"SAR","customer":"CUST-00001",
             "bypass_grand_total_discount_validations":null,"grand_total_discount_percentage":5.0,
             "grand_total_discount_value":8.65,"returned_invoice_id":null,"is_return":false,"items":[
             {"id":"AID-001","quantity":2.0,"line_number":0,"rate":30.0,"total_applied_discount_value":1.0,
              "serial_number":null,"batch_number":null,"uom":"Box","returned_line_id":null,"item_id":null,
              "discounted_quantity_from":null,"is_given_item":false,"invoice_offer_id":[],"picking_location":null},
             {"id":"VIT-001","quantity":2.0,"line_number":1,"rate":57.5,"total_applied_discount_value":0.0,
              "serial_number":null,"batch_number":null,"uom":"Piece","returned_line_id":null,"item_id":null,
              "discounted_quantity_from":null,"is_given_item":false,"invoice_offer_id":[],"picking_location":"B-01"}],
             "payments":[{"payment_method":"Cash","paid_amount":100.0}],"is_submit":false,"is_ready_to_pay":false,
             "pdf_print_format":null,"sales_persons":[{"id":"SP-001","allocated_percentage":100.0}],"due_date":null,
             "sales_order":null,"return_reason":null,"request_prepayment":false,"request_approval":false,
             "is_credit_facility":false,"api_version":18})",
         awaited([&] { return pos.createDraftInvoice(draftInvoice()); }),
         offerKeys
             + "pick_slip_print_format delivery_note_standard_online_pdf warning_message due_date refund_limit "
               "serial_number batch_number returned_line_id discounted_quantity_from picking_location"},
        {"POST apply_offer?api_version=2", R"({"invoice":"SINV-00101","offer_id":"OFFER-VITC","coupon_code":null})",
         awaited([&] { return pos.updateOfferStatus({.invoice = "SINV-00101", .offerId = "OFFER-VITC"}, true); }),
         unread},
        {"POST unapply_offer?api_version=2", R"({"invoice":"SINV-00101","offer_id":null,"coupon_code":"WELCOME10"})",
         awaited([&] { return pos.updateOfferStatus({.invoice = "SINV-00101", .couponCode = "WELCOME10"}, false); }),
         unread},
        {"GET get_invoice_details?invoice=SINV-00001&api_version=13", "",
         awaited([&] { return pos.getInvoiceDetails(sandbox::sample::paidInvoice); }),
         customerKeys
             + "return_against approval_status return_reason refund_limit batch_number serial_number "
               "discounted_quantity_from returned_line_id picking_location",
         extraCustomerKeys + "/discount_amount items/tax_percent"},
        {"POST sync_transactions?api_version=2",
         R"({"await_validation":false,"transactions":[{"is_return":true,"local_id":"POS-7","open_shift":"SHIFT-00101",
             "user":"cashier","device_id":"till-1","returned_invoice":"SINV-00001","timestamp":"2025-03-05T07:00:00.000Z",
             "change_amount":0.5,"currency":"SAR","customer":"CUST-00002",
             "payments":[{"payment_method":"Cash","paid_amount":18.0}],
             "items":[{"id":"AID-002","line_number":1,"quantity":2.0,"rate":9.2,"total_applied_discount_value":0.2}],
             "grand_total_discount_percentage":0.0,"grand_total_discount_value":0.0,
             "bypass_grand_total_discount_validations":false,"notes":"علبة تالفة","needs_review":true,
             "sales_persons":[{"id":"SP-002","allocated_percentage":100.0}],"due_date":"2025-04-04"}]})",
         awaited([&] { return pos.syncTransactions({offlineReturn()}); }), unread},
        {"GET search_invoices?api_version=7&pos_profile=Main+Counter&offset=0&count=20", "",
         awaited([&] { return pos.searchInvoices(0, counter, "", {}); }), rowKeys},
        {"GET search_invoices?api_version=7&pos_profile=Main+Counter&offset=20&count=20&search=%D8%B9%3D%2F"
         "&customer_name=Al+%26+Sons&customer_mobile=%2B966&invoice_number=7&sort=creation_asc&date_from=2025-03-05"
         "&date_to=2025-03-06&payment_status=Draft&approval_status_is_set=true&approval_status=Waiting+for+Approval"
         "&approval_block_reason=Overdue",
         "", awaited([&pos, everything] { return pos.searchInvoices(20, counter, "ع=/", everything); }), rowKeys},
    };
}

Cases items(const POSClient &pos)
{
    // Item, quantity and rate, in that order. The description is left unset and is sent as an
    // empty text, but the missing customer as null.
    const LossOfSaleIn loss{.items = {{"MED-006", 2, 28.75}}, .reason = "Out of Stock"};
    // Parameter names differ between calls: the profile is pos_profile when searching picking
    // locations but pos_profile_id for those of one item. requested_type belongs to the stock
    // request and is absent from the quick info. Both location lists start at offset 0 and ask for
    // 20 rows.
    return {
        {"POST get_item_stock?api_version=3",
         R"({"pos_profile":"Main Counter","items":["MED-001"],"requested_type":"OtherWarehouses"})",
         awaited([&] { return pos.getStockItemsAvailability({"MED-001"}, counter, "OtherWarehouses"); })},
        {"POST get_item_quick_info?api_version=3", R"({"pos_profile":"Main Counter","items":["MED-001","VIT-001"]})",
         awaited([&] { return pos.getItemQuickInfo({"MED-001", "VIT-001"}, counter); }),
         "reserved_qty coding company warehouse"},
        {"GET get_offer_by_item?pos_profile=Main+Counter&item_code=VIT-001", "",
         awaited([&] { return pos.getItemOffers("VIT-001", counter); }), offerKeys},
        {"GET get_item_picking_locations?pos_profile_id=Main+Counter&item_code=MED-001&offset=0&count=20", "",
         awaited([&] { return pos.getItemPickingLocations("MED-001", 0, counter); })},
        {"GET search_picking_locations?pos_profile=Main+Counter&offset=0&count=20&search=shelf+a", "",
         awaited([&] { return pos.searchPickingLocations(0, counter, "shelf a"); })},
        {"GET get_loss_of_sale_reasons", "", awaited([&] { return pos.getLostOfSalesReasons(); })},
        {"POST create_loss_of_sale?api_version=4",
         R"({"items":[{"item":"MED-006","qty":2.0,"rate":28.75}],"reason":"Out of Stock","description":"","customer":null})",
         awaited([&pos, loss] { return pos.createLossOfSale(loss); }), unread},
    };
}

Cases customers(const POSClient &pos)
{
    // create_customer gives this id out, as its series stands at 100. The cases after it use the
    // id, so creation has to stay first.
    const QString id = "CUST-00101";
    // The name Register stays behind: the body has code CRN and value 1010. These go out with an
    // update, while the creation is passed std::nullopt and sends null.
    const std::vector<CustomerZatcaBuyersIds> buyerIds{{.typeCode = "CRN", .typeName = "Register", .value = "1010"}};
    // Group and type pair an id with a title, and the bodies carry the ids: Retail and not
    // Shoppers. Different texts for the two would show a mix-up.
    const POSCustomer customer{.id = id,
                               .title = "Noura",
                               .phone = "+966511111111",
                               .customerGroup = TitledItem{"Retail", "Shoppers"},
                               .customerType = {"Individual", "Person"},
                               .mobileNumbers = std::vector<POSCustomerPhone>{{"+966522222222"}},
                               .zatcaConfig =
                                   CustomerZatcaConfig{.vatNumber = "300000000000003", .buyerIds = buyerIds}};
    // The country goes out by its first text, Saudi Arabia, and not by KSA or sa. The unset area
    // and building number become null.
    const CustomerAddress address{.addressId = "ADDR-00101",
                                  .customerId = id,
                                  .country = {"Saudi Arabia", "KSA", "sa"},
                                  .city = "Riyadh",
                                  .addressType = "Billing",
                                  .addressTitle = "Home",
                                  .addressLine1 = "First Street",
                                  .addressLine2 = "Flat 2",
                                  .postalCode = "12241"};
    // Shared by adding and updating an address. It has no braces and no comma at either end, so
    // the bodies around it must supply them. Adding ends with the profile, while updating names
    // the address to change.
    const QByteArray place = R"("country":"Saudi Arabia","city":"Riyadh","area":null,"address_type":"Billing",
        "address_title":"Home","address_line1":"First Street","address_line2":"Flat 2","building_number":null,
        "postal_code":"12241")";
    // [=, &pos] copies the locals that a call uses, because they are gone when it runs, and keeps
    // the client by reference. In the queries the + and @ of an e-mail become %2B and %40; in the
    // JSON bodies they stay as they are.
    return {
        {"POST create_customer",
         R"({"name":"Noura","group":"Retail","type":"Individual","territory":null,"phone":"+966511111111",
             "phones":["+966522222222"],"emails":[],"email":null,"national_id":null,"notes":null,
             "vat":"300000000000003","zatca_buyer_ids":null})",
         awaited([=, &pos] { return pos.createCustomer(CreateCustomerIn::fromDomainModel(customer, std::nullopt)); })},
        {"POST update_customer?api_version=2",
         R"({"customer_id":"CUST-00101","vat":"300000000000003","zatca_buyer_ids":[{"code":"CRN","value":"1010"}]})",
         awaited([=, &pos] { return pos.updateCustomer(UpdateCustomerIn::fromDomainModel(customer)); }), unread},
        {"GET get_customer_balance?customer=CUST-00101&pos_profile=Main+Counter&api_version=2", "",
         awaited([=, &pos] { return pos.getCustomerBalance(id, counter); })},
        {"POST add_customer_address?api_version=2",
         R"({"customer":"CUST-00101",)" + place + R"(,"pos_profile":"Main Counter"})",
         awaited([=, &pos] { return pos.createCustomerAddress({address, counter}); })},
        {"POST update_customer_address", R"({"customer":"CUST-00101","address":"ADDR-00101",)" + place + "}",
         awaited([=, &pos] { return pos.updateCustomerAddress({address}); })},
        {"DELETE delete_customer_address?customer=CUST-00101&address=ADDR-00101", "",
         awaited([=, &pos] { return pos.deleteCustomerAddress(id, "ADDR-00101"); }), unread},
        {"POST add_customer_email", R"({"customer":"CUST-00101","email":"n+1@mail.example"})",
         awaited([=, &pos] { return pos.createCustomerEmail({id, "n+1@mail.example"}); }), unread},
        {"DELETE delete_customer_email?customer=CUST-00101&email=n%2B1%40mail.example", "",
         awaited([=, &pos] { return pos.deleteCustomerEmail(id, "n+1@mail.example"); }), unread},
        {"POST add_customer_phone", R"({"customer":"CUST-00101","phone":"+966533333333"})",
         awaited([=, &pos] { return pos.createCustomerPhone({id, "+966533333333"}); }), unread},
        {"DELETE delete_customer_phone?customer=CUST-00101&phone=%2B966533333333", "",
         awaited([=, &pos] { return pos.deleteCustomerPhone(id, "+966533333333"); }), unread},
    };
}

Cases orders(const POSClient &pos)
{
    const QString rowKeys = prepaymentKeys + "customer_mobile approval_status prepayment_status";
    const OrderSearchFilter prepaid{.sort = "creation_desc", .prepaymentStatus = PrepaymentStatus::PrepaymentPaid};
    // Gives a block reason without a status. The query then says that a status is set and names
    // the reason, but has no approval_status of its own.
    const OrderSearchFilter blocked{
        .approval = {.statusIsSet = true, .blockReason = "POSProfile Credit Limit Exceeded"}};
    // everyOperation() renames an order to SO #1&a=b for the details call. Unescaped, # would end
    // the query and & would begin another parameter. The two flags of submitOrder stand in the
    // order prepayment, approval.
    return {
        {"GET search_orders?api_version=9&pos_profile=Main+Counter&offset=0&count=20&search=SO&sort=creation_desc"
         "&prepayment_status=Prepayment+Paid",
         "", awaited([=, &pos] { return pos.searchOrders(0, counter, "SO", prepaid); }), rowKeys},
        {"GET search_orders?api_version=9&pos_profile=Main+Counter&offset=0&count=20&approval_status_is_set=true"
         "&approval_block_reason=POSProfile+Credit+Limit+Exceeded",
         "", awaited([=, &pos] { return pos.searchOrders(0, counter, "", blocked); }), rowKeys},
        {"GET get_order_details?order=SO+%231%26a%3Db&api_version=10", "",
         awaited([&] { return pos.getOrderDetails("SO #1&a=b"); }),
         customerKeys + prepaymentKeys + "approval_status discounted_quantity_from picking_location",
         extraCustomerKeys + "items/tax_percent"},
        {"POST close_order?api_version=1", R"({"shift":"SHIFT-00101","sales_order":"SO-00001"})",
         awaited([&] { return pos.stopOrder({.shift = shift, .id = sandbox::sample::readyOrder}); }), unread},
        {"POST pay_prepayment_request",
         R"({"sales_order":"SO-00002","pos_profile_id":"Main Counter","open_shift_id":"SHIFT-00101","amount":50.0,
             "mode_of_payment":"Card","remarks":null,"api_version":1})",
         awaited([&] { return pos.payPrepayment({"SO-00002", counter, shift, 50, "Card"}); }), unread},
        {"POST send_order_to_cashier", R"({"sales_order":"SO-00002","shift":"SHIFT-00101"})",
         awaited([&] { return pos.sendOrderToCashier("SO-00002", shift); }), unread},
        {"POST submit_order?api_version=1",
         R"({"sales_order":"SO-00002","shift":"SHIFT-00101","pos_profile":"Main Counter","request_prepayment":false,
             "request_approval":true})",
         awaited([&] { return pos.submitOrder({"SO-00002", shift, counter, false, true}); }),
         "pdfs invoice_pdf delivery_note_pdf pick_slip_pdf warning_message"},
    };
}

Cases paymentEntries(const POSClient &pos)
{
    // The empty costCenter is sent as an empty text and the unset project as null, so the two must
    // be kept apart. The reference date is sent without a zone, unlike the UTC timestamps of the
    // other bodies. The mode is not set and goes out as Receive.
    const SubmitPaymentEntryIn entry{.posProfile = counter,
                                     .modeOfPayment = "Bank Transfer",
                                     .customer = sandbox::sample::companyCustomer,
                                     .totalAmount = 100,
                                     .referenceNumber = "TR-9",
                                     .referenceDate = QDate(2025, 3, 4).startOfDay(),
                                     .costCenter = "",
                                     .openShift = shift,
                                     .salesInvoices = {{"SINV-00003", 60.25}}};
    return {
        {"GET get_payment_entry_master_data?pos_profile=Main+Counter", "",
         awaited([&] { return pos.getPaymentEntryMasterData(counter); })},
        {"POST create_payment_entry",
         R"({"pos_profile":"Main Counter","mode_of_payment":"Bank Transfer","customer":"CUST-00004","mode":"Receive",
             "print_format_type":"desktop","total_amount":100.0,"reference_number":"TR-9",
             "reference_date":"2025-03-04T00:00:00.000","project":null,"cost_center":"","open_shift":"SHIFT-00101",
             "sales_invoices":[{"id":"SINV-00003","allocated_amount":60.25}]})",
         awaited([=, &pos] { return pos.submitPaymentEntry(entry); }), "payment_entry_print_format_desktop"},
    };
}

Cases quotations(const POSClient &pos)
{
    // The mask line of the draft invoice again, under other key names: line_number becomes idx,
    // and rate is the price after the discount, 30 - 1 = 29.
    const QuotationTransactionIn quotation{.shift = shift,
                                           .customer = sandbox::sample::creditCustomer,
                                           .timestamp = now,
                                           .currency = "SAR",
                                           .items = {QuotationTransactionItemIn::fromCartLine(maskLine())}};
    // validate_quotation creates QTN-00101, which the submission and the details below ask for, so
    // it must run before them.
    return {
        {"POST validate_quotation?api_version=4",
         R"({"shift":"SHIFT-00101","quotation_id":null,"customer":"CUST-00001","timestamp":"2025-03-05T07:00:00.000Z",
             "currency":"SAR","grand_total_discount_percentage":0.0,"grand_total_discount_value":0.0,"valid_till":null,
             "items":[{"idx":0,"row_id":null,"item_code":"AID-001","quantity":2.0,"rate":29.0,"discount_amount":1.0,
             "uom":"Box","is_given_item":false,"discounted_quantity_from":null,"applied_offers":[]}],"csv_file":null})",
         awaited([=, &pos] { return pos.validateQuotation(quotation); }),
         offerKeys + "serial_no batch_no discounted_quantity_from max_discount_percent margin_type"},
        {"POST submit_quotation", R"({"quotation_id":"QTN-00101"})",
         awaited([&] { return pos.submitQuotation({"QTN-00101"}); })},
        {"GET search_quotations?api_version=2&pos_profile=Main+Counter&offset=0&count=20&search=QTN", "",
         awaited([&] { return pos.searchQuotations(0, counter, "QTN"); }), "customer_name customer_mobile valid_till",
         "approval_status"},
        {"GET get_quotation_details?quotation_id=QTN-00101&api_version=2", "",
         awaited([&] { return pos.getQuotationDetails("QTN-00101"); }),
         fullCustomerKeys + "valid_till discounted_quantity_from",
         "applied_offers_count approval_status outstanding_amount sales_persons picking_location"},
    };
}

// These calls go to a client of their own. They take the profile as pos_profile_id in the listings
// and in a new request, but as pos_profile in transfers.
Cases materialRequests(const MaterialRequestClient &stock)
{
    using enum MaterialRequestType;
    const QString request = sandbox::sample::outwardRequest;
    const QString stateKeys = "material_request transfer_status stock_entry_id";
    const QString transferKeys = "transfer_status pdf picking_location schedule_date";
    const QString extraTransferKeys =
        "item_name description price_list_rate stock_qty source_warehouse target_warehouse";
    // The transfer type is lower case in the listing's query and capitalised in the details and
    // the transfer. An empty filter adds nothing to the query. A new request sends the quantity as
    // the whole number 3, a transfer as 3.0.
    return {
        {"GET get_material_requests?api_version=2&pos_profile_id=Main+Counter&start=0&limit=20&transfer_type=inward",
         "", awaited([&] { return stock.getMaterialRequest(counter, 0, Inward, {}); })},
        {"GET get_material_requests?api_version=2&pos_profile_id=Main+Counter&start=20&limit=20&transfer_type=outward"
         "&warehouse=Malaz+Branch&schedule_date=2025-03-06&search=MAT",
         "", awaited([&] {
             return stock.getMaterialRequest(counter, 20, Outward, {"Malaz Branch", "2025-03-06", "MAT"});
         })},
        {"GET get_material_request_details?id=MAT-00001&transfer_type=Outward&api_version=2", "",
         awaited([=, &stock] { return stock.getMaterialRequestDetails(request, Outward); }),
         "stock_entry_id uom source_warehouse target_warehouse image items/schedule_date picking_location"},
        {"GET get_warehouses?pos_profile_id=Main+Counter", "", awaited([&] { return stock.getWarehouses(counter); })},
        {"POST create_material_request",
         R"({"pos_profile_id":"Main Counter","default_source_warehouse":"Malaz Branch",
             "items":[{"item_code":"MED-006","qty":3}],"schedule_date":"2099-03-06"})",
         awaited(
             [&] { return stock.createMaterialRequest({counter, "Malaz Branch", {{"MED-006", 3}}, "2099-03-06"}); }),
         stateKeys},
        {"POST stop_material_request?id=MAT-00101", "", awaited([&] { return stock.stopMaterialRequest("MAT-00101"); }),
         stateKeys},
        {"POST validate_material_transfer?api_version=1",
         R"({"material_request":"MAT-00001","pos_profile":"Main Counter","stock_entry":null,"transfer_type":"Outward",
             "items":[{"item_code":"MED-001","qty":3.0,"picking_location":null}]})",
         awaited([=, &stock] {
             // No stock entry is named at first, which is sent as null. The submission that
             // follows names STE-00101, the first number after the series' 100.
             return stock.validateMaterialTransfer({request, counter, std::nullopt, Outward, {{"MED-001", 3}}});
         }),
         transferKeys, extraTransferKeys},
        {"POST submit_material_transfer?api_version=2",
         R"({"material_request":"MAT-00001","pos_profile":"Main Counter","stock_entry":"STE-00101"})",
         awaited([=, &stock] { return stock.submitMaterialTransfer({request, counter, "STE-00101"}); }), transferKeys,
         extraTransferKeys},
    };
}

} // namespace

QString OperationCase::operation() const
{
    // For GET get_profiles?api_version=3, the first section() drops the verb and the second cuts
    // at the question mark, leaving get_profiles. A request without a query passes the second step
    // unchanged.
    return QString::fromLatin1(request).section(' ', 1).section('?', 0, 0);
}

// Changes the shop it is given, so it has to run before the cases do. With the series at 100 the
// next numbers end in 00101, as in the SINV-00101 that the offers are applied to.
std::vector<OperationCase> everyOperation(const POSClient &pos, const MaterialRequestClient &stock, sandbox::Shop &shop)
{
    // The ids that the calls are given do not depend on how much history the sample has.
    for (const char *series : {"SHIFT", "SINV", "CUST", "ADDR", "QTN", "MAT", "STE"})
        shop.series[series] = 100;
    // The details call in orders() asks for this id. The shop must know it, or the case would ask
    // for a missing order.
    shop.sale("SO-00003").id = "SO #1&a=b";

    std::vector<OperationCase> cases;
    // The order matters when the cases are run one after another. Opening gives out the shift that
    // later bodies name, and closing comes last so that the others find it open. Inside the
    // groups, too, a creation stands before the cases that use its new id.
    for (const auto &group :
         {masterData(pos), shiftOpening(pos), invoices(pos), items(pos), customers(pos), orders(pos),
          paymentEntries(pos), quotations(pos), materialRequests(stock), shiftClosing(pos)})
        cases.insert(cases.end(), group.begin(), group.end());
    return cases;
}
