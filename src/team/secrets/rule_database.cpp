#include "team/secrets/rule_database.h"

#include <hs/hs.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <optional>
#include <utility>
#include <vector>

#include "core/utf8.h"

namespace secrets {
namespace {

// Names the layout below and the flags the expressions are compiled with: a change to either
// makes every database made before it one of "other patterns".
constexpr std::string_view kDatabaseMagic = "vx rule set database 2\n";

// Every expression reads characters, not bytes, and is reported once per scan; an expression
// that matches the empty text (all of it assertions) is reported, not refused.
constexpr unsigned kDatabaseFlags = HS_FLAG_UTF8 | HS_FLAG_SINGLEMATCH | HS_FLAG_ALLOWEMPTY;

// FNV-1a over what the database was made from: the library's version and each expression in
// order, each ended by a zero byte (no expression holds one).
std::uint64_t database_fingerprint(std::span<const std::string> patterns) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto add = [&hash](std::string_view bytes) {
        for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        hash = hash * 1099511628211ull;
    };
    add(hs_version());
    for (const std::string& pattern : patterns) add(database_expression(pattern));
    return hash;
}

void put_word(std::string& out, std::uint64_t value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, sizeof value);
}

bool take_word(std::string_view& in, std::uint64_t& value) {
    if (in.size() < sizeof value) return false;
    std::memcpy(&value, in.data(), sizeof value);
    in.remove_prefix(sizeof value);
    return true;
}

// The header: magic, the version of the Hyperscan that made it (its length, then its bytes; the
// fingerprint holds it too, and a refusal names it), fingerprint, the number of patterns the
// database could not hold and their indexes. What follows it is Hyperscan's serialized database.
struct DatabaseHeader {
    std::string version;
    std::uint64_t fingerprint = 0;
    std::vector<std::size_t> unheld;
};

// Reads the header off the front of `in`, which is left holding Hyperscan's part.
std::optional<DatabaseHeader> read_database_header(std::string_view& in) {
    if (!in.starts_with(kDatabaseMagic)) return std::nullopt;
    in.remove_prefix(kDatabaseMagic.size());
    DatabaseHeader header;
    std::uint64_t length = 0;
    if (!take_word(in, length) || length > in.size()) return std::nullopt;
    header.version = std::string(in.substr(0, length));
    in.remove_prefix(length);
    std::uint64_t count = 0;
    if (!take_word(in, header.fingerprint) || !take_word(in, count) || count > in.size() / sizeof count) return std::nullopt;
    for (std::uint64_t n = 0; n < count; ++n) {
        std::uint64_t index = 0;
        if (!take_word(in, index)) return std::nullopt;
        header.unheld.push_back(static_cast<std::size_t>(index));
    }
    return header;
}

// A compiled database, freed with its owner.
struct CompiledDatabase {
    hs_database_t* database = nullptr;
    ~CompiledDatabase() { hs_free_database(database); }
};

// Names each loaded database for good: a scratch space fitted to one is known by it, where an
// address may be reused by a database loaded after another was freed.
std::atomic<std::uint64_t> next_serial{1};

// The calling thread's scratch space, fitted to the database `serial` names; none when it cannot
// be. A scan needs one of its own, and fitting one walks the whole database (longer than scanning
// a short text), so each thread keeps one and fits it again only for another database.
hs_scratch_t* thread_scratch(const hs_database_t* database, std::uint64_t serial) {
    struct Scratch {
        hs_scratch_t* space = nullptr;
        std::uint64_t fitted = 0;
        ~Scratch() { hs_free_scratch(space); }
    };
    thread_local Scratch scratch;
    if (scratch.fitted == serial) return scratch.space;
    scratch.fitted = 0;
    if (hs_alloc_scratch(database, &scratch.space) != HS_SUCCESS) return nullptr;
    scratch.fitted = serial;
    return scratch.space;
}

