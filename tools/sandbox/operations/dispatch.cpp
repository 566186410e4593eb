/*
 * Takes a request from its name to its response. The operation is looked up first, then the user
 * is identified, the verb, query and body are compared with what the operation declares, and only
 * then does its handler run. Two kinds of failure are kept apart: a request that breaks the
 * protocol comes back as an error text, while a Refusal thrown on the way becomes a response in
 * the operation's own form.
 */
#include "sandbox/operations/dispatch.h"

#include "sandbox/operations/operation.h"

namespace sandbox {
namespace {

const Operation *findOperation(const std::string &name)
{
    // Built on the first call and unchanged afterwards, so the returned pointers stay valid. If
    // two operations share a name, emplace keeps the first.
    static const auto table = [] {
        std::map<std::string, Operation> operations;
        for (const auto subject : {
                 identityOperations,
                 accountDeletionOperations,
                 contactOperations,
                 masterDataOperations,
                 downloadOperations,
                 shiftOperations,
                 draftInvoiceOperations,
                 syncOperations,
                 invoiceOperations,
                 orderOperations,
                 quotationOperations,
                 itemInformationOperations,
                 customerOperations,
                 paymentEntryOperations,
                 materialRequestOperations,
                 listingOperations,
                 documentOperations,
             }) {
            for (const Operation &operation : subject())
                operations.emplace(operation.name, operation);
        }
        return operations;
    }();
    // All file downloads share one entry: "/files/logo.svg" is looked up as "/files/".
    const auto found = table.find(name.starts_with("/files/") ? "/files/" : name);
    return found == table.end() ? nullptr : &found->second;
}

QByteArray nameOf(Verb verb)
{
    return verb == Verb::Get ? "GET" : verb == Verb::Post ? "POST" : "DELETE";
}

// Returns null only for Access::Anyone, so handlers of such operations must not use call.user.
// Otherwise the whole header has to equal a session key or a user's token.
User *authenticate(Shop &shop, const Request &request, Access access)
{
    if (access == Access::Anyone)
        return nullptr;
    if (access == Access::SessionCookie) {
        const auto session = shop.sessions.find(request.header("Cookie").toStdString());
        if (session != shop.sessions.end())
            return &shop.user(session->second);
    } else {
        const auto user = std::ranges::find(shop.users, request.header("Authorization").toStdString(), &User::token);
        if (user != shop.users.end())
            return &*user;
    }
    throw Refusal{.message = {"Please sign in", "يرجى تسجيل الدخول"}, .code = "AuthenticationError", .status = 401};
}

Json queryOf(const Request &request, const Fields &fields)
{
    Json query = Json::object();
    for (const auto &[name, value] : request.parameters()) {
        const std::string key = name.toStdString();
        const auto field = std::ranges::find(fields, key, &Field::key);
        bool isInteger = false;
        const int number = value.toInt(&isInteger);
        // Query values arrive as text, and only fields declared as integers become numbers. A code
        // such as "0123" in a text field thus keeps its zero, and "abc" in an integer field stays
        // text for check to report. A repeated name keeps its last value.
        if (isInteger && (key == "api_version" || (field != fields.end() && field->shape.kind == Shape::Kind::Integer)))
            query[key] = number;
        else
            query[key] = value.toStdString();
    }
    return query;
}

// Version 0 means that no api_version is expected. The fields are a copy because the version is
// added to them.
std::optional<std::string> check(const Json &value, Fields fields, int version, const std::string &path)
{
    if (version != 0)
        fields.push_back({"api_version", shapes::integer});
    if (auto mismatch = findMismatch(value, shapes::object(std::move(fields)), path))
        return mismatch;
    // Read after findMismatch has passed, so the key is there. With version 2, a query that sends
    // 1 gives "query.api_version is not 2".
    if (version != 0 && value["api_version"] != version)
        return path + ".api_version is not " + std::to_string(version);
    return std::nullopt;
}

std::optional<std::string> check(const Call &call, const Operation &operation)
{
    if (call.request.verb != nameOf(operation.verb))
        return "the verb is not " + nameOf(operation.verb).toStdString();
    if (auto mismatch = check(call.query, operation.query, operation.version, "query"))
        return mismatch;
    return check(call.body, operation.body, operation.bodyVersion, "body");
}

} // namespace

std::expected<Response, std::string> dispatch(Shop &shop, const Request &request)
{
    const Operation *operation = findOperation(request.operation().toStdString());
    if (!operation)
        return std::unexpected("there is no such operation");

    // Made outside the try block because the handler of a Refusal needs it to choose the wording.
    Call call{.shop = shop,
              .request = request,
              .query = queryOf(request, operation->query),
              .body = request.body.isEmpty() ? Json::object() : request.json()};
    try {
        // Comes before check, so a request that is both unsigned and malformed is asked to sign
        // in.
        call.user = authenticate(shop, request, operation->access);
        if (const auto mismatch = check(call, *operation))
            return std::unexpected(*mismatch);
        // An operation sets either data, whose result is wrapped in the success envelope, or
        // response, which is returned as it is.
        return operation->data ? success(operation->data(call)) : operation->response(call);
    } catch (const Refusal &refusal) {
        return refusalBy(operation->name, refusal.status, refusal.code, call.say(refusal.message));
    }
}

Response refusalBy(const std::string &name, int status, const std::string &code, const std::string &message)
{
    // A name that matches no operation gets the ordinary envelope.
    const Operation *operation = findOperation(name);
    return operation && operation->isDocument ? documentRefusal(status, code, message)
                                              : envelope(status, code, message);
}

} // namespace sandbox
