/*
 * Saves quotation files and the items template to places the user chooses. A quotation file is
 * brought into memory by fetch, either decoded from a data URI or streamed through a temporary
 * folder, and then written to the chosen path. The template is instead downloaded by the client
 * straight into the chosen directory. Failures travel as results up to the two public coroutines,
 * which show them.
 */
#include "components/quotation/quotation_documents.h"

#include "core/files.h"
#include "core/localizations.h"
#include "platform/desktop_services.h"
#include "server/files/safe_file_name.h"
#include "server/files/stream_file_client.h"
#include "services/session/pos_session.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// Everything after the first comma is the content. "data:,a%20b" gives "a b", and
// "data:text/plain;base64,SGk%3D" is first unescaped to "SGk=" and then decoded to "Hi".
Result<QByteArray> contentOfDataUri(const QUrl &address)
{
    const QByteArray uri = address.toEncoded();
    const qsizetype comma = uri.indexOf(',');
    if (comma < 0)
        return std::unexpected(valueOf("quotation_file_unreadable"));
    QByteArray content = QByteArray::fromPercentEncoding(uri.mid(comma + 1));
    if (!uri.first(comma).endsWith(";base64"))
        return content;
    // Aborts at the first invalid character, as the default would skip it and yield a damaged
    // file.
    const auto decoded = QByteArray::fromBase64Encoding(content, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::unexpected(valueOf("quotation_file_unreadable"));
    return *decoded;
}

} // namespace

QuotationDocuments::QuotationDocuments(Controller *parent, Dependencies dependencies)
    : Controller(parent), m_dependencies(std::move(dependencies))
{}

Task<> QuotationDocuments::downloadQuotationFile(QuotationFiles files, DownloadQuotationType::Value type)
{
    // Lives until the coroutine ends, so it spans the file dialog as well as the transfer.
    const LoaderScope busy(m_isDownloading);
    Prompts &prompts = m_dependencies.session->prompts();
    const bool isPdf = type == DownloadQuotationType::Value::Pdf;
    const QString extension = isPdf ? ".pdf" : ".xlsx";
    const auto chosen = co_await m_dependencies.dialogs.pickSavePath(safeFileName(files.quotationId + extension));
    if (!chosen) {
        prompts.showSnackbar(valueOf("cannot_download_quotation"), valueOf("cannot_download_quotation"));
        co_return;
    }

    // The last suffix gives way to the right one: "offer.v2.xlsx" becomes "offer.v2.pdf" when a
    // PDF is asked for.
    const QFileInfo file(*chosen);
    const QString path = file.dir().filePath(file.completeBaseName() + extension);
    // Fetched only after a path was chosen, so cancelling costs no download. If it fails, nothing
    // is written, and its error reaches the same message as a failed write.
    const auto content = co_await fetch(isPdf ? files.pdf : files.excel);
    const Result<> written = content ? writeFile(path, *content) : std::unexpected(content.error());
    if (written)
        prompts.showSnackbar(valueOf("file_saved_successfully"), QDir::toNativeSeparators(path));
    else
        prompts.showSnackbar(valueOf("cannot_download_quotation"), written.error());
}

Task<> QuotationDocuments::downloadQuotationTemplate()
{
    const LoaderScope busy(m_isDownloading);
    const auto directory = co_await m_dependencies.dialogs.pickDirectory();
    if (!directory)
        co_return;
    const POSClient client = m_dependencies.session->client();
    const auto saved = co_await client.downloadQuotationItemsTemplate(*directory);
    Prompts &prompts = m_dependencies.session->prompts();
    if (saved)
        prompts.showToast(valueOfFormat("file_saved_format", {QDir::toNativeSeparators(*directory)}));
    else
        prompts.showErrorDialog(saved.error().message);
}

Task<Result<QByteArray>> QuotationDocuments::fetch(QUrl address) const
{
    if (address.scheme() == "data")
        co_return contentOfDataUri(address);

    // Not straight into the user's folder: the server names the file, and might replace another one there.
    const QTemporaryDir folder(QDir(m_dependencies.temporaryDirectory).filePath("quotation-XXXXXX"));
    // The folder and what is in it are removed when this object goes out of scope.
    if (!folder.isValid())
        co_return Result<QByteArray>(std::unexpect, folder.errorString());
    const StreamFileClient client(m_dependencies.session->calls(), m_dependencies.session->user()->credentials());
    const auto file = co_await client.streamFile(address, folder.path(), "quotation");
    // The file is read into memory before the temporary folder is destroyed, so the result holds
    // the bytes and not a path.
    co_return file ? readFile(file->data) : std::unexpected(file.error().message);
}
