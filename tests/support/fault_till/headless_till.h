// The client without its window, on a data folder where a user is signed in and a shift is open.
#pragma once

#include "core/task_lock.h"
#include "core/totp.h"
#include "kit/buttons/rounded_loading_button_controller.h"
#include "services/connection/api_wrapper.h"
#include "services/connection/app_offline_controller.h"
#include "services/rights/rights_checker.h"
#include "services/session/pos_session.h"
#include "services/session/pos_session_manager.h"
#include "services/user/app_storage.h"
#include "services/user/application.h"
#include "storage/database_directory.h"
#include "support/base/recorded_navigator.h"
#include "support/base/recorded_prompts.h"
#include "support/fault_run/till_protocol.h"
#include "support/printing/test_printer.h"

// The pauses between the attempts of a request take no time, and a request times out only when this is advanced.
class RequestClock : public ManualClock
{
public:
    std::unique_ptr<Alarm> schedule(std::chrono::milliseconds wait, std::function<void()> action) override;

private:
    SystemClock m_system;
};

struct AgreeingUser : RecordedPrompts, SupervisorPrompt
{
    Task<std::optional<bool>> choose(QString, QString, QString) override { co_return std::optional(true); }
    Task<bool> askForCode(FeatureOut) override { co_return true; }
};

struct HeadlessTill
{
    explicit HeadlessTill(const TillSetup &setup);

    // Runs the event loop until no started task is left.
    static void settle();
    // The session on the stored open shift. When there is none, it first opens one on the shop's main counter, with
    // the cash that the shop proposes. False when it could do neither.
    bool openShift();
    // Until the button is ready for the next press.
    void press(RoundedLoadingButtonController &button);

    const QString dataFolder;
    FakePlatform machine;
    RequestClock requestClock;
    AgreeingUser user;
    EventBus events;
    RecordedNavigator navigator;
    ApiCalls calls{requestClock};
    AppOfflineController monitor{machine.connectivity, machine.clock, {}};
    ApiWrapper api{user, monitor, [] {}};
    Preferences preferences{dataFolder};
    AppStorage storage{preferences, machine.secrets};
    Application application{storage};
    TOTPHelper totp{machine.clock, machine.settings.totpPrefix};
    RightsChecker rights{application, totp, user, user};
    TestPrinter printer{machine};
    DatabaseDirectory databases{dataFolder, user};
    TaskLock uploadLock;
    POSSessionRegistry registry{{application, databases, calls, api, monitor, uploadLock, events, machine.clock,
                                 machine.desktop, user, navigator},
                                printer.service};
    std::shared_ptr<POSSession> session;
};
