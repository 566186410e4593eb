/*
 * Readies a till through requests to the sandbox server: signs a user in, opens a shift there,
 * stores it in the till's database, and downloads the master data. The helpers and clients live
 * only as long as the call, so what stays is the server's shift and the files under the given
 * directories. signInAt() instead signs in through an Application that the caller keeps.
 */
#include "support/session/prepared_till.h"

#include "sandbox/server.h"
#include "server/identity/identity_client.h"
#include "server/shifts/shift_messages.h"
#include "services/connection/api_wrapper.h"
#include "services/connection/app_offline_controller.h"
#include "services/user/application.h"
#include "storage/database_directory.h"
#include "support/base/recorded_prompts.h"
#include "support/base/testing.h"
#include "support/master_data/master_data_download.h"
#include "support/platform/fake_platform.h"

namespace {

template <typename T>
T dataOf(Task<ApiResult<T>> call)
{
    const auto reply = resultOf(std::move(call));
    // A refusal becomes an exception, so preparing stops at the first call that fails.
    if (!reply)
        throw std::runtime_error("The sandbox refused to prepare the till: " + reply.error().message.toStdString());
    return reply->data;
}

POSOpenShift openShiftAt(const POSClient &client, const TillOptions &options, const QDateTime &now)
{
    // A copy, because the opening amounts are written into it.
    for (POSProfile profile : dataOf(client.getProfiles()).profiles) {
        // With no profile named, the first one the server lists is taken.
        if (!options.profile.isEmpty() && profile.id != options.profile)
            continue;
        for (POSShiftAmount &method : profile.paymentMethods)
            method.openingAmount = Money(method.id == cashPaymentName ? options.openingCash : 0);
        // After the amounts are set, since the request is made from the profile; the record below
        // takes the same profile and time, so that both sides agree.
        const QString id = dataOf(client.openShift(OpenShiftIn::fromDomainModel(profile, now))).openShiftId;
        return {.id = id, .profile = profile, .timestamp = now.toUTC().toString(Qt::ISODateWithMs)};
    }
    throw std::runtime_error("The user has no such profile: " + options.profile.toStdString());
}

} // namespace

void signInAt(sandbox::Server &server, Application &application, const QString &userName)
{
    ManualClock clock;
    ApiCalls calls(clock);
    const IdentityClient identity(calls);
    const auto user = resultOf(identity.logIn(userName, sandbox::password, server.site(), ""));
    resultOf(application.logIn(server.site(), std::get<SuccessfulLoginResult>(user)));
    const auto &session = application.session();
    // After logIn(), because the request needs the credentials of the session it opens.
    resultOf(session->updateFeatures(dataOf(identity.getFeatures(session->credentials())).features));
}

POSOpenShift prepareTill(sandbox::Server &server, const Directories &directories, const TillOptions &options)
{
    ManualClock clock;
    RecordedPrompts prompts;
    FakeConnectivity connectivity;
    AppOfflineController monitor(connectivity, clock, {});
    ApiWrapper api(prompts, monitor, [] {});
    ApiCalls calls(clock);
    DatabaseDirectory databases(directories.applicationSupport, prompts);
    const POSDatabaseController db(databases, server.site(), clock);

    const auto user = std::get<SuccessfulLoginResult>(
        resultOf(IdentityClient(calls).logIn(options.user, sandbox::password, server.site(), "")));
    const Credentials credentials{server.site(), user.token};
    const POSClient client(calls, credentials);
    const POSOpenShift shift = openShiftAt(client, options, clock.now());
    resultOf(db.getPOSShiftRepository().createShift(user.userId, shift));

    MasterDataLoader loader({.api = api,
                             .posClient = client,
                             .fileClient = StreamFileClient(calls, credentials),
                             .cacheClient = POSCacheClient(db),
                             .deviceId = FakeDesktop().deviceId(),
                             .temporaryDirectory = directories.temporary},
                            shift.profile.id);
    resultOf(loader.load(false));
    requireCompleted(loader);

    // So that a test finds only the requests it caused itself.
    server.clearRequests();
    return shift;
}
