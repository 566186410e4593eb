// The composition root: everything that lasts as long as the program, wired together. Only src/app sees it.
#pragma once

#include "core/event_bus.h"
#include "kit/kit_window.h"
#include "kit/prompts/window_prompts.h"
#include "platform/platform.h"
#include "server/api_calls.h"
#include "services/connection/api_wrapper.h"
#include "services/connection/app_offline_controller.h"
#include "services/user/app_storage.h"
#include "services/user/application.h"
#include "services/user/language_choice.h"

class LogHistory;
class Navigator;

struct Composition
{
    Composition(Platform machine, LogHistory &history);

    // The signed-in user. Only for screens that exist while there is one.
    std::shared_ptr<UserSessionData> user() const;

    // Signs out and leaves the sign-in screen as the only page.
    Task<> logout();

    Platform platform;
    LogHistory &logHistory;
    EventBus bus;

    Preferences preferences;
    AppStorage storage;
    LanguageChoice language;
    Application application;
    ApiCalls calls;
    AppOfflineController offline;

    KitWindow window;
    Navigator &navigator;
    WindowPrompts prompts;
    ApiWrapper api;
};
