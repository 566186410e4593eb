// The form that creates a customer, or shows an existing one and completes it.
#pragma once

#include "components/customers/addresses/address_list.h"
#include "components/customers/contacts/email_list.h"
#include "components/customers/contacts/phone_list.h"
#include "components/customers/form/tax_fields.h"
#include "kit/form/selector_field.h"

// Of an existing customer, saving sends only the VAT number and the buyer ids: the lists send their own rows.
class CustomerForm : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isNew READ isNew CONSTANT)
    Q_PROPERTY(bool isZatcaEnabled READ isZatcaEnabled CONSTANT)
    Q_PROPERTY(SelectorField *group READ group CONSTANT)
    Q_PROPERTY(SelectorField *type READ type CONSTANT)
    Q_PROPERTY(SelectorField *territory READ territory CONSTANT)
    Q_PROPERTY(FormField *name READ name CONSTANT)
    Q_PROPERTY(PhoneList *phones READ phones CONSTANT)
    Q_PROPERTY(ContactList *emails READ emails CONSTANT)
    Q_PROPERTY(AddressList *addresses READ addresses CONSTANT)
    Q_PROPERTY(FormField *nationalId READ nationalId CONSTANT)
    Q_PROPERTY(FormField *notes READ notes CONSTANT)
    Q_PROPERTY(TaxFields *tax READ tax CONSTANT)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)

public:
    // The service's lookups must be loaded.
    CustomerForm(CustomerService service, const std::optional<POSCustomer> &customer);

    bool isNew() const { return m_isNew; }
    bool isZatcaEnabled() const;
    SelectorField *group() { return &m_group; }
    SelectorField *type() { return &m_type; }
    SelectorField *territory() { return &m_territory; }
    FormField *name() { return &m_name; }
    PhoneList *phones() { return &m_phones; }
    // Given as the base type, since e-mail rows need nothing more from QML than it offers.
    ContactList *emails() { return &m_emails; }
    AddressList *addresses() { return &m_addresses; }
    FormField *nationalId() { return &m_nationalId; }
    FormField *notes() { return &m_notes; }
    TaxFields *tax() { return &m_tax; }
    // Says whether saving may be tried, not that the entries are valid.
    bool canSave() const;
    bool isSaving() const { return m_isSaving; }

    // Ignored during saving, so that the form isn't closed under a running request.
    void goBack() override;
    // An existing customer without changed tax values is accepted without asking the server.
    Q_INVOKABLE void save();

signals:
    // Sent when save() finds an invalid entry; the messages are shown by then.
    void checkFailed();

private:
    void offer(SelectorField &field, const std::vector<TitledItem> &items, const std::optional<TitledItem> &own) const;
    bool validate();
    // Makes a new id at each call, so call it once for each attempt.
    POSCustomer entered() const;
    Task<> create();
    Task<> update();

    // Has to stay ahead of the selectors and lists: they are built from it, and the lists keep a
    // reference to it. Members are destroyed in reverse order, so it also outlives them.
    CustomerService m_service;
    // Has to stay ahead of the text fields, whose locks are set from it during construction.
    bool m_isNew;
    // The customer as the form was opened with; a blank record for a new one, which gives the
    // fields their empty start. It isn't refreshed, so update() asks for the latest state.
    POSCustomer m_customer;
    SelectorField m_group;
    SelectorField m_type;
    SelectorField m_territory;
    FormField m_name;
    PhoneList m_phones;
    EmailList m_emails;
    AddressList m_addresses;
    FormField m_nationalId;
    FormField m_notes;
    TaxFields m_tax;
    // Held by create() and update() until they end, also when they fail.
    Observed<bool> m_isSaving{this};
};
