// The process's dictionaries behind a memo, and the Polish marks an ASCII word may have lost.
#include "team/secrets/plain_words.h"

#include <array>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/utf8.h"
#include "team/dictionaries.h"

namespace secrets {
namespace {

// Far more than the words that stand after labels in a team's tickets; when full, it starts again.
constexpr std::size_t kMemoWords = 50000;
// Longer than any word of the dictionaries, in UTF-8 bytes.
constexpr std::size_t kLongestWordBytes = 100;
// A word of ASCII letters is tried with the Polish marks put back in at most this many ways.
constexpr std::size_t kMarkedForms = 256;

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
    Words() : polish_(team::dictionary("pl_PL")), english_(team::dictionary("en_US")) {}

    bool loaded() const { return polish_ != nullptr || english_ != nullptr; }

    bool plain(std::string_view word) {
        // No word of either language is this long; a longer one is never looked up, nor spelled
        // out with its marks put back, however long the text hands it in.
        if (!loaded() || word.empty() || word.size() > kLongestWordBytes) return false;
        const std::lock_guard<std::mutex> lock(mutex_);
        const std::string key(word);
        if (const auto known = memo_.find(key); known != memo_.end()) return known->second;
        const bool found = lookup(word);
        if (memo_.size() >= kMemoWords) memo_.clear();
        memo_.emplace(key, found);
        return found;
    }

    bool english(std::string_view word) {
        if (english_ == nullptr || word.empty() || word.size() > kLongestWordBytes) return false;
        const std::lock_guard<std::mutex> lock(mutex_);
        return english_->spell(word);
    }

private:
    bool known(std::string_view word) {
        return (polish_ && polish_->spell(word)) || (english_ && english_->spell(word));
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
            if (polish_->spell(form)) return true;
        }
        return false;
    }

    const team::Dictionary* polish_;
    const team::Dictionary* english_;
    std::mutex mutex_;
    std::unordered_map<std::string, bool> memo_;
};

Words& words() {
    static Words loaded;
    return loaded;
}

}  // namespace

bool plain_word(std::string_view word) { return words().plain(word); }

bool english_word(std::string_view word) { return words().english(word); }
bool has_word_list() { return words().loaded(); }

}  // namespace secrets
