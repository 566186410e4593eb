// What an operation of the server is made of. Each file of this folder holds the operations of one subject.
#pragma once

#include "sandbox/protocol/shape.h"
#include "sandbox/shop/shop.h"

namespace sandbox {

// A request that has passed every check of its operation.
struct Call
{
    Shop &shop;
    const Request &request;
    // Null for an operation that anyone may call.
    User *user = nullptr;
    // Parameters that are declared as integers are numbers here.
    Json query;
    Json body;

    // In the language that the request asked for.
    const std::string &say(const Wording &wording) const;
    Json titled(const std::string &id, const Wording &title) const;
    Json titled(const Lookup &lookup, const std::string &id) const;
    Json titled(const Lookup &lookup) const;
    // Empty when the query lacks it.
    std::string parameter(const std::string &key) const;
    // The absolute address of a path of this server.
    std::string url(const std::string &path) const;
};

// Between the wire's null and the shop's empty text.
Json textOrNull(const std::string &text);
std::string textOf(const Json &value);

enum class Verb { Get, Post, Delete };
enum class Access { Token, SessionCookie, Anyone };

struct Operation
{
    std::string name;
    Verb verb = Verb::Get;
    // The query's "api_version"; 0 when it must have none.
    int version = 0;
    // The same for the body's.
    int bodyVersion = 0;
    Access access = Access::Token;
    Fields query;
    Fields body;
    // One of these two: the data for the envelope, or the whole response. Both may throw a Refusal.
    Json (*data)(const Call &) = nullptr;
    Response (*response)(const Call &) = nullptr;
    // Its refusals have no envelope.
    bool isDocument = false;
};

using Operations = std::vector<Operation>;

// A new subject is declared here and listed in dispatch.cpp.
Operations identityOperations();
Operations accountDeletionOperations();
Operations contactOperations();
Operations masterDataOperations();
Operations downloadOperations();
Operations shiftOperations();
Operations draftInvoiceOperations();
Operations syncOperations();
Operations invoiceOperations();
Operations orderOperations();
Operations quotationOperations();
Operations itemInformationOperations();
Operations customerOperations();
Operations paymentEntryOperations();
Operations materialRequestOperations();
Operations listingOperations();
Operations documentOperations();

} // namespace sandbox
