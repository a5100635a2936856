// Each list is read once from its opening mark to its closing one, at most kListReach bytes, and
// the search resumes past it; a YAML list is a run of the text's lines. The pass is linear.
#include "team/secrets/credentials/argument_lists.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/utf8.h"
#include "team/secrets/credentials/call_arguments.h"
#include "team/secrets/credentials/credential_key.h"
#include "team/secrets/text_lines.h"
#include "team/secrets/text_spans.h"

namespace secrets {
namespace argument_reading {

constexpr std::size_t kListReach = 2048;
constexpr std::size_t kListItems = 64;
// The items of a call a nested list keeps, from the call's end: enough to hold the command's name.
constexpr std::size_t kEnclosingItems = 8;
// The fewest characters an option's password is taken with.
constexpr std::size_t kLeast = 4;

enum class Takes : std::uint8_t {
    Next,    // the next item: "-p", "x"
    Glued,   // glued to the option: "-px"
    Prompt,  // none: the option asks for it, and an item after it is a password only by its shape
};

// Short options that take a password, by the command that gives them that meaning: a short
// option's letter names nothing by itself.
struct ShortOption {
    std::string_view command;
    std::string_view option;
    Takes takes;
};

constexpr std::array<ShortOption, 16> kShortOptions = {{
    {"mysql", "-p", Takes::Glued},      {"mysqladmin", "-p", Takes::Glued}, {"mysqldump", "-p", Takes::Glued},
    {"mariadb", "-p", Takes::Glued},    {"mariadb-admin", "-p", Takes::Glued},
    {"sshpass", "-p", Takes::Next},     {"psql", "-W", Takes::Prompt},      {"redis-cli", "-a", Takes::Next},
    {"sqlcmd", "-P", Takes::Next},      {"bcp", "-P", Takes::Next},         {"ldapsearch", "-w", Takes::Next},
    {"ldapmodify", "-w", Takes::Next},  {"mongosh", "-p", Takes::Next},     {"mongo", "-p", Takes::Next},
    {"ipmitool", "-P", Takes::Next},    {"rabbitmqadmin", "-p", Takes::Next},
}};

// The marks that open an argument list and the one that closes each.
struct Bracket {
    char open;
    char close;
};
constexpr std::array<Bracket, 3> kBrackets = {{{'[', ']'}, {'(', ')'}, {'{', '}'}}};

// One item of a list: its text without quotes, and whether it was quoted.
struct Item {
    Span inner;
    bool quoted = false;
};

bool gap(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

class Lists {
public:
    Lists(std::string_view text, std::vector<SlotValue>& out) : text_(text), out_(out) {}

    // A bracketed list at `open`: its items, then where reading resumes.
    std::size_t bracketed(std::size_t open, char close) {
        const std::size_t limit = std::min(text_.size(), open + kListReach);
        // A list nested in a call goes on with the call's items: "spawn('mysqldump', ['-u', 'x', '-py'])".
        std::vector<Item> items = open == nested_at_ ? std::move(enclosing_) : std::vector<Item>{};
        enclosing_.clear();
        nested_at_ = std::string_view::npos;
        const std::size_t own = items.size();
        std::size_t p = open + 1;
        while (p < limit && items.size() < kListItems) {
            while (p < limit && gap(text_[p])) ++p;
            if (p >= limit) return p;
            if (text_[p] == close) {
                ++p;
                break;
            }
            if (const auto literal = quoted_at(text_, p, limit)) {
                items.push_back(Item{literal->first, true});
                p = literal->second;
            } else {
                // A bare item (a variable, a number) holds a place; a nested list is read on its own.
                const std::size_t start = p;
                while (p < limit && text_[p] != ',' && text_[p] != close && text_[p] != '\n') {
                    if (text_[p] == '[' || text_[p] == '(' || text_[p] == '{' || text_[p] == '"' || text_[p] == '\'') {
                        judge(items, own);
                        if (text_[p] != '"' && text_[p] != '\'') {
                            if (p > start) items.push_back(Item{Span{start, p}, false});
                            if (items.size() > kEnclosingItems) items.erase(items.begin(), items.end() - kEnclosingItems);
                            enclosing_ = std::move(items);
                            nested_at_ = p;
                        }
                        return p;
                    }
                    ++p;
                }
                items.push_back(Item{Span{start, p}, false});
            }
            while (p < limit && gap(text_[p])) ++p;
            if (p < limit && text_[p] == ',') {
                ++p;
                continue;
            }
            if (p < limit && text_[p] == close) {
                ++p;
                break;
            }
            break;  // no list of items: what follows is read on its own
        }
        judge(items, own);
        return p;
    }

    // The items of YAML lists: runs of lines that start, at one indentation, with "- ".
    void yaml_lists(const std::vector<Span>& lines) {
        std::vector<Item> items;
        std::size_t indent = 0;
        for (const Span& line : lines) {
            std::size_t p = line.start;
            while (p < line.end && (text_[p] == ' ' || text_[p] == '\t')) ++p;
            const bool item = p + 1 < line.end && text_[p] == '-' && text_[p + 1] == ' ';
            if (!item || (!items.empty() && p - line.start != indent) || items.size() >= kListItems) {
                judge(items);
                items.clear();
                if (!item) continue;
            }
            indent = p - line.start;
            std::size_t start = p + 2;
            while (start < line.end && text_[start] == ' ') ++start;
            std::size_t end = line.end;
            while (end > start && (text_[end - 1] == ' ' || text_[end - 1] == '\t')) --end;
            const Span inner = unquote(text_, start, end);
            items.push_back(Item{inner, inner.start != start});
        }
        judge(items);
    }

private:
    std::string_view of(Span span) const { return text_.substr(span.start, span.end - span.start); }

    // The command whose short option `option` is: the last item before it that names one.
    const ShortOption* short_option(const std::vector<Item>& items, std::size_t at, std::string_view option) const {
        for (std::size_t i = at; i-- > 0;) {
            std::string_view name = of(items[i].inner);
            if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos) name = name.substr(slash + 1);
            for (const ShortOption& row : kShortOptions)
                if (row.command == name && option.starts_with(row.option)) return &row;
        }
        return nullptr;
    }

    // A string that holds several arguments ("-S sql01 -U sa -P x") is read as the words a shell
    // would split it into.
    std::vector<Item> split(const std::vector<Item>& items, std::size_t& first) const {
        std::vector<Item> out;
        const std::size_t own = first;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i == own) first = out.size();
            const Item& item = items[i];
            const std::string_view word = of(item.inner);
            const bool several = item.quoted && word.find(' ') != std::string_view::npos &&
                                 (word.starts_with('-') || word.find(" -") != std::string_view::npos);
            if (!several) {
                out.push_back(item);
                continue;
            }
            for (std::size_t p = item.inner.start; p < item.inner.end;) {
                while (p < item.inner.end && gap(text_[p])) ++p;
                const std::size_t start = p;
                while (p < item.inner.end && !gap(text_[p])) ++p;
                if (p > start) out.push_back(Item{Span{start, p}, false});
            }
        }
        if (own >= items.size()) first = out.size();
        return out;
    }

