// The `search_tickets` tool: open cached tickets whose subject holds every word of the query,
// ignoring case and Polish marks, directly or through the Polish stem of a word, newest change
// first, at most 20. Subjects are compared as the agent sees them, masked, through the mask's
// probe, which leaves the process's vault as it was: only the rows shown place secrets in it.
#include "team/mcp/tools/search_tickets.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "core/utf8.h"
#include "team/mcp/call.h"
#include "team/mcp/reads.h"
#include "team/mcp/rows/ticket_row.h"
#include "team/mcp/schema.h"
#include "team/mcp/tools/tools.h"
#include "team/meetings/words.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "search_tickets";
constexpr std::size_t kShown = 20;
constexpr std::string_view kNoWords = "query needs at least one word";
// Far beyond any subject's length, so no query that can match is refused; a longer one is refused
// before it is folded or stemmed.
constexpr std::uint64_t kQueryLimit = 1000;

json::Value entry(const CatalogueContext& context) {
    json::Value properties = json::object({
        {"query", json::object({{"type", "string"}, {"minLength", 1}, {"maxLength", kQueryLimit}})},
        {"projectId",
         json::object({{"type", "integer"},
                       {"minimum", 1},
                       {"description", fmt::format("Only this {} project", context.words.name)}})},
    });
    return tool(kName,
                "Open cached tickets whose subject contains every word of the query anywhere, ignoring case and "
                "Polish diacritics, newest change first, at most 20.",
                schema(std::move(properties), {"query"}));
}

// The texts of a text's search words and their stems, each once, in byte order.
std::set<std::string> stem_set(std::string_view text) {
    const std::vector<std::string> texts = meetings::stems(meetings::words(text));
    return {texts.begin(), texts.end()};
}

// One word of the query: folded, and its stems when it is letters only (a word with a digit, a
// hyphen or another sign must occur as it is).
struct QueryWord {
    std::string folded;
    std::set<std::string> stems;
};

std::vector<QueryWord> query_words(std::string_view query) {
    std::vector<QueryWord> words;
    const utf8::Chars chars = utf8::decode(query);
    auto at = chars.begin();
    while (at != chars.end()) {
        const auto start = std::find_if_not(at, chars.end(), utf8::white_space);
        at = std::find_if(start, chars.end(), utf8::white_space);
        if (start == at) continue;
        const utf8::Chars word(start, at);
        const std::string text = utf8::encode(word);
        const bool letters = std::all_of(word.begin(), word.end(), utf8::alphabetic);
        words.push_back(QueryWord{fold(text), letters ? stem_set(text) : std::set<std::string>{}});
    }
    return words;
}

// A subject as the matcher compares it: its folded masked text, and the stem text, made only when
// a word is not found in the folded text.
class Subject {
public:
    explicit Subject(std::string masked) : masked_(std::move(masked)), folded_(fold(masked_)) {}

    bool matches(const QueryWord& word) {
        if (folded_.find(word.folded) != std::string::npos) return true;
        if (word.stems.empty()) return false;
        const std::string& stems = stem_text();
        return std::any_of(word.stems.begin(), word.stems.end(),
                           [&](const std::string& stem) { return stems.find(stem) != std::string::npos; });
    }

private:
    const std::string& stem_text() {
        if (!stem_text_) {
            std::string joined;
            for (const std::string& text : stem_set(masked_)) {
                if (!joined.empty()) joined.push_back(' ');
                joined += text;
            }
            stem_text_ = std::move(joined);
        }
        return *stem_text_;
    }

    std::string masked_;
    std::string folded_;
    std::optional<std::string> stem_text_;
};

ToolResult body(Call& call, const SearchArgs& args) {
    const std::string base = TRY(call.base());
    const std::vector<QueryWord> words = query_words(args.query);
    // Before the cache: an empty query is refused even before Velmora's first sync.
    if (words.empty()) return core::fail(ToolError{std::string(kNoWords)});
    const model::Cache& cache = TRY(call.synced());
    const mask::Mask& mask = TRY(call.mask());

    std::vector<const model::Issue*> found;
    for (const auto& [key, ticket] : cache.issues) {
        if (!cache.open_status_ids.contains(ticket.status.id)) continue;
        if (args.project_id && ticket.project.id != *args.project_id) continue;
        Subject subject(mask.probe(ticket.subject));
        if (std::all_of(words.begin(), words.end(), [&](const QueryWord& word) { return subject.matches(word); })) {
            found.push_back(&ticket);
        }
    }
    newest_first(found);
    if (found.size() > kShown) found.resize(kShown);

    using enum rows::Column;
    const rows::TicketRows rows(mask, cache, base);
    json::Value shown = json::Value::array();
    for (const model::Issue* ticket : found) {
        shown.push(rows.row(*ticket, {Id, Subject, Url, Project, ProjectId, Status, Assignee, EstimatedHours}));
    }
    json::Value result = json::Value::object();
    result.push("fetchedAt", rows::fetched_at(cache));
    result.push("tickets", std::move(shown));
    return result;
}

}  // namespace

constinit const Tool search_tickets_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<SearchArgs, body>,
};

}  // namespace mcp
