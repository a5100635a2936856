// Hunspell behind a lock and a memo. pl_PL speaks ISO-8859-2 and en_US UTF-8: each word is
// converted to the dictionary's own encoding through ICU, and a word that encoding cannot hold is
// not in that dictionary.
#include "team/secrets/plain_words.h"

#include <unicode/ucnv.h>

#include <hunspell/hunspell.hxx>

#include <array>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/utf8.h"
#include "team/dictionary_dirs.h"

namespace secrets {
namespace {

namespace fs = std::filesystem;

// Far more than the words that stand after labels in a team's tickets; when full, it starts again.
constexpr std::size_t kMemoWords = 50000;
// A word of ASCII letters is tried with the Polish marks put back in at most this many ways.
constexpr std::size_t kMarkedForms = 256;

// One dictionary with the converter from UTF-8 to its encoding (none for a UTF-8 dictionary).
class Dictionary {
public:
    static std::unique_ptr<Dictionary> load(std::string_view language) {
        const auto files = team::dictionary_files(language);
        if (!files) return nullptr;
        return std::unique_ptr<Dictionary>(new Dictionary(files->first, files->second));
    }
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;
    ~Dictionary() {
        if (converter_ != nullptr) ucnv_close(converter_);
    }

    bool knows(std::string_view utf8) {
        const std::optional<std::string> word = encoded(utf8);
        return word && hunspell_.spell(*word);
    }

private:
    Dictionary(const fs::path& affix, const fs::path& words) : hunspell_(affix.c_str(), words.c_str()) {
        const std::string encoding = hunspell_.get_dict_encoding();
        utf8_ = encoding == "UTF-8" || encoding == "utf-8";
        if (utf8_) return;
        UErrorCode status = U_ZERO_ERROR;
        converter_ = ucnv_open(encoding.c_str(), &status);
        if (U_FAILURE(status)) {
            converter_ = nullptr;
            return;
        }
        ucnv_setFromUCallBack(converter_, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    }

    std::optional<std::string> encoded(std::string_view utf8) {
        if (utf8_) return std::string(utf8);
        if (converter_ == nullptr) return std::nullopt;
        // A single-byte encoding needs no more bytes than UTF-8 does.
        std::string out(utf8.size() + 1, '\0');
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = ucnv_fromAlgorithmic(converter_, UCNV_UTF8, out.data(), static_cast<int32_t>(out.size()),
                                                    utf8.data(), static_cast<int32_t>(utf8.size()), &status);
        if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING) return std::nullopt;
        out.resize(static_cast<std::size_t>(length));
        return out;
    }

    Hunspell hunspell_;
    bool utf8_ = false;
    UConverter* converter_ = nullptr;
};

// The ways an ASCII letter may be written with a Polish mark.
std::string_view marked(char c) {
    switch (c) {
        case 'a': return "ą";
        case 'c': return "ć";
        case 'e': return "ę";
        case 'l': return "ł";
        case 'n': return "ń";
        case 'o': return "ó";
        case 's': return "ś";
        case 'z': return "źż";
        default: return {};
    }
}

class Words {
public:
    Words() : polish_(Dictionary::load("pl_PL")), english_(Dictionary::load("en_US")) {}

    bool loaded() const { return polish_ != nullptr || english_ != nullptr; }

    bool plain(std::string_view word) {
        if (!loaded() || word.empty()) return false;
        const std::lock_guard<std::mutex> lock(mutex_);
        const std::string key(word);
        if (const auto known = memo_.find(key); known != memo_.end()) return known->second;
        const bool found = lookup(word);
        if (memo_.size() >= kMemoWords) memo_.clear();
        memo_.emplace(key, found);
        return found;
    }

private:
    bool known(std::string_view word) {
        return (polish_ && polish_->knows(word)) || (english_ && english_->knows(word));
    }

    bool lookup(std::string_view word) {
        if (known(word)) return true;
        const std::string lower = utf8::folded(word);
        if (lower != word && known(lower)) return true;
        return polish_ && with_marks(lower);
    }

    // "dziala" may be "działa": each ASCII letter that Polish also writes with a mark is tried both
    // ways, up to a bound.
    bool with_marks(const std::string& lower) {
        std::vector<std::size_t> places;
        for (std::size_t i = 0; i < lower.size(); ++i) {
            const auto byte = static_cast<unsigned char>(lower[i]);
            if (byte >= 0x80) return false;
            if (!marked(lower[i]).empty()) places.push_back(i);
        }
        if (places.empty()) return false;
        // Each place: 0 as written, then each marked form (two bytes each).
        std::vector<std::size_t> choice(places.size(), 0);
        for (std::size_t tried = 0; tried < kMarkedForms; ++tried) {
            std::size_t digit = 0;
            while (digit < places.size()) {
                const std::size_t ways = 1 + marked(lower[places[digit]]).size() / 2;
                if (++choice[digit] < ways) break;
                choice[digit] = 0;
                ++digit;
            }
            if (digit == places.size()) return false;
            std::string form;
            std::size_t next = 0;
            for (std::size_t k = 0; k < places.size(); ++k) {
                form.append(lower, next, places[k] - next);
                if (choice[k] == 0) form.push_back(lower[places[k]]);
                else form.append(marked(lower[places[k]]).substr((choice[k] - 1) * 2, 2));
                next = places[k] + 1;
            }
            form.append(lower, next);
            if (polish_->knows(form)) return true;
        }
        return false;
    }

    std::unique_ptr<Dictionary> polish_;
    std::unique_ptr<Dictionary> english_;
    std::mutex mutex_;
    std::unordered_map<std::string, bool> memo_;
};

Words& words() {
    static Words loaded;
    return loaded;
}

}  // namespace

bool plain_word(std::string_view word) { return words().plain(word); }

bool has_word_list() { return words().loaded(); }

}  // namespace secrets
