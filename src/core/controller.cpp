/*
 * Closes controllers from the outside in, finds the shared owner that keeps one alive, and ties
 * busy flags and timers to that lifetime.
 */
#include "core/controller.h"

#include "core/localizations.h"

Controller::Controller(QObject *parent) : QObject(parent)
{
    connect(&AppLocalizations::instance(), &AppLocalizations::languageChanged, this, &Controller::changed);
}

void Controller::finish(bool accepted)
{
    // The first answer counts: a later accept() or close() does nothing, so closed() is emitted
    // once.
    if (std::exchange(m_isClosed, true))
        return;
    // A slot may drop the last reference; this one puts off disposal until the signal is through.
    const auto keepAlive = owningController(this);
    for (Controller *inner : findChildren<Controller *>())
        inner->close();
    emit closed(accepted);
}

void disposeController(Controller *controller)
{
    controller->deleteLater();
}

std::shared_ptr<Controller> owningController(QObject *object)
{
    for (; object; object = object->parent()) {
        if (auto *controller = qobject_cast<Controller *>(object)) {
            // Member controllers have no shared owner, so the search goes on to their parent. The
            // same holds inside a constructor, before the shared pointer exists.
            if (auto owner = controller->weak_from_this().lock())
                return owner;
        }
    }
    return nullptr;
}

bool isInsideClosedController(const QObject *object)
{
    for (; object; object = object->parent()) {
        // The nearest controller decides, since finish() closes the inner ones along with the
        // outer.
        if (const auto *controller = qobject_cast<const Controller *>(object))
            return controller->isClosed();
    }
    return false;
}

void LoaderScope::start(Observed<bool> &busyFlag)
{
    m_flags.push_back(&busyFlag);
    busyFlag = true;
}

void LoaderScope::finish()
{
    // Empties the list first, so the destructor does nothing after an explicit finish().
    for (Observed<bool> *flag : std::exchange(m_flags, {}))
        *flag = false;
}

ControllerTimer::ControllerTimer(Controller *owner, Clock &clock)
    : m_owner(owner), m_timer(clock), m_closing(QObject::connect(owner, &Controller::closed, [this] { stop(); }))
{}

ControllerTimer::~ControllerTimer()
{
    // The lambda has no receiver object that would end the connection, so it would otherwise call
    // into a destroyed timer.
    QObject::disconnect(m_closing);
}

void ControllerTimer::startOnce(std::chrono::milliseconds wait, std::function<void()> action)
{
    // closed() comes only once, so nothing would stop a timer started after it.
    if (!m_owner->isClosed())
        m_timer.startOnce(wait, std::move(action));
}

void ControllerTimer::startPeriodic(std::chrono::milliseconds period, std::function<void()> action)
{
    if (!m_owner->isClosed())
        m_timer.startPeriodic(period, std::move(action));
}
