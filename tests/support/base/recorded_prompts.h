// Prompts for tests without a window: records what the user would see and answers at once.
#pragma once

#include "core/prompts.h"

#include <QStringList>

#include <deque>

struct RecordedPrompts : Prompts
{
    QStringList errors;
    QStringList errorDetails;
    QStringList forcedUpdates;
    QStringList questions;
    QStringList toasts;
    QStringList topToasts;
    // "title: message"
    QStringList snackbars;
    int noInternetPopups = 0;
    int featureNotSupportedPopups = 0;

    // The answers to the coming questions. A question without one is dismissed.
    std::deque<bool> answers;

    Task<bool> showErrorDialog(QString message, ErrorDialogOptions options) override;
    Task<> showForceUpdateDialog(QString message, std::optional<QString> link) override;
    Task<std::optional<bool>> choose(QString message, QString firstLabel, QString secondLabel) override;
    void showNoInternetConnectionPopup() override { ++noInternetPopups; }
    void showFeatureNotSupportedPopup() override { ++featureNotSupportedPopups; }
    void showToast(const QString &text) override { toasts << text; }
    void showTopToast(AppBotToastEnum, const QString &text, int) override { topToasts << text; }
    void showSnackbar(const QString &title, const QString &message) override { snackbars << title + ": " + message; }
};
