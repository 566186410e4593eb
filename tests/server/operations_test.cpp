/*
 * Runs each POS and material request operation against a sandbox server and compares the request
 * with the one listed for it. The good answer to each call then serves as raw material: keys are
 * mistyped, removed or replaced at random, and the reader must name the fault or fail in a known
 * way. goodAnswer must come first for a case, since it captures the data that complaintAbout sends
 * back in damaged form. The remaining tests look at single operations, their amounts and their
 * addresses.
 */
#include "every_operation.h"
#include "sandbox/sample/pharmacy.h"
#include "sandbox/server.h"
#include "server/account/account_deletion_client.h"
#include "server/account/contact_us_client.h"
#include "server/api_errors.h"
#include "server/invoices/draft_invoice.h"
#include "server/material_requests/material_request_client.h"
#include "server/pos_client.h"
#include "server/shifts/shift_messages.h"
#include "support/base/manual_clock.h"
#include "support/base/testing.h"
#include "support/domain/samples.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <random>

namespace {

// A key of an answer, wherever in its lists it occurs.
struct Key
{
    Json::json_pointer place;
    // "parent/key", or "/key" at the top.
    QString name;

    // Both "items/rate" and "/rate" give "rate".
    QString leaf() const { return name.section('/', -1); }
    // The names are separated by single spaces. A bare "rate" matches that key below any parent,
    // while "items/rate" matches it only there.
    bool isAmong(const QString &names) const
    {
        return names.split(' ').contains(name) || names.split(' ').contains(leaf());
    }
};

// One place for each chain of keys: the first that holds a value, if any does.
void collectKeys(const Json &data, const Json::json_pointer &place, const QString &chain, std::map<QString, Key> &keys)
{
    const Json &value = data[place];
    // The index goes into the place but not into the chain, so the same key in the first and
    // second element of a list counts as one.
    for (std::size_t index = 0; value.is_array() && index < value.size(); ++index)
        collectKeys(data, place / index, chain, keys);
    if (!value.is_object())
        return;
    for (const auto &[key, member] : value.items()) {
        // The chain begins empty, so a top key becomes "/id", and its last two sections are "/id"
        // again. For "/draft/items/rate" they are "items/rate".
        const QString longer = chain + '/' + QString::fromStdString(key);
        // A place found earlier is kept unless it holds null, because a null would say nothing
        // about the type the key should have. The check with contains comes first so that the
        // lookup after it cannot insert an empty Key.
        if (!keys.contains(longer) || data[keys[longer].place].is_null())
            keys[longer] = {place / key, longer.section('/', -2)};
        collectKeys(data, place / key, longer, keys);
    }
}

struct Operations : testing::Test
{
    std::vector<OperationCase> cases() { return everyOperation(pos, stock, server.shop()); }

    // Makes the call for real, and gives the data of its answer.
    Json goodAnswer(const OperationCase &each)
    {
        Json answer;
        // The callback takes the data of the answer and only copies it, so the call still reads
        // what the sandbox made.
        server.editData(each.operation(), [&answer](const Json &data) { answer = data; });
        // Reduces a failure to its message, so that a failed expectation prints readable text. No
        // value means that the call succeeded.
        EXPECT_EQ(each.call().transform([](const ApiFailure &failure) { return failure.message; }), std::nullopt);
        return answer;
    }

    // Why the call could not read that data. Empty when it could.
    QString complaintAbout(const OperationCase &each, const Json &data)
    {
        server.answerData(each.operation(), data);
        try {
            // Success becomes a default ApiFailure with its empty code, and a failure gives its
            // own code. A WireError gives its text below, and any other exception leaves this
            // method and fails the test.
            return each.call().value_or(ApiFailure()).code;
        } catch (const WireError &error) {
            return error.what();
        }
    }

