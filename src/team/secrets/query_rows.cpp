// A row's values are cut at "|" only: sqlite's list mode quotes nothing, so a value holding "|"
// shows one value too many, and such a row is passed over rather than guessed at.
#include "team/secrets/query_rows.h"

#include <algorithm>
#include <string>

#include "core/utf8.h"
#include "team/secrets/credential_key.h"
#include "team/secrets/text_spans.h"

namespace secrets {
namespace {

constexpr std::size_t kRowLines = 40;
constexpr std::size_t kRowsReach = 8192;
constexpr std::size_t kColumns = 32;

// The names of the selected columns, each without its table ("u.password") or with its alias
// ("pass AS haslo" names "haslo").
std::vector<std::string> column_names(std::string_view columns) {
    std::vector<std::string> out;
    for (std::size_t p = 0; p <= columns.size() && out.size() <= kColumns;) {
        const std::size_t comma = std::min(columns.find(',', p), columns.size());
        std::string_view one = utf8::trimmed(columns.substr(p, comma - p));
        const std::size_t space = one.find_last_of(" \t");
        if (space != std::string_view::npos) one = one.substr(space + 1);
        const std::size_t dot = one.find_last_of('.');
        if (dot != std::string_view::npos) one = one.substr(dot + 1);
        std::string name;
        for (const char c : one)
            if (c != '`' && c != '"' && c != '[' && c != ']') name.push_back(c);
        out.push_back(name);
        p = comma + 1;
    }
    return out;
}

}  // namespace

std::string_view selecting_query_pattern() {
    return R"re((?i:(?-u:\b)select[ \t]+[A-Za-z0-9_.,`"\[\] \t]{0,200}(?:pass|pwd|has[łl]o|secret|token)[A-Za-z0-9_.,`"\[\] \t]{0,200}[ \t]from[ \t]))re";
}

QueryRows query_rows(std::string_view text, std::string_view columns, std::size_t query_end) {
    QueryRows read{{}, query_end};
    std::vector<SlotValue>& out = read.values;
    const std::vector<std::string> names = column_names(columns);
    if (names.size() < 2 || names.size() > kColumns) return read;
    std::size_t column = names.size();
    Holds holds = Holds::Nothing;
    for (std::size_t i = 0; i < names.size() && column == names.size(); ++i) {
        const Holds found = key_holds(names[i]);
        if ((found == Holds::Password || found == Holds::Secret) && !key_about_credential(names[i])) {
            column = i;
            holds = found;
        }
    }
    if (column == names.size()) return read;
    // A row is a stretch of values joined by "|", exactly as many as the query names.
    const auto row = [&](std::size_t start, std::size_t end) {
        std::vector<Span> cells;
        std::size_t cell = start;
        for (std::size_t p = start; p <= end && cells.size() <= names.size(); ++p) {
            if (p < end && text[p] != '|') continue;
            cells.push_back(Span{cell, p});
            cell = p + 1;
        }
        if (cells.size() != names.size()) return false;
        const Span value = cells[column];
        const std::string_view written = text.substr(value.start, value.end - value.start);
        if (!written.empty() && key_value_credential(written, names[column], holds, false))
            out.push_back(SlotValue{value, holds == Holds::Password});
        return true;
    };
    const std::size_t limit = std::min(text.size(), query_end + kRowsReach);
    // The rest of the query's line after its ";", then the lines below.
    std::size_t start = text.substr(0, limit).find(';', query_end);
    const std::size_t line_end = std::min(text.substr(0, limit).find('\n', query_end), limit);
    start = start == std::string_view::npos || start > line_end ? line_end : start + 1;
    for (std::size_t lines = 0; lines < kRowLines && start < limit; ++lines) {
        std::size_t end = std::min(text.substr(0, limit).find('\n', start), limit);
        // The line without the tags that open or close its block ("admin|x</pre>").
        std::size_t first = start, last = end;
        while (first < last && white_space_at(text, first) > 0) first += white_space_at(text, first);
        while (first < last && text[first] == '<') {
            const std::size_t close = text.substr(0, last).find('>', first);
            if (close == std::string_view::npos) break;
            first = close + 1;
        }
        if (last > first && text[last - 1] == '\r') --last;
        while (last > first && text[last - 1] == '>') {
            const std::size_t open = text.substr(first, last - first).rfind('<');
            if (open == std::string_view::npos) break;
            last = first + open;
        }
        // The rest of the query's own line is read once, rows or not.
        if (lines == 0) read.end = end;
        const std::string_view line = utf8::trimmed(text.substr(first, last - first));
        // The query's own line may end in a note of no rows ("-- all users").
        if (line.empty() || (lines == 0 && line.find('|') == std::string_view::npos)) {
            if (lines > 0) break;
            start = end + 1;
            continue;
        }
        if (line.starts_with("sqlite>") || line.find('|') == std::string_view::npos) break;
        read.end = end;
        const std::size_t at = static_cast<std::size_t>(line.data() - text.data());
        // One row on its line, or rows one after another as a subject writes them on one line.
        if (!row(at, at + line.size())) {
            bool any = false;
            for (std::size_t p = at; p < at + line.size();) {
                while (p < at + line.size() && (text[p] == ' ' || text[p] == '\t')) ++p;
                const std::size_t word = p;
                while (p < at + line.size() && text[p] != ' ' && text[p] != '\t') ++p;
                if (p > word && row(word, p)) any = true;
            }
            if (!any) break;
        }
        start = end + 1;
    }
    return read;
}

}  // namespace secrets
