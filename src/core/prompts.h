// How code without a view of its own tells the user something or asks a question. All texts arrive localised.
#pragma once

#include "core/task.h"

#include <QString>

#include <optional>

struct ErrorDialogOptions
{
    // Shown in a box of its own, with a copy button.
    std::optional<QString> details;
    bool barrierDismissible = true;
};

enum class AppBotToastEnum { Success, Error, Neutral };

// The dialogs open at the call; a caller that need not wait may drop the task.
class Prompts
{
public:
    virtual ~Prompts() = default;

    // Replaces the error dialog that is open. The message is an HTML fragment. True when closed with its button.
    virtual Task<bool> showErrorDialog(QString message, ErrorDialogOptions options = {}) = 0;

    // The user cannot close it; it ends when a later one replaces it.
    virtual Task<> showForceUpdateDialog(QString message, std::optional<QString> link) = 0;

    // The two-button question. True for the first button, false for the second, and nothing for a dismissal.
    virtual Task<std::optional<bool>> choose(QString message, QString firstLabel, QString secondLabel) = 0;

    // The same, where a dismissal counts as the second button.
    Task<bool> confirm(QString message, QString okLabel, QString cancelLabel);

    virtual void showNoInternetConnectionPopup() = 0;
    virtual void showFeatureNotSupportedPopup() = 0;

    virtual void showToast(const QString &text) = 0;
    // The coloured banner, `top` pixels from the top of the window.
    virtual void showTopToast(AppBotToastEnum kind, const QString &text, int top = 120) = 0;
    virtual void showSnackbar(const QString &title, const QString &message) = 0;
};