    // The order of these members matters: the calls refer to the clock, the credentials ask the
    // server for its site and token, and both clients are built from the calls and the
    // credentials.
    sandbox::Server server;
    ManualClock clock;
    ApiCalls calls{clock};
    const Credentials credentials{server.site().resolved(QUrl("/shop/")), server.token()};
    const POSClient pos{calls, credentials};
    const MaterialRequestClient stock{calls, credentials};
};

TEST_F(Operations, EachSendsExactlyItsRequestAndReadsTheAnswer)
{
    for (const OperationCase &each : cases()) {
        SCOPED_TRACE(each.request.toStdString());
        goodAnswer(each);

        const sandbox::Request sent = server.requests().back();
        // The listed request is a verb and an operation with one space between them, so "POST
        // book" would stand for "POST /api/method/kivo_pos.api.book". The address starts at the
        // root although the site of the credentials ends in /shop/.
        EXPECT_EQ(sent.verb + ' ' + sent.address, QByteArray(each.request).replace(' ', " /api/method/kivo_pos.api."));
        // Listed bodies may be wrapped over several lines. Each line break goes together with the
        // spaces that indent the next line, and all else must match to the character.
        EXPECT_EQ(QString::fromUtf8(sent.body), QString::fromUtf8(each.body).remove(QRegularExpression("\n *")));
    }
    EXPECT_EQ(server.violations(), QStringList());
}

TEST_F(Operations, AMissingOrMistypedKeyIsNamedAndOnlyAnOptionalOneIsForgiven)
{
    for (const OperationCase &each : cases()) {
        SCOPED_TRACE(each.request.toStdString());
        const Json good = goodAnswer(each);
        // This holds for every operation, also for those whose keys are all optional and which are
        // skipped next.
        EXPECT_EQ(complaintAbout(each, nullptr), ApiCodes::unexpectedResponse);
        if (each.optionalKeys == "*")
            continue;

        std::map<QString, Key> keys;
        collectKeys(good, Json::json_pointer(), {}, keys);
        for (const auto &[chain, key] : keys) {
            // Extra keys are neither mistyped nor removed, so nothing is claimed about how the
            // reader takes them.
            if (key.isAmong(each.extraKeys))
                continue;
            Json mistyped = good;
            // A number turns into a text, and anything else into a list within a list. A plain
            // empty list would not do, since it is a valid value for a key that holds a list. Even
            // an optional key must be complained about when its type is wrong.
            mistyped[key.place] = good[key.place].is_number() ? Json("1") : Json::array({Json::array()});
            EXPECT_THAT(complaintAbout(each, mistyped), ContainsText(key.leaf())) << "mistyped " << key.place;

            Json lacking = good;
            // The place always ends in a key of an object, never in an index, so "/items/0/rate"
            // erases "rate" from the first item and leaves the list as long as it was.
            lacking[key.place.parent_pointer()].erase(key.place.back());
            if (key.isAmong(each.optionalKeys))
                EXPECT_EQ(complaintAbout(each, lacking), "") << "without " << key.place;
            else
                EXPECT_THAT(complaintAbout(each, lacking), ContainsText(key.leaf())) << "without " << key.place;
        }
    }
}

TEST_F(Operations, EveryReaderSurvivesSeededDamage)
{
    const Json strays =
        Json::parse(R"([null, true, -1, 1e308, 18446744073709551615, "", "http://[", "9999-99-99", [], [null], {}])");
    // The fixed seed makes a failure repeatable. The numbers are reduced with the remainder
    // operator because the standard fixes the engine's sequence, but not the results of its
    // distributions.
    std::mt19937 dice(20250305);
    for (const OperationCase &each : cases()) {
        SCOPED_TRACE(each.request.toStdString());
        const Json good = goodAnswer(each);
        const QByteArray text = sandbox::success(good).body;
        // Flattening gives an object whose keys are the pointers of the leaves, so that one can be
        // drawn by its position.
        const Json leaves = good.flatten();

        for (int round = 0; round < 8; ++round) {
            Json damaged = good;
            damaged[Json::json_pointer(std::next(leaves.begin(), dice() % leaves.size()).key())] =
                strays[dice() % strays.size()];
            // The result is ignored, because a stray value may happen to be acceptable. The test
            // fails only if something other than a WireError is thrown.
            complaintAbout(each, damaged);

            // The remainder is below the size, so at least the last byte is missing and the JSON
            // never closes. A draw of 0 gives an empty body.
            server.answer(each.operation(), {.body = text.left(dice() % text.size())});
            EXPECT_THROW(each.call(), FormatException);
        }
    }
}

TEST_F(Operations, ADraftInvoiceComesBackPricedAndWaitsAsLongAsItsCallerSays)
{
    // A list price of 11.5 less 1.15 gives a rate of 10.35, and four of them make 41.4. The 10
    // percent off the whole invoice is 4.14, which leaves 37.26.
    const auto line = discounted(sampleLine(sandbox::sample::paracetamol, 11.5, 4), 1.15);
    const ValidateTransactionIn cart{
        .openShift = QString::fromStdString(server.shop().openShift(sandbox::sample::mainCounter).id),
        .timestamp = clock.now(),
        .currency = "SAR",
        .customer = sandbox::sample::walkIn,
        .grandTotalDiscountPercentage = 10,
        .grandTotalDiscountValue = 4.14,
        .items = {ValidateTransactionItemIn::fromCartLine(line)}};

    auto call = pos.createDraftInvoice(cart, 30s);
    // The call sets its timeout before anyone waits for its result, so the clock can be asked at
    // once.
    EXPECT_EQ(clock.nextAlarm(), 30s);
    const DraftInvoiceOut draft = resultOf(std::move(call)).value().data;

    const DraftInvoiceItemOut &priced = draft.items.at(0);
    EXPECT_EQ(std::tie(priced.quantity, priced.priceListRate, priced.discountAmount, priced.rate),
              std::tuple(4.0, 11.5, 1.15, 10.35));
    EXPECT_EQ(std::tie(draft.itemsTotal, draft.discountAmount, draft.grandTotal), std::tuple(41.4, 4.14, 37.26));
    // The net total and the tax, 36.0 and 5.4, add up to 41.4, the total before the discount on
    // the whole invoice.
    EXPECT_EQ(std::tie(draft.netTotal, draft.taxes.at(0).amount), std::tuple(36.0, 5.4));
}

TEST_F(Operations, AProfileWithoutRolesLetsTheUserDoBothAndProposesRoundedAmounts)
{
    // The answer names no roles for the user, and both are granted even though the profile asks to
    // separate them. The amount of 99.999 is there to be rounded to 100.
    server.answerData("get_profiles", Json::parse(R"({"profiles": [{"id": "P", "title": "P",
        "currency": {"id": "SAR", "title": "SAR"}, "separate_cashier_from_sales_user": true,
        "payment_methods": [{"id": "Cash", "title": "Cash", "type": "Cash", "amount": 99.999, "is_read_only": true}]}]})"));

