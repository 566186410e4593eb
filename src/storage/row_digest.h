// A fingerprint of a set of rows that does not depend on their order, so that what the look-ups hold can be checked
// against the rows they follow, each read in whatever order SQLite finds quickest.
#pragma once

#include <QtGlobal>

struct sqlite3;

namespace RowDigest {

// Makes `row_digest(value, ...)` known to the connection: an aggregate of any number of values a row, whose result
// is the same for the same rows in any order. It holds every value's type as well as its bytes, so that 1 and '1'
// differ, as they would for the rows too. An empty set gives 0.
//
// And `key_digest(key, value, ...)`, which takes the key as a column of text holds it: a number as its text, and any
// other value as it is. That of a column is then that of the keys it gives, without converting each of its values in
// SQL first.
void addTo(sqlite3 *handle);

// The fingerprint of two sets of rows together, and of one without the other, as row_digest() would give them.
qint64 plus(qint64 digest, qint64 more);
qint64 minus(qint64 digest, qint64 less);

} // namespace RowDigest
