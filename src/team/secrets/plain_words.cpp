// The process's dictionaries behind a memo, and the Polish marks an ASCII word may have lost.
#include "team/secrets/plain_words.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <mutex>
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
// A word of ASCII letters is tried with the Polish marks put back in at most this many ways, those
// with the fewest marks first: a word that lost one or two marks is found among them.
constexpr std::size_t kMarkedForms = 48;

// The budget this thread's lookups are drawn from, when one is in force, and all it has made.
thread_local WordBudget* in_force = nullptr;
thread_local std::size_t lookups = 0;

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
        // A word with too few lookups left is not remembered: another call may still find it.
        if (in_force != nullptr && in_force->left() < kMostPerWord) return false;
        const std::size_t before = lookups;
        const bool found = lookup(word);
        if (in_force != nullptr) in_force->spend(lookups - before);
        if (memo_.size() >= kMemoWords) memo_.clear();
        memo_.emplace(key, found);
        return found;
    }

    std::vector<std::string> stems(std::string_view word) {
        if (!loaded() || word.empty() || word.size() > kLongestWordBytes) return {};
        const std::lock_guard<std::mutex> lock(mutex_);
        const std::string key(word);
        if (const auto known = stem_memo_.find(key); known != stem_memo_.end()) return known->second;
        if (in_force != nullptr && in_force->left() < kMostPerWord) return {};
        const std::size_t before = lookups;
        std::vector<std::string> found = stem_lookup(utf8::folded(word));
        if (in_force != nullptr) in_force->spend(lookups - before);
        if (stem_memo_.size() >= kMemoWords) stem_memo_.clear();
        stem_memo_.emplace(key, found);
        return found;
    }

    bool english(std::string_view word) {
        if (english_ == nullptr || word.empty() || word.size() > kLongestWordBytes) return false;
        const std::lock_guard<std::mutex> lock(mutex_);
        return english_->spell(word);
    }

private:
    // The lookups of one word at most: as written and in lower case in each language, then with marks.
    static constexpr std::size_t kMostPerWord = 4 + kMarkedForms;

    bool spell(const team::Dictionary* dictionary, std::string_view word) {
        ++lookups;
        return dictionary->spell(word);
    }

    bool known(std::string_view word) {
        return (polish_ && spell(polish_, word)) || (english_ && spell(english_, word));
    }

    bool lookup(std::string_view word) {
        if (known(word)) return true;
        const std::string lower = utf8::folded(word);
        if (lower != word && known(lower)) return true;
        return polish_ && with_marks(lower);
    }

    std::vector<std::string> stem_lookup(const std::string& lower) {
        std::vector<std::string> out;
        const auto add = [&](const team::Dictionary* dictionary, std::string_view form) {
            if (dictionary == nullptr) return;
            ++lookups;
            for (const std::string& stem : dictionary->stems(form)) {
                std::string lower = utf8::folded(stem);
                if (std::find(out.begin(), out.end(), lower) == out.end()) out.push_back(std::move(lower));
            }
        };
        add(polish_, lower);
        add(english_, lower);
        if (!out.empty() || polish_ == nullptr) return out;
        // "podala": the first marked form the dictionary knows is the word that lost its marks.
        std::string marked_form = lower;
        std::vector<std::size_t> places;
        for (std::size_t i = 0; i < lower.size(); ++i) {
            if (static_cast<unsigned char>(lower[i]) >= 0x80) return out;
            if (!marked(lower[i]).empty()) places.push_back(i);
        }
        std::size_t tries = kMarkedForms;
        for (std::size_t marks = 1; marks <= places.size() && tries > 0; ++marks) {
            std::string form = lower;
            if (with_marks(form, places, 0, marks, 0, tries, &marked_form)) {
                add(polish_, marked_form);
                break;
            }
        }
        return out;
    }

    // "dziala" may be "działa": each ASCII letter that Polish also writes with a mark is tried both
    // ways, with one mark put back, then two, and so on, up to a bound.
    bool with_marks(const std::string& lower) {
        std::vector<std::size_t> places;
        for (std::size_t i = 0; i < lower.size(); ++i) {
            const auto byte = static_cast<unsigned char>(lower[i]);
            if (byte >= 0x80) return false;
            if (!marked(lower[i]).empty()) places.push_back(i);
        }
        std::size_t tries = kMarkedForms;
        std::string form = lower;
        for (std::size_t marks = 1; marks <= places.size() && tries > 0; ++marks) {
            if (with_marks(form, places, 0, marks, 0, tries, nullptr)) return true;
        }
        return false;
    }

    // Whether `marks` more marks put at places from `first` on make a word of `form`, in which the
    // marks put before `first` moved the later letters `shift` bytes on (each mark is two bytes).
    bool with_marks(std::string& form, const std::vector<std::size_t>& places, std::size_t first, std::size_t marks,
                    std::size_t shift, std::size_t& tries, std::string* found) {
        if (marks == 0) {
            if (tries == 0) return false;
            --tries;
            if (!spell(polish_, form)) return false;
            if (found != nullptr) *found = form;
            return true;
        }
        for (std::size_t k = first; k + marks <= places.size() && tries > 0; ++k) {
            const std::size_t at = places[k] + shift;
            const char letter = form[at];
            const std::string_view ways = marked(letter);
            for (std::size_t way = 0; way < ways.size(); way += 2) {
                form.replace(at, 1, ways.substr(way, 2));
                const bool spelt = with_marks(form, places, k + 1, marks - 1, shift + 1, tries, found);
                form.replace(at, 2, 1, letter);
                if (spelt) return true;
            }
        }
        return false;
    }

    const team::Dictionary* polish_;
    const team::Dictionary* english_;
    std::mutex mutex_;
    std::unordered_map<std::string, bool> memo_;
    std::unordered_map<std::string, std::vector<std::string>> stem_memo_;
};

Words& words() {
    static Words loaded;
    return loaded;
}

}  // namespace

bool plain_word(std::string_view word) { return words().plain(word); }

bool english_word(std::string_view word) { return words().english(word); }
std::vector<std::string> word_stems(std::string_view word) { return words().stems(word); }
bool has_word_list() { return words().loaded(); }

WordBudget::Spending::Spending(WordBudget& budget) : outer_(in_force == nullptr) {
    if (outer_) in_force = &budget;
}

WordBudget::Spending::~Spending() {
    if (outer_) in_force = nullptr;
}

std::size_t lookups_made() { return lookups; }

}  // namespace secrets
