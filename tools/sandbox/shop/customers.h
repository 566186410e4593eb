// The shop's customers. An empty text is a value that is not set.
#pragma once

#include "sandbox/shop/wording.h"

#include <map>

namespace sandbox {

struct Address
{
    std::string id;
    std::string title;
    std::string type = "Billing";
    std::string country = "Saudi Arabia";
    std::string city;
    std::string area;
    std::string line1;
    std::string line2;
    std::string buildingNumber;
    std::string postalCode;
};

struct Customer
{
    std::string id;
    Wording name;
    std::string type = "Individual";
    std::string group = "Retail";
    std::string territory = "Riyadh";
    std::string phone;
    std::string email;
    std::vector<std::string> phones;
    std::vector<std::string> emails;
    std::vector<Address> addresses;
    std::string nationalId;
    std::string notes;
    std::string vat;
    // Values by the code of their kind, such as "CRN".
    std::map<std::string, std::string> buyerIds;
    double creditLimit = 0;
    // Received, but not set against any invoice.
    double deposit = 0;
    bool isDisabled = false;
};

} // namespace sandbox
