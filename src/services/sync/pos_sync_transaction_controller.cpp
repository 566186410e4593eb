/*
 * Sends offline sales to the server through two timed queues, one for sales never synced and one
 * for refused ones. updateStatus() recounts, then starts or stops both timers; a tick takes the
 * session's upload lock, reads the waiting sales and uploads them in batches, storing the outcome
 * of each. A queue's timer is also its stop signal, since stopping it ends the loop before the
 * next batch.
 */
#include "services/sync/pos_sync_transaction_controller.h"

#include "core/lists.h"
#include "core/task_lock.h"
#include "server/invoices/transaction_sync.h"
#include "services/session/pos_session.h"

namespace {

const Logger logger = makeLogger("POSSyncController");

// Both parameters are taken by value, so they live in the coroutine across its awaits.
Task<SyncTransactionsIn> toUpload(POSItemRepository items, POSTransaction transaction)
{
    std::vector<ItemUnitOfMeasurement> units;
    for (const POSTransactionItem &line : transaction.items)
        std::ranges::move(co_await items.getItemUnitOfMeasures(line.id), std::back_inserter(units));
    co_return SyncTransactionsIn::fromDomainModel(transaction, units);
}

} // namespace

POSSyncTransactionController::POSSyncTransactionController(std::shared_ptr<POSSession> session, QObject *parent)
    : Controller(parent),
      m_session(std::move(session)),
      m_neverSynced{.holdsRefusedSales = false, .timer{this, m_session->clock()}},
      m_failed{.holdsRefusedSales = true, .timer{this, m_session->clock()}}
{}

void POSSyncTransactionController::load()
{
    const auto follow = [this](bool isOnline) { start(updateStatus(isOnline)); };
    connect(&m_session->connectivity(), &AppOfflineController::onlineChanged, this, follow);
    // The signal reports only later changes, so the present state is passed on by hand.
    follow(m_session->connectivity().isOnline());
}

void POSSyncTransactionController::refresh()
{
    // Stops the timers first: startSyncTimer() returns early while its timer is active, and
    // nothing would be sent at once.
    pause();
    resume();
}

Task<> POSSyncTransactionController::updateStatus(bool shouldRun)
{
    if (isClosed())
        co_return;
    logger.info("Updating sync status");
    const auto stopTimers = [this] {
        m_neverSynced.timer.stop();
        m_failed.timer.stop();
    };
    m_shouldRun = shouldRun;
    if (!shouldRun)
        stopTimers();

    co_await recount();
    // Reads the member, not the parameter, because another call may have changed it during the
    // recount. The latest call decides.
    if (m_shouldRun && m_unsyncedCount != 0 && !isClosed()) {
        startSyncTimer();
        startFailedSyncTimer();
    } else {
        stopTimers();
    }
}

Task<> POSSyncTransactionController::recount()
{
    m_unsyncedCount =
        co_await m_session->dbController().getPOSTransactionRepository().getUnsyncedOfflineTransactionCount();
    // With nothing left unsent, the next refused sale begins a wait of its own.
    if (m_unsyncedCount == 0)
        m_retryWaitStart.reset();
}

void POSSyncTransactionController::startSyncTimer()
{
    if (m_neverSynced.timer.isActive())
        return;
    logger.info("Creating sync timer");
    m_neverSynced.timer.startPeriodic(syncPeriod, [this] { start(tick(&m_neverSynced)); });
    start(tick(&m_neverSynced));
}

void POSSyncTransactionController::startFailedSyncTimer()
{
    if (m_failed.timer.isActive())
        return;
    logger.info("Creating failed sync timer");
    const auto retry = [this] {
        m_retryWaitStart = m_session->clock().now();
        start(tick(&m_failed));
    };
    m_failed.timer.startPeriodic(failedSyncPeriod, retry);

    const QDateTime now = m_session->clock().now();
    // Example: the wait began at 12:00:00. A restart at 12:00:40 finds 40 s gone and leaves it to
    // the timer; another at 12:01:05 finds 65 s, at least the 60 s period, and retries at once.
    if (!m_retryWaitStart)
        m_retryWaitStart = now;
    else if (m_retryWaitStart->msecsTo(now) >= failedSyncPeriod.count())
        retry();
}

Task<> POSSyncTransactionController::tick(Queue *queue)
{
    // Drops a tick while the queue's previous one is still waiting or uploading, so slow uploads
    // do not pile up.
    if (std::exchange(queue->isTickRunning, true))
        co_return;
    try {
        // The sales are read inside the lock, so neither queue reads them while the other is
        // between sending and marking.
        co_await m_session->uploadLock().run([this, queue] { return uploadNext(queue); });
    } catch (const std::exception &exception) {
        // The sales stay unmarked for the next tick, and the cashier is not interrupted.
        logger.error(QString("Sync interrupted: ") + exception.what());
    }
    // Reached after a caught exception too; left set, the flag would turn away every later tick of
    // this queue.
    queue->isTickRunning = false;
}

Task<> POSSyncTransactionController::uploadNext(Queue *queue)
{
    logger.info("Sync tick");
    const auto repository = m_session->dbController().getPOSTransactionRepository();
    const auto waiting = co_await (queue->holdsRefusedSales ? repository.getFailedOfflineTransactions()
                                                            : repository.getNeverSyncedOfflineTransactions());
    if (waiting.empty()) {
        logger.info(queue->holdsRefusedSales ? "All synced. Stopping failed sync timer"
                                             : "All synced. Stopping sync timer");
        queue->timer.stop();
        // They may have gone with the last upload of a screen that has closed since.
        co_await recount();
        co_return;
    }

    // The timer is stopped by whatever paused or closed the sync while this tick was waiting.
    const auto batchSize = queue->holdsRefusedSales ? 1 : std::ssize(waiting);
    // Five sales never synced go as one batch of five, five refused ones as five batches of one,
    // with the timer checked before each.
    for (auto next = waiting.begin(); next != waiting.end() && queue->timer.isActive(); next += batchSize)
        co_await upload({next, next + batchSize});
}

Task<> POSSyncTransactionController::upload(std::vector<POSTransaction> batch)
{
    logger.info(QString("Syncing a batch of %1 unsynced transactions").arg(batch.size()));
    std::vector<SyncTransactionsIn> uploads;
    uploads.reserve(batch.size());
    for (const POSTransaction &transaction : batch)
        uploads.push_back(co_await toUpload(m_session->dbController().getPOSItemRepository(), transaction));

    const QStringList ids = mapTexts(uploads, &SyncTransactionsIn::localId);
    // Taken before the request, so either mark carries the time of sending, not that of the reply.
    const QDateTime sentAt = m_session->clock().now();
    const auto reply = co_await m_session->client().syncTransactions(uploads);

    const auto repository = m_session->dbController().getPOSTransactionRepository();
    if (reply) {
        co_await repository.markSyncedOrSubmitted(ids, sentAt);
        co_await recount();
        co_return;
    }
    logger.error("Sync failed: " + reply.error().message);
    // One reply decides for the whole batch: on an error each sale in it is marked as failed.
    co_await repository.markSyncFailed(ids, sentAt);
    // A pause during the upload has cleared m_shouldRun, and the timer must then stay stopped.
    if (m_shouldRun)
        startFailedSyncTimer();
}