    // The items from `own` on are the list's; those before it, of the call around it, only name its command.
    void judge(const std::vector<Item>& listed, std::size_t own = 0) {
        std::size_t first = own;
        const std::vector<Item> items = split(listed, first);
        for (std::size_t i = first; i < items.size(); ++i) {
            const std::string_view word = of(items[i].inner);
            if (word.size() < 2 || word[0] != '-' || word.find_first_of(" =") != std::string_view::npos) continue;
            const bool next = i + 1 < items.size() && !of(items[i + 1].inner).starts_with('-');
            std::string_view name = word;
            while (name.starts_with('-')) name.remove_prefix(1);
            // "-p$DB_PASS" is a short option with its value glued, not an option named "p$DB_PASS".
            const bool named = std::all_of(name.begin(), name.end(), [](char c) {
                return utf8::ascii_letter(c) || utf8::ascii_digit(c) || c == '-' || c == '_' || c == '.';
            });
            const Holds holds = named && name.size() >= 3 ? key_holds(name) : Holds::Nothing;
            if ((holds == Holds::Password || holds == Holds::Secret) && !key_about_credential(name)) {
                // A password option's value is its password whatever its letters.
                const std::string_view value = next ? of(items[i + 1].inner) : std::string_view{};
                if (next && ((holds == Holds::Password && passed_password(value, kLeast)) ||
                             key_value_credential(value, name, holds, items[i + 1].quoted))) {
                    out_.push_back(SlotValue{items[i + 1].inner, holds == Holds::Password});
                    ++i;
                }
                continue;
            }
            if (word.starts_with("--")) continue;
            const ShortOption* row = short_option(items, i, word);
            if (!row) continue;
            // What the option takes is its password, whatever its letters.
            if (row->takes == Takes::Glued && word.size() > row->option.size()) {
                const Span value{items[i].inner.start + row->option.size(), items[i].inner.end};
                if (passed_password(of(value), kLeast)) out_.push_back(SlotValue{value, true});
            } else if (row->takes == Takes::Next && word == row->option && next &&
                       passed_password(of(items[i + 1].inner), kLeast)) {
                out_.push_back(SlotValue{items[i + 1].inner, true});
                ++i;
            } else if (word == row->option && next && credential_literal(of(items[i + 1].inner), true)) {
                // An option that takes its value glued takes it as the next item too where a
                // program lists it so: "-p", "5ydYgqTxIBAiCofj"; a database's name there is no
                // credential's shape.
                out_.push_back(SlotValue{items[i + 1].inner, true});
                ++i;
            }
        }
    }

    std::string_view text_;
    std::vector<SlotValue>& out_;
    std::vector<Item> enclosing_;
    std::size_t nested_at_ = std::string_view::npos;
};

}  // namespace argument_reading

std::vector<std::string_view> argument_list_triggers() {
    std::vector<std::string_view> out;
    for (const argument_reading::ShortOption& row : argument_reading::kShortOptions) {
        out.push_back(row.command);
        out.push_back(row.option);
    }
    return out;
}

std::vector<SlotValue> argument_list_values(std::string_view text, const std::vector<Span>& lines) {
    using namespace argument_reading;
    std::vector<SlotValue> out;
    Lists lists(text, out);
    for (std::size_t p = 0; p < text.size();) {
        const auto bracket = std::find_if(kBrackets.begin(), kBrackets.end(), [&](const Bracket& one) { return one.open == text[p]; });
        if (bracket == kBrackets.end()) {
            ++p;
            continue;
        }
        p = std::max(p + 1, lists.bracketed(p, bracket->close));
    }
    lists.yaml_lists(lines);
    std::sort(out.begin(), out.end(), [](const SlotValue& a, const SlotValue& b) { return a.span.start < b.span.start; });
    return out;
}

}  // namespace secrets
