// A tag scanner that counts nesting at least as deep as the parser will build it, give or take a
// bounded factor (the parser may add a table body and row for one cell tag): it never hides a
// start tag that the parser sees, and it closes an element only where the parser surely does.
//  - A tag runs from "<" to the first ">": the parser's tag ends there or later, so no start tag
//    can hide inside a span taken as one tag.
//  - An end tag closes only the innermost element, when it has that name. Sloppy markup then
//    counts too deep, which costs nothing below the limit.
//  - Comments are passed over as the parser passes over them, except that one also ends where a
//    script, style or other raw text element could end, since "<!--" inside a script is no comment.
//  - The content of scripts and the like is scanned as markup: nothing in it can close the
//    element around it, because only the innermost element closes.
#include "core/html/depth.h"

#include <algorithm>
#include <array>
#include <vector>

namespace html {
namespace {

bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether a tag name as written equals a name in lower case, in any letter case.
bool same(std::string_view written, std::string_view lower_name) {
    if (written.size() != lower_name.size()) return false;
    for (std::size_t k = 0; k < written.size(); ++k) {
        if (lower(written[k]) != lower_name[k]) return false;
    }
    return true;
}

template <std::size_t N>
bool one_of(std::string_view name, const std::array<std::string_view, N>& names) {
    return std::any_of(names.begin(), names.end(), [name](std::string_view one) { return same(name, one); });
}

// The first position at or after `from` of one of `bytes`, remembered: asked for positions that
// never go back, a text without any of them is searched once, not once per tag.
class NextOf {
public:
    NextOf(std::string_view text, std::string_view bytes) : text_(text), bytes_(bytes) {}
    std::size_t at_or_after(std::size_t from) {
        if (!known_ || (found_ != std::string_view::npos && found_ < from)) {
            found_ = text_.find_first_of(bytes_, from);
            known_ = true;
        }
        return found_;
    }

private:
    std::string_view text_;
    std::string_view bytes_;
    std::size_t found_ = 0;
    bool known_ = false;
};

constexpr std::array<std::string_view, 16> kVoid = {"area", "base",  "br",    "col",   "embed", "hr",    "img",  "input",
                                                    "keygen", "link", "meta", "param", "source", "track", "wbr", "image"};
// Elements whose content the parser reads as text (in HTML content).
constexpr std::array<std::string_view, 9> kRawText = {"script", "style",   "textarea", "title",    "xmp",
                                                      "iframe", "noembed", "noframes", "plaintext"};
// A start tag of one of these closes an innermost element of the same name.
constexpr std::array<std::string_view, 9> kClosesSame = {"p", "li", "dt", "dd", "option", "tr", "td", "th", "tbody"};
// A start tag of one of these closes an innermost paragraph.
constexpr std::array<std::string_view, 36> kClosesParagraph = {
    "address", "article", "aside", "blockquote", "center", "details", "dialog", "dir",  "div",     "dl",
    "fieldset", "figcaption", "figure", "footer", "header", "hgroup", "main",  "menu", "nav",     "ol",
    "p",       "section", "summary", "ul",     "h1",     "h2",     "h3",     "h4",   "h5",      "h6",
    "pre",     "listing", "form",    "li",     "dd",     "dt"};

// Whether an end tag of a raw text element starts at `at` ("</" included), in any letter case.
bool raw_end_tag(std::string_view text, std::size_t at) {
    for (const std::string_view name : kRawText) {
        if (at + 2 + name.size() > text.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < name.size() && same; ++k) same = lower(text[at + 2 + k]) == name[k];
        if (same) return true;
    }
    return false;
}

// The end of the comment that starts at `at` ("<!--").
std::size_t comment_end(std::string_view text, std::size_t at) {
    if (text.substr(at).starts_with("<!-->")) return at + 5;
    if (text.substr(at).starts_with("<!--->")) return at + 6;
    for (std::size_t i = at + 4; i < text.size(); ++i) {
        if (text[i] == '<' && i + 1 < text.size() && text[i + 1] == '/' && raw_end_tag(text, i)) return i;
        if (text[i] != '-' || i + 2 >= text.size() || text[i + 1] != '-') continue;
        if (text[i + 2] == '>') return i + 3;
        if (text[i + 2] == '!' && i + 3 < text.size() && text[i + 3] == '>') return i + 4;
    }
    return text.size();
}

}  // namespace

std::string_view capped_depth(std::string_view markup, std::string& storage, std::size_t limit) {
    // Nesting deeper than the limit needs more tags than the limit.
    if (static_cast<std::size_t>(std::count(markup.begin(), markup.end(), '<')) <= limit) return markup;

    storage.clear();
    storage.reserve(markup.size());
    std::vector<std::string> open;  // at most `limit` names, in lower case
    std::vector<std::string> past;  // tags left out, innermost last
    NextOf closes(markup, ">");
    NextOf name_ends(markup, "> \t\n\r\f/");
    const auto tag_end = [&](std::size_t from) {
        const std::size_t close = closes.at_or_after(from);
        return close == std::string_view::npos ? markup.size() : close + 1;
    };
    const auto lowered = [](std::string_view name) {
        std::string out(name);
        for (char& c : out) c = lower(c);
        return out;
    };
    std::size_t at = 0;
    while (at < markup.size()) {
        const std::size_t next = markup.find('<', at);
        if (next == std::string_view::npos) {
            storage.append(markup.substr(at));
            break;
        }
        storage.append(markup.substr(at, next - at));
        at = next;
        const std::string_view rest = markup.substr(at);
        const bool closing = rest.size() > 2 && rest[1] == '/' && letter(rest[2]);
        const bool opening = rest.size() > 1 && letter(rest[1]);
        if (!closing && !opening) {
            std::size_t end = at + 1;
            if (rest.starts_with("<!--")) end = comment_end(markup, at);
            else if (rest.size() > 1 && (rest[1] == '!' || rest[1] == '?' || rest[1] == '/')) end = tag_end(at);
            storage.append(markup.substr(at, end - at));
            at = end;
            continue;
        }
        // As written: lowered only where it is kept, since a name cut short by no ">" may run on
        // through many tags.
        const std::size_t name_at = at + (closing ? 2 : 1);
        const std::size_t name_end = std::min(name_ends.at_or_after(name_at), markup.size());
        const std::string_view name = markup.substr(name_at, name_end - name_at);
        const std::size_t end = tag_end(at);
        const std::string_view tag = markup.substr(at, end - at);
        // A tag left out takes with it only what comes before a "<" inside it, which may start
        // the end of a script or a comment for the parser.
        const std::size_t inner = markup.find('<', at + 1);
        const auto leave_out = [&] {
            at = inner < end ? inner : end;
            return inner >= end;
        };
        at = end;
        // Raw text tags are never left out: a script whose end went missing would swallow the
        // rest, and one whose start went missing would turn its code into text. They are counted
        // all the same, so that nothing inside one closes an element outside it.
        const bool raw = one_of(name, kRawText);
        std::vector<std::string>& innermost = past.empty() ? open : past;
        if (closing) {
            if (!past.empty() && !raw) {
                at = next;
                if (leave_out() && same(name, past.back())) past.pop_back();
                continue;
            }
            if (!innermost.empty() && same(name, innermost.back())) innermost.pop_back();
            storage.append(tag);
            continue;
        }
        if (one_of(name, kVoid)) {
            storage.append(tag);
            continue;
        }
        if (!innermost.empty() && innermost.back() == "p" && one_of(name, kClosesParagraph)) innermost.pop_back();
        if (!innermost.empty() && same(name, innermost.back()) && one_of(name, kClosesSame)) innermost.pop_back();
        if (raw) {
            innermost.push_back(lowered(name));
            storage.append(tag);
        } else if (!past.empty() || open.size() >= limit) {
            at = next;
            if (leave_out()) past.push_back(lowered(name));
        } else {
            open.push_back(lowered(name));
            storage.append(tag);
        }
    }
    return storage;
}

}  // namespace html
