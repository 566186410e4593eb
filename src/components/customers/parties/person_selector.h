// The customer of a payment entry, who is picked from the server's listing instead of the local store.
#pragma once

#include "core/navigator.h"

#include <QtQml/qqml.h>

class AppOfflineController;

struct Person
{
    QString id;
    QString name;
    // Of the document that the listing links to the person; empty when there is none.
    QString pdfUrl;
};

// A member of a screen's controller, shown by PersonSelectorWidget.
class PersonSelector : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasPerson READ hasPerson NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(bool hasDetails READ hasDetails NOTIFY changed)

public:
    // Shows the listing with that id highlighted. Nothing when it is dismissed.
    using Pick = std::function<Task<std::optional<Person>>(QString chosenId)>;

    PersonSelector(QObject *parent, Navigator &navigator, AppOfflineController &connectivity, Pick pick);

    const std::optional<Person> &person() const { return m_person; }
    // Emits neither chosen() nor cleared().
    void setPerson(std::optional<Person> person) { m_person = std::move(person); }

    bool hasPerson() const { return m_person->has_value(); }
    QString name() const { return m_person->value_or(Person{}).name; }
    bool hasDetails() const;

    Q_INVOKABLE void selectPerson() { start(choose()); }
    Q_INVOKABLE void clear();
    Q_INVOKABLE void showDetails();

signals:
    // Whenever the listing closes while someone is chosen, also without a new pick.
    void chosen();
    void cleared();

private:
    Task<> choose();

    Navigator &m_navigator;
    AppOfflineController &m_connectivity;
    Pick m_pick;
    Observed<std::optional<Person>> m_person{this};
    Observed<bool> m_isChoosing{this};
};
