// What a customer search asks for.
#pragma once

#include <QStringList>

// Each text that is not empty must be contained in the customer's field of that name.
struct CustomerFilters
{
    QString id;
    QString title;
    QString primaryPhone;
    QString primaryEmail;

    bool operator==(const CustomerFilters &) const = default;
};

// "%" and "_" in its texts are wildcards.
struct CustomerSearch
{
    int offset = 0;
    // Looked for in the id, the name, every phone and e-mail address, the VAT number and the buyer ids.
    QString text;
    CustomerFilters filters;
    // Without any, customers of all groups are found.
    QStringList customerGroups;
};
