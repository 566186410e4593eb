// The question whether to print the document of a transfer that has just been submitted.
#pragma once

#include "screens/material_requests/material_request_context.h"

class TransferPrinting : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool isPrinting READ isPrinting NOTIFY changed)

public:
    TransferPrinting(MaterialRequestContext context, QString requestNumber, QUrl pdf);

    // An HTML fragment.
    QString title() const;
    bool isPrinting() const { return m_isPrinting; }

    Q_INVOKABLE void printDocument();

private:
    Task<> printPDF();

    MaterialRequestContext m_context;
    QString m_requestNumber;
    QUrl m_pdf;
    Observed<bool> m_isPrinting{this};
};
