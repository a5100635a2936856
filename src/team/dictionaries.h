// The system's hunspell dictionaries, each loaded at most once per process, at the first word asked
// of it, and shared by all who ask: the search's Polish stemmer and the secret scanner's plain-word
// test read one pl_PL (about 31 MB and 100 ms to load), never a copy each. Words go in and come
// out as UTF-8; each dictionary converts to its own encoding. Never fails: a language the system
// has no dictionary for is none, and a word the dictionary's encoding cannot hold is unknown.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class Hunspell;
struct UConverter;

namespace team {

// One loaded dictionary. Safe to ask from several threads: hunspell and the converters are used
// under the dictionary's own lock.
class Dictionary {
public:
    ~Dictionary();
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;

    // Whether the word, as written, is a word of the language.
    bool spell(std::string_view word) const;
    // The word's stems; none when the dictionary knows none.
    std::vector<std::string> stems(std::string_view word) const;

private:
    friend const Dictionary* dictionary(std::string_view language);
    Dictionary(const std::string& affix, const std::string& words);
    // The word in the dictionary's encoding, or back; none where a character cannot be written.
    bool encode(std::string_view word, std::string& out) const;
    bool decode(std::string_view word, std::string& out) const;

    std::unique_ptr<Hunspell> hunspell_;
    UConverter* native_ = nullptr;  // none for a UTF-8 dictionary
    UConverter* utf8_ = nullptr;
    mutable std::mutex mutex_;
};

// The dictionary of a language ("pl_PL", "en_US"), loaded at the first call; null when the system
// has none.
const Dictionary* dictionary(std::string_view language);

}  // namespace team
