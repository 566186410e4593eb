// The prompts of the real window: dialogs on its view stack, and toasts above them.
#pragma once

#include "core/navigator.h"
#include "core/prompts.h"

#include <memory>

class Clipboard;
class KitWindow;
class ToastController;
class UrlLauncher;

// Lays the toast layer over the window, which has to outlive this.
class WindowPrompts : public Prompts
{
public:
    WindowPrompts(KitWindow &window, Clock &clock, UrlLauncher &launcher, Clipboard &clipboard);
    ~WindowPrompts() override;

    Task<bool> showErrorDialog(QString message, ErrorDialogOptions options = {}) override;
    Task<> showForceUpdateDialog(QString message, std::optional<QString> link) override;
    Task<std::optional<bool>> choose(QString message, QString firstLabel, QString secondLabel) override;
    void showNoInternetConnectionPopup() override;
    void showFeatureNotSupportedPopup() override;

    void showToast(const QString &text) override;
    void showTopToast(AppBotToastEnum kind, const QString &text, int top = 120) override;
    void showSnackbar(const QString &title, const QString &message) override;

private:
    Task<bool> replaceDialog(std::weak_ptr<Controller> &open, View view);

    Navigator &m_navigator;
    UrlLauncher &m_launcher;
    Clipboard &m_clipboard;
    std::unique_ptr<ToastController> m_toasts;
    std::unique_ptr<QObject> m_toastLayer;
    std::weak_ptr<Controller> m_errorDialog;
    std::weak_ptr<Controller> m_forceUpdateDialog;
    std::weak_ptr<Controller> m_noInternetPopup;
};