    const POSProfile profile = resultOf(pos.getProfiles()).value().data.profiles.at(0);

    EXPECT_EQ(profile.user, (ProfileUser{.cashier = true, .sales = true}));
    EXPECT_EQ(profile.paymentMethods.at(0).openingAmount.amount(), 100);
}

TEST_F(Operations, TheQuotationTemplateIsFetchedUnderTheSitesPath)
{
    const QTemporaryDir directory;
    const QByteArray address = "api/method/kivo_pos.api.download_quotation_items_template?api_version=1";

    // This client has the bare site, so the address starts at the root. The fixture's client
    // further down has /shop/ in its site and must keep it.
    const auto saved =
        resultOf(POSClient(calls, {server.site(), server.token()}).downloadQuotationItemsTemplate(directory.path()));
    EXPECT_GT(QFile(saved.value().data).size(), 0);
    EXPECT_EQ(server.requests().back().address, '/' + address);

    // This answer consists of a body alone, and the file is then saved as quotation_template.csv
    // in the given directory.
    server.answer(sandbox::anyOperation, {.body = "item_code"});
    EXPECT_EQ(resultOf(pos.downloadQuotationItemsTemplate(directory.path())).value().data,
              directory.filePath("quotation_template.csv"));
    EXPECT_EQ(server.requests().back().address, "/shop/" + address);
}

TEST_F(Operations, TheAccountAndContactRequestsGoBelowTheSitesPath)
{
    const ContactUsClient contact(calls, credentials.site);
    const AccountDeletionClient deletion(calls, credentials);
    const std::vector<std::pair<std::function<void()>, QByteArray>> cases{
        {[&] { resultOf(contact.submitContactMessage({})); }, "contact_us"},
        {[&] { resultOf(deletion.getDeletionMasterData()); }, "get_user_deletion_master_data"},
        {[&] { resultOf(deletion.requestUserDeletion("moved")); }, "request_user_deletion"},
        {[&] { resultOf(deletion.cancelUserDeletion()); }, "cancel_user_deletion"}};
    // Each call has to finish before the server's last request is read, as that is how the two are
    // matched.
    for (const auto &[call, method] : cases) {
        call();
        EXPECT_EQ(server.requests().back().address, "/shop/api/method/kivo_pos.api." + method);
    }
}

} // namespace
