// The allow-lists of ticket HTML, the agent's changes to them, and the quote marker.
#include "core/sanitize.h"

#include <optional>
#include <utility>

#include "core/html/markdown.h"
#include "core/utf8.h"

namespace sanitize {

namespace {

// The shared starting point: default_config hands it out as it is, and make_for_agent changes a
// copy. It sets neither classes nor a base.
html::Config make_default() {
    html::Config config;
    config.tags = {"a",      "abbr",   "acronym", "area",   "article", "aside",      "b",     "bdi",    "bdo",    "blockquote",
                   "br",     "caption", "center", "cite",   "code",    "col",        "colgroup", "data", "dd",     "del",
                   "details", "dfn",   "div",     "dl",     "dt",      "em",         "figcaption", "figure", "footer", "h1",
                   "h2",     "h3",     "h4",      "h5",     "h6",      "header",     "hgroup", "hr",    "i",      "img",
                   "ins",    "kbd",    "li",      "map",    "mark",    "nav",        "ol",    "p",      "pre",    "q",
                   "rp",     "rt",     "rtc",     "ruby",   "s",       "samp",       "small", "span",   "strike", "strong",
                   "sub",    "summary", "sup",    "table",  "tbody",   "td",         "th",    "thead",  "time",   "tr",
                   "tt",     "u",      "ul",      "var",    "wbr"};
    config.generic_attributes = {"lang", "title"};
    config.tag_attributes = {
        {"a", {"href", "hreflang"}},
        {"bdo", {"dir"}},
        {"blockquote", {"cite"}},
        {"col", {"align", "char", "charoff", "span"}},
        {"colgroup", {"align", "char", "charoff", "span"}},
        {"del", {"cite", "datetime"}},
        {"hr", {"align", "size", "width"}},
        {"img", {"align", "alt", "height", "src", "width"}},
        {"ins", {"cite", "datetime"}},
        {"ol", {"start"}},
        {"q", {"cite"}},
        {"table", {"align", "char", "charoff", "summary"}},
        {"tbody", {"align", "char", "charoff"}},
        {"td", {"align", "char", "charoff", "colspan", "headers", "rowspan"}},
        {"tfoot", {"align", "char", "charoff"}},
        {"th", {"align", "char", "charoff", "colspan", "headers", "rowspan", "scope"}},
        {"thead", {"align", "char", "charoff"}},
        {"tr", {"align", "char", "charoff"}},
    };
    config.clean_content_tags = {"script", "style"};
    config.url_schemes = {"bitcoin", "ftp",  "ftps", "geo",    "http", "https", "im",          "irc",  "ircs",
                          "magnet",  "mailto", "mms", "mx",    "news", "nntp",  "openpgp4fpr", "sip",  "sms",
                          "smsto",   "ssh",  "tel",  "url",    "webcal", "wtai", "xmpp"};
    config.link_rel = "noopener noreferrer";
    return config;
}

// What the agent is shown differs from the defaults: no image keeps an address it could be loaded
// from, and code keeps the language it is written in.
html::Config make_for_agent() {
    html::Config config = make_default();
    // Assigning replaces the whole set, so src, align, height and width go together; lang and
    // title remain through generic_attributes.
    config.tag_attributes["img"] = {"alt"};
    std::set<std::string, std::less<>> languages;
    for (const char* language : {"json", "javascript", "js", "typescript", "ts", "php", "ruby", "python", "yaml", "yml",
                                 "sql", "bash", "shell", "sh", "xml", "html", "css", "go", "rust", "diff"}) {
        languages.insert(language);
        // Each language goes in twice, so both "json" and "language-json" are kept as class names.
        languages.insert(std::string("language-") + language);
    }
    // The braces are evaluated left to right, so pre gets its copy before code takes the set by
    // move.
    config.tag_classes = {{"pre", languages}, {"code", std::move(languages)}};
    return config;
}

// The agent's configuration with the base of one server; the last one is kept, since every text of
// a call is cleaned against the same base.
const html::Config& for_base(std::string_view base_url) {
    // One slot per thread, so no lock is needed. The returned reference holds only until the same
    // thread asks for another base.
    thread_local std::optional<std::pair<std::string, html::Config>> last;
    if (!last || last->first != base_url) {
        html::Config config = make_for_agent();
        std::string_view trimmed = base_url;
        while (trimmed.ends_with('/')) trimmed.remove_suffix(1);
        config.base = url::parse_http(std::string(trimmed) + "/");
        last.emplace(std::string(base_url), std::move(config));
    }
    return last->second;
}

// Left without the closing ">" so that a tag with attributes, such as cite, is found too.
constexpr std::string_view kQuote = "<blockquote";
constexpr std::string_view kMarker = "&gt;";
constexpr std::string_view kParagraphEnd = "</p>";

}  // namespace

const html::Config& default_config() {
    static const html::Config config = make_default();
    return config;
}

// Example: "<p>Ann wrote: &gt;</p>" followed by a newline becomes "<p>Ann wrote:</p>" and the same
// newline. A piece that fails one of the tests comes back unchanged.
std::string unmarked(std::string_view piece) {
    const std::string_view t = utf8::trimmed_end(piece);
    if (!t.ends_with(kParagraphEnd)) return std::string(piece);
    const std::string_view u = utf8::trimmed_end(t.substr(0, t.size() - kParagraphEnd.size()));
    if (!u.ends_with(kMarker) || u == kMarker) return std::string(piece);
    const std::string_view before = u.substr(0, u.size() - kMarker.size());
    // "a&gt;" and "<p>&gt;</p>" stop here, since the marker directly follows other text or the
    // tag.
    if (utf8::trimmed_end(before).size() == before.size()) return std::string(piece);  // no white space before it
    std::string out(utf8::trimmed_end(before));
    out.append(kParagraphEnd);
    // Puts back the white space that followed the paragraph, which t had cut off.
    out.append(piece.substr(t.size()));
    return out;
}

std::string sanitize(std::string_view html, std::string_view base_url) {
    // Cleaning comes first because the search below compares exact text and relies on the form
    // html::clean writes.
    const std::string cleaned = html::clean(html, for_base(base_url));
    std::string out;
    out.reserve(cleaned.size());
    std::size_t at = 0;
    for (std::size_t quote = cleaned.find(kQuote); quote != std::string::npos; quote = cleaned.find(kQuote, at)) {
        out += unmarked(std::string_view(cleaned).substr(at, quote - at));
        out += kQuote;
        // Continues after the tag name, so the next piece starts with the rest of the tag: in
        // "a<blockquote>b" the quote is at 1, at becomes 12, and ">b" remains.
        at = quote + kQuote.size();
    }
    // The last piece has no quote after it and is copied as it is; without any quote that is the
    // whole text.
    out.append(cleaned, at);
    return out;
}

// Applies no allow-list of its own, so the caller passes HTML that sanitize has already cleaned.
std::string to_markdown(std::string_view html) { return std::string(utf8::trimmed(html::markdown(html))); }

}  // namespace sanitize
