// A signed-in user's POS session without a window: the sandbox over HTTP and its master data in a real database file.
#pragma once

#include "core/task_lock.h"
#include "services/session/pos_session.h"
#include "services/session/pos_session_manager.h"
#include "services/user/app_storage.h"
#include "services/user/application.h"
#include "support/base/recorded_navigator.h"
#include "support/connection/test_connection.h"
#include "support/printing/test_printer.h"
#include "support/session/prepared_till.h"
#include "support/storage/test_database.h"

// Nobody is signed in, and the database is empty. For tests of the way into a session, and of a shop that is changed
// before its master data is downloaded.
struct TestTill : TestConnection
{
    // Ends what is still on screen or in flight, and waits for the tasks.
    ~TestTill();

    void signIn(const QString &userName = "cashier");
    // prepareTill(), signIn() and the session, whose transaction is online, loaded, and for the default customer.
    void openSession(const TillOptions &options = {});

    std::shared_ptr<POSSessionManager> manager() { return registry.manager(); }
    SalesTransactionViewModel &sale() const { return *session->currentTransaction(); }
    DatabaseProbe sql() { return DatabaseProbe(manager()->dbController().database()); }

    // Changes the stored settings, and loads the session and its transaction with them.
    void editProfile(const std::function<void(POSProfileData &)> &edit);

    // As stored. They throw for an unknown id.
    POSItem item(const QString &itemCode) const;
    POSCustomer customer(const QString &id) const;
    // Appends a line to the current cart, without any check.
    CartLinePtr addLine(const QString &itemCode, double quantity = 1) const;

    // Runs the event loop until no started task is left. Not while an answer is held or a view is awaited.
    static void settle();

    // Its clock and its connectivity are not the ones in use.
    FakePlatform machine;
    EventBus events;
    RecordedNavigator navigator;
    Preferences preferences{machine.directories.applicationSupport};
    AppStorage storage{preferences, machine.secrets};
    Application application{storage};
    DatabaseDirectory databases{machine.directories.applicationSupport, prompts};
    TaskLock uploadLock;
    // It knows no browser, so it starts none.
    TestPrinter printer{machine};
    POSSessionRegistry registry{
        {application, databases, calls, api, monitor, uploadLock, events, clock, machine.desktop, prompts, navigator},
        printer.service};
    std::shared_ptr<POSSession> session;
};

// The usual fixture. A test fails when one of its requests breaks the protocol.
struct SessionTest : testing::Test, TestTill
{
    explicit SessionTest(const TillOptions &options = {}) { openSession(options); }
};
