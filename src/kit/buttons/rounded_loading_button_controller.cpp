/*
 * Runs a button's action inside a timed sequence. A press waits 500 ms, runAction() awaits the
 * action, and its outcome is shown until reset() restores the idle state and, a little later, the
 * label. One timer is shared by these steps, each of which starts the next.
 */
#include "kit/buttons/rounded_loading_button_controller.h"

RoundedLoadingButtonController::RoundedLoadingButtonController(Controller *parent, Clock &clock,
                                                               std::function<Task<bool>()> action,
                                                               std::function<void()> onSuccess)
    : Controller(parent), m_action(std::move(action)), m_onSuccess(std::move(onSuccess)), m_timer(this, clock)
{}

void RoundedLoadingButtonController::press()
{
    // Idle can return before the label does: after the success callback another 250 + 150 = 400 ms
    // pass, and a press in that time is ignored.
    if (state() != ButtonState::Idle || !isLabelShown())
        return;
    m_state = ButtonState::Loading;
    m_timer.startOnce(500ms, [this] { start(runAction()); });
}

Task<> RoundedLoadingButtonController::runAction()
{
    m_isLabelShown = false;
    try {
        if (co_await m_action())
            showSuccess();
        else
            showFailure();
    } catch (...) {
        showFailure();
        // The button shows the failure first, then the exception goes on to whoever awaits this
        // task.
        throw;
    }
}

void RoundedLoadingButtonController::showSuccess()
{
    m_state = ButtonState::Success;
    m_timer.startOnce(750ms, [this] {
        m_timer.startOnce(250ms, [this] { reset(); });
        if (m_onSuccess) {
            m_onSuccess();
            m_state = ButtonState::Idle;
        }
    });
}

void RoundedLoadingButtonController::showFailure()
{
    m_state = ButtonState::Error;
    m_timer.startOnce(1500ms, [this] { reset(); });
}

void RoundedLoadingButtonController::reset()
{
    m_state = ButtonState::Idle;
    m_timer.startOnce(150ms, [this] { m_isLabelShown = true; });
}