// Hyperscan's callback, from C: it must not throw, so the list has room for every pattern before
// the scan (each is reported once at most).
int on_report(unsigned int id, unsigned long long, unsigned long long, unsigned int, void* context) {
    std::vector<std::size_t>& found = *static_cast<std::vector<std::size_t>*>(context);
    if (found.size() < found.capacity()) found.push_back(id);
    return 0;
}

// Where each item of the expression's outer level starts and where its repeat (the quantifier
// after it) ends; an expression with an outer alternative, or one this reading cannot follow, has
// none.
struct OuterItem {
    std::size_t start = 0;
    std::size_t atom_end = 0;
    std::size_t end = 0;
};

std::optional<std::vector<OuterItem>> outer_items(std::string_view expression) {
    std::vector<OuterItem> items;
    std::size_t i = 0;
    const auto skip_class = [&] {
        ++i;  // "["
        if (i < expression.size() && expression[i] == '^') ++i;
        if (i < expression.size() && expression[i] == ']') ++i;
        while (i < expression.size() && expression[i] != ']') {
            if (expression[i] == '\\') ++i;
            else if (expression.substr(i).starts_with("[:") && expression.find(":]", i + 2) != std::string_view::npos)
                i = expression.find(":]", i + 2) + 1;
            ++i;
        }
        ++i;  // "]"
    };
    const auto skip_escape = [&] {
        const char escaped = i + 1 < expression.size() ? expression[i + 1] : 0;
        i += 2;
        if (std::string_view("xpP").find(escaped) != std::string_view::npos && i < expression.size() && expression[i] == '{' &&
            expression.find('}', i) != std::string_view::npos)
            i = expression.find('}', i) + 1;
    };
    while (i < expression.size()) {
        OuterItem item{i, i, i};
        const char c = expression[i];
        if (c == '|' || c == ')') return std::nullopt;
        if (c == '\\') {
            skip_escape();
        } else if (c == '[') {
            skip_class();
        } else if (c == '(') {
            std::size_t depth = 0;
            while (i < expression.size()) {
                if (expression[i] == '\\') {
                    skip_escape();
                    continue;
                }
                if (expression[i] == '[') {
                    skip_class();
                    continue;
                }
                if (expression[i] == '(') ++depth;
                if (expression[i] == ')' && --depth == 0) break;
                ++i;
            }
            if (i >= expression.size()) return std::nullopt;
            ++i;
        } else {
            ++i;
        }
        if (i > expression.size()) return std::nullopt;
        item.atom_end = i;
        if (i < expression.size() && std::string_view("?*+").find(expression[i]) != std::string_view::npos) {
            ++i;
        } else if (i < expression.size() && expression[i] == '{') {
            const std::size_t close = expression.find('}', i);
            const std::string_view count = close == std::string_view::npos ? "" : expression.substr(i + 1, close - i - 1);
            if (!count.empty() && utf8::ascii_digit(count[0]) && count.find_first_not_of("0123456789,") == std::string_view::npos)
                i = close + 1;
        }
        if (i > item.atom_end && i < expression.size() && expression[i] == '?') ++i;  // lazy
        item.end = i;
        items.push_back(item);
    }
    return items;
}

// The expression without what its end may leave out: a text holds a match of "P(?:Q)?" or of
// "P[A-Z]{20,}" wherever it holds one of "P", and the database only says which patterns may match
// (the pattern itself then finds the match), so the shorter form names the same patterns. A run
// of one class at the end is what costs: "glrt-glrt-glrt-…" is a start of the GitLab tokens' run
// at every prefix, and beside the other tokens' runs the engine followed each to the text's end.
std::string without_open_end(std::string expression) {
    const std::optional<std::vector<OuterItem>> items = outer_items(expression);
    if (!items) return expression;
    for (std::size_t n = items->size(); n > 1; --n) {
        const OuterItem& last = (*items)[n - 1];
        std::string_view repeat = std::string_view(expression).substr(last.atom_end, last.end - last.atom_end);
        if (repeat.ends_with('?') && repeat.size() > 1) repeat.remove_suffix(1);  // lazy
        const bool optional = repeat == "?" || repeat == "*" || repeat.starts_with("{0");
        // One character or class, repeated: "[A-Za-z0-9]{36}", "\\d+", "x{3,}".
        const bool single = expression[last.start] != '(' && !repeat.empty();
        if (!optional && !single) break;
        expression.resize(last.start);
    }
    return expression;
}

}  // namespace

