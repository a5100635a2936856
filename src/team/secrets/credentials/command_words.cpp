// A word's reading depends on the limit only where the limit stopped a look: a word cut at it, a
// quote or an entity whose close was not found before it. Everything read before the first such
// look is the same under any larger limit, and is what a later reading on the line shares.
#include "team/secrets/credentials/command_words.h"

#include <algorithm>

namespace secrets {
namespace {

// How many words behind the last command a reading may keep before it drops them.
constexpr std::size_t kKeptBehind = 256;

// What one reading found: how many of its words no larger limit changes, where to go on past
// them, and whether it found the command's end before any look the limit stopped.
struct WordsRead {
    std::size_t settled = 0;
    std::size_t resume = 0;
    bool ended = false;
};

bool ends_command(std::string_view text, std::size_t p) {
    const char c = text[p];
    return c == '\r' || c == '\n' || c == '|' || c == ';' || c == '<' || c == '>' ||
           (c == '&' && text.substr(p).starts_with("&&"));
}

bool ends_word(char c) {
    return command_gap(c) || c == '\r' || c == '\n' || c == '|' || c == ';' || c == '<' || c == '>' || c == '"' ||
           c == '\'';
}

// The words from `p` to the command's end or `limit`, appended to `out`.
WordsRead read_words(std::string_view text, std::size_t p, std::size_t limit, std::vector<CommandWord>& out) {
    const std::size_t base = out.size();
    const std::string_view within = text.substr(0, limit);
    WordsRead read{0, p, false};
    bool settled = true;
    const auto push = [&](Span written, Span inner, bool word_settled) {
        out.push_back(CommandWord{written, inner});
        settled = settled && word_settled;
        if (!settled) return;
        read.settled = out.size() - base;
        read.resume = written.end;
    };
    while (p < limit) {
        while (p < limit && command_gap(text[p])) ++p;
        if (p >= limit) break;
        if (ends_command(text, p)) {
            read.ended = settled;
            if (settled) read.resume = p;
            break;
        }
        // HTML writes the shell's quotes as entities.
        if (text[p] == '&') {
            bool entity_word = false;
            for (const std::string_view entity : {std::string_view("&quot;"), std::string_view("&#39;")}) {
                if (!text.substr(p).starts_with(entity)) continue;
                const std::size_t close = within.find(entity, p + entity.size());
                if (close == std::string_view::npos) {
                    settled = false;  // a larger limit may hold its close
                    break;
                }
                push({p, close + entity.size()}, {p + entity.size(), close}, true);
                p = close + entity.size();
                entity_word = true;
                break;
            }
            if (entity_word) continue;
        }
        const char quote = text[p];
        if (quote == '"' || quote == '\'') {
            const std::size_t close = within.find(quote, p + 1);
            if (close == std::string_view::npos) {
                settled = false;
                break;
            }
            push({p, close + 1}, {p + 1, close}, true);
            p = close + 1;
            continue;
        }
        const std::size_t start = p;
        while (p < limit && !ends_word(text[p])) ++p;
        // A quoted part glued to the word ("-p'x'", "--password=\"x\""): the quotes are the word's.
        if (p < limit && (text[p] == '"' || text[p] == '\'')) {
            const std::size_t close = within.find(text[p], p + 1);
            if (close != std::string_view::npos) {
                push({start, close + 1}, {start, close + 1}, true);
                p = close + 1;
                continue;
            }
            settled = false;
        }
        if (p == start) {  // a mark no word starts with
            settled = false;
            break;
        }
        push({start, p}, {start, p}, p < limit);
    }
    return read;
}

}  // namespace

bool command_gap(char c) { return c == ' ' || c == '\t'; }

std::vector<CommandWord> command_words(std::string_view text, std::size_t at, std::size_t limit) {
    std::vector<CommandWord> out;
    read_words(text, at, limit, out);
    return out;
}

bool CommandWords::aligned(const Reading& reading, std::size_t at, std::size_t& first) const {
    if (at >= reading.resume) {
        // Past the words that stay: the reading's next word if only gaps lie between.
        std::size_t gap = at;
        while (gap > reading.resume && command_gap(text_[gap - 1])) --gap;
        first = reading.settled;
        return gap == reading.resume;
    }
    const auto end = reading.words.begin() + static_cast<std::ptrdiff_t>(reading.settled);
    const auto word = std::lower_bound(reading.words.begin(), end, at,
                                       [](const CommandWord& w, std::size_t start) { return w.written.start < start; });
    if (word == end || word->written.start != at) return false;
    first = static_cast<std::size_t>(word - reading.words.begin());
    return true;
}

std::span<const CommandWord> CommandWords::after(std::size_t at, std::size_t limit) {
    while (at < limit && command_gap(text_[at])) ++at;
    if (at >= limit) return {};
    ++clock_;
    Reading* found = nullptr;
    std::size_t first = 0;
    for (Reading& reading : readings_) {
        if (!reading.live || reading.limit > limit) continue;
        reading.words.resize(reading.settled);
        if (aligned(reading, at, first)) {
            found = &reading;
            break;
        }
    }
    if (found == nullptr) {
        found = &*std::min_element(readings_.begin(), readings_.end(), [](const Reading& a, const Reading& b) {
            return (a.live ? a.used : 0) < (b.live ? b.used : 0);
        });
        found->words.clear();
        found->settled = 0;
        found->resume = at;
        found->ended = false;
        found->live = true;
        first = 0;
    }
    Reading& reading = *found;
    // Starts only move right: the words behind this one serve no later command. Dropped once they
    // are most of the reading, so a line of 800 000 characters holds one reach of words, not all.
    if (first >= kKeptBehind && first * 2 >= reading.words.size()) {
        reading.words.erase(reading.words.begin(), reading.words.begin() + static_cast<std::ptrdiff_t>(first));
        reading.settled -= first;
        first = 0;
    }
    reading.used = clock_;
    reading.limit = limit;
    if (!reading.ended && reading.resume < limit) {
        const WordsRead read = read_words(text_, reading.resume, limit, reading.words);
        reading.settled += read.settled;
        reading.resume = read.resume;
        reading.ended = read.ended;
    }
    return std::span<const CommandWord>(reading.words).subspan(first);
}

}  // namespace secrets
