// Choosing the language of the user interface, and remembering the choice.
#pragma once

#include "core/task.h"

#include <QString>

class AppStorage;

class LanguageChoice
{
public:
    explicit LanguageChoice(AppStorage &storage) : m_storage(storage) {}

    // The stored choice, else the device's language, else English.
    Task<> initialize(QString deviceLanguageCode);

    // Open screens follow at once. False, and no change, for a code that is not one of ours. A task, so that a
    // choice that cannot be stored is reported like any other failure.
    Task<bool> updateLanguageAndReloadApp(QString code);

private:
    AppStorage &m_storage;
};
