#include "team/mask/reading.h"

#include <algorithm>
#include <array>
#include <optional>

#include <unicode/normalizer2.h>
#include <unicode/ucnv.h>

#include "core/utf8.h"
#include "team/secrets/scan.h"

namespace mask {

namespace {

using utf8::ascii_digit;
using utf8::ascii_letter;
char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equal_folded(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ascii_lower(x) == y; });
}

// The character that starts at `at` when the text is valid UTF-8 there.
char32_t character_at(std::string_view text, std::size_t at) {
    const std::string_view one = utf8::first_characters(text.substr(at), 1);
    const utf8::Chars decoded = utf8::decode(one);
    return decoded.empty() ? U'\uFFFD' : decoded[0];
}

// The last character of the text.
char32_t last_character(std::string_view text) {
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    return character_at(text, start);
}

// Characters that show nothing and join nothing apart: soft hyphen, zero-width space, non-joiner
// and joiner, word joiner, zero-width no-break space (the byte order mark).
bool invisible(char32_t c) {
    return c == 0xAD || c == 0x200B || c == 0x200C || c == 0x200D || c == 0x2060 || c == 0xFEFF;
}

// The byte length of an invisible character written as itself at `at`, 0 for none.
std::size_t invisible_at(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) { return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0u; };
    if (byte(0) == 0xC2 && byte(1) == 0xAD) return 2;
    if (byte(0) == 0xE2 && byte(1) == 0x80 && byte(2) >= 0x8B && byte(2) <= 0x8D) return 3;
    if (byte(0) == 0xE2 && byte(1) == 0x81 && byte(2) == 0xA0) return 3;
    if (byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) return 3;
    return 0;
}

