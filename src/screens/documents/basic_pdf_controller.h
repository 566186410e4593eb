// A page that shows one PDF document of the server under a title.
#pragma once

#include "components/documents/pdf_widget_controller.h"

// Joins a fixed title to a PDF widget controller that it owns, and passes loading on to that
// controller.
class BasicPdfController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(PdfWidgetController *pdf READ pdf CONSTANT)

public:
    // The false stands where LinkDetailsController passes its link's autoPrint, so this page does
    // not ask for printing by itself.
    BasicPdfController(PdfWidgetController::Dependencies dependencies, QString title, QUrl url)
        : m_title(std::move(title)), m_pdf(std::move(dependencies), std::move(url), false, this)
    {}

    QString title() const { return m_title; }
    PdfWidgetController *pdf() { return &m_pdf; }

    void load() override { m_pdf.load(); }

private:
    QString m_title;
    PdfWidgetController m_pdf;
};
