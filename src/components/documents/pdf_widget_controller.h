// One PDF document of the server: fetches it into a file for PdfWidget to show, and prints, shares or saves it.
#pragma once

#include "core/controller.h"
#include "core/result.h"
#include "server/files/pdf_client.h"

#include <QtQml/qqml.h>

class ApiWrapper;
class PrinterService;
class Prompts;
class SaverHelper;
class Sharing;

// A member of its screen's controller, which calls load().
class PdfWidgetController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool hasFailed READ hasFailed NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(QUrl file READ file NOTIFY changed)
    Q_PROPERTY(QList<qreal> pageRatios READ pageRatios NOTIFY changed)

public:
    struct Dependencies
    {
        PdfClient client;
        ApiWrapper &api;
        PrinterService &printer;
        SaverHelper &saver;
        Sharing &sharing;
        Prompts &prompts;
        const Clock &clock;
        QString documentsDirectory;
    };

    // With `autoPrint` the print dialog opens as soon as the document is there.
    PdfWidgetController(Dependencies dependencies, QUrl url, bool autoPrint, QObject *parent);

    bool isLoading() const { return std::holds_alternative<PdfLoadingState>(*m_state); }
    bool hasFailed() const { return std::holds_alternative<PdfErrorState>(*m_state); }
    QString errorMessage() const;
    // Both are empty until the document is there. A page's ratio is its height over its width.
    QUrl file() const;
    QList<qreal> pageRatios() const;

    Q_INVOKABLE void load() override { start(getReportPDF()); }
    Task<> getReportPDF();

    // Without the document these only say that it is not ready.
    Task<> onPrint();
    void onShare();
    void onDownload();

private:
    struct PdfInitialState
    {};
    struct PdfLoadingState
    {};
    struct PdfSuccessState
    {
        QString path;
        QList<qreal> pageRatios;
    };
    struct PdfErrorState
    {
        QString message;
    };
    using PdfState = std::variant<PdfInitialState, PdfLoadingState, PdfSuccessState, PdfErrorState>;

    PdfState store(const QByteArray &bytes) const;
    const PdfSuccessState *document() const { return std::get_if<PdfSuccessState>(&*m_state); }
    bool ensureReady();

    Dependencies m_uses;
    QUrl m_url;
    bool m_autoPrint;
    Observed<PdfState> m_state{this};
    LatestRequest m_request;
};
