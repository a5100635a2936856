// A tag scanner that follows the parser's open elements and its list of formatting elements as far
// as reopening goes:
//  - Closing an element (by its end tag, or a paragraph by the next block) leaves the formatting
//    elements inside it open; the parser keeps them listed.
//  - Text and phrasing tags open them all again, innermost last; block tags do not.
//  - An end tag of a formatting element that is listed but not open only takes it off the list,
//    so that is the end tag put in: for the innermost ones past the first few, and for all of them
//    once they were opened again as many times as allowed. Those left open are always the last of
//    the list, so each end tag put in, last first, takes off the very element meant.
// Tables, objects and templates start a new list, as they do for the parser. Where markup is
// sloppier than this follows, an element may be closed a block early or late; nothing is lost
// but formatting.
#include "core/html/carried.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace html {
namespace {

char lower_case(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool name_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

template <std::size_t N>
bool among(std::string_view name, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

constexpr std::array<std::string_view, 14> kFormattingTags = {"a",     "b",     "big",    "code",   "em", "font", "i",
                                                          "nobr",  "s",     "small",  "strike", "strong", "tt", "u"};
// Start tags that close an open paragraph and open nothing again.
constexpr std::array<std::string_view, 38> kBlockTags = {
    "address", "article", "aside", "blockquote", "center", "details", "dialog", "dir",  "div",    "dl",
    "fieldset", "figcaption", "figure", "footer", "header", "hgroup",  "main",   "menu", "nav",    "ol",
    "p",       "section", "summary", "ul",     "h1",      "h2",      "h3",     "h4",   "h5",     "h6",
    "pre",     "listing", "form",    "li",     "dd",      "dt",      "table",  "hr"};
// Elements that start a new list of formatting elements.
constexpr std::array<std::string_view, 7> kMarkerTags = {"td", "th", "caption", "applet", "marquee", "object", "template"};
// Parts of a table that open nothing again.
constexpr std::array<std::string_view, 6> kTableTags = {"tr", "tbody", "thead", "tfoot", "colgroup", "col"};
// Void elements that open the formatting elements again, and those that do not.
constexpr std::array<std::string_view, 7> kInlineVoidTags = {"br", "img", "image", "input", "embed", "wbr", "keygen"};
constexpr std::array<std::string_view, 8> kOtherVoidTags = {"area", "base", "link", "meta", "param", "source", "track", "basefont"};
// Elements whose content the parser reads as text.
constexpr std::array<std::string_view, 9> kRawTextTags = {"script", "style", "textarea", "title", "xmp",
                                                      "iframe", "noembed", "noframes", "plaintext"};
// A search for an element to close stops at these.
constexpr std::array<std::string_view, 9> kScopeTags = {"table", "td", "th", "caption", "applet", "marquee", "object",
                                                     "template", "html"};

// No tag name this scanner tells apart is longer.
constexpr std::size_t kLongestTagName = 10;

// What an open element is to a search for one to close.
enum class ElementKind { Phrasing, Block, Scope };

ElementKind kind_of(std::string_view name) {
    if (among(name, kScopeTags)) return ElementKind::Scope;
    if (among(name, kBlockTags) || among(name, kTableTags)) return ElementKind::Block;
    return ElementKind::Phrasing;
}

class Carrier {
public:
    Carrier(std::string_view markup, std::string& out) : markup_(markup), out_(out) {}

    bool run() {
        std::size_t at = 0;
        while (at < markup_.size()) {
            const std::size_t next = markup_.find('<', at);
            if (next != at) reopen(at);
            if (next == std::string_view::npos) break;
            at = tag_at(next);
        }
        if (changed_) out_.append(markup_.substr(copied_));
        return changed_;
    }

private:
    struct Open {
        Open(std::string name_, std::size_t id_) : name(std::move(name_)), id(id_), kind(kind_of(name)) {}
        std::string name;
        std::size_t id = 0;  // the listed formatting element it is, 0 for none
        ElementKind kind;
    };
    struct Listed {
        std::string name;
        std::string attributes;  // as written, in lower case and one space apart
        std::size_t id = 0;
        std::size_t carried = 0;
        bool open = true;
        bool marker = false;
    };

    // The tag at `at` read; returns where reading goes on.
    std::size_t tag_at(std::size_t at) {
        const std::string_view rest = markup_.substr(at);
        if (rest.starts_with("<!--")) {
            const std::size_t end = markup_.find("-->", at + 4);
            return end == std::string_view::npos ? markup_.size() : end + 3;
        }
        const bool closing = rest.size() > 2 && rest[1] == '/' && name_letter(rest[2]);
        const bool opening = rest.size() > 1 && name_letter(rest[1]);
        if (!closing && !opening) {
            if (rest.size() > 1 && (rest[1] == '!' || rest[1] == '?' || rest[1] == '/')) return tag_end(at);
            reopen(at);  // a "<" that starts no tag is text
            return at + 1;
        }
        std::string name;
        std::size_t k = at + (closing ? 2 : 1);
        for (; k < markup_.size() && name_letter(markup_[k]) && name.size() <= kLongestTagName; ++k) name.push_back(lower_case(markup_[k]));
        if (k < markup_.size() && markup_[k] >= '0' && markup_[k] <= '9' && name.size() == 1 && name[0] == 'h') {
            name.push_back(markup_[k]);
            ++k;
        }
        const std::size_t end = tag_end(at);
        if (closing) {
            end_tag(name);
            return end;
        }
        start_tag(name, markup_.substr(k, end - k), at);
        if (!among(name, kRawTextTags)) return end;
        if (name == "plaintext") return markup_.size();
        return raw_end(end, name);
    }

    // Just past the tag's ">", or the end of the markup; remembered, so that a text without
    // one is searched once.
    std::size_t tag_end(std::size_t at) {
        if (!close_known_ || (close_ != std::string_view::npos && close_ < at)) {
            close_ = markup_.find('>', at);
            close_known_ = true;
        }
        return close_ == std::string_view::npos ? markup_.size() : close_ + 1;
    }

    // Where the end tag of a raw text element starts, from `at` on.
    std::size_t raw_end(std::size_t at, std::string_view name) const {
        for (std::size_t k = markup_.find("</", at); k != std::string_view::npos; k = markup_.find("</", k + 2)) {
            bool same = k + 2 + name.size() <= markup_.size();
            for (std::size_t j = 0; same && j < name.size(); ++j) same = lower_case(markup_[k + 2 + j]) == name[j];
            if (same) return k;
        }
        return markup_.size();
    }

    void start_tag(const std::string& name, std::string_view attributes, std::size_t at) {
        if (among(name, kRawTextTags) || among(name, kOtherVoidTags)) return;
        if (among(name, kInlineVoidTags)) {
            reopen(at);
            return;
        }
        if (among(name, kBlockTags)) {
            if (name == "li" || name == "dd" || name == "dt") {
                close_in_scope(name == "li" ? std::string_view("li") : name);
                if (name != "li") close_in_scope(name == "dd" ? "dt" : "dd");
            }
            close_in_scope("p");
            if (name != "hr") open_.push_back(Open{name, 0});
            return;
        }
        if (among(name, kTableTags)) {
            if (name == "tr") close_in_scope("tr");
            if (name != "col") open_.push_back(Open{name, 0});
            return;
        }
        if (among(name, kMarkerTags)) {
            if (name == "td" || name == "th") {
                close_in_scope("td");
                close_in_scope("th");
            } else {
                reopen(at);
            }
            open_.push_back(Open{name, 0});
            listed_.push_back(Listed{name, {}, 0, 0, true, true});
            return;
        }
        reopen(at);
        if (!among(name, kFormattingTags)) {
            open_.push_back(Open{name, 0});
            return;
        }
        const std::string written = attributes_of(attributes);
        // Of three alike, the parser keeps the last three.
        std::size_t alike = 0;
        std::size_t earliest = listed_.size();
        for (std::size_t k = listed_.size(); k-- > 0 && !listed_[k].marker;) {
            if (listed_[k].name == name && listed_[k].attributes == written) {
                ++alike;
                earliest = k;
            }
        }
        if (alike >= 3) listed_.erase(listed_.begin() + static_cast<std::ptrdiff_t>(earliest));
        open_.push_back(Open{name, ++ids_});
        listed_.push_back(Listed{name, written, ids_, 0, true, false});
    }

    void end_tag(const std::string& name) {
        if (among(name, kFormattingTags)) {
            for (std::size_t k = listed_.size(); k-- > 0 && !listed_[k].marker;) {
                if (listed_[k].name != name) continue;
                const std::size_t id = listed_[k].id;
                const bool open = listed_[k].open;
                listed_.erase(listed_.begin() + static_cast<std::ptrdiff_t>(k));
                if (open) {
                    for (std::size_t j = open_.size(); j-- > 0;) {
                        if (open_[j].id == id) {
                            pop_to(j);
                            break;
                        }
                    }
                }
                return;
            }
        }
        if (among(name, kMarkerTags)) {
            if (close_in_scope(name)) {
                while (!listed_.empty() && !listed_.back().marker) listed_.pop_back();
                if (!listed_.empty()) listed_.pop_back();
            }
            return;
        }
        if (among(name, kBlockTags) || among(name, kTableTags) || among(name, kFormattingTags)) {
            close_in_scope(name);
            return;
        }
        // Any other element closes only when no block stands between it and the current one.
        for (std::size_t j = open_.size(); j-- > 0;) {
            if (open_[j].name == name) {
                pop_to(j);
                return;
            }
            if (open_[j].kind != ElementKind::Phrasing) return;
        }
    }

    // Closes the innermost open element of the name, unless a scope boundary comes first.
    bool close_in_scope(std::string_view name) {
        for (std::size_t j = open_.size(); j-- > 0;) {
            if (open_[j].name == name) {
                pop_to(j);
                return true;
            }
            if (open_[j].kind == ElementKind::Scope || (name == "li" && (open_[j].name == "ul" || open_[j].name == "ol"))) return false;
        }
        return false;
    }

    // Pops the open elements from `at` up; the formatting elements among them stay listed.
    void pop_to(std::size_t at) {
        for (std::size_t j = at; j < open_.size(); ++j) {
            if (open_[j].id == 0) continue;
            for (std::size_t k = listed_.size(); k-- > 0;) {
                if (listed_[k].id == open_[j].id) {
                    listed_[k].open = false;
                    break;
                }
            }
        }
        open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(at), open_.end());
    }

    // Text or a phrasing tag at `at`: the parser opens again every listed element that is not
    // open, those after the last one that is or the last marker.
    void reopen(std::size_t at) {
        std::size_t first = listed_.size();
        while (first > 0 && !listed_[first - 1].marker && !listed_[first - 1].open) --first;
        if (first == listed_.size()) return;
        if (listed_.size() - first > kMostCarried) close_from(first + kMostCarried, at);
        const bool spent = std::any_of(listed_.begin() + static_cast<std::ptrdiff_t>(first), listed_.end(),
                                       [](const Listed& one) { return one.carried >= kCarriedBlocks; });
        if (spent) {
            close_from(first, at);
            return;
        }
        for (std::size_t k = first; k < listed_.size(); ++k) {
            ++listed_[k].carried;
            listed_[k].open = true;
            open_.push_back(Open{listed_[k].name, listed_[k].id});
        }
    }

    // End tags for the listed elements from `from` on, last first, put in at `at`.
    void close_from(std::size_t from, std::size_t at) {
        out_.append(markup_.substr(copied_, at - copied_));
        copied_ = at;
        changed_ = true;
        while (listed_.size() > from) {
            out_.append("</");
            out_.append(listed_.back().name);
            out_.push_back('>');
            listed_.pop_back();
        }
    }

    // The attributes as the parser tells alike ones apart, near enough: lower case, spaces as one.
    static std::string attributes_of(std::string_view written) {
        std::string out;
        for (const char c : written) {
            if (c == '>' || c == '/') continue;
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
                if (!out.empty() && out.back() != ' ') out.push_back(' ');
                continue;
            }
            out.push_back(lower_case(c));
        }
        while (!out.empty() && out.back() == ' ') out.pop_back();
        return out;
    }

    std::string_view markup_;
    std::string& out_;
    std::vector<Open> open_;
    std::vector<Listed> listed_;
    std::size_t ids_ = 0;
    std::size_t copied_ = 0;
    bool changed_ = false;
    std::size_t close_ = 0;
    bool close_known_ = false;
};

}  // namespace

std::string_view carried_formatting(std::string_view markup, std::string& storage) {
    if (markup.find('<') == std::string_view::npos) return markup;
    storage.clear();
    if (!Carrier(markup, storage).run()) return markup;
    return storage;
}

}  // namespace html
