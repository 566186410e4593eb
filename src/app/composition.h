// The composition root: everything that lasts as long as the program, wired together. Only src/app sees it.
#pragma once

#include "components/supervisor/supervisor_dialog_prompt.h"
#include "core/event_bus.h"
#include "core/task_lock.h"
#include "core/totp.h"
#include "kit/kit_window.h"
#include "kit/prompts/window_prompts.h"
#include "platform/platform.h"
#include "printing/browser/headless_browser.h"
#include "printing/printer_service.h"
#include "server/api_calls.h"
#include "services/connection/api_wrapper.h"
#include "services/connection/app_offline_controller.h"
#include "services/documents/saver_helper.h"
#include "services/documents/session_printing_user.h"
#include "services/features/feature_gate.h"
#include "services/session/pos_session_manager.h"
#include "services/user/app_storage.h"
#include "services/user/application.h"
#include "services/user/language_choice.h"
#include "storage/database_directory.h"

class LogHistory;
class Navigator;

// Members are built in the order they stand here, whatever the order of the constructor's list,
// and destroyed in reverse. Each may therefore use only those above it, and moving one up past
// something it takes would hand it an object that does not exist yet.
struct Composition
{
    Composition(Platform machine, LogHistory &history);

    // The signed-in user. Only for screens that exist while there is one.
    std::shared_ptr<UserSessionData> user() const;

    // Signs out and leaves the sign-in screen as the only page.
    Task<> logout();

    // First, because most of what follows takes its clock, settings or directories from this copy.
    Platform platform;
    // Not owned: the caller's history has to outlive this object.
    LogHistory &logHistory;
    EventBus bus;

    Preferences preferences;
    AppStorage storage;
    LanguageChoice language;
    Application application;
    ApiCalls calls;
    AppOfflineController offline;

    KitWindow window;
    // Refers to the view stack inside the window, so the window must stand above it.
    Navigator &navigator;
    WindowPrompts prompts;
    ApiWrapper api;

    // From here on the members are set up in place, after those of the constructor's list.
    TOTPHelper totp{platform.clock, platform.settings.totpPrefix};
    SupervisorDialogPrompt supervisor{navigator, totp, prompts};
    RightsChecker rights{application, totp, supervisor, prompts};

    SaverHelper saver{platform.directories.downloads};
    SessionPrintingUser printingUser{application};
    BrowserInstaller browserInstaller{calls, platform.settings};
    HeadlessBrowser browser{platform.clock};
    // Takes the user, installer and browser declared just above, which is why it follows them.
    PrinterService printer{{.user = printingUser,
                            .finder = platform.browserFinder,
                            .installer = browserInstaller,
                            .browser = browser,
                            .dialog = platform.printDialog,
                            .clock = platform.clock,
                            .directories = platform.directories}};

    DatabaseDirectory databases{platform.directories.applicationSupport, prompts};
    TaskLock uploadLock;
    // Gets the one upload lock and event bus declared here, so whatever it passes them to shares
    // the same ones.
    POSSessionRegistry pos{{application, databases, calls, api, offline, uploadLock, bus, platform.clock,
                            platform.device, prompts, navigator},
                           printer};
    FeatureGate features{rights, pos, navigator, prompts};
};
