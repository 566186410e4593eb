// One explicit state out of a fixed set, with its transitions logged.
#pragma once

#include "core/logging.h"

#include <functional>
#include <stdexcept>
#include <variant>

// An operation met a state that it cannot run in. The error dialog shows this exception's own text.
class UnexpectedStateError : public std::logic_error
{
public:
    UnexpectedStateError(const std::string &expected, const std::string &actual)
        : std::logic_error("Unexpected state. Expected " + expected + " but got " + actual)
    {}
};

// Each state is a struct with a `static constexpr auto name`. The first one is the initial state.
template <typename... States>
class StateController
{
public:
    using State = std::variant<States...>;

    StateController(Logger logger, std::function<void()> onChanged)
        : m_logger(std::move(logger)), m_onChanged(std::move(onChanged))
    {
        m_logger.info(QString("Initial state: ") + stateName());
    }

    const State &state() const { return m_state; }

    template <typename T>
    bool is() const
    {
        return std::holds_alternative<T>(m_state);
    }

    // Null in any other state.
    template <typename T>
    const T *as() const
    {
        return std::get_if<T>(&m_state);
    }

    template <typename T>
    void setState(T newState)
    {
        m_logger.info(QString("State transition: ") + stateName() + " -> " + T::name);
        m_state = std::move(newState);
        m_onChanged();
    }

    // The reference lasts until the next setState(), so not across a co_await.
    template <typename T>
    T &ensureState()
    {
        if (!is<T>())
            throw UnexpectedStateError(T::name, stateName());
        return std::get<T>(m_state);
    }

private:
    const char *stateName() const
    {
        return std::visit([](const auto &state) -> const char * { return state.name; }, m_state);
    }

    Logger m_logger;
    std::function<void()> m_onChanged;
    State m_state;
};
