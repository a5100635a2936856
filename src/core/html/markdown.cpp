// One parse, one walk with an explicit path, one string. Line starts carry the quote markers and
// list indentation of the elements open there, so a quote inside a list item stays inside it.
// Past eight levels the prefix stops growing: every line carries it, so an answer would otherwise
// grow with the square of a deeply nested input.
#include "core/html/markdown.h"

#include <algorithm>
#include <vector>

#include "core/html/parse.h"

namespace html {

namespace {

// The deepest quote or list level a line's prefix shows; deeper content is written at it.
constexpr int kDeepestPrefix = 8;

class Out {
public:
    // Lines or a blank line must stand before the next text (none at the very start).
    void lines(int count) {
        if (!out_.empty()) pending_ = std::max(pending_, count);
    }

    void text(std::string_view text, bool raw) {
        for (const char c : text) {
            if (raw) {
                if (c == '\n') {
                    lines(1);
                    continue;
                }
                put(c);
                continue;
            }
            if (is_ascii_space(c)) {
                space_ = true;
                continue;
            }
            if (space_ && !at_line_start()) put(' ');
            space_ = false;
            if (c == '\\' || c == '*' || c == '_' || c == '`' || c == '[' || c == ']') put('\\');
            put(c);
        }
    }

    // Markup of Markdown itself: written as it is, after any pending space.
    void markup(std::string_view text) {
        if (text.empty()) return;
        if (space_ && !at_line_start()) put(' ');
        space_ = false;
        for (const char c : text) put(c);
    }

    // The end of an element's markup: a space pending before it moves after it.
    void close(std::string_view text) {
        for (const char c : text) put(c);
    }

    void quote(int change) { quotes_ += change; }
    void indent(int change) { indent_ += change; }

    std::string done() && { return std::move(out_); }

private:
    bool at_line_start() const { return pending_ > 0 || out_.empty() || out_.back() == '\n' || fresh_line_; }

    void put(char c) {
        if (pending_ > 0) {
            for (int i = 0; i < pending_; ++i) {
                out_.push_back('\n');
                if (i + 1 < pending_) out_.append(static_cast<std::size_t>(std::min(quotes_, kDeepestPrefix)), '>');
            }
            pending_ = 0;
            fresh_line_ = true;
        }
        if (fresh_line_ || out_.empty()) {
            for (int i = 0; i < std::min(quotes_, kDeepestPrefix); ++i) out_.append("> ");
            out_.append(static_cast<std::size_t>(std::min(indent_, kDeepestPrefix)) * 2, ' ');
            fresh_line_ = false;
        }
        out_.push_back(c);
    }

