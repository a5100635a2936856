// A row's values are cut at "|" only: sqlite's list mode quotes nothing, so a value holding "|"
// shows one value too many, and such a row is passed over rather than guessed at.
#include "team/secrets/credentials/query_rows.h"

#include <algorithm>
#include <string>

#include "core/utf8.h"
#include "team/secrets/credentials/credential_key.h"
#include "team/secrets/credentials/credential_shape.h"
#include "team/secrets/text_spans.h"

namespace secrets {
namespace {

constexpr std::size_t kRowLines = 40;
constexpr std::size_t kRowsReach = 8192;
constexpr std::size_t kLineReach = 512;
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

// A value of a row under "select *" that is a password by itself: letters and digits, no address,
// no date, no number alone.
bool password_cell(std::string_view cell) {
    if (cell.size() < 6 || cell.size() > 128 || cell.find_first_of("@ \t") != std::string_view::npos) return false;
    const bool letter = std::any_of(cell.begin(), cell.end(), utf8::ascii_letter);
    const bool digit = std::any_of(cell.begin(), cell.end(), utf8::ascii_digit);
    return letter && digit && !names_elsewhere(cell) && credential(cell, Family::Password, Place::Beside, true);
}

}  // namespace

std::string_view selecting_query_pattern() {
    // The columns named, one a password's; or every column, of a query that asks about a password.
    return R"re((?i:(?-u:\b)select[ \t]+[A-Za-z0-9_.,`"\[\] \t]{0,200}(?:pass|pwd|has[łl]o|secret|token)[A-Za-z0-9_.,`"\[\] \t]{0,200}[ \t]from[ \t])re"
           R"re(|(?-u:\b)select[ \t]+\*[ \t]+from[ \t][^\n;|]{0,200}?(?:pass(?:word|wd)?|pwd|has[łl]o)(?:_[A-Za-z0-9_]*)?(?-u:\b)))re";
}

QueryRows query_rows(std::string_view text, std::string_view columns, std::size_t query_end) {
    QueryRows read{{}, query_end};
    std::vector<RowValue>& out = read.values;
    const std::vector<std::string> names = column_names(columns);
    // "select * … where password …": the columns are not named, so a value that is a password by
    // itself is one, in rows of as many values as the first.
    const bool every = names.size() == 1 && names.front() == "*";
    std::size_t width = 0;
    if (!every && (names.size() < 2 || names.size() > kColumns)) return read;
    std::size_t column = names.size();
    Holds holds = Holds::Nothing;
    for (std::size_t i = 0; i < names.size() && column == names.size(); ++i) {
        const Holds found = key_holds(names[i]);
        if ((found == Holds::Password || found == Holds::Secret) && !key_about_credential(names[i])) {
            column = i;
            holds = found;
        }
    }
    if (column == names.size() && !every) return read;
    // A row is a stretch of values joined by "|", exactly as many as the query names.
    const auto row = [&](std::size_t start, std::size_t end) {
        std::vector<Span> cells;
        std::size_t cell = start;
        const std::size_t most = every ? (width == 0 ? kColumns : width) : names.size();
        for (std::size_t p = start; p <= end && cells.size() <= most; ++p) {
            if (p < end && text[p] != '|') continue;
            cells.push_back(Span{cell, p});
            cell = p + 1;
        }
        if (every) {
            if (cells.size() < 2 || cells.size() > most || (width != 0 && cells.size() != width)) return false;
            // A blank inside a value: rows one after another on a line, read each apart.
            for (const Span& one : cells)
                if (text.substr(one.start, one.end - one.start).find_first_of(" \t") != std::string_view::npos) return false;
            width = cells.size();
            for (std::size_t i = 1; i < cells.size(); ++i) {
                const std::string_view written = text.substr(cells[i].start, cells[i].end - cells[i].start);
                if (password_cell(written)) out.push_back(RowValue{cells[i], true});
            }
            return true;
        }
        if (cells.size() != names.size()) return false;
        const Span value = cells[column];
        const std::string_view written = text.substr(value.start, value.end - value.start);
        // A blank in the password's value: rows one after another on a line, read each apart.
        if (written.find_first_of(" \t") != std::string_view::npos) return false;
        if (!written.empty() && key_value_credential(written, names[column], holds, false))
            out.push_back(RowValue{value, holds == Holds::Password});
        return true;
    };
    const std::size_t limit = std::min(text.size(), query_end + kRowsReach);
    // A line is looked at no further than a row's reach: a line longer is read in pieces.
    const auto line_end_at = [&](std::size_t p) {
        const std::size_t reach = std::min(limit, p + kLineReach);
        return std::min(text.substr(0, reach).find('\n', p), reach);
    };
    // The rest of the query's line after its ";", then the lines below.
    const std::size_t line_end = line_end_at(query_end);
    std::size_t start = text.substr(0, line_end).find(';', query_end);
    start = start == std::string_view::npos ? line_end : start + 1;
    for (std::size_t lines = 0; lines < kRowLines && start < limit; ++lines) {
        const std::size_t end = lines == 0 ? line_end : line_end_at(start);
        std::size_t first = start, last = end;
        while (first < last && white_space_at(text, first) > 0) first += white_space_at(text, first);
        if (last > first && text[last - 1] == '\r') --last;
        const std::string_view line = utf8::trimmed(text.substr(first, last - first));
        // The query's own line may end in a note of no rows ("-- all users").
        if (line.empty() || (lines == 0 && line.find('|') == std::string_view::npos)) {
            if (lines > 0) break;
            start = end + 1;
            continue;
        }
        if (line.starts_with("sqlite>") || line.find('|') == std::string_view::npos) break;
        const std::size_t at = static_cast<std::size_t>(line.data() - text.data());
        if (row(at, at + line.size())) {
            read.end = end;
            start = end + 1;
            continue;
        }
        // Rows one after another, as a subject writes them on one line: from the line's start to
        // the first word that is no row.
        std::size_t rows_end = at;
        for (std::size_t p = at; p < at + line.size();) {
            while (p < at + line.size() && (text[p] == ' ' || text[p] == '\t')) ++p;
            const std::size_t word = p;
            while (p < at + line.size() && text[p] != ' ' && text[p] != '\t') ++p;
            if (p == word || !row(word, p)) break;
            rows_end = p;
        }
        if (rows_end == at) break;
        read.end = rows_end;
        if (rows_end < at + line.size()) break;
        start = end + 1;
    }
    return read;
}

}  // namespace secrets
