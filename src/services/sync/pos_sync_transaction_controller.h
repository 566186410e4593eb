// Uploads the sales that were made offline, in the background, for as long as its screen is open.
#pragma once

#include "core/controller.h"
#include "domain/transactions/pos_transaction.h"

class POSSession;

// Closing it, or the controller that it is a member of, stops it for good. An upload in flight still gets its marks.
class POSSyncTransactionController : public Controller
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds syncPeriod = 10s;
    static constexpr std::chrono::milliseconds failedSyncPeriod = 60s;

    explicit POSSyncTransactionController(std::shared_ptr<POSSession> session, QObject *parent = nullptr);

    // Starts when online, and follows the connection from now on.
    void load() override;

    // Refused sales included.
    int unsyncedCount() const { return m_unsyncedCount; }

    // None of these looks at the connection.
    void pause() { start(updateStatus(false)); }
    void resume() { start(updateStatus(true)); }
    // Counts again and sends a batch at once: for after storing a sale as queued.
    void refresh();

private:
    struct Queue
    {
        // Refused sales go one by one, so that a bad one holds up no other.
        bool holdsRefusedSales;
        ControllerTimer timer;
        bool isTickRunning = false;
    };

    Task<> updateStatus(bool shouldRun);
    Task<> recount();
    void startSyncTimer();
    void startFailedSyncTimer();
    Task<> tick(Queue *queue);
    Task<> uploadNext(Queue *queue);
    Task<> upload(std::vector<POSTransaction> batch);

    std::shared_ptr<POSSession> m_session;
    Queue m_neverSynced;
    Queue m_failed;
    // Outlasts a pause: every sale restarts the timers, so on a busy till the slow one would never fire.
    std::optional<QDateTime> m_retryWaitStart;
    bool m_shouldRun = false;
    Observed<int> m_unsyncedCount{this};
};
