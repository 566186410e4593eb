// The base of everything that a QML view binds to: its lifetime, its tasks and its change notification.
#pragma once

#include "core/clock.h"
#include "core/task.h"

#include <QObject>

#include <memory>
#include <vector>

// A controller is either made by makeController() and shown by the Navigator, or is a member of another controller,
// with that one as its QObject parent. All its properties are `NOTIFY changed`.
//
// Closing a screen closes its controller and those inside it, but destroys them only once their tasks have ended: a
// submission in flight still gets its mark.
class Controller : public QObject, public std::enable_shared_from_this<Controller>
{
    Q_OBJECT

public:
    explicit Controller(QObject *parent = nullptr);

    // Runs when the Navigator has put the view on screen. Constructors request nothing; this does.
    virtual void load() {}

    // What Escape, the back arrow and a tap beside a dialog ask for. A screen that must not be left overrides it.
    Q_INVOKABLE virtual void goBack() { close(); }

    // Take this controller's own view off the screen, whatever lies above it. Whoever showed it gets true or false.
    Q_INVOKABLE void accept() { finish(true); }
    Q_INVOKABLE void close() { finish(false); }

    bool isClosed() const { return m_isClosed; }

    // The one way to run a task from a controller: keeps it alive meanwhile, and logs and shows what escapes.
    template <typename T>
    void start(Task<T> task);

signals:
    // Also emitted when the language changes, so that localised properties follow it.
    void changed();
    void closed(bool accepted);

private:
    void finish(bool accepted);

    bool m_isClosed = false;
};

// Disposes of a controller once its view is gone and no signal of it is still being delivered.
void disposeController(Controller *controller);

template <typename T, typename... Arguments>
std::shared_ptr<T> makeController(Arguments &&...arguments)
{
    return std::shared_ptr<T>(new T(std::forward<Arguments>(arguments)...), disposeController);
}

// The controller made by makeController() that the object is, or is inside of. Null when there is none.
std::shared_ptr<Controller> owningController(QObject *object);

// Whether the object is, or is inside of, a closed controller.
bool isInsideClosedController(const QObject *object);

template <typename T>
void Controller::start(Task<T> task)
{
    startTask(discardResult(std::move(task)), owningController(this));
}

// A controller's field that announces its own changes: `Observed<QString> m_error{this};`
template <typename T>
class Observed
{
    Q_DISABLE_COPY_MOVE(Observed)

public:
    explicit Observed(Controller *owner, T value = {}) : m_owner(owner), m_value(std::move(value)) {}

    Observed &operator=(T value)
    {
        if constexpr (std::is_scalar_v<T> || std::is_same_v<T, QString>) {
            if (value == m_value)
                return *this;
        }
        m_value = std::move(value);
        emit m_owner->changed();
        return *this;
    }

    operator const T &() const { return m_value; }
    const T &operator*() const { return m_value; }
    const T *operator->() const { return &m_value; }

private:
    Controller *m_owner;
    T m_value;
};

// Holds busy flags up for the length of an operation, however that ends.
class LoaderScope
{
    Q_DISABLE_COPY_MOVE(LoaderScope)

public:
    LoaderScope() = default;
    explicit LoaderScope(Observed<bool> &busyFlag) { start(busyFlag); }
    ~LoaderScope() { finish(); }

    void start(Observed<bool> &busyFlag);
    void finish();

private:
    std::vector<Observed<bool> *> m_flags;
};

// A timer that stops for good when its controller closes.
class ControllerTimer
{
    Q_DISABLE_COPY_MOVE(ControllerTimer)

public:
    ControllerTimer(Controller *owner, Clock &clock);
    ~ControllerTimer();

    void startOnce(std::chrono::milliseconds wait, std::function<void()> action);
    void startPeriodic(std::chrono::milliseconds period, std::function<void()> action);
    void stop() { m_timer.stop(); }
    bool isActive() const { return m_timer.isActive(); }

private:
    Controller *m_owner;
    Timer m_timer;
    QMetaObject::Connection m_closing;
};
