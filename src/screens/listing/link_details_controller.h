// A page with one PDF document of the server and a menu to download, share, print or show it.
#pragma once

#include "components/documents/pdf_widget_controller.h"
#include "core/navigator.h"
#include "core/routes.h"

class LinkDetailsController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(PdfWidgetController *pdf READ pdf CONSTANT)
    Q_PROPERTY(bool isPrinting READ isPrinting NOTIFY changed)

public:
    LinkDetailsController(PdfWidgetController::Dependencies dependencies, Navigator &navigator,
                          Routes::LinkDetailsArguments link);

    QString title() const { return m_link.title; }
    PdfWidgetController *pdf() { return &m_pdf; }
    // The printing notice stands in place of the document, but never in place of a failure and its retry.
    bool isPrinting() const { return (m_isPrinting || !m_showsViewer) && !m_pdf.hasFailed(); }

    void load() override { m_pdf.load(); }
    Q_INVOKABLE void showActions() { start(chooseAction()); }

private:
    Task<> chooseAction();

    Navigator &m_navigator;
    Routes::LinkDetailsArguments m_link;
    PdfWidgetController m_pdf;
    Observed<bool> m_isPrinting{this};
    Observed<bool> m_showsViewer;
};
