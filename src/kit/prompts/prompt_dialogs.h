// The controllers of the dialogs that WindowPrompts shows.
#pragma once

#include "core/controller.h"
#include "core/prompts.h"

#include <QtQml/qqml.h>

class Clipboard;
class UrlLauncher;

// An error message with optional details to copy. The clipboard and the prompts are only referred
// to and have to outlive the controller.
class ErrorDialogController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString message MEMBER m_message CONSTANT)
    Q_PROPERTY(bool hasDetails READ hasDetails CONSTANT)
    Q_PROPERTY(QString details READ details CONSTANT)

public:
    ErrorDialogController(QString message, ErrorDialogOptions options, Clipboard &clipboard, Prompts &prompts);

    // Details that are set but empty still count; details() alone cannot tell them from absent
    // ones.
    bool hasDetails() const { return m_options.details.has_value(); }
    QString details() const { return m_options.details.value_or(QString()); }

    void goBack() override;
    Q_INVOKABLE void copyDetails();

private:
    QString m_message;
    ErrorDialogOptions m_options;
    Clipboard &m_clipboard;
    Prompts &m_prompts;
};

// A dialog that the user cannot leave with the Back key, since goBack() does nothing, nor by
// update(), which only opens the link.
class ForceUpdateController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString message MEMBER m_message CONSTANT)

public:
    ForceUpdateController(QString message, std::optional<QString> link, UrlLauncher &launcher, Prompts &prompts);

    void goBack() override {}
    Q_INVOKABLE void update();

private:
    QString m_message;
    // When absent, update() does nothing.
    std::optional<QString> m_link;
    UrlLauncher &m_launcher;
    Prompts &m_prompts;
};

// A question with two answers and three outcomes: true, false, or no value when the dialog ended
// without an answer.
class ConfirmationController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString message MEMBER m_message CONSTANT)
    Q_PROPERTY(QString okLabel MEMBER m_okLabel CONSTANT)
    Q_PROPERTY(QString cancelLabel MEMBER m_cancelLabel CONSTANT)

public:
    ConfirmationController(QString message, QString okLabel, QString cancelLabel);

    // Absent when the question was dismissed.
    std::optional<bool> answer() const { return m_answer; }
    // Ends the dialog as accepted for either answer, so callers must look at answer().
    Q_INVOKABLE void answerWith(bool isOk);

private:
    // Empty until answerWith() runs.
    std::optional<bool> m_answer;
    QString m_message;
    QString m_okLabel;
    QString m_cancelLabel;
};
