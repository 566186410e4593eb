/*
 * Checks the customer form and its address form without a window, by setting fields and calling
 * save. A new customer is sent as a whole, while the phones, emails and addresses of an existing
 * one go to the server row by row, apart from the tax data that save() sends. The tests refuse
 * single requests to see that a failure leaves the stored customer, the sale and the open form as
 * they were. They then repeat the step and compare the server, the local copy and the sale.
 */
#include "components/customers/addresses/address_form.h"
#include "components/customers/form/customer_form.h"
#include "core/localizations.h"
#include "core/text.h"
#include "sandbox/sample/pharmacy.h"
#include "support/session/test_session.h"

using namespace testing;
using namespace sandbox::sample;

namespace {

struct CustomerForms : SessionTest
{
    // Loads the service before a form is made, since the forms work on its customers.
    CustomerForms() { resultOf(service.reload()); }

    // Without a customer the form is for a new one.
    void open(const std::optional<POSCustomer> &shown) { form = makeController<CustomerForm>(service, shown); }

    void save() const
    {
        form->save();
        settle();
    }

    // Fills the row just added, which is the last, and sends it as a user leaving the field would.
    // A refused entry stays in its row.
    static void enter(ContactList *list, const QString &text)
    {
        list->add();
        const int row = list->rows()->count() - 1;
        list->setText(row, text);
        list->send(row);
        settle();
    }

    // Reads one role of all rows as text, so flags come out as "true" and "false".
    static QStringList column(ContactList *list, const char *role)
    {
        QStringList values;
        for (int row = 0; row < list->rows()->count(); ++row)
            values << list->rows()->value(row, role).toString();
        return values;
    }

    // Saves, and gives the toast that stopped it.
    QString refusalOf(AddressForm &address)
    {
        // Older toasts are dropped first, so the one returned belongs to this save. If no toast
        // was shown, the result is an empty string.
        prompts.toasts.clear();
        address.save();
        waitUntil([&] { return !address.isSaving(); });
        return prompts.toasts.value(0);
    }

    // Declared before the form, so the form's pointer here is released before the service goes.
    CustomerService service{session, TransactionType::Sales};
    std::shared_ptr<CustomerForm> form;
};

} // namespace

TEST_F(CustomerForms, EachEntryIsChecked)
{
    open(std::nullopt);
    save();
    EXPECT_EQ(form->name()->error(), "Invalid Name");
    // A new form starts with one phone row, and leaving it empty counts as an invalid phone.
    EXPECT_THAT(column(form->phones(), "error"), ElementsAre(valueOf("invalid_phone")));
    EXPECT_FALSE(form->canSave());
    EXPECT_THAT(server.requests("create_customer"), IsEmpty());

    // The last column is what would be sent; empty for a refusal.
    const std::vector<std::array<QString, 3>> phones{{"SA", "0501234567", "+966501234567"},
                                                     {"SA", "٥٠١٢٣٤٥٦٧", "+966501234567"},
                                                     {"SA", "50123", ""},
                                                     {"SA", "1001234567", ""},
                                                     {"EG", "1001234567", "+201001234567"},
                                                     {"US", "501234567", ""},
                                                     {"SA", "+201001234567", "+201001234567"}};
    // The region decides how a bare number is read: 1001234567 is refused for SA but becomes
    // +201001234567 for EG. A number that starts with + keeps its own code, even with SA chosen.
    // Arabic digits are read like Latin ones.
    for (const auto &[region, text, sent] : phones) {
        form->phones()->setRegion(0, region);
        form->phones()->setText(0, text);
        EXPECT_EQ(form->phones()->validate() ? form->phones()->values().first() : "", sent) << text.toStdString();
    }

    form->emails()->add();
    // Spaces around an address are accepted and so is an empty entry, but two addresses in one row
    // are not.
    for (const auto &[text, isValid] : {std::pair{" a.b@c-d.example ", true},
                                        {"\"a b\"@[10.0.0.1]", true},
                                        {"", true},
                                        {"a..b@c.example", false},
                                        {"a b@c.example", false},
                                        {"a@c", false},
                                        {"a@c.example,b@c.example", false}}) {
        form->emails()->setText(0, text);
        EXPECT_EQ(form->emails()->validate(), isValid) << text;
    }

    // The accepted numbers have 15 digits and begin and end with 3. Of the refused ones, 3003 is
    // too short, the next begins with 1 and the last ends with 1. An empty field is accepted.
    for (const auto &[text, isValid] : {std::pair{"300111222300003", true},
                                        {"٣٠٠١١١٢٢٢٣٠٠٠٠٣", true},
                                        {"", true},
                                        {"3003", false},
                                        {"100111222300003", false},
                                        {"300111222300001", false}}) {
        form->tax()->vatNumber()->setText(text);
        EXPECT_EQ(form->tax()->vatNumber()->validate(), isValid) << text;
    }
}

