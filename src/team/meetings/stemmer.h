// The Polish stemmer of the ticket search: the system's hunspell pl_PL dictionary, loaded at the
// first word asked about and kept for the life of the process (about 100 ms and 31 MB), with a
// bounded memo of the words already asked. Never fails: without a dictionary, or for a word the
// dictionary's ISO-8859-2 cannot hold, a word is its own stem.
#pragma once

#include <string>
#include <string_view>

namespace meetings {

// The stem of one lower-case word (UTF-8): of several stems the shortest, ties in byte order; the
// word itself when the dictionary knows no stem.
std::string stem(std::string_view word);

// Whether a dictionary was found (loads it on first use).
bool has_dictionary();

}  // namespace meetings
