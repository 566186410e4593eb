// The form with which a user sends an inquiry, a suggestion or a complaint.
#pragma once

#include "kit/buttons/rounded_loading_button_controller.h"
#include "server/account/contact_us_client.h"

class ApiWrapper;
class Navigator;
class Prompts;

class ContactUsController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString typeTitle READ typeTitle NOTIFY changed)
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY changed)
    Q_PROPERTY(RoundedLoadingButtonController *submitButton READ submitButton CONSTANT)

public:
    struct Dependencies
    {
        QString email;
        ContactUsClient client;
        ApiWrapper &api;
        Navigator &navigator;
        Prompts &prompts;
        Clock &clock;
    };

    explicit ContactUsController(Dependencies dependencies);

    // Empty while no type is chosen.
    QString typeTitle() const;
    bool isEnabled() const { return m_selectedType >= 0 && !m_title->isEmpty() && !m_details->isEmpty(); }
    RoundedLoadingButtonController *submitButton() { return &m_submitButton; }

    Q_INVOKABLE void chooseType() { start(askForType()); }
    Q_INVOKABLE void setTitle(const QString &text) { m_title = text.trimmed(); }
    Q_INVOKABLE void setDetails(const QString &text) { m_details = text.trimmed(); }
    Q_INVOKABLE void explainRequiredFields();

private:
    Task<> askForType();
    Task<bool> submitMessage();
    void thankAndClose();

    Dependencies m_dependencies;
    Observed<int> m_selectedType{this, -1};
    Observed<QString> m_title{this};
    Observed<QString> m_details{this};
    RoundedLoadingButtonController m_submitButton;
};