TEST_F(CustomerForms, ANewCustomerStaysOnScreenUntilItIsStoredAndIsSentOnce)
{
    open(std::nullopt);
    form->name()->setText("Noor");
    // This number already belongs to a sample customer, so the first save is refused.
    form->phones()->setText(0, "501234567");
    form->emails()->add();
    enter(form->emails(), " noor@mail.example ");
    save();
    EXPECT_THAT(prompts.toasts, ElementsAre(valueOf("customer_already_exist")));

    form->phones()->setText(0, "555000111");
    // The sale now runs offline, where customers cannot be edited. The form stays open, so the
    // entries are not lost.
    session->resetCurrentTransaction(false);
    save();
    EXPECT_THAT(prompts.errors, ElementsAre(valueOf("customer_editing_online_only")));
    EXPECT_FALSE(form->isClosed());

    session->resetCurrentTransaction(true);
    form->save();
    // Going back while the save is running must not close the form. The save that follows must not
    // send the customer twice either.
    form->goBack();
    EXPECT_FALSE(form->isClosed());
    save();
    EXPECT_TRUE(form->isClosed());
    EXPECT_THAT(server.requests("create_customer"), SizeIs(1));
    EXPECT_EQ(customer(sale().selectedCustomerId()).email, "noor@mail.example");
}

TEST_F(CustomerForms, TaxDataIsStoredOnlyWhenAcceptedAndKeepsWhatTheListsChanged)
{
    const POSCustomer before = customer(walkIn);
    sale().customer = before;
    open(before);
    form->tax()->buyerId(1)->setText(" 777 ");
    // Refuses the first update only, so the same form can be saved again further down.
    server.refuse("update_customer", "ValidationError", "Not now");
    save();
    EXPECT_FALSE(form->isClosed());
    // After the refusal neither the local copy nor the customer in the sale may hold the new tax
    // data.
    EXPECT_EQ(customer(walkIn), before);
    EXPECT_EQ(*sale().customer, before);

    // The phone is stored on its own while the tax data is still unsaved. The save that follows
    // must add the tax data without putting back the old phone.
    enter(form->phones(), "555000111");
    save();
    EXPECT_TRUE(form->isClosed());
    EXPECT_EQ(server.shop().customers[walkIn].buyerIds.at("TIN"), "777");
    EXPECT_EQ(customer(walkIn).buyerIdOf("TIN").value().value, "777");
    EXPECT_EQ(customer(walkIn).phone, "+966555000111");
    EXPECT_EQ(*sale().customer, customer(walkIn));

    open(customer(companyCustomer));
    form->tax()->vatNumber()->setText("300111222300003");
    form->tax()->buyerId(1)->setText("888");
    save();
    // The company keeps its VAT number although another was typed in, so a save does not replace
    // one that is already stored.
    EXPECT_EQ(server.shop().customers[companyCustomer].vat, "300987654300003");
    EXPECT_THAT(server.shop().customers[companyCustomer].buyerIds, SizeIs(2));
}

TEST_F(CustomerForms, OddStoredEntriesAreShownAndDoNotBlockSaving)
{
    POSCustomer odd = customer(creditCustomer);
    odd.mobileNumbers = {{{"0501234567"}, {"ask reception"}, {"+201001234567"}, {"0551234567"}}};
    odd.email = "none";
    odd.vatNumber = "12";
    open(odd);
    // Known numbers are shown without the leading 0 or the country code. Text that is no number is
    // shown as it stands, beside the default +966.
    EXPECT_THAT(column(form->phones(), "entry"), ElementsAre("501234567", "ask reception", "1001234567", "551234567"));
    EXPECT_EQ(withoutDirectionMarks(column(form->phones(), "dialCode").join(' ')), "+966 +966 +20 +966");

    prompts.answers = {true};
    form->phones()->remove(3);
    settle();
    // The server gets the number as it was stored, 0551234567, and not the shortened form on the
    // screen, which it could not match.
    EXPECT_EQ(server.lastRequest("delete_customer_phone").parameter("phone"), "0551234567");

    save();
    EXPECT_TRUE(form->isClosed());
    // Nothing in the tax data was changed, so save() closes the form without a request and does
    // not stop at the odd old entries.
    EXPECT_THAT(server.requests("update_customer"), IsEmpty());
}

