// The secure credential store, for the token and the supervisors' keys.
#pragma once

#include "core/task.h"

#include <QString>

#include <optional>

class SecretStore
{
public:
    virtual ~SecretStore() = default;

    virtual Task<std::optional<QString>> read(QString key) = 0;
    virtual Task<> write(QString key, QString value) = 0;
    virtual Task<> remove(QString key) = 0;
};
