// A page with the PDF report of one listed item, and the actions on that item.
#pragma once

#include "components/documents/pdf_widget_controller.h"
#include "core/navigator.h"
#include "screens/listing/listing_actions_controller.h"

struct ListingDetails
{
    QString title;
    QString itemId;
    QUrl reportUrl;
    std::vector<TitledItem> actions;
};

// Closes as accepted when an action has been submitted from it.
class ListingDetailsController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(PdfWidgetController *pdf READ pdf CONSTANT)
    Q_PROPERTY(ListingActionsController *actions READ actions CONSTANT)
    Q_PROPERTY(bool hasActions READ hasActions CONSTANT)

public:
    struct Dependencies
    {
        PdfWidgetController::Dependencies pdf;
        DefaultActionsClient client;
        // The page keeps references to the navigator and the clock, so both must outlive it.
        Navigator &navigator;
        Clock &clock;
    };

    ListingDetailsController(const Dependencies &dependencies, ListingDetails details);

    QString title() const { return m_details.title; }
    PdfWidgetController *pdf() { return &m_pdf; }
    ListingActionsController *actions() { return m_actions.get(); }
    // Can be a constant property because m_details.actions is not changed after construction.
    bool hasActions() const { return !m_details.actions.empty(); }

    void load() override { m_pdf.load(); }
    // Leaving by the back button still counts as accepted once an action has been submitted, so
    // the opener learns of it even when chooseAction() did not close the page.
    void goBack() override { m_actions->hasSubmitted() ? accept() : close(); }
    Q_INVOKABLE void showActions() { start(chooseAction()); }

private:
    Task<> chooseAction();

    Navigator &m_navigator;
    Clock &m_clock;
    ListingDetails m_details;
    PdfWidgetController m_pdf;
    // Shared with the form that chooseAction() pushes, so what is submitted there is what goBack()
    // and isBusy() see here.
    std::shared_ptr<ListingActionsController> m_actions;
};