// A character reference at `at`: its length and the character it stands for. Only the references
// people and editors write into ticket texts are read; any other stays as written.
using Reference = Escaped;

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A letter named as editors name it: a base letter and its mark ("sacute", "aogon", "zdot",
// "Ccaron", "ouml"), composed as Unicode composes them, or one of the letters no mark makes
// ("lstrok", "oslash", "szlig"). Case matters: "Sacute" is a capital.
std::optional<char32_t> named_letter(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, char32_t>, 20> kLetters = {{
        {"lstrok", U'ł'}, {"Lstrok", U'Ł'}, {"dstrok", U'đ'}, {"Dstrok", U'Đ'}, {"hstrok", U'ħ'},
        {"Hstrok", U'Ħ'}, {"tstrok", U'ŧ'}, {"Tstrok", U'Ŧ'}, {"oslash", U'ø'}, {"Oslash", U'Ø'},
        {"szlig", U'ß'}, {"aelig", U'æ'}, {"AElig", U'Æ'}, {"oelig", U'œ'}, {"OElig", U'Œ'},
        {"eth", U'ð'}, {"ETH", U'Ð'}, {"thorn", U'þ'}, {"THORN", U'Þ'}, {"imath", U'ı'},
    }};
    static constexpr std::array<std::pair<std::string_view, char32_t>, 13> kMarks = {{
        {"acute", 0x301}, {"grave", 0x300}, {"circ", 0x302}, {"tilde", 0x303}, {"macr", 0x304},
        {"breve", 0x306}, {"dot", 0x307}, {"uml", 0x308}, {"ring", 0x30A}, {"dblac", 0x30B},
        {"caron", 0x30C}, {"cedil", 0x327}, {"ogon", 0x328},
    }};
    for (const auto& [word, c] : kLetters)
        if (name == word) return c;
    if (name.size() < 2 || !ascii_letter(name[0])) return std::nullopt;
    const std::string_view mark = name.substr(1);
    for (const auto& [word, combining] : kMarks) {
        if (mark != word) continue;
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
        if (U_FAILURE(status)) return std::nullopt;
        const UChar32 composed = normalizer->composePair(static_cast<UChar32>(name[0]), static_cast<UChar32>(combining));
        if (composed < 0) return std::nullopt;
        return static_cast<char32_t>(composed);
    }
    return std::nullopt;
}

std::optional<Reference> reference_at(std::string_view text, std::size_t at) {
    static constexpr std::array<std::pair<std::string_view, char32_t>, 8> kNamed = {{
        {"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U'\u00A0'},
        {"shy", U'\u00AD'}, {"zwsp", U'\u200B'},
    }};
    // The longest name read: a letter and the longest mark ("aacute", "Lstrok").
    constexpr std::size_t kLongestName = 7;
    std::size_t p = at + 1;
    if (p < text.size() && text[p] == '#') {
        ++p;
        const bool hex = p < text.size() && (text[p] == 'x' || text[p] == 'X');
        if (hex) ++p;
        const std::size_t digits = p;
        std::uint32_t value = 0;
        while (p < text.size() && p - digits < 7) {
            const char c = text[p];
            int digit = -1;
            if (ascii_digit(c)) digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            if (digit < 0) break;
            value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
            ++p;
        }
        if (p == digits || p >= text.size() || text[p] != ';') return std::nullopt;
        if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
        return Reference{p + 1 - at, static_cast<char32_t>(value)};
    }
    const std::size_t name = p;
    while (p < text.size() && p - name < kLongestName && ascii_letter(text[p])) ++p;
    if (p >= text.size() || text[p] != ';') return std::nullopt;
    for (const auto& [word, c] : kNamed)
        if (equal_folded(text.substr(name, p - name), word)) return Reference{p + 1 - at, c};
    if (const auto letter = named_letter(text.substr(name, p - name))) return Reference{p + 1 - at, *letter};
    return std::nullopt;
}

// Inline elements: markup inside a line of text, never between words by itself.
bool inline_element(std::string_view name) {
    static constexpr std::array<std::string_view, 30> kInline = {
        "a",   "abbr", "b",  "bdi",   "big",    "cite", "code", "data", "del",  "dfn",
        "em",  "font", "i",  "ins",   "kbd",    "mark", "q",    "s",    "samp", "small",
        "span", "strike", "strong", "sub", "sup", "time", "tt", "u", "var", "wbr"};
    return std::any_of(kInline.begin(), kInline.end(), [&](std::string_view known) { return equal_folded(name, known); });
}

bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// How a tag's element lays out the lines, when the element is known to: its attributes may only
// shape how the block looks (editors and pasted documents write "<td style=…>", "<table
// border=1>"), as no value of such an attribute is ever text to read.
bool presentational(std::string_view name) {
    static constexpr std::array<std::string_view, 15> kLooks = {
        "style", "class", "width", "height", "align", "valign", "border", "cellpadding", "cellspacing",
        "colspan", "rowspan", "bgcolor", "scope", "nowrap", "start"};
    return std::any_of(kLooks.begin(), kLooks.end(), [&](std::string_view look) { return equal_folded(name, look); });
}

// An attribute that carries nothing to read: a link (masked by the link's own pass), or a fixed
// word of markup in lowercase ASCII (no name is written that way and stays unread); for a tag that
// makes the layout, any attribute of its looks as well.
bool silent_attribute(std::string_view name, std::string_view value, bool quoted, bool layout) {
    if (layout && presentational(name)) return true;
    if (equal_folded(name, "href") || equal_folded(name, "src")) return quoted;
    static constexpr std::array<std::string_view, 6> kWords = {"rel", "class", "lang", "hreflang", "dir", "target"};
    if (std::none_of(kWords.begin(), kWords.end(), [&](std::string_view word) { return equal_folded(name, word); }))
        return false;
    return std::all_of(value.begin(), value.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || ascii_digit(c) || c == ' ' || c == '-' || c == '_'; });
}

// A tag whose attributes carry nothing to read: its element's name and its end.
struct SilentTag {
    std::string_view name;
    std::size_t end = 0;
};

// The silent tag at `at` ("<" there), opening, closing or empty ("<br/>"); none for anything else.
// `layout`: the tag is read for the layout it makes, whose looks are silent too.
std::optional<SilentTag> silent_tag(std::string_view text, std::size_t at, bool layout = false) {
    constexpr std::size_t kLongest = 4096;
    std::size_t p = at + 1;
    const bool closing = p < text.size() && text[p] == '/';
    if (closing) ++p;
    const std::size_t name = p;
    while (p < text.size() && (ascii_letter(text[p]) || (p > name && ascii_digit(text[p])))) ++p;
    if (p == name) return std::nullopt;
    const std::string_view element = text.substr(name, p - name);
    while (p < text.size() && p - at < kLongest) {
        while (p < text.size() && space(text[p])) ++p;
        if (p >= text.size()) return std::nullopt;
        if (text[p] == '>') return SilentTag{element, p + 1};
        if (text[p] == '/' && !closing && p + 1 < text.size() && text[p + 1] == '>') return SilentTag{element, p + 2};
        if (closing) return std::nullopt;
        const std::size_t attribute = p;
        while (p < text.size() && (ascii_letter(text[p]) || ascii_digit(text[p]) || text[p] == '-' || text[p] == '_' ||
                                   text[p] == ':'))
            ++p;
        if (p == attribute) return std::nullopt;
        const std::string_view attribute_name = text.substr(attribute, p - attribute);
        while (p < text.size() && space(text[p])) ++p;
        std::string_view value;
        bool quoted = false;
        if (p < text.size() && text[p] == '=') {
            ++p;
            while (p < text.size() && space(text[p])) ++p;
            if (p >= text.size()) return std::nullopt;
            if (text[p] == '"' || text[p] == '\'') {
                const std::size_t close = text.substr(0, std::min(text.size(), at + kLongest)).find(text[p], p + 1);
                if (close == std::string_view::npos) return std::nullopt;
                value = text.substr(p + 1, close - p - 1);
                quoted = true;
                p = close + 1;
            } else {
                const std::size_t start = p;
                while (p < text.size() && !space(text[p]) && text[p] != '>' && text[p] != '<') ++p;
                value = text.substr(start, p - start);
            }
        }
        if (!silent_attribute(attribute_name, value, quoted, layout)) return std::nullopt;
    }
    return std::nullopt;
}

// The end of a tag at `at` ("<" there) that drops out of the reading: an inline element's opening
// or closing tag whose attributes carry nothing to read. `at` itself when there is none.
std::size_t silent_tag_end(std::string_view text, std::size_t at) {
    const std::optional<SilentTag> tag = silent_tag(text, at);
    return tag && inline_element(tag->name) ? tag->end : at;
}

// What an element's tags make of the lines a reader sees: nothing of their own (inline elements,
// and any element not known here), a line break at the element's start and end (blocks, list
// items, table rows, "<br>"), or a cell's edge, which between two cells reads as a tab. A
// definition list stays as written: its reader pairs each term with its definition by the markup.
enum class Layout : std::uint8_t { None, Line, Cell };

Layout layout_of(std::string_view name) {
    static constexpr std::array<std::string_view, 42> kLineElements = {
        "address", "article", "aside",  "blockquote", "br",      "caption", "center",  "details",
        "dialog",  "div",     "fieldset", "figcaption", "figure", "footer", "form",
        "h1",      "h2",      "h3",     "h4",         "h5",      "h6",      "header",  "hr",     "li",
        "listing", "main",    "menu",   "nav",        "ol",      "p",       "plaintext", "pre",  "section",
        "summary", "table",   "tbody",  "tfoot",      "thead",   "tr",      "ul",      "xmp",    "hgroup"};
    static constexpr std::array<std::string_view, 2> kCellElements = {"td", "th"};
    const auto named = [&](std::string_view known) { return equal_folded(name, known); };
    if (std::any_of(kLineElements.begin(), kLineElements.end(), named)) return Layout::Line;
    if (std::any_of(kCellElements.begin(), kCellElements.end(), named)) return Layout::Cell;
    return Layout::None;
}

// A run of tags that make the layout, with the white space between them and around them that a
// reader does not see: markup that formats the text ("<p>", "\n<li>", "</td><td>", "</p>\n<p>")
// reads as the one line break (or tab) it makes.
struct LayoutRun {
    std::size_t start = 0;
    std::size_t end = 0;
    Layout layout = Layout::None;
};

// The layout run whose first tag is at `at` ("<" there); white space before it counts back to
// `floor` at most. None when the tag makes no layout.
std::optional<LayoutRun> layout_run(std::string_view text, std::size_t at, std::size_t floor) {
    // White space between tags is formatting, not text, however far it runs; past this much it
    // is read as written.
    constexpr std::size_t kReach = 256;
    const auto layout_tag = [&](std::size_t p) -> std::optional<std::pair<std::size_t, Layout>> {
        const std::optional<SilentTag> tag = silent_tag(text, p, true);
        if (!tag) return std::nullopt;
        const Layout layout = layout_of(tag->name);
        if (layout == Layout::None) return std::nullopt;
        return std::pair{tag->end, layout};
    };
    const auto first = layout_tag(at);
    if (!first) return std::nullopt;
    LayoutRun run{at, first->first, first->second};
    while (run.start > floor && at - run.start < kReach && space(text[run.start - 1])) --run.start;
    for (;;) {
        std::size_t p = run.end;
        while (p < text.size() && p - run.end < kReach && space(text[p])) ++p;
        if (p < text.size() && text[p] == '<') {
            if (const auto next = layout_tag(p)) {
                run.end = next->first;
                if (next->second == Layout::Line) run.layout = Layout::Line;
                continue;
            }
        }
        // After the last tag, its line's end is formatting too; the next line's indent is not.
        for (std::size_t q = run.end; q < p; ++q)
            if (text[q] == '\n') run.end = q + 1;
        return run;
    }
}

// Where a bare link starting at j ends; j when none starts there.
std::size_t bare_link_end(std::string_view text, std::size_t j) {
    const std::string_view rest = text.substr(j);
    if (!rest.starts_with("http://") && !rest.starts_with("https://")) return j;
    if (j > 0) {
        std::size_t start = j - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        const utf8::Chars before = utf8::decode(text.substr(start, j - start));
        if (!before.empty() && utf8::alphanumeric(before.back())) return j;
    }
    std::size_t end = j;
    int open = 0;  // parentheses opened and not closed
    while (end < text.size()) {
        const char c = text[end];
        if (c == '<' || c == '>' || c == '"' || c == '\'' || secrets::white_space_at(text, end) > 0) break;
        if (c == '(') ++open;
        if (c == ')') --open;
        ++end;
    }
    // A sentence's punctuation after a link is no part of it, nor a parenthesis the link did not
    // open.
    while (end > j) {
        const char last = text[end - 1];
        if (last == ')' && open < 0) {
            ++open;
        } else if (std::string_view(":,.;!?").find(last) == std::string_view::npos) {
            break;
        }
        --end;
    }
    return end;
}

std::size_t region_end(std::string_view text, std::size_t j) {
    static constexpr std::array<std::pair<std::string_view, char>, 4> kAttributes = {
        std::pair{std::string_view("href=\""), '"'}, std::pair{std::string_view("src=\""), '"'},
        std::pair{std::string_view("href='"), '\''}, std::pair{std::string_view("src='"), '\''}};
    if (j > 0 && (text[j - 1] == '"' || text[j - 1] == '\'')) {
        const std::string_view before = text.substr(0, j);
        for (const auto& [opening, quote] : kAttributes) {
            if (!before.ends_with(opening)) continue;
            const std::size_t close = text.find(quote, j);
            if (close != std::string_view::npos) return close;
            return bare_link_end(text, j);
        }
    }
    if (text[j] != 'h') return j;
    return bare_link_end(text, j);
}

}  // namespace