std::string database_expression(std::string_view pattern) {
    std::string out;
    out.reserve(pattern.size());
    bool in_class = false;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\\' && i + 1 < pattern.size()) {
            const char escaped = pattern[i + 1];
            std::size_t end = i + 2;
            // "\x{2010}" and "\p{Greek}" name one character or class: their braces count nothing.
            if (std::string_view("xpP").find(escaped) != std::string_view::npos && end < pattern.size() &&
                pattern[end] == '{' && pattern.find('}', end) != std::string_view::npos)
                end = pattern.find('}', end) + 1;
            if (in_class || std::string_view("bBAzZ").find(escaped) == std::string_view::npos)
                out += pattern.substr(i, end - i);
            i = end;
            continue;
        }
        if (in_class) {
            // A named class ("[:alpha:]") holds a "]" of its own.
            const std::size_t named_end = pattern.substr(i).starts_with("[:") ? pattern.find(":]", i + 2) : std::string_view::npos;
            const std::size_t end = named_end != std::string_view::npos ? named_end + 2 : i + 1;
            if (c == ']') in_class = false;
            out += pattern.substr(i, end - i);
            i = end;
            continue;
        }
        if (c == '^' || c == '$') {
            ++i;
            continue;
        }
        // A counted repeat keeps its least count and loses its most: "{1,24}" is "{1,}".
        if (c == '{') {
            std::size_t p = i + 1;
            while (p < pattern.size() && utf8::ascii_digit(pattern[p])) ++p;
            const std::size_t least_end = p;
            if (p > i + 1 && p < pattern.size() && pattern[p] == ',') ++p;
            while (p > least_end && p < pattern.size() && utf8::ascii_digit(pattern[p])) ++p;
            if (least_end > i + 1 && p < pattern.size() && pattern[p] == '}') {
                out += pattern.substr(i, least_end - i);
                out += ",}";
                i = p + 1;
                continue;
            }
        }
        out += c;
        ++i;
        if (c == '[') {
            in_class = true;
            // A "]" right after "[" or "[^" is a member, not the end of the class.
            if (i < pattern.size() && pattern[i] == '^') out += pattern[i++];
            if (i < pattern.size() && pattern[i] == ']') out += pattern[i++];
        }
    }
    return without_open_end(std::move(out));
}

core::Result<std::string> make_rule_database(std::span<const std::string> patterns) {
    // Any processor Hyperscan runs on: the database is made once, where the program is built.
    const hs_platform_info_t platform{HS_TUNE_FAMILY_GENERIC, 0, 0, 0};
    std::vector<std::string> expressions;
    std::vector<unsigned> flags, ids;
    for (std::size_t index = 0; index < patterns.size(); ++index) {
        expressions.push_back(database_expression(patterns[index]));
        flags.push_back(kDatabaseFlags);
        ids.push_back(static_cast<unsigned>(index));
    }
    std::vector<std::size_t> unheld;
    CompiledDatabase compiled;
    for (;;) {
        std::vector<const char*> texts;
        for (const std::string& expression : expressions) texts.push_back(expression.c_str());
        hs_compile_error_t* error = nullptr;
        if (hs_compile_multi(texts.data(), flags.data(), ids.data(), static_cast<unsigned>(texts.size()), HS_MODE_BLOCK,
                             &platform, &compiled.database, &error) == HS_SUCCESS)
            break;
        const int refused = error != nullptr ? error->expression : -1;
        std::string message = error != nullptr ? error->message : "no message";
        hs_free_compile_error(error);
        if (refused < 0) return core::fail("the patterns do not compile together: " + message);
        // A pattern too large for an exact automaton is held as an approximation that matches at
        // least wherever it does (Hyperscan reports the first it refuses, and is asked again);
        // one refused even so is asked of its own pattern every time.
        const auto at = static_cast<std::size_t>(refused);
        if ((flags[at] & HS_FLAG_PREFILTER) == 0) {
            flags[at] |= HS_FLAG_PREFILTER;
            continue;
        }
        unheld.push_back(ids[at]);
        expressions.erase(expressions.begin() + refused);
        flags.erase(flags.begin() + refused);
        ids.erase(ids.begin() + refused);
    }
    std::sort(unheld.begin(), unheld.end());
    char* serialized = nullptr;
    std::size_t length = 0;
    if (hs_serialize_database(compiled.database, &serialized, &length) != HS_SUCCESS)
        return core::fail("the database cannot be serialized");
    std::string out(kDatabaseMagic);
    const std::string_view version = hs_version();
    put_word(out, version.size());
    out += version;
    put_word(out, database_fingerprint(patterns));
    put_word(out, unheld.size());
    for (const std::size_t index : unheld) put_word(out, index);
    out.append(serialized, length);
    std::free(serialized);
    return out;
}

