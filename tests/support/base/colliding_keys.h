// Texts that all share one std::hash value, as a sender who wants a table of keys to slow down would choose them.
#pragma once

#include <string>
#include <vector>

// So many different texts of 32 printable ASCII characters, none of which JSON escapes, that share one value under the
// hash of libstdc++ on a 64-bit machine. Each is one of a few first halves followed by one of a few second halves, so a
// quarter of a million take hardly longer to find than a thousand.
std::vector<std::string> keysOfOneHash(std::size_t count);
