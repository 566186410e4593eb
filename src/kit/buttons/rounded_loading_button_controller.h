// Takes an AppRoundedLoadingButton through its shrinking, its action and its success or failure mark.
#pragma once

#include "core/controller.h"

#include <QtQml/qqml.h>

// A member of the screen's controller:
//
//     RoundedLoadingButtonController m_submit{this, m_clock, [this] { return submit(); }, [this] { accept(); }};
class RoundedLoadingButtonController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ButtonState state READ state NOTIFY changed)
    Q_PROPERTY(bool isLabelShown READ isLabelShown NOTIFY changed)

public:
    enum class ButtonState { Idle, Loading, Success, Error };
    Q_ENUM(ButtonState)

    // The action says whether it succeeded. `onSuccess` runs once the tick has been shown.
    RoundedLoadingButtonController(Controller *parent, Clock &clock, std::function<Task<bool>()> action,
                                   std::function<void()> onSuccess = {});

    ButtonState state() const { return m_state; }
    bool isLabelShown() const { return m_isLabelShown; }

    // Ignored until the sequence of the previous press has ended.
    Q_INVOKABLE void press();

private:
    Task<> runAction();
    void showSuccess();
    void showFailure();
    void reset();

    std::function<Task<bool>()> m_action;
    std::function<void()> m_onSuccess;
    ControllerTimer m_timer;
    Observed<ButtonState> m_state{this, ButtonState::Idle};
    Observed<bool> m_isLabelShown{this, true};
};
