// Submitting the server's actions on one listed item, with the user's notes.
#pragma once

#include "kit/buttons/rounded_loading_button_controller.h"
#include "server/listing/listing_clients.h"

class ApiWrapper;
class Prompts;

// Shared by the item's details page and its action pages, so that the notes outlast an action page.
class ListingActionsController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString itemId READ itemId CONSTANT)
    Q_PROPERTY(QString notes READ notes NOTIFY changed)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY changed)

public:
    ListingActionsController(DefaultActionsClient client, ApiWrapper &api, Prompts &prompts, QString itemId)
        : m_client(std::move(client)), m_api(api), m_prompts(prompts), m_itemId(std::move(itemId))
    {}

    QString itemId() const { return m_itemId; }
    QString notes() const { return m_notes; }
    bool isBusy() const { return m_isBusy; }
    bool hasSubmitted() const { return m_hasSubmitted; }

    Q_INVOKABLE void setNotes(const QString &notes) { m_notes = notes; }
    // Tells the user the outcome itself.
    Task<bool> submitAction(QString actionId);

private:
    DefaultActionsClient m_client;
    ApiWrapper &m_api;
    Prompts &m_prompts;
    QString m_itemId;
    Observed<QString> m_notes{this};
    Observed<bool> m_isBusy{this};
    bool m_hasSubmitted = false;
};

// The page of one action.
class ListingActionForm : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(ListingActionsController *actions READ actions CONSTANT)
    Q_PROPERTY(RoundedLoadingButtonController *submit READ submit CONSTANT)

public:
    ListingActionForm(std::shared_ptr<ListingActionsController> actions, Clock &clock, TitledItem action);

    QString title() const { return m_action.title; }
    ListingActionsController *actions() { return m_actions.get(); }
    RoundedLoadingButtonController *submit() { return &m_submit; }

private:
    std::shared_ptr<ListingActionsController> m_actions;
    TitledItem m_action;
    RoundedLoadingButtonController m_submit;
};
