/*
 * Turns prompts into dialogs on the window's view stack and into toasts on a layer above it.
 * Error, update and no-internet dialogs go through replaceDialog(), which closes the earlier one
 * of the same kind; the other dialogs go straight to the navigator. The controllers are remembered
 * weakly, so that a finished dialog is not kept alive here. The toasts share one ToastController,
 * which the layer displays.
 */
#include "kit/prompts/window_prompts.h"

#include "kit/kit_window.h"
#include "kit/navigation/view_stack.h"
#include "kit/prompts/prompt_dialogs.h"
#include "kit/toasts/toast_controller.h"

#include <QQmlComponent>
#include <QQuickWindow>

WindowPrompts::WindowPrompts(KitWindow &window, Clock &clock, UrlLauncher &launcher, Clipboard &clipboard)
    : m_navigator(window.views()),
      m_launcher(launcher),
      m_clipboard(clipboard),
      m_toasts(std::make_unique<ToastController>(clock))
{
    QQmlComponent layer(&window.engine(), QUrl("qrc:/qml/DodoRAV/Kit/ToastLayer.qml"));
    // The content item becomes the visual parent only; m_toastLayer owns the layer. It is declared
    // after m_toasts and so destroyed first, while the controller it shows still exists.
    m_toastLayer.reset(
        layer.createWithInitialProperties({{"parent", QVariant::fromValue(window.window().contentItem())},
                                           {"controller", QVariant::fromValue(m_toasts.get())}}));
    if (!m_toastLayer)
        throw std::runtime_error(layer.errorString().toStdString());
}

// Defined here because the header only declares ToastController, and deleting it needs the full
// type.
WindowPrompts::~WindowPrompts() = default;

Task<bool> WindowPrompts::showErrorDialog(QString message, ErrorDialogOptions options)
{
    return replaceDialog(m_errorDialog,
                         {"ErrorDialog", makeController<ErrorDialogController>(message, options, m_clipboard, *this)});
}

Task<> WindowPrompts::showForceUpdateDialog(QString message, std::optional<QString> link)
{
    const auto dialog = makeController<ForceUpdateController>(message, link, m_launcher, *this);
    // The caller can await the end of the dialog but does not learn its result.
    return discardResult(replaceDialog(m_forceUpdateDialog, {"ForceUpdateDialog", dialog}));
}

Task<std::optional<bool>> WindowPrompts::choose(QString message, QString firstLabel, QString secondLabel)
{
    const auto question = makeController<ConfirmationController>(message, firstLabel, secondLabel);
    // The dialog's own result is ignored, as it is the same for both answers. The coroutine holds
    // the question, so the answer can be read after the dialog has closed.
    co_await m_navigator.showDialog({"OkCancelPopupWidget", question});
    co_return question->answer();
}

void WindowPrompts::showNoInternetConnectionPopup()
{
    // An open error dialog gives way to the popup; lock() gives null when there is none.
    if (const auto error = m_errorDialog.lock())
        error->close();
    replaceDialog(m_noInternetPopup, {"NoInternetPopup", makeController<Controller>()});
}

void WindowPrompts::showFeatureNotSupportedPopup()
{
    // Not remembered, so a second call does not replace the first popup.
    m_navigator.showDialog({"FeatureNotSupportedPopup", makeController<Controller>()});
}

void WindowPrompts::showToast(const QString &text)
{
    m_toasts->showToast(text);
}

void WindowPrompts::showTopToast(AppBotToastEnum kind, const QString &text, int top)
{
    m_toasts->showBanner(kind, text, top);
}

void WindowPrompts::showSnackbar(const QString &title, const QString &message)
{
    m_toasts->showSnackbar(title, message);
}

Task<bool> WindowPrompts::replaceDialog(std::weak_ptr<Controller> &open, View view)
{
    // Closing resumes whoever waited for the earlier dialog, who may at once replace the new one too.
    if (const auto earlier = std::exchange(open, view.controller).lock())
        earlier->close();
    return m_navigator.showDialog(std::move(view));
}
