// The layout of the file: made for a new one, and upgraded in an old one.
#pragma once

class Connection;

namespace Schema {

inline constexpr int version = 60;

// Runs inside the caller's transaction. A file of a later version is left as it is.
void bringUpToDate(Connection &db);

} // namespace Schema
