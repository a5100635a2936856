// One compiled pattern of the privacy guard, and the searches over it. A search that cannot run
// (the pattern did not compile within its memory budget) is remembered by the `Searcher` and is
// never mistaken for "no match": whoever scanned the text must then show none of it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <re2/re2.h>

namespace secrets {

// Byte offsets into one text; start is inclusive, end exclusive.
struct Span {
    std::size_t start = 0;
    std::size_t end = 0;
    bool operator==(const Span&) const = default;
};

class Regex {
public:
    // The default memory budget of the engine.
    static constexpr std::int64_t kDefaultMemory = std::int64_t{8} << 20;

    // `pattern` in the scanner's syntax (syntax.h). Nothing is ever logged, whatever happens.
    explicit Regex(std::string_view pattern, std::int64_t memory = kDefaultMemory);
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    bool ok() const { return engine_.ok(); }
    const RE2& engine() const { return engine_; }
    // The number of a named group, or -1 when the pattern has none of that name.
    int group(const char* name) const;

private:
    RE2 engine_;
};

// A match with its groups; a group that took no part has a null data().
struct Match {
    static constexpr int kGroups = 4;
    std::array<re2::StringPiece, kGroups> groups;

    bool took_part(int group) const { return group >= 0 && groups[group].data() != nullptr; }
    Span span(std::string_view text, int group = 0) const;
};

enum class Anchor : std::uint8_t { None, Start };

class Searcher {
public:
    // The first match that starts at or after `from` and ends by `to` (the text's end at most);
    // the text outside stays context for "\b" and "^". False when there is none or the search fails.
    bool find(const Regex& regex, std::string_view text, std::size_t from, Match& match, Anchor anchor = Anchor::None,
              std::size_t to = std::string_view::npos);
    // The first match's extent alone. Placing a pattern's groups is a pass of its own, which for a
    // pattern of wide counted repetitions costs many times the search: a reader that can tell its
    // groups from the matched text asks for this.
    bool find_whole(const Regex& regex, std::string_view text, std::size_t from, Span& found);
    bool contains(const Regex& regex, std::string_view text, std::size_t from = 0,
                  std::size_t to = std::string_view::npos);
    // Every match left to right, none overlapping.
    std::vector<Span> spans(const Regex& regex, std::string_view text);

    // Some search could not run: its text has not been scanned.
    bool failed() const { return failed_; }
    void fail() { failed_ = true; }

private:
    bool failed_ = false;
};

}  // namespace secrets
