/*
 * Streams one file with the user's credentials and reduces the outcome to a path or a message; the
 * session, taken by value, stays alive throughout the wait.
 */
#include "services/items/picture_download.h"

#include "server/files/stream_file_client.h"
#include "services/session/pos_session.h"

Task<Result<QString>> downloadPicture(std::shared_ptr<POSSession> session, QString url, QString directory,
                                      QString fallbackFileName)
{
    const StreamFileClient client(session->calls(), session->user()->credentials());
    const auto file = co_await client.streamFile(QUrl(url), directory, fallbackFileName);
    co_return file ? Result<QString>(file->data) : std::unexpected(file.error().message);
}
