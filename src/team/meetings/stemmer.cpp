// Hunspell behind a memo. The dictionary speaks ISO-8859-2, so each word is converted from UTF-8
// (through ICU, stopping at the first character that has no ISO-8859-2 byte) and each stem back.
#include "team/meetings/stemmer.h"

#include <unicode/ucnv.h>

#include <hunspell/hunspell.hxx>

#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "team/dictionary_dirs.h"

namespace meetings {

namespace {

namespace fs = std::filesystem;

// Far more than the words of a team's open subjects; when full, the memo starts again.
constexpr std::size_t kMemoWords = 200000;

// UTF-8 and the dictionary's ISO-8859-2 both ways, failing on any character the target cannot hold.
class Converter {
public:
    Converter() : utf8_(open("UTF-8")), latin2_(open("ISO-8859-2")) {}
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() {
        if (utf8_ != nullptr) ucnv_close(utf8_);
        if (latin2_ != nullptr) ucnv_close(latin2_);
    }

    // ISO-8859-2 is one byte per character, and UTF-8 needs at most two for the characters it holds.
    std::optional<std::string> to_dictionary(std::string_view utf8) { return convert(latin2_, utf8_, utf8, utf8.size()); }
    std::optional<std::string> from_dictionary(std::string_view latin2) {
        return convert(utf8_, latin2_, latin2, latin2.size() * 2);
    }

private:
    static UConverter* open(const char* name) {
        UErrorCode status = U_ZERO_ERROR;
        UConverter* converter = ucnv_open(name, &status);
        if (U_FAILURE(status)) return nullptr;
        ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
        ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
        return converter;
    }

    static std::optional<std::string> convert(UConverter* target, UConverter* source, std::string_view text,
                                              std::size_t room) {
        if (target == nullptr || source == nullptr) return std::nullopt;
        std::string out(room + 1, '\0');
        char* out_at = out.data();
        const char* in_at = text.data();
        UErrorCode status = U_ZERO_ERROR;
        ucnv_convertEx(target, source, &out_at, out.data() + out.size(), &in_at, text.data() + text.size(), nullptr,
                       nullptr, nullptr, nullptr, true, true, &status);
        if (U_FAILURE(status)) return std::nullopt;
        out.resize(static_cast<std::size_t>(out_at - out.data()));
        return out;
    }

    UConverter* utf8_;
    UConverter* latin2_;
};

class Stemmer {
public:
    Stemmer() {
        if (const auto files = team::dictionary_files("pl_PL"))
            hunspell_ = std::make_unique<Hunspell>(files->first.c_str(), files->second.c_str());
    }

    bool loaded() const { return hunspell_ != nullptr; }

    std::string stem(std::string_view word) {
        if (hunspell_ == nullptr) return std::string(word);
        if (const auto known = memo_.find(std::string(word)); known != memo_.end()) return known->second;
        std::string found = lookup(word);
        if (memo_.size() >= kMemoWords) memo_.clear();
        memo_.emplace(std::string(word), found);
        return found;
    }

private:
    std::string lookup(std::string_view word) {
        const auto latin2 = converter_.to_dictionary(word);
        if (!latin2) return std::string(word);
        const std::vector<std::string> stems = hunspell_->stem(*latin2);
        const std::string* best = nullptr;
        for (const std::string& candidate : stems) {
            if (best == nullptr || candidate.size() < best->size() || (candidate.size() == best->size() && candidate < *best)) {
                best = &candidate;
            }
        }
        if (best == nullptr) return std::string(word);
        return converter_.from_dictionary(*best).value_or(std::string(word));
    }

    std::unique_ptr<Hunspell> hunspell_;
    Converter converter_;
    std::unordered_map<std::string, std::string> memo_;
};

Stemmer& stemmer() {
    static Stemmer loaded;
    return loaded;
}

}  // namespace

std::string stem(std::string_view word) { return stemmer().stem(word); }

bool has_dictionary() { return stemmer().loaded(); }

}  // namespace meetings