std::optional<Escaped> json_escape_at(std::string_view text, std::size_t at, std::size_t limit) {
    const auto unit_at = [&](std::size_t p) -> std::optional<std::uint32_t> {
        if (p + 6 > limit || text[p] != '\\' || text[p + 1] != 'u') return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t k = p + 2; k < p + 6; ++k) {
            const int digit = hex_value(text[k]);
            if (digit < 0) return std::nullopt;
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        return value;
    };
    const auto unit = unit_at(at);
    if (!unit || *unit == 0 || (*unit >= 0xDC00 && *unit <= 0xDFFF)) return std::nullopt;
    if (*unit < 0xD800 || *unit > 0xDBFF) return Reference{6, static_cast<char32_t>(*unit)};
    const auto low = unit_at(at + 6);
    if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
    return Reference{12, static_cast<char32_t>(0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00))};
}

namespace {

// One UTF-8 character spelt by escapes of bytes at `at`, each of `width` bytes and led by `mark`:
// "%C5" (3) or, with the "%" itself escaped by a second encoding, "%25C5" (5); quoted-printable's
// "=C5" (3).
std::optional<Escaped> percent_character(std::string_view text, std::size_t at, std::size_t limit, std::size_t width,
                                         char mark = '%') {
    limit = std::min(limit, text.size());
    const auto byte_at = [&](std::size_t p) -> int {
        if (p + width > limit || text[p] != mark) return -1;
        if (width == 5 && (text[p + 1] != '2' || text[p + 2] != '5')) return -1;
        const int high = hex_value(text[p + width - 2]);
        const int low = hex_value(text[p + width - 1]);
        return high < 0 || low < 0 ? -1 : high * 16 + low;
    };
    const int lead = byte_at(at);
    if (lead < 0) return std::nullopt;
    std::size_t count = 0;
    if (lead < 0x80) count = 1;
    else if ((lead & 0xE0) == 0xC0) count = 2;
    else if ((lead & 0xF0) == 0xE0) count = 3;
    else if ((lead & 0xF8) == 0xF0) count = 4;
    if (count == 0) return std::nullopt;
    std::string bytes;
    for (std::size_t k = 0; k < count; ++k) {
        const int byte = byte_at(at + width * k);
        if (byte < 0) return std::nullopt;
        bytes.push_back(static_cast<char>(byte));
    }
    // Exactly one valid character: no overlong form, no surrogate, nothing left over.
    const utf8::Chars decoded = utf8::decode(bytes);
    if (decoded.size() != 1 || decoded[0] == U'\uFFFD' || utf8::encode(decoded) != bytes) return std::nullopt;
    return Escaped{width * count, decoded[0]};
}

}  // namespace