TEST_F(CustomerForms, AnExistingCustomersRowsGoToTheServerOneByOne)
{
    open(customer(creditCustomer));
    PhoneList *phones = form->phones();
    enter(phones, "555");
    EXPECT_THAT(prompts.toasts, ElementsAre(valueOf("invalid_phone")));
    // No further row can be added until the pending one has been stored.
    EXPECT_FALSE(phones->canAdd());

    phones->setText(2, "555000111");
    server.refuse("add_customer_phone", "ValidationError", "Not now");
    phones->send(2);
    settle();
    EXPECT_FALSE(phones->canAdd());
    // Sent twice without a pause. Together with the refused attempt this makes two requests, so
    // the second press is ignored.
    phones->send(2);
    phones->send(2);
    settle();
    EXPECT_THAT(server.requests("add_customer_phone"), SizeIs(2));
    // The first row holds the main phone and cannot be removed.
    EXPECT_THAT(column(phones, "canRemove"), ElementsAre("false", "true", "true"));

    server.refuse("delete_customer_phone", "ValidationError", "Not now");
    // Two answers are needed: the refused delete is followed by a second question, and the row
    // goes after both are answered with yes.
    prompts.answers = {true, true};
    phones->remove(1);
    settle();
    EXPECT_THAT(prompts.questions, SizeIs(2));
    EXPECT_THAT(phones->values(), ElementsAre("+966501234567", "+966555000111"));
    EXPECT_THAT(server.shop().customers[creditCustomer].phones, ElementsAre("+966555000111"));

    ContactList *emails = form->emails();
    enter(emails, "third@mail.example");
    enter(emails, "");
    prompts.answers = {true};
    emails->remove(1);
    settle();
    EXPECT_THAT(column(emails, "isStored"), ElementsAre("true", "true", "false"));
    // A row that was never stored is removed without asking, so the count stays at three
    // questions.
    emails->remove(2);
    EXPECT_THAT(prompts.questions, SizeIs(3));
    EXPECT_THAT(server.shop().customers[creditCustomer].emails, ElementsAre("third@mail.example"));
}

TEST_F(CustomerForms, AnAddressIsAlwaysCheckedAndKeepsItsType)
{
    POSCustomer shown = customer(creditCustomer);
    shown.addresses->at(0).addressType = "Shipping";
    // The missing second line must not count as a change when the address is saved untouched.
    shown.addresses->at(0).addressLine2.reset();
    open(shown);
    form->addresses()->edit(0);
    const auto address = navigator.top<AddressForm>();
    EXPECT_EQ(refusalOf(*address), valueOf("no_changes"));

    // One fault at a time: three digits for the building, four for the postal code, a blank
    // street, an unknown country and an empty area.
    const std::vector<std::tuple<FormField *, QString, QString>> faults{
        {address->building(), "123", valueOf("enter_required_fields")},
        {address->postalCode(), "1224", valueOf("enter_required_fields")},
        {address->street(), " ", valueOf("enter_required_fields")},
        {address->country(), "Atlantis", valueOf("country_not_found")},
        {address->area(), "", valueOf("enter_area_or_district")}};
    for (const auto &[field, text, message] : faults) {
        const QString sound = field->text();
        field->setText(text);
        EXPECT_EQ(refusalOf(*address), message);
        // Puts the valid text back, so that the next message can only come from the next field.
        field->setText(sound);
    }
    EXPECT_THAT(server.requests("update_customer_address"), IsEmpty());

    address->title()->setText("Villa");
    server.refuse("update_customer_address", "ValidationError", "Not now");
    // The server's own words are shown, and the form stays open for another try.
    EXPECT_EQ(refusalOf(*address), "Not now");
    EXPECT_FALSE(address->isClosed());
    address->save();
    settle();
    // The type was not touched in the form, so it has to come back from the update unchanged.
    EXPECT_EQ(server.shop().customers[creditCustomer].addresses.at(0).type, "Shipping");
    EXPECT_EQ(form->addresses()->rows()->value(0, "title").toString(), "Villa");

    prompts.answers = {true};
    form->addresses()->remove(0);
    settle();
    EXPECT_TRUE(form->addresses()->rows()->isEmpty());
    // The list must be present and empty: value() would throw if the addresses were missing
    // altogether.
    EXPECT_THAT(customer(creditCustomer).addresses.value(), IsEmpty());
}
