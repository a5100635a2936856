// The forms a ticket's text takes in Velmora's cache, for laying a test's text as the cache holds
// it: the lines a reader sees in a text (block markup, "<br>", list items and table rows break
// lines, a cell after another reads after a tab, inline tags read as nothing, character references
// as their characters), and those lines laid again in a paragraph with "<br>" between them, in a
// preformatted block, one list item a line, or as a subject. Only known element names are markup:
// "<password>" in a command's usage is text, as a browser that drops it would hide what the author
// meant.
#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cache_forms {

enum class Form : std::uint8_t { Paragraph, Preformatted, PreformattedAfterALine, ListItems, Subject };

inline constexpr std::array<Form, 5> kForms = {Form::Paragraph, Form::Preformatted, Form::PreformattedAfterALine,
                                               Form::ListItems, Form::Subject};

inline std::string_view name(Form form) {
    switch (form) {
        case Form::Paragraph: return "in a <p> with <br>";
        case Form::Preformatted: return "in a <pre> from its first line";
        case Form::PreformattedAfterALine: return "in a <pre> after another line";
        case Form::ListItems: return "one <li> a line";
        case Form::Subject: return "as the subject";
    }
    return "";
}

namespace detail {

inline char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool one_of(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Elements whose start and end break a line.
inline bool breaks_line(std::string_view name) {
    return one_of(name, {"p",     "pre",    "div",     "h1",     "h2",     "h3",      "h4",      "h5",     "h6",
                         "blockquote", "ul", "ol",     "li",     "table",  "thead",   "tbody",   "tfoot",  "tr",
                         "br",    "hr",     "dl",      "dt",     "dd",     "section", "article", "header", "footer",
                         "details", "summary", "figure", "figcaption", "address", "caption", "center", "listing"});
}

inline bool inline_element(std::string_view name) {
    return one_of(name, {"a",    "abbr", "b",   "bdi",  "big",  "cite", "code",   "data",  "del",    "dfn",
                         "em",   "font", "i",   "ins",  "kbd",  "mark", "q",      "s",     "samp",   "small",
                         "span", "strike", "strong", "sub", "sup", "time", "tt",   "u",     "var",    "wbr",
                         "img",  "label", "colgroup", "col"});
}

// A tag at `at`: its lowercase name, whether it closes, and its end; none for a "<" that is text.
struct Tag {
    std::string name;
    bool closing = false;
    std::size_t end = 0;
};

inline std::optional<Tag> tag_at(std::string_view html, std::size_t at) {
    Tag tag;
    std::size_t p = at + 1;
    if (p < html.size() && html[p] == '/') {
        tag.closing = true;
        ++p;
    }
    while (p < html.size() && (std::isalpha(static_cast<unsigned char>(html[p])) ||
                               (!tag.name.empty() && std::isdigit(static_cast<unsigned char>(html[p]))))) {
        tag.name.push_back(lower(html[p]));
        ++p;
    }
    const bool known = tag.name == "td" || tag.name == "th" || breaks_line(tag.name) || inline_element(tag.name);
    if (!known || p >= html.size() || !(html[p] == '>' || html[p] == ' ' || html[p] == '/' || html[p] == '\n')) return std::nullopt;
    const std::size_t close = html.find('>', p);
    if (close == std::string_view::npos) return std::nullopt;
    tag.end = close + 1;
    return tag;
}

inline void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// A character reference at `at`: its length and character; none for an "&" that is text.
inline std::optional<std::pair<std::size_t, char32_t>> reference_at(std::string_view html, std::size_t at) {
    const std::size_t semicolon = html.find(';', at);
    if (semicolon == std::string_view::npos || semicolon - at > 10) return std::nullopt;
    const std::string_view body = html.substr(at + 1, semicolon - at - 1);
    const std::size_t length = semicolon + 1 - at;
    static constexpr std::array<std::pair<std::string_view, char32_t>, 6> kNamed = {
        {{"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U'\u00A0'}}};
    for (const auto& [word, c] : kNamed)
        if (body == word) return std::pair{length, c};
    if (body.size() < 2 || body[0] != '#') return std::nullopt;
    const bool hex = body[1] == 'x' || body[1] == 'X';
    const std::string_view digits = body.substr(hex ? 2 : 1);
    if (digits.empty()) return std::nullopt;
    char32_t value = 0;
    for (const char c : digits) {
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : hex && std::isxdigit(static_cast<unsigned char>(c)) ? lower(c) - 'a' + 10
                                                                                 : -1;
        if (digit < 0) return std::nullopt;
        value = value * (hex ? 16 : 10) + static_cast<char32_t>(digit);
    }
    if (value == 0 || value > 0x10FFFF) return std::nullopt;
    return std::pair{length, value};
}

inline bool blank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

}  // namespace detail

// The lines a reader sees in an HTML text, blank ones left out.
inline std::vector<std::string> lines(std::string_view html) {
    std::vector<std::string> out;
    std::string line;
    const auto end_line = [&] {
        if (!detail::blank(line)) out.push_back(line);
        line.clear();
    };
    for (std::size_t at = 0; at < html.size();) {
        const char c = html[at];
        if (c == '\n') {
            end_line();
            ++at;
            continue;
        }
        if (c == '<') {
            if (const std::optional<detail::Tag> tag = detail::tag_at(html, at)) {
                if ((tag->name == "td" || tag->name == "th") && !tag->closing && !detail::blank(line)) line.push_back('\t');
                else if (detail::breaks_line(tag->name)) end_line();
                at = tag->end;
                continue;
            }
        }
        if (c == '&') {
            if (const auto reference = detail::reference_at(html, at)) {
                detail::append_utf8(line, reference->second);
                at += reference->first;
                continue;
            }
        }
        line.push_back(c);
        ++at;
    }
    end_line();
    return out;
}

// The lines, one after another: what a reader sees of the text, to look for what should be shown.
inline std::string seen(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        if (!out.empty()) out.push_back('\n');
        out += line;
    }
    return out;
}

inline std::string seen(std::string_view html) { return seen(lines(html)); }

// A line as HTML text.
inline std::string escaped(std::string_view line) {
    std::string out;
    for (const char c : line) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out.push_back(c);
    }
    return out;
}

// The line a preformatted block starts with before the text laid after another line: a sentence
// that governs nothing.
inline constexpr std::string_view kLineBefore = "Wklejam to, co widać w konsoli.";

// The text's lines laid in the form; none for a subject of more than one line, or for a text with a
// link in its markup, which its lines leave out.
inline std::optional<std::string> laid(std::string_view html, Form form) {
    if (html.find("href=") != std::string_view::npos || html.find("src=") != std::string_view::npos) return std::nullopt;
    const std::vector<std::string> read = lines(html);
    std::string out;
    const auto each = [&](std::string_view open, std::string_view between, std::string_view close) {
        out += open;
        for (std::size_t k = 0; k < read.size(); ++k) {
            if (k > 0) out += between;
            out += escaped(read[k]);
        }
        out += close;
    };
    switch (form) {
        case Form::Paragraph: each("<p>", "<br>", "</p>"); break;
        case Form::Preformatted: each("<pre>", "\n", "</pre>"); break;
        case Form::PreformattedAfterALine:
            each("<pre>" + escaped(kLineBefore) + "\n", "\n", "</pre>");
            break;
        case Form::ListItems: each("<ul><li>", "</li><li>", "</li></ul>"); break;
        case Form::Subject:
            if (read.size() != 1) return std::nullopt;
            out = read[0];
            break;
    }
    return out;
}

}  // namespace cache_forms