std::optional<Escaped> percent_escape_at(std::string_view text, std::size_t at, std::size_t limit) {
    return percent_character(text, at, limit, 3);
}

std::optional<Escaped> quoted_printable_at(std::string_view text, std::size_t at, std::size_t limit) {
    const std::optional<Escaped> found = percent_character(text, at, limit, 3, '=');
    // A letter of two bytes or more: "=3D" and the like are what an assignment may be followed by.
    if (!found || found->length < 6 || !utf8::alphabetic(found->c)) return std::nullopt;
    return found;
}

std::optional<Escaped> escaped_twice_at(std::string_view text, std::size_t at, std::size_t limit) {
    limit = std::min(limit, text.size());
    if (at >= limit) return std::nullopt;
    std::optional<Escaped> found;
    switch (text[at]) {
        case '%':
            found = percent_character(text, at, limit, 5);
            // "%5Cu0142": a JSON escape sent in a query, its backslash percent-escaped.
            if (!found && at + 8 <= limit && text[at + 1] == '5' && (text[at + 2] == 'C' || text[at + 2] == 'c')) {
                const std::string unit = "\\" + std::string(text.substr(at + 3, 5));
                if (const auto inner = json_escape_at(unit, 0, unit.size())) found = Escaped{8, inner->c};
            }
            break;
        case '\\':
            // "\\u0142": the backslash of a "\u" escape escaped once more. A longer run of
            // backslashes is read no deeper.
            if (at + 1 < limit && text[at + 1] == '\\' && (at == 0 || text[at - 1] != '\\')) {
                if (const auto inner = json_escape_at(text, at + 1, limit)) found = Escaped{inner->length + 1, inner->c};
            }
            break;
        case '&': {
            // "&amp;#322;": the "&" of a reference written as a reference. The outer one ends
            // with ";", which the inner one is read from as if it were its "&".
            const auto outer = reference_at(text.substr(0, limit), at);
            if (!outer || outer->c != U'&') break;
            const std::size_t semicolon = at + outer->length - 1;
            if (const auto inner = reference_at(text.substr(0, limit), semicolon))
                found = Escaped{outer->length - 1 + inner->length, inner->c};
            break;
        }
        default: break;
    }
    // Only what a name is made of: markup escaped twice is shown as markup.
    if (!found || !(utf8::alphabetic(found->c) || found->c == U' ')) return std::nullopt;
    return found;
}

