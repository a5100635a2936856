// One parse, one walk, one string. Gumbo's tree is built in an arena freed at once: its own
// destructor recurses once per level of nesting, and the depth of a ticket's markup is the
// sender's choice. The walk keeps its path in a vector for the same reason.
#include "core/html/sanitizer.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include <gumbo.h>

#include "core/html/parse.h"

namespace html {
namespace {

// Past this many bytes of output for each byte of input (and a little more for a short one),
// elements leave only their text. Cleaning never grows markup by this much unless the parser was
// made to repeat elements again and again; the text itself is never repeated.
constexpr std::size_t kMostGrowth = 16;
constexpr std::size_t kGrowthSlack = 4096;

class Writer {
public:
    Writer(const Config& config, std::size_t input) : config_(config), limit_(kMostGrowth * input + kGrowthSlack) {}

    bool full() const { return out_.size() > limit_; }

    void text(std::string_view text, bool raw) {
        if (text.empty()) return;
        separate(text.front());
        if (raw) {
            out_.append(text);
            return;
        }
        for (const char c : text) {
            switch (c) {
                case '&': out_.append("&amp;"); break;
                case '<': out_.append("&lt;"); break;
                case '>': out_.append("&gt;"); break;
                default: out_.push_back(c);
            }
        }
    }

    void start_tag(std::string_view name, const GumboElement& element) {
        separate('<');
        out_.push_back('<');
        out_.append(name);
        const auto per_tag = config_.tag_attributes.find(name);
        const auto classes = config_.tag_classes.find(name);
        for (unsigned i = 0; i < element.attributes.length; ++i) {
            const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
            if (attribute->attr_namespace != GUMBO_ATTR_NAMESPACE_NONE) continue;
            const std::string_view attribute_name = attribute->name;
            const std::string_view value = attribute->value;
            if (attribute_name == "class") {
                if (classes != config_.tag_classes.end()) write_attribute("class", allowed_classes(value, classes->second));
                continue;
            }
            const bool allowed = config_.generic_attributes.contains(attribute_name) ||
                                 (per_tag != config_.tag_attributes.end() && per_tag->second.contains(attribute_name));
            if (!allowed) continue;
            if (!config_.url_schemes.empty() && is_address(attribute_name)) {
                if (const auto address = checked_address(value)) write_attribute(attribute_name, *address);
                continue;
            }
            write_attribute(attribute_name, value);
        }
        if (name == "a" && !config_.link_rel.empty()) write_attribute("rel", config_.link_rel);
        out_.push_back('>');
    }

    void end_tag(std::string_view name) {
        out_.append("</");
        out_.append(name);
        out_.push_back('>');
    }

    // A removed block element or break lies here: the next text is a new word.
    void boundary() { pending_ = config_.separate_blocks; }

    std::string done() && { return std::move(out_); }

private:
    static bool is_address(std::string_view attribute) {
        return attribute == "href" || attribute == "src" || attribute == "cite";
    }

    // The address as it is when its scheme is allowed, resolved when it has none; none to drop it.
    std::optional<std::string> checked_address(std::string_view value) const {
        if (const auto scheme = url::scheme_of(value)) {
            if (!config_.url_schemes.contains(*scheme)) return std::nullopt;
            return std::string(value);
        }
        if (!config_.base) return std::string(value);
        return url::join(*config_.base, value);
    }

    // The allowed classes of a class list, in their order, one space apart; empty when none.
    static std::string allowed_classes(std::string_view value, const std::set<std::string, std::less<>>& allowed) {
        std::string out;
        std::size_t at = 0;
        while (at < value.size()) {
            while (at < value.size() && is_ascii_space(value[at])) ++at;
            std::size_t end = at;
            while (end < value.size() && !is_ascii_space(value[end])) ++end;
            const std::string_view one = value.substr(at, end - at);
            if (!one.empty() && allowed.contains(one)) {
                if (!out.empty()) out.push_back(' ');
                out.append(one);
            }
            at = end;
        }
        return out;
    }

    void write_attribute(std::string_view name, std::string_view value) {
        if (name == "class" && value.empty()) return;
        out_.push_back(' ');
        out_.append(name);
        out_.append("=\"");
        for (const char c : value) {
            switch (c) {
                case '&': out_.append("&amp;"); break;
                case '"': out_.append("&quot;"); break;
                default: out_.push_back(c);
            }
        }
        out_.push_back('"');
    }

    void separate(char next) {
        if (!pending_) return;
        pending_ = false;
        if (!out_.empty() && !is_ascii_space(out_.back()) && !is_ascii_space(next)) out_.push_back(' ');
    }

    const Config& config_;
    std::size_t limit_;
    std::string out_;
    bool pending_ = false;
};

struct Frame {
    const GumboNode* node;
    unsigned next = 0;
    std::string kept_name;  // empty when the element's tags are dropped
    bool raw = false;       // a kept element whose text is written as it stands
};

}  // namespace

std::string clean(std::string_view fragment, const Config& config) {
    if (fragment.empty()) return {};
    return clean(Parsed(fragment), config);
}

std::string clean(const Parsed& parsed, const Config& config) {
    Writer writer(config, parsed.size());
    std::vector<Frame> path;
    path.push_back(Frame{parsed.root(), 0, {}, false});
    while (!path.empty()) {
        Frame& frame = path.back();
        const GumboVector& children = children_of(frame.node);
        if (frame.next == children.length) {
            if (frame.node->type == GUMBO_NODE_ELEMENT || frame.node->type == GUMBO_NODE_TEMPLATE) {
                const GumboTag tag = frame.node->v.element.tag;
                if (!frame.kept_name.empty()) {
                    if (!is_void(tag)) writer.end_tag(frame.kept_name);
                } else if (path.size() > 1 && is_block(tag)) {
                    writer.boundary();
                }
            }
            path.pop_back();
            continue;
        }
        const auto* child = static_cast<const GumboNode*>(children.data[frame.next++]);
        switch (child->type) {
            case GUMBO_NODE_TEXT:
            case GUMBO_NODE_WHITESPACE:
            case GUMBO_NODE_CDATA:
                writer.text(child->v.text.text, frame.raw);
                break;
            case GUMBO_NODE_ELEMENT:
            case GUMBO_NODE_TEMPLATE: {
                const GumboElement& element = child->v.element;
                std::string name = tag_name(element);
                if (config.clean_content_tags.contains(name)) break;
                Frame next{child, 0, {}, false};
                if (element.tag_namespace == GUMBO_NAMESPACE_HTML && config.tags.contains(name) && !writer.full()) {
                    writer.start_tag(name, element);
                    next.raw = is_raw_text(element.tag);
                    next.kept_name = std::move(name);
                } else if (is_block(element.tag)) {
                    writer.boundary();
                }
                path.push_back(std::move(next));  // `frame` is not used past this point
                break;
            }
            default:  // comments and anything else leave nothing
                break;
        }
    }
    return std::move(writer).done();
}

}  // namespace html
