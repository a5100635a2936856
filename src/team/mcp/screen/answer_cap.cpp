// Holding a screen answer to the cap.
#include "team/mcp/screen/answer_cap.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/writer.h"
#include "team/mcp/cut_at_word.h"

namespace mcp::screen {

namespace {

// The keys whose strings, at any depth below them, are free text a screen may shorten. Ids,
// dates, counts and keys the agent matches on are never among them.
constexpr std::array<std::string_view, 21> kTextKeys = {
    "subject", "project", "name",   "title",   "label",  "info",     "ac",     "text",   "note",     "description", "why",
    "reason",  "comment", "query",  "person",  "assignee", "pm",     "pmBackup", "status", "activity", "nudge",
};

bool text_key(std::string_view key) { return std::find(kTextKeys.begin(), kTextKeys.end(), key) != kTextKeys.end(); }

// No id, date, url or key the agent matches on is this long: a longer string under any key came
// whole from a file (a saved week's time stamp, the cache's fetchedAt) and is cut like a free text.
constexpr std::size_t kLongValue = 256;
// Which strings a cut may shorten: the free texts and the overlong values, or, when even the
// answer without its lists does not fit, every string.
enum class Cut { TextsAndLongValues, Everything };

std::size_t quoted_size(std::string_view text) {
    std::string out;
    json::append_quoted(out, text);
    return out.size();
}

// A free text of the answer, with its size as written in full.
struct Text {
    std::string* value = nullptr;
    std::size_t quoted = 0;
};

void collect(json::Value& value, bool under_text, Cut cut, std::vector<Text>& out) {
    if (value.is_string()) {
        if (under_text || cut == Cut::Everything || value.as_string().size() > kLongValue) {
            out.push_back({&value.as_string(), quoted_size(value.as_string())});
        }
        return;
    }
    if (value.is_array()) {
        for (json::Value& item : value.as_array()) collect(item, under_text, cut, out);
        return;
    }
    if (value.is_object()) {
        for (json::Member& member : value.as_object()) collect(member.value, under_text || text_key(member.key), cut, out);
    }
}

// The text as it stands when every text over `length` bytes is cut to at most that.
std::string cut_to(std::string_view text, std::size_t length) {
    return cut_at_word(text, character_head(text, length - kEllipsis.size()));
}

// The answer's size when every text over `length` bytes is cut; `fixed` is its size without them.
std::size_t size_at(const std::vector<Text>& texts, std::size_t fixed, std::size_t length) {
    std::size_t size = fixed;
    for (const Text& text : texts) size += text.value->size() > length ? quoted_size(cut_to(*text.value, length)) : text.quoted;
    return size;
}

// Cuts the texts to the largest length at which the answer fits; false when none does.
bool cut_texts(json::Value& answer, std::size_t cap, Cut cut = Cut::TextsAndLongValues) {
    std::vector<Text> texts;
    collect(answer, false, cut, texts);
    const std::size_t whole = json::dump(answer).size();
    if (whole <= cap) return true;
    std::size_t written = 0;
    std::size_t longest = 0;
    for (const Text& text : texts) {
        written += text.quoted;
        longest = std::max(longest, text.value->size());
    }
    const std::size_t fixed = whole - written;
    // The shortest cut leaves "…" alone.
    std::size_t low = kEllipsis.size();
    if (longest <= low || size_at(texts, fixed, low) > cap) return false;
    // A longer cut never makes the answer shorter: the largest length that fits lies in [low, longest).
    std::size_t high = longest;
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        if (size_at(texts, fixed, middle) <= cap) low = middle;
        else high = middle;
    }
    for (const Text& text : texts) {
        if (text.value->size() > low) *text.value = cut_to(*text.value, low);
    }
    return true;
}

}  // namespace

void cap_answer(json::Value& answer, std::size_t cap) {
    if (!answer.is_object() || json::dump(answer).size() <= cap) return;
    json::Value trial = answer;
    if (cut_texts(trial, cap)) {
        answer = std::move(trial);
        return;
    }
    // The top-level lists and objects as built, largest first (the first of equals first).
    struct Whole {
        std::string key;
        std::size_t size = 0;
    };
    std::vector<Whole> wholes;
    for (const json::Member& member : answer.as_object()) {
        if (member.value.is_array() || member.value.is_object()) wholes.push_back({member.key, json::dump(member.value).size()});
    }
    std::stable_sort(wholes.begin(), wholes.end(), [](const Whole& a, const Whole& b) { return a.size > b.size; });
    json::Value left_out = json::Value::array();
    for (const Whole& whole : wholes) {
        answer.erase(whole.key);
        left_out.push(json::Value(whole.key));
        trial = answer;
        json::Object& members = trial.as_object();
        const auto screen = std::find_if(members.begin(), members.end(), [](const json::Member& m) { return m.key == "screen"; });
        members.insert(screen, json::Member{"leftOut", left_out});
        if (cut_texts(trial, cap)) {
            answer = std::move(trial);
            return;
        }
    }
    // What is left is the builder's single values, some of them long: every string takes part.
    if (wholes.empty()) trial = answer;
    cut_texts(trial, cap, Cut::Everything);
    answer = std::move(trial);
}

}  // namespace mcp::screen