namespace {

// What a MIME encoded word spells: its bytes in its charset, as UTF-8 in NFC; none for a charset
// ICU does not know, bytes that are no text in it, or a control character.
std::optional<std::string> mime_text(std::string_view charset, const std::string& bytes) {
    std::string text;
    if (equal_folded(charset, "utf-8") || equal_folded(charset, "utf8") || equal_folded(charset, "us-ascii")) {
        text = bytes;
    } else {
        const std::string name(charset);
        UErrorCode status = U_ZERO_ERROR;
        text.resize(bytes.size() * 4 + 4);
        const int32_t length = ucnv_convert("UTF-8", name.c_str(), text.data(), static_cast<int32_t>(text.size()),
                                            bytes.data(), static_cast<int32_t>(bytes.size()), &status);
        if (U_FAILURE(status) || length < 0) return std::nullopt;
        text.resize(static_cast<std::size_t>(length));
    }
    const utf8::Chars chars = utf8::decode(text);
    if (utf8::encode(chars) != text) return std::nullopt;
    for (const char32_t c : chars)
        if (c < 0x20 || c == 0x7F || c == U'\uFFFD' || c == kLinkStandIn) return std::nullopt;
    if (auto composed = utf8::nfc(text)) return std::move(*composed);
    return text;
}

int base64_value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (ascii_digit(c)) return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// The bytes base64 spells, its "=" only at the end; none for any other character.
std::optional<std::string> base64_bytes(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    std::size_t k = 0;
    for (; k < text.size() && text[k] != '='; ++k) {
        const int value = base64_value(text[k]);
        if (value < 0) return std::nullopt;
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes.push_back(static_cast<char>((bits >> count) & 0xFF));
        }
    }
    for (; k < text.size(); ++k)
        if (text[k] != '=') return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<EncodedWord> ldif_value_at(std::string_view text, std::size_t at, std::size_t limit) {
    // Longer than any name a directory keeps; no longer.
    constexpr std::size_t kLongest = 512;
    constexpr std::size_t kLongestAttribute = 64;
    limit = std::min({limit, text.size(), at + kLongest});
    if (at + 3 >= limit || text[at] != ':' || text[at + 1] != ':') return std::nullopt;
    // The attribute's name starts its line: "displayName:: ", "cn;lang-pl:: ".
    std::size_t name = at;
    while (name > 0 && at - name < kLongestAttribute &&
           (ascii_letter(text[name - 1]) || ascii_digit(text[name - 1]) || text[name - 1] == '-' || text[name - 1] == ';'))
        --name;
    if (name == at || !ascii_letter(text[name]) || (name > 0 && text[name - 1] != '\n' && text[name - 1] != '>')) return std::nullopt;
    std::size_t value = at + 2;
    while (value < limit && text[value] == ' ') ++value;
    std::size_t end = value;
    while (end < limit && (base64_value(text[end]) >= 0 || text[end] == '=')) ++end;
    const std::size_t length = end - value;
    if (length < 4 || length % 4 != 0 || (end < text.size() && !space(text[end]) && text[end] != '<')) return std::nullopt;
    std::optional<std::string> bytes = base64_bytes(text.substr(value, length));
    if (!bytes || bytes->empty()) return std::nullopt;
    std::optional<std::string> spelt = mime_text("utf-8", *bytes);
    if (!spelt) return std::nullopt;
    return EncodedWord{length, std::move(*spelt)};
}

std::optional<EncodedWord> encoded_word_at(std::string_view text, std::size_t at, std::size_t limit) {
    // Longer than the 75 characters mail allows, as some clients write them; no longer.
    constexpr std::size_t kLongest = 256;
    constexpr std::size_t kLongestCharset = 40;
    limit = std::min({limit, text.size(), at + kLongest});
    if (at + 2 >= limit || text[at] != '=' || text[at + 1] != '?') return std::nullopt;
    std::size_t p = at + 2;
    const std::size_t charset = p;
    while (p < limit && p - charset < kLongestCharset &&
           (ascii_letter(text[p]) || ascii_digit(text[p]) || text[p] == '-' || text[p] == '_' || text[p] == '.' || text[p] == ':')) {
        ++p;
    }
    if (p == charset || p + 3 >= limit || text[p] != '?' || text[p + 2] != '?') return std::nullopt;
    const char encoding = ascii_lower(text[p + 1]);
    if (encoding != 'q' && encoding != 'b') return std::nullopt;
    const std::string_view charset_name = text.substr(charset, p - charset);
    const std::size_t payload = p + 3;
    std::size_t end = payload;
    while (end < limit && text[end] != '?' && static_cast<unsigned char>(text[end]) > 0x20 &&
           static_cast<unsigned char>(text[end]) < 0x7F) {
        ++end;
    }
    if (end + 1 >= limit || text[end] != '?' || text[end + 1] != '=' || end == payload) return std::nullopt;
    std::string bytes;
    if (encoding == 'q') {
        for (std::size_t k = payload; k < end; ++k) {
            if (text[k] == '_') {
                bytes.push_back(' ');
            } else if (text[k] == '=') {
                if (k + 2 >= end) return std::nullopt;
                const int high = hex_value(text[k + 1]);
                const int low = hex_value(text[k + 2]);
                if (high < 0 || low < 0) return std::nullopt;
                bytes.push_back(static_cast<char>(high * 16 + low));
                k += 2;
            } else {
                bytes.push_back(text[k]);
            }
        }
    } else {
        std::optional<std::string> decoded = base64_bytes(text.substr(payload, end - payload));
        if (!decoded) return std::nullopt;
        bytes = std::move(*decoded);
    }
    if (bytes.empty()) return std::nullopt;
    std::optional<std::string> spelt = mime_text(charset_name, bytes);
    if (!spelt) return std::nullopt;
    return EncodedWord{end + 2 - at, std::move(*spelt)};
}

std::vector<Stretch> link_regions(std::string_view text) {
    std::vector<Stretch> out;
    // Every link has the ":" of "://" or the "=" of an attribute: both are rare in prose, so most
    // texts are passed over by two byte searches, without looking for the words letter by letter.
    if (text.find(':') == std::string_view::npos && text.find('=') == std::string_view::npos) return out;
    if (text.find("http") == std::string_view::npos && text.find("href=") == std::string_view::npos &&
        text.find("src=") == std::string_view::npos)
        return out;
    static constexpr std::array<bool, 256> kStarts = [] {
        std::array<bool, 256> starts{};
        for (const char c : {'h', '"', '\''}) starts[static_cast<unsigned char>(c)] = true;
        return starts;
    }();
    for (std::size_t j = 0; j < text.size();) {
        // A region starts at an "h" or right after a quote.
        std::size_t next = j;
        while (next < text.size() && !kStarts[static_cast<unsigned char>(text[next])]) ++next;
        if (next >= text.size()) break;
        j = text[next] == 'h' ? next : next + 1;
        if (j >= text.size()) break;
        const std::size_t e = region_end(text, j);
        if (e == j) {
            ++j;
            continue;
        }
        out.push_back(Stretch{j, e});
        j = e;
    }
    return out;
}

Reading::Reading(std::string_view text, Reader reader, std::vector<Stretch> links) : source_(text), links_(std::move(links)) {
    build(reader);
}

void Reading::add(Kind kind, std::size_t source, std::size_t source_end, std::string_view read) {
    if (identity_) {
        identity_ = false;
        read_.reserve(source_.size());
        read_.append(source_.substr(0, source));
    } else {
        const std::size_t last = pieces_.back().source_end;
        read_.append(source_.substr(last, source - last));
    }
    pieces_.push_back(Piece{read_.size(), read.size(), source, source_end, kind});
    read_.append(read);
}

void Reading::build(Reader reader) {
    const bool names = reader == Reader::Names;
    // Made once: most texts are short, and filling a table per text would cost as much as reading it.
    static constexpr auto kSpecial = [](bool for_names) {
        std::array<bool, 256> special{};
        for (const int c : {int{'<'}, int{'&'}, 0xC2, 0xE2, 0xEE, 0xEF}) special[static_cast<std::size_t>(c)] = true;
        if (for_names)
            for (const char c : {'*', '~', '`', '%', '\\', '+', '=', ':'}) special[static_cast<unsigned char>(c)] = true;
        return special;
    };
    static constexpr std::array<bool, 256> kSecretsSpecial = kSpecial(false);
    static constexpr std::array<bool, 256> kNamesSpecial = kSpecial(true);
    const std::array<bool, 256>& special = names ? kNamesSpecial : kSecretsSpecial;
    auto link = links_.begin();
    std::size_t at = 0;
    // Whether a "+" at `plus` stands for a space: between two characters of a word, in a token
    // that has a query's "?" or "=" before it. What was looked at once is not looked at again.
    std::size_t looked = 0;
    bool in_query = false;
    const auto query_space = [&](std::size_t plus, std::size_t limit) {
        for (; looked < plus; ++looked) {
            const char b = source_[looked];
            if (b == '?' || b == '=') in_query = true;
            else if (space(b)) in_query = false;
        }
        if (!in_query || plus == 0 || plus + 1 >= limit) return false;
        const auto worded = [](char b) { return ascii_letter(b) || ascii_digit(b) || b == '%' || (b & 0x80) != 0; };
        return worded(source_[plus - 1]) && worded(source_[plus + 1]);
    };
    // The reading so far ends with a letter: an emphasis mark after it may split a word.
    const auto after_letter = [&](std::size_t source_at) {
        if (identity_) return source_at > 0 && utf8::alphabetic(last_character(source_.substr(0, source_at)));
        const std::size_t last = pieces_.back().source_end;
        if (source_at > last) return utf8::alphabetic(last_character(source_.substr(last, source_at - last)));
        return !read_.empty() && utf8::alphabetic(last_character(read_));
    };
    while (at < source_.size()) {
        const std::size_t next_link = link != links_.end() ? link->start : source_.size();
        std::size_t p = at;
        while (p < next_link && !special[static_cast<unsigned char>(source_[p])]) ++p;
        at = p;
        if (at >= source_.size()) break;
        if (at == next_link) {
            add(Kind::Link, link->start, link->end, kLinkStandInBytes);
            at = link->end;
            ++link;
            continue;
        }
        const char c = source_[at];
        if (c == '<') {
            // The secret scanner's readers look at a line's start, the line above and a column; the
            // name matcher stops at markup as it stops at a line's end.
            if (const std::optional<LayoutRun> run = names ? std::nullopt :
                    layout_run(source_, at, identity_ ? 0 : pieces_.back().source_end)) {
                add(Kind::Tag, run->start, run->end, run->layout == Layout::Line ? "\n" : "\t");
                at = run->end;
                while (link != links_.end() && link->start < at) ++link;  // a tag's links go with it
                continue;
            }
            const std::size_t end = silent_tag_end(source_, at);
            if (end == at) {
                ++at;
                continue;
            }
            add(Kind::Tag, at, end, {});
            at = end;
            while (link != links_.end() && link->start < end) ++link;  // a tag's links go with it
            continue;
        }
        // A character written as an escape reads as that character, a space in a query string
        // too: the escape stands for it wherever it is found.
        std::optional<Reference> escaped;
        if (names && (c == '&' || c == '%' || c == '\\')) escaped = escaped_twice_at(source_, at, next_link);
        if (!escaped && c == '&') escaped = reference_at(source_, at);
        if (!escaped && names && c == '%') escaped = percent_escape_at(source_, at, next_link);
        if (!escaped && names && c == '\\') {
            // An escaped backslash escapes nothing after it.
            if (at + 1 < next_link && source_[at + 1] == '\\') {
                at += 2;
                continue;
            }
            escaped = json_escape_at(source_, at, next_link);
        }
        if (names && c == '+' && query_space(at, next_link)) escaped = Reference{1, U' '};
        if (c == '&' || c == '%' || c == '\\' || c == '+') {
            if (!escaped) {
                ++at;
                continue;
            }
            if (invisible(escaped->c)) {
                add(Kind::Dropped, at, at + escaped->length, {});
            } else {
                std::string bytes;
                utf8::append(bytes, escaped->c == kLinkStandIn ? U'\uFFFD' : escaped->c);
                add(Kind::Character, at, at + escaped->length, bytes);
            }
            at += escaped->length;
            continue;
        }
        if (c == ':') {
            // An LDIF value in base64 ("displayName:: UGlvdHI=") reads as what it spells.
            if (std::optional<EncodedWord> value = ldif_value_at(source_, at, next_link)) {
                std::size_t start = at + 2;
                while (source_[start] == ' ') ++start;
                add(Kind::Character, start, start + value->length, value->text);
                at = start + value->length;
            } else {
                ++at;
            }
            continue;
        }
        if (c == '=') {
            // A letter in quoted-printable ("Zieli=C5=84ska", as mail bodies and vCards write
            // them) reads as itself.
            if (const std::optional<Escaped> letter = names ? quoted_printable_at(source_, at, next_link) : std::nullopt) {
                std::string bytes;
                utf8::append(bytes, letter->c);
                add(Kind::Character, at, at + letter->length, bytes);
                at += letter->length;
                continue;
            }
            // A MIME encoded word reads as what it spells; the white space between two of them is
            // no part of the text they spell.
            std::optional<EncodedWord> word = names ? encoded_word_at(source_, at, next_link) : std::nullopt;
            if (!word) {
                ++at;
                continue;
            }
            add(Kind::Character, at, at + word->length, word->text);
            at += word->length;
            std::size_t gap = at;
            while (gap < next_link && gap - at < 8 && space(source_[gap])) ++gap;
            if (gap > at && gap < next_link && source_[gap] == '=' && encoded_word_at(source_, gap, next_link)) {
                add(Kind::Dropped, at, gap, {});
                at = gap;
            }
            continue;
        }
        if (c == '*' || c == '~' || c == '`') {
            std::size_t end = at;
            while (end < source_.size() && (source_[end] == '*' || source_[end] == '~' || source_[end] == '`')) ++end;
            if (end < source_.size() && end < next_link && after_letter(at) &&
                utf8::alphabetic(character_at(source_, end))) {
                add(Kind::Mark, at, end, {});
            }
            at = end;
            continue;
        }
        if (const std::size_t length = invisible_at(source_, at)) {
            add(Kind::Dropped, at, at + length, {});
            at += length;
            continue;
        }
        if (source_.substr(at).starts_with(kLinkStandInBytes)) {
            // Read as written, the character would pass for a link.
            add(Kind::Character, at, at + kLinkStandInBytes.size(), "\xEF\xBF\xBD");
            at += kLinkStandInBytes.size();
            continue;
        }
        ++at;
    }
    if (!identity_) read_.append(source_.substr(pieces_.back().source_end));
}

Stretch Reading::source(std::size_t start, std::size_t end) const {
    if (identity_) return Stretch{start, end};
    // The start: the character at `start`, after every piece that drops out before it.
    std::size_t from = start;
    {
        const auto first_after = std::partition_point(pieces_.begin(), pieces_.end(),
                                                      [&](const Piece& piece) { return piece.read_end() <= start; });
        if (first_after != pieces_.end() && first_after->read <= start) {
            from = first_after->source;
        } else if (first_after != pieces_.begin()) {
            const Piece& base = *std::prev(first_after);
            from = base.source_end + (start - base.read_end());
        }
    }
    // The end: right after the character before `end`, before any piece that drops out after it.
    std::size_t to = end;
    {
        const auto reaching = std::partition_point(pieces_.begin(), pieces_.end(),
                                                   [&](const Piece& piece) { return piece.read_end() < end; });
        // Inside a piece that reads as several characters (an encoded word) the end is the piece's.
        if (reaching != pieces_.end() && reaching->read_length > 0 && reaching->read < end) {
            to = reaching->source_end;
        } else if (reaching != pieces_.begin()) {
            const Piece& base = *std::prev(reaching);
            to = base.source_end + (end - base.read_end());
        }
    }
    return Stretch{from, to};
}

std::vector<Stretch> Reading::apart_at_layout(Stretch stretch) const {
    std::vector<Stretch> out;
    std::size_t from = stretch.start;
    auto piece = std::partition_point(pieces_.begin(), pieces_.end(),
                                      [&](const Piece& p) { return p.source < stretch.start; });
    // A line's indent and the blanks at its end, where the layout cuts the stretch, stay as written.
    const auto blank = [&](std::size_t at) { return source_[at] == ' ' || source_[at] == '\t'; };
    const auto part = [&](std::size_t start, std::size_t end, bool cut_before, bool cut_after) {
        if (cut_before)
            while (start < end && blank(start)) ++start;
        if (cut_after)
            while (end > start && blank(end - 1)) --end;
        if (end > start) out.push_back(Stretch{start, end});
    };
    bool cut = false;
    for (; piece != pieces_.end() && piece->source_end <= stretch.end; ++piece) {
        if (piece->kind != Kind::Tag || piece->read_length == 0) continue;
        part(from, piece->source, cut, true);
        from = piece->source_end;
        cut = true;
    }
    part(from, stretch.end, cut, false);
    return out;
}

std::vector<Stretch> Reading::tags_within(Stretch stretch) const {
    std::vector<Stretch> out;
    auto piece = std::partition_point(pieces_.begin(), pieces_.end(),
                                      [&](const Piece& p) { return p.source < stretch.start; });
    for (; piece != pieces_.end() && piece->source_end <= stretch.end; ++piece)
        if (piece->kind == Kind::Tag || piece->kind == Kind::Mark) out.push_back(Stretch{piece->source, piece->source_end});
    return out;
}

}  // namespace mask
