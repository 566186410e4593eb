// The rows of the customer form's phones or e-mail addresses. A new customer's are only collected; an existing
// customer's are sent and deleted one by one.
#pragma once

#include "core/controller.h"
#include "kit/lists/record_list_model.h"
#include "services/customers/customer_service.h"

struct ContactRow
{
    QString text;
    // Of a phone.
    QString region;
    // As the server spells it, while the row shows an entry that the server has.
    std::optional<QString> stored;
    // Nothing is behind the row, not even an entry that was typed over.
    bool isAdded = false;
    bool showsError = false;
};

class ContactList : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RecordList *rows READ rows CONSTANT)
    Q_PROPERTY(bool isForNewCustomer READ isForNewCustomer CONSTANT)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY changed)

public:
    // Roles: entry, dialCode, flag, error, isStored, canRemove.
    RecordList *rows() { return &m_rows; }
    bool isForNewCustomer() const { return !m_customer; }
    bool canAdd() const;
    // The rows stand still while the server is asked about one of them.
    bool isBusy() const { return m_isBusy; }

    bool showsErrors() const;
    // Shows the rows' messages. True when there is none.
    bool validate();
    // As they are sent, each once, and without the empty ones.
    QStringList values() const;

    Q_INVOKABLE void add();
    Q_INVOKABLE void setText(int row, const QString &text);
    Q_INVOKABLE void send(int row);
    Q_INVOKABLE void remove(int row);

signals:
    void rowAdded(int row);

protected:
    ContactList(QObject *parent, const CustomerService &service, std::optional<POSCustomer> customer);

    virtual ContactRow blankRow() const { return {.isAdded = true}; }
    virtual QString valueIn(const ContactRow &row) const = 0;
    virtual ValidationError check(const ContactRow &row) const = 0;
    virtual bool isRemovableWhenFirst(const ContactRow &row) const = 0;
    virtual Task<bool> createOnServer(QString value) = 0;
    virtual Task<bool> deleteOnServer(QString value) = 0;

    // Leaves out an entry that is empty or listed already.
    void appendStored(ContactRow row);
    bool isEditable(int row) const { return m_rows.hasRow(row) && !isBusy(); }
    // The row becomes a new entry that has yet to be sent.
    void edit(int row, ContactRow edited);

    const CustomerService &m_service;
    const std::optional<POSCustomer> m_customer;
    RecordListModel<ContactRow> m_rows;

private:
    QString errorOf(const ContactRow &row) const;
    bool canRemove(const ContactRow &row) const;
    void drop(int row);
    Task<> sendRow(int row);
    Task<> deleteRow(int row);

    Observed<bool> m_isBusy{this};
};
