// Saves a quotation's PDF or workbook, and the CSV template, where the user wants them.
#pragma once

#include "core/controller.h"
#include "core/result.h"

#include <QUrl>
#include <QtQml/qqml.h>

class FileDialogs;
class POSSession;

namespace DownloadQuotationType {

Q_NAMESPACE
QML_ELEMENT

enum class Value { None, Pdf, Excel };
Q_ENUM_NS(Value)

} // namespace DownloadQuotationType

// An address either holds its document, as a data URI, or says where to fetch it.
struct QuotationFiles
{
    QString quotationId;
    QUrl pdf;
    QUrl excel;
};

// It tells the user the outcome.
class QuotationDocuments : public Controller
{
    Q_OBJECT

public:
    struct Dependencies
    {
        std::shared_ptr<POSSession> session;
        FileDialogs &dialogs;
        QString temporaryDirectory;
    };

    QuotationDocuments(Controller *parent, Dependencies dependencies);

    bool isDownloading() const { return m_isDownloading; }

    // The file gets the extension of its type, whichever was typed.
    Task<> downloadQuotationFile(QuotationFiles files, DownloadQuotationType::Value type);
    Task<> downloadQuotationTemplate();

private:
    Task<Result<QByteArray>> fetch(QUrl address) const;

    Dependencies m_dependencies;
    Observed<bool> m_isDownloading{this};
};
