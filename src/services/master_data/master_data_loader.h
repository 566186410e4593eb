// Downloads the master data of one POS profile in five steps: settings, items, prices, templates and customers.
#pragma once

#include "core/result.h"
#include "domain/items/item_parts.h"
#include "domain/profile/pos_profile_data.h"
#include "server/files/stream_file_client.h"
#include "server/pos_client.h"
#include "services/master_data/master_data_step.h"
#include "services/master_data/pos_cache_client.h"

#include <QObject>

#include <array>

class ApiWrapper;

// A list's cursor is stored only after its page, so a load that stops for any reason goes on at the first page that
// was not stored. A step that fails does not stop the others.
//
// Stored settings are what lets a session open without a download, so a profile's first ones are stored last. A first
// download that is cancelled or killed is thereby taken up again at the next entry.
class MasterDataLoader : public QObject
{
    Q_OBJECT

public:
    struct Dependencies
    {
        ApiWrapper &api;
        POSClient posClient;
        StreamFileClient fileClient;
        POSCacheClient cacheClient;
        QString deviceId;
        QString temporaryDirectory;
    };

    MasterDataLoader(Dependencies dependencies, QString posProfileId);

    // Runs once, and the loader must outlive it. A full reload first forgets the cursors, and throws if it cannot.
    Task<> load(bool forceFullReload);

    // Takes effect before the next page is stored. The first step, and a package that was begun, are finished.
    void requestCancellation() { m_cancelRequested = true; }

    const std::array<MasterDataStep, 5> &steps() const { return m_steps; }
    bool isDone() const { return m_isDone; }

signals:
    void changed();

private:
    // Completed or Cancelled, or the text of a failure.
    using Outcome = Task<Result<StepState>>;
    using Action = Outcome (MasterDataLoader::*)(MasterDataStep *);

    Task<> run(MasterDataStep *step, Action action);
    Outcome loadProfile(MasterDataStep *step);
    Outcome storeFirstSettings(MasterDataStep *step);
    Outcome loadItems(MasterDataStep *step);
    template <typename Pages>
    Outcome loadPages(MasterDataStep *step);
    // A page as it came, with the package that it names downloaded, opened and its first entry read: the next page
    // is on its way while one is stored.
    template <typename Pages>
    struct FetchedPage;
    struct FetchedPackage;
    template <typename Pages>
    Task<FetchedPage<Pages>> fetchPage(std::optional<QString> cursor);
    Task<std::unique_ptr<FetchedPackage>> fetchPackage(QUrl url);
    class ListProgress;
    // `left` is how many records the page leaves to come, beside those of its package.
    Task<Result<>> loadPackage(MasterDataStep *step, FetchedPackage &package, qint64 left, ListProgress &progress);
    Task<> extractPackage(MasterDataStep *step, FetchedPackage &package, qint64 left, ListProgress &progress);
    void reportProgress(MasterDataStep &step, qint64 left);

    Dependencies m_dependencies;
    QString m_posProfileId;
    std::array<MasterDataStep, 5> m_steps;
    std::optional<POSProfileData> m_firstSettings;
    // They come with the settings, but refer to items.
    std::vector<POSSerial> m_serials;
    bool m_cancelRequested = false;
    bool m_isDone = false;
};
