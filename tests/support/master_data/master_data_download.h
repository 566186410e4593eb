// Fills a test's database from a sandbox, as the client does.
#pragma once

#include "services/master_data/master_data_loader.h"
#include "support/connection/test_connection.h"
#include "support/storage/test_database.h"

// Packages are downloaded into the database's folder.
MasterDataLoader::Dependencies loaderDependencies(TestConnection &connection, TestDatabase &db,
                                                  const Credentials &credentials);

// Throws unless every step has completed.
void requireCompleted(const MasterDataLoader &loader);

// The same for a whole download as the cashier, going on from the stored cursors.
void downloadMasterData(TestConnection &connection, TestDatabase &db, const QString &posProfileId);
