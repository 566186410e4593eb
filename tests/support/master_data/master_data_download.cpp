/*
 * Gives the loader what it needs out of a test connection and a test database, runs a download
 * with it, and turns a step that did not complete into an exception with the step's title and
 * message.
 */
#include "support/master_data/master_data_download.h"

MasterDataLoader::Dependencies loaderDependencies(TestConnection &connection, TestDatabase &db,
                                                  const Credentials &credentials)
{
    return {.api = connection.api,
            .posClient = POSClient(connection.calls, credentials),
            .fileClient = StreamFileClient(connection.calls, credentials),
            .cacheClient = POSCacheClient(db.controller),
            .deviceId = "test-device",
            .temporaryDirectory = db.folder.path()};
}

void requireCompleted(const MasterDataLoader &loader)
{
    for (const MasterDataStep &step : loader.steps()) {
        if (step.state != StepState::Completed)
            throw std::runtime_error((step.title + " did not complete: " + step.message).toStdString());
    }
}

void downloadMasterData(TestConnection &connection, TestDatabase &db, const QString &posProfileId)
{
    MasterDataLoader loader(loaderDependencies(connection, db, connection.credentials()), posProfileId);
    // The value load() gives is dropped; the steps' own states decide.
    resultOf(loader.load(false));
    requireCompleted(loader);
}
