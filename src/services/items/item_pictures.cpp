/*
 * Turns one streamed download into a path or an error text: the client is built for each call, and
 * of a failed transfer only the message is passed on.
 */
#include "services/items/item_pictures.h"

#include "server/files/stream_file_client.h"
#include "services/session/pos_context.h"

Task<Result<QString>> downloadItemPicture(const POSContext &context, QString url, QString directory,
                                          QString fallbackFileName)
{
    const StreamFileClient client(context.calls(), context.user()->credentials());
    const auto file = co_await client.streamFile(QUrl(url), directory, fallbackFileName);
    co_return file ? Result<QString>(file->data) : std::unexpected(file.error().message);
}