bool made_from(std::string_view bytes, std::span<const std::string> patterns) {
    const std::optional<DatabaseHeader> header = read_database_header(bytes);
    return header && header->fingerprint == database_fingerprint(patterns);
}

core::Result<std::unique_ptr<const RuleDatabase>> RuleDatabase::load(std::string_view bytes,
                                                                     std::span<const std::string> patterns,
                                                                     std::int64_t memory) {
    if (bytes.empty()) return core::fail("the program holds none");
    const std::optional<DatabaseHeader> header = read_database_header(bytes);
    if (!header) return core::fail("it is not a rule database of this program's layout");
    if (header->version != hs_version())
        return core::fail("it was made by Hyperscan " + header->version + ", and this program reads with " + hs_version());
    if (header->fingerprint != database_fingerprint(patterns)) return core::fail("it was made from other patterns");
    if (hs_valid_platform() != HS_SUCCESS) return core::fail("this processor cannot run Hyperscan");
    for (const std::size_t index : header->unheld)
        if (index >= patterns.size()) return core::fail("its header names a pattern the rule set does not have");
    std::size_t size = 0;
    if (hs_serialized_database_size(bytes.data(), bytes.size(), &size) != HS_SUCCESS)
        return core::fail("Hyperscan cannot read it");
    if (static_cast<std::int64_t>(size) > memory)
        return core::fail("it needs " + std::to_string(size) + " bytes, more than the " + std::to_string(memory) + " allowed");
    hs_database_t* database = nullptr;
    if (hs_deserialize_database(bytes.data(), bytes.size(), &database) != HS_SUCCESS)
        return core::fail("Hyperscan cannot read it");
    // Not `make_unique`: the constructor is the class's own.
    std::unique_ptr<const RuleDatabase> loaded(new RuleDatabase(database, next_serial++, header->unheld, patterns.size()));
    // A database this machine cannot scan with fails here, not on the first text.
    if (thread_scratch(database, loaded->serial_) == nullptr) return core::fail("Hyperscan has no scratch space for it");
    return loaded;
}

RuleDatabase::~RuleDatabase() { hs_free_database(database_); }

std::optional<std::vector<std::size_t>> RuleDatabase::candidates(std::string_view text) const {
    if (!utf8::well_formed(text) || text.size() > std::numeric_limits<unsigned>::max()) return std::nullopt;
    hs_scratch_t* space = thread_scratch(database_, serial_);
    if (space == nullptr) return std::nullopt;
    // Most texts of a cache are a line or two, where a pass costs little more than its set-up: one
    // list, no table of every pattern to fill and read back.
    std::vector<std::size_t> found;
    found.reserve(patterns_);
    found.assign(unheld_.begin(), unheld_.end());
    if (hs_scan(database_, text.data(), static_cast<unsigned>(text.size()), 0, space, on_report, &found) != HS_SUCCESS)
        return std::nullopt;
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace secrets
