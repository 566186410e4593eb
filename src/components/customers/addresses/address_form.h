// The form that creates or changes one address of a customer. It is accepted once the server has the address.
#pragma once

#include "components/customers/form/form_field.h"
#include "services/customers/customer_service.h"

class AddressForm : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(FormField *title READ title CONSTANT)
    Q_PROPERTY(FormField *street READ street CONSTANT)
    Q_PROPERTY(FormField *secondLine READ secondLine CONSTANT)
    Q_PROPERTY(FormField *type READ type CONSTANT)
    Q_PROPERTY(FormField *country READ country CONSTANT)
    Q_PROPERTY(FormField *city READ city CONSTANT)
    Q_PROPERTY(FormField *building READ building CONSTANT)
    Q_PROPERTY(FormField *postalCode READ postalCode CONSTANT)
    Q_PROPERTY(FormField *area READ area CONSTANT)
    Q_PROPERTY(QStringList countries READ countries CONSTANT)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)

public:
    // An address without an id is a new one. The service's lookups must be loaded.
    AddressForm(CustomerService service, CustomerAddress address);

    FormField *title() { return &m_title; }
    FormField *street() { return &m_street; }
    FormField *secondLine() { return &m_secondLine; }
    FormField *type() { return &m_type; }
    FormField *country() { return &m_country; }
    FormField *city() { return &m_city; }
    FormField *building() { return &m_building; }
    FormField *postalCode() { return &m_postalCode; }
    FormField *area() { return &m_area; }
    QStringList countries() const;
    bool isSaving() const { return m_isSaving; }
    // As it was last saved.
    const CustomerAddress &address() const { return m_address; }

    void goBack() override;
    Q_INVOKABLE void save();

signals:
    void checkFailed();

private:
    // What is wrong with the form as a whole; the fields show their own messages.
    ValidationError validate();
    std::optional<Country> chosenCountry() const;
    CustomerAddress entered() const;
    Task<> send(CustomerAddress address);

    CustomerService m_service;
    CustomerAddress m_address;
    FormField m_title;
    FormField m_street;
    FormField m_secondLine;
    FormField m_type;
    FormField m_country;
    FormField m_city;
    FormField m_building;
    FormField m_postalCode;
    FormField m_area;
    Observed<bool> m_isSaving{this};
};
