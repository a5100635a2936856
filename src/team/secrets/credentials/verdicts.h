// What the judges of a value said of it, kept for the scan of one text. Several readers come to
// the same value ("pw: x" is a label's value and a key's), and each asks the same judges; a judge
// that offers a kept form (stands_for_none, credential) is asked of a value once, so a text of many
// short labelled values costs one judging per value, not one per reader. A value is told by where
// it stands in the text: one Verdicts serves one text, and must not outlive it (nor the keys it
// was asked with). Knows no judge: the judges use it, so it depends on none of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace secrets {

class Verdicts {
public:
    // Which judge a question is put to.
    enum class Judge : std::uint8_t { StandsForNone, Credential };

    // The answer kept for this question, or `ask`'s, then kept. `key` and `flags` are the judge's
    // other arguments.
    template <typename Ask>
    bool once(Judge judge, std::string_view value, std::string_view key, std::uint8_t flags, Ask ask) {
        const Question question{value.data(), value.size(), key, judge, flags};
        if (const auto said = said_.find(question); said != said_.end()) return said->second;
        const bool answer = ask();
        if (said_.size() < kMostKept) said_.emplace(question, answer);
        return answer;
    }

private:
    // More values than a call's texts hold; past it, judges are asked afresh.
    static constexpr std::size_t kMostKept = std::size_t{1} << 16;

    struct Question {
        const char* value;
        std::size_t size;
        std::string_view key;
        Judge judge;
        std::uint8_t flags;
        bool operator==(const Question&) const = default;
    };
    struct QuestionHash {
        std::size_t operator()(const Question& question) const;
    };

    std::unordered_map<Question, bool, QuestionHash> said_;
};

}  // namespace secrets
