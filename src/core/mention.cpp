// The three readings of a note, all through the one sanitiser with no tag allowed.
#include "core/mention.h"

#include <algorithm>
#include <vector>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "core/html/sanitizer.h"
#include "core/utf8.h"

namespace mention {
namespace {

// No tag is kept; what the listed elements hold is no text of the note.
html::Config text_only(std::initializer_list<const char*> cleaned) {
    html::Config config;
    for (const char* tag : cleaned) config.clean_content_tags.emplace(tag);
    config.separate_blocks = true;
    return config;
}

const html::Config& plain_config() {
    static const html::Config config = text_only({"script", "style"});
    return config;
}

const html::Config& unquoted_config() {
    static const html::Config config = text_only({"blockquote", "script", "style"});
    return config;
}

std::u32string scalars(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t at = 0; at < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        out.push_back(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c));
    }
    return out;
}

bool alphanumeric(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    const auto code = static_cast<UChar32>(c);
    if (u_hasBinaryProperty(code, UCHAR_ALPHABETIC)) return true;
    const auto type = u_charType(code);
    return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

// A character that would make the login part of a longer word.
bool joins(char32_t c) { return c == U'-' || c == U'_' || alphanumeric(c); }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Whether the note starts, past white space, with bare opening tags of elements whose text always
// shows, and then a visible ASCII character other than a reference: that character is text of the
// note whatever follows, so the note need not be parsed to know it has some. Anything else (an
// attribute, a closing tag, a comment, another element) leaves the answer to the parser.
bool opens_with_text(std::string_view html) {
    static constexpr std::string_view kShowing[] = {"p",  "div", "span", "b",  "strong", "i",  "em", "u",
                                                    "li", "ul",  "ol",   "h1", "h2",     "h3", "h4", "h5",
                                                    "h6", "br",  "blockquote"};
    std::size_t at = 0;
    while (true) {
        while (at < html.size() && space(html[at])) ++at;
        if (at == html.size()) return false;
        const char c = html[at];
        if (c != '<') return c > ' ' && c < 0x7f && c != '&';
        const std::size_t close = html.find('>', at);
        if (close == std::string_view::npos) return false;
        const std::string_view name = html.substr(at + 1, close - at - 1);
        const bool showing = std::any_of(std::begin(kShowing), std::end(kShowing), [name](std::string_view tag) {
            return std::equal(name.begin(), name.end(), tag.begin(), tag.end(),
                              [](char a, char b) { return lower(a) == b; });
        });
        if (!showing) return false;
        at = close + 1;
    }
}

}  // namespace

std::string plain_text(std::string_view html) { return html::clean(html, plain_config()); }

std::string unquoted(std::string_view html) {
    std::string marked;
    marked.reserve(html.size() + html.size() / 8);
    // Every marker ends in ">", so a line break goes after each ">" that closes one of them.
    static constexpr std::string_view kMarkers[] = {"</p>", "<br>", "<br/>", "<br />", "</div>", "</li>"};
    for (std::size_t at = 0; at < html.size(); ++at) {
        marked.push_back(html[at]);
        if (html[at] != '>') continue;
        const std::string_view before = html.substr(0, at + 1);
        for (const std::string_view marker : kMarkers) {
            if (before.ends_with(marker)) {
                marked.push_back('\n');
                break;
            }
        }
    }
    const std::string cleaned = html::clean(marked, unquoted_config());

    std::string out;
    out.reserve(cleaned.size());
    bool first = true;
    std::size_t start = 0;
    while (start <= cleaned.size()) {
        std::size_t end = cleaned.find('\n', start);
        if (end == std::string::npos) end = cleaned.size();
        std::string_view line(cleaned.data() + start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!utf8::trimmed_start(line).starts_with("&gt;")) {
            if (!first) out.push_back('\n');
            out.append(line);
            first = false;
        }
        start = end + 1;
    }
    return out;
}

Mentions::Mentions(std::string_view text) {
    if (text.find('@') != std::string_view::npos) text_ = scalars(utf8::folded(text));
}

bool Mentions::of(std::string_view login) const {
    if (login.empty() || text_.empty()) return false;
    // Case folding leaves ASCII as its lower case; only other logins need the full folding.
    std::u32string needle = U"@";
    if (ascii(login)) {
        for (const char c : login) needle.push_back(static_cast<char32_t>(lower(c)));
    } else {
        needle += scalars(utf8::folded(login));
    }
    for (std::size_t at = text_.find(needle); at != std::u32string::npos; at = text_.find(needle, at + 1)) {
        if (at > 0 && (joins(text_[at - 1]) || text_[at - 1] == U'.')) continue;
        std::size_t after = at + needle.size();
        // A full stop may end the sentence: what follows it decides.
        if (after < text_.size() && text_[after] == U'.') ++after;
        if (after == text_.size() || !joins(text_[after])) return true;
    }
    return false;
}

bool mentions(std::string_view text, std::string_view login) { return Mentions(text).of(login); }

bool may_mention(std::string_view html) {
    // "&#64;", "&#x40;" and "&commat;" are the references that read as an at sign.
    return html.find('@') != std::string_view::npos || html.find("&#") != std::string_view::npos ||
           html.find("&commat") != std::string_view::npos;
}

bool has_text(std::string_view html) { return Note(html).has_text(); }

const std::string& Note::plain() {
    if (!plain_) plain_ = plain_text(html_);
    return *plain_;
}

const std::string& Note::unquoted() {
    if (!unquoted_) unquoted_ = mention::unquoted(html_);
    return *unquoted_;
}

const Mentions& Note::plain_mentions() {
    if (!plain_mentions_) plain_mentions_.emplace(plain());
    return *plain_mentions_;
}

const Mentions& Note::own_mentions() {
    if (!own_mentions_) own_mentions_.emplace(unquoted());
    return *own_mentions_;
}

bool Note::has_text() {
    // Without markup, entities or NULs (which the parser drops) the text is the note itself.
    if (html_.find_first_of(std::string_view("<&\0", 3)) == std::string_view::npos) return !utf8::blank(html_);
    if (opens_with_text(html_)) return true;
    return !utf8::blank(plain());
}

bool Note::may_mention() const {
    if (!may_) may_ = mention::may_mention(html_);
    return *may_;
}

bool Note::may_mention(std::string_view login) const {
    if (login.empty() || !may_mention()) return false;
    // References and NULs change what follows an at sign once read; a login outside ASCII may
    // fold to other letters. Then only the reading can tell.
    if (!bare_) bare_ = html_.find_first_of(std::string_view("&\0", 2)) == std::string_view::npos;
    if (!*bare_ || !ascii(login)) return true;
    // Elsewhere the text after an at sign is the HTML itself up to the next markup: a login that
    // no at sign is followed by, letter case aside, is not called. Markup or a character outside
    // ASCII before the login is complete leaves it open.
    for (std::size_t at = html_.find('@'); at != std::string_view::npos; at = html_.find('@', at + 1)) {
        std::size_t k = 0;
        for (; k < login.size() && at + 1 + k < html_.size(); ++k) {
            const char c = html_[at + 1 + k];
            if (c == '<' || static_cast<unsigned char>(c) >= 0x80) return true;
            if (lower(c) != lower(login[k])) break;
        }
        if (k == login.size()) return true;
    }
    return false;
}

}  // namespace mention
