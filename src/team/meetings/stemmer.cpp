// The process's pl_PL dictionary behind a memo.
#include "team/meetings/stemmer.h"

#include <mutex>
#include <unordered_map>
#include <vector>

#include "team/dictionaries.h"

namespace meetings {

namespace {

// Far more than the words of a team's open subjects; when full, the memo starts again.
constexpr std::size_t kMemoWords = 200000;

class Stemmer {
public:
    Stemmer() : polish_(team::dictionary("pl_PL")) {}

    bool loaded() const { return polish_ != nullptr; }

    std::string stem(std::string_view word) {
        if (polish_ == nullptr) return std::string(word);
        const std::lock_guard<std::mutex> lock(mutex_);
        if (const auto known = memo_.find(std::string(word)); known != memo_.end()) return known->second;
        std::string found = lookup(word);
        if (memo_.size() >= kMemoWords) memo_.clear();
        memo_.emplace(std::string(word), found);
        return found;
    }

private:
    std::string lookup(std::string_view word) const {
        const std::vector<std::string> stems = polish_->stems(word);
        const std::string* best = nullptr;
        for (const std::string& candidate : stems) {
            if (best == nullptr || candidate.size() < best->size() || (candidate.size() == best->size() && candidate < *best)) {
                best = &candidate;
            }
        }
        return best == nullptr ? std::string(word) : *best;
    }

    const team::Dictionary* polish_;
    std::mutex mutex_;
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
