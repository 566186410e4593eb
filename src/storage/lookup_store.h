// Where the keys and the index of texts live: beside the file, so that the next session finds them ready.
#pragma once

#include <QString>

#include <functional>

class Connection;

// Every connection has them in an attached database of this name, which starts as an empty private one. A session
// that closes as it should copies it beside the file, and the next one uses that copy, unless a change to it was cut
// short or another session still has it in use. Nothing of the copy answers a look-up before it has been checked
// against the rows it follows: whatever another program, a copy put back or a commit it missed did to the file, the
// rows decide, and a copy that differs from them is given up for a private store filled anew. The copy is marked on
// the disk while a change to it is partly written, so that a session killed or cut off from its power while none was
// leaves it usable too. Nothing in them is ever the only copy of anything.
namespace LookupStore {

inline constexpr auto schema = "lookups";

// Whether there is a whole copy that no session in use holds.
bool isKept(const QString &databasePath);
// Has what is in the store follow the rows from now on. True when nothing is left to fill in.
using Follow = std::function<bool(Connection &)>;

// Uses the copy that was kept, when isKept() said so and it is complete, and tells whether it does; each of its
// look-ups is checked before it answers. A copy that cannot be used is filled anew in a private store; nothing fails
// for it.
bool useKept(Connection &db, const QString &databasePath, bool isKept, const Follow &follow);
// Gives up the kept copy, or a private store that may no longer match the file, for an empty private store, outside a
// transaction: once another connection has written to the file, or a write failed while the store took it, all is
// filled anew, and only in a store that nobody else looks at. The reason is logged.
// False when the store in use could not be given up, and is filled anew where it is.
bool usePrivate(Connection &db, const QString &databasePath, const Follow &follow, const QString &reason);
// Whether the system has failed a read or a change of the copy in use, such as one on a share whose handle has gone.
bool hasFailed(Connection &db);
// On closing, while the connection is still open: copies a private store beside the file, if it is complete and has
// seen every write. True when what is beside the file then matches the file.
bool keep(Connection &db, const QString &databasePath, const Follow &follow);
// Once the connection has closed: puts the copy in place, when keep() said so, and otherwise removes any that is
// there.
void noteClosed(const QString &databasePath, bool isKept);

} // namespace LookupStore