    std::string out_;
    int pending_ = 0;
    int quotes_ = 0;
    int indent_ = 0;
    bool space_ = false;
    bool fresh_line_ = false;
};

struct List {
    bool ordered = false;
    long next = 1;
};

struct Frame {
    explicit Frame(const GumboNode* node) : node(node) {}
    const GumboNode* node;
    unsigned next = 0;
    std::string closing;   // written when the element ends
    int lines_after = 0;   // lines to stand after it
    bool quote = false;    // it opened a quote level
    bool list = false;     // it opened a list
    bool item = false;     // a list item: its indentation ends with it
    bool raw = false;      // preformatted text
};

int heading_level(GumboTag tag) {
    switch (tag) {
        case GUMBO_TAG_H1: return 1;
        case GUMBO_TAG_H2: return 2;
        case GUMBO_TAG_H3: return 3;
        case GUMBO_TAG_H4: return 4;
        case GUMBO_TAG_H5: return 5;
        case GUMBO_TAG_H6: return 6;
        default: return 0;
    }
}

std::string_view attribute(const GumboElement& element, const char* name) {
    const GumboAttribute* found = gumbo_get_attribute(&element.attributes, name);
    return found != nullptr && found->value != nullptr ? std::string_view(found->value) : std::string_view();
}

}  // namespace

std::string markdown(std::string_view fragment) {
    if (fragment.empty()) return {};
    Parsed parsed(fragment);
    Out out;
    std::vector<List> lists;
    std::vector<Frame> path;
    path.emplace_back(parsed.root());
    while (!path.empty()) {
        Frame& frame = path.back();
        const GumboVector& children = children_of(frame.node);
        if (frame.next == children.length) {
            out.close(frame.closing);
            if (frame.quote) out.quote(-1);
            if (frame.list) lists.pop_back();
            if (frame.item) out.indent(-1);
            out.lines(frame.lines_after);
            path.pop_back();
            continue;
        }
        const auto* child = static_cast<const GumboNode*>(children.data[frame.next++]);
        const bool raw = frame.raw;
        if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE || child->type == GUMBO_NODE_CDATA) {
            out.text(child->v.text.text, raw);
            continue;
        }
        if (child->type != GUMBO_NODE_ELEMENT && child->type != GUMBO_NODE_TEMPLATE) continue;
        const GumboElement& element = child->v.element;
        const GumboTag tag = element.tag;
        if (tag == GUMBO_TAG_SCRIPT || tag == GUMBO_TAG_STYLE) continue;
        Frame next(child);
        next.raw = raw;
        if (const int level = heading_level(tag)) {
            out.lines(2);
            out.markup(std::string(static_cast<std::size_t>(level), '#') + " ");
            next.lines_after = 2;
        } else if (tag == GUMBO_TAG_BR) {
            out.lines(1);
        } else if (tag == GUMBO_TAG_HR) {
            out.lines(2);
            out.markup("---");
            out.lines(2);
        } else if (tag == GUMBO_TAG_IMG) {
            out.text(attribute(element, "alt"), false);
        } else if (tag == GUMBO_TAG_PRE) {
            out.lines(2);
            out.markup("```");
            out.lines(1);
            next.raw = true;
            next.closing = "\n```";
            next.lines_after = 2;
        } else if (tag == GUMBO_TAG_CODE && !raw) {
            out.markup("`");
            next.closing = "`";
            next.raw = true;
        } else if (tag == GUMBO_TAG_STRONG || tag == GUMBO_TAG_B) {
            out.markup("**");
            next.closing = "**";
        } else if (tag == GUMBO_TAG_EM || tag == GUMBO_TAG_I) {
            out.markup("*");
            next.closing = "*";
        } else if (tag == GUMBO_TAG_DEL || tag == GUMBO_TAG_S || tag == GUMBO_TAG_STRIKE) {
            out.markup("~~");
            next.closing = "~~";
        } else if (tag == GUMBO_TAG_A && !attribute(element, "href").empty()) {
            out.markup("[");
            next.closing = "](" + std::string(attribute(element, "href")) + ")";
        } else if (tag == GUMBO_TAG_BLOCKQUOTE) {
            out.lines(2);
            out.quote(1);
            next.quote = true;
            next.lines_after = 2;
        } else if (tag == GUMBO_TAG_UL || tag == GUMBO_TAG_OL) {
            out.lines(lists.empty() ? 2 : 1);
            lists.push_back(List{tag == GUMBO_TAG_OL, 1});
            next.list = true;
            next.lines_after = lists.size() == 1 ? 2 : 1;
        } else if (tag == GUMBO_TAG_LI) {
            out.lines(1);
            if (!lists.empty() && lists.back().ordered) out.markup(std::to_string(lists.back().next++) + ". ");
            else out.markup("- ");
            out.indent(1);
            next.item = true;
            next.lines_after = 1;
        } else if (tag == GUMBO_TAG_TR) {
            out.lines(1);
            next.lines_after = 1;
        } else if (tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH) {
            next.closing = " | ";
        } else if (is_block(tag)) {
            out.lines(2);
            next.lines_after = 2;
        }
        if (is_void(tag)) continue;
        path.push_back(std::move(next));  // `frame` is not used past this point
    }
    return std::move(out).done();
}

}  // namespace html
