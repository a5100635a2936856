// One parse, one walk, one string. Gumbo's tree is built in an arena freed at once: its own
// destructor recurses once per level of nesting, and the depth of a ticket's markup is the
// sender's choice. The walk keeps its path in a vector for the same reason.
#include "core/html/sanitizer.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include <gumbo.h>

#include "core/html/depth.h"

namespace html {
namespace {

// Gumbo frees as it goes (grown buffers, popped tokens); here those frees are no-ops and the whole
// arena goes when the call ends, so no free ever walks the tree.
class Arena {
public:
    static void* allocate(void* self, std::size_t size) { return static_cast<Arena*>(self)->take(size); }
    static void release(void*, void*) {}

private:
    static constexpr std::size_t kBlock = 32 * 1024;
    static constexpr std::size_t kAlign = alignof(std::max_align_t);

    void* take(std::size_t size) {
        size = (size + kAlign - 1) / kAlign * kAlign;
        if (size == 0) size = kAlign;
        if (size > kBlock / 4) return own_block(size);
        if (size > left_) {
            cursor_ = own_block(kBlock);
            left_ = kBlock;
        }
        void* out = cursor_;
        cursor_ += size;
        left_ -= size;
        return out;
    }
    std::byte* own_block(std::size_t size) {
        blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
        return blocks_.back().get();
    }

    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::byte* cursor_ = nullptr;
    std::size_t left_ = 0;
};

bool is_void(GumboTag tag) {
    switch (tag) {
        case GUMBO_TAG_AREA: case GUMBO_TAG_BASE: case GUMBO_TAG_BR: case GUMBO_TAG_COL:
        case GUMBO_TAG_EMBED: case GUMBO_TAG_HR: case GUMBO_TAG_IMG: case GUMBO_TAG_INPUT:
        case GUMBO_TAG_KEYGEN: case GUMBO_TAG_LINK: case GUMBO_TAG_META: case GUMBO_TAG_PARAM:
        case GUMBO_TAG_SOURCE: case GUMBO_TAG_TRACK: case GUMBO_TAG_WBR:
            return true;
        default:
            return false;
    }
}

// Elements whose text a serialiser writes as it stands.
bool is_raw_text(GumboTag tag) {
    switch (tag) {
        case GUMBO_TAG_STYLE: case GUMBO_TAG_SCRIPT: case GUMBO_TAG_XMP: case GUMBO_TAG_IFRAME:
        case GUMBO_TAG_NOEMBED: case GUMBO_TAG_NOFRAMES: case GUMBO_TAG_PLAINTEXT: case GUMBO_TAG_NOSCRIPT:
            return true;
        default:
            return false;
    }
}

// Elements that stand on lines of their own when shown, so that the words before and after them
// are different words.
bool is_block(GumboTag tag) {
    switch (tag) {
        case GUMBO_TAG_ADDRESS: case GUMBO_TAG_ARTICLE: case GUMBO_TAG_ASIDE: case GUMBO_TAG_BLOCKQUOTE:
        case GUMBO_TAG_BR: case GUMBO_TAG_CAPTION: case GUMBO_TAG_CENTER: case GUMBO_TAG_DD:
        case GUMBO_TAG_DETAILS: case GUMBO_TAG_DIR: case GUMBO_TAG_DIV:
        case GUMBO_TAG_DL: case GUMBO_TAG_DT: case GUMBO_TAG_FIELDSET: case GUMBO_TAG_FIGCAPTION:
        case GUMBO_TAG_FIGURE: case GUMBO_TAG_FOOTER: case GUMBO_TAG_FORM: case GUMBO_TAG_H1:
        case GUMBO_TAG_H2: case GUMBO_TAG_H3: case GUMBO_TAG_H4: case GUMBO_TAG_H5: case GUMBO_TAG_H6:
        case GUMBO_TAG_HEADER: case GUMBO_TAG_HGROUP: case GUMBO_TAG_HR: case GUMBO_TAG_LI:
        case GUMBO_TAG_LEGEND: case GUMBO_TAG_MAIN: case GUMBO_TAG_MENU: case GUMBO_TAG_NAV:
        case GUMBO_TAG_OL: case GUMBO_TAG_OPTION: case GUMBO_TAG_P: case GUMBO_TAG_PRE:
        case GUMBO_TAG_SECTION: case GUMBO_TAG_SUMMARY: case GUMBO_TAG_TABLE: case GUMBO_TAG_TBODY:
        case GUMBO_TAG_TD: case GUMBO_TAG_TFOOT: case GUMBO_TAG_TH: case GUMBO_TAG_THEAD:
        case GUMBO_TAG_TR: case GUMBO_TAG_UL:
            return true;
        default:
            return false;
    }
}

bool is_ascii_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The element's tag name in lower case; an unknown tag's name comes from its source text.
std::string tag_name(const GumboElement& element) {
    if (element.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(element.tag);
    GumboStringPiece piece = element.original_tag;
    gumbo_tag_from_original_text(&piece);
    std::string name(piece.data != nullptr ? piece.data : "", piece.length);
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

class Writer {
public:
    explicit Writer(const Config& config) : config_(config) {}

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
        for (unsigned i = 0; i < element.attributes.length; ++i) {
            const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
            if (attribute->attr_namespace != GUMBO_ATTR_NAMESPACE_NONE) continue;
            const std::string_view attribute_name = attribute->name;
            const bool allowed = config_.generic_attributes.contains(attribute_name) ||
                                 (per_tag != config_.tag_attributes.end() && per_tag->second.contains(attribute_name));
            if (!allowed) continue;
            out_.push_back(' ');
            out_.append(attribute_name);
            out_.append("=\"");
            for (const char c : std::string_view(attribute->value)) {
                switch (c) {
                    case '&': out_.append("&amp;"); break;
                    case '"': out_.append("&quot;"); break;
                    default: out_.push_back(c);
                }
            }
            out_.push_back('"');
        }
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
    void separate(char next) {
        if (!pending_) return;
        pending_ = false;
        if (!out_.empty() && !is_ascii_space(out_.back()) && !is_ascii_space(next)) out_.push_back(' ');
    }

    const Config& config_;
    std::string out_;
    bool pending_ = false;
};

struct Frame {
    const GumboNode* node;
    unsigned next = 0;
    std::string kept_name;  // empty when the element's tags are dropped
    bool raw = false;       // a kept element whose text is written as it stands
};

// The parser reads control characters as U+FFFD, two of which are white space: the vertical tab
// and U+0085. They become spaces first, so that a note of white space stays white space.
std::string_view spaced(std::string_view markup, std::string& storage) {
    if (markup.find('\v') == std::string_view::npos && markup.find("\xC2\x85") == std::string_view::npos) return markup;
    storage.clear();
    storage.reserve(markup.size());
    for (std::size_t at = 0; at < markup.size(); ++at) {
        if (markup[at] == '\v') {
            storage.push_back(' ');
        } else if (markup.substr(at).starts_with("\xC2\x85")) {
            storage.push_back(' ');
            ++at;
        } else {
            storage.push_back(markup[at]);
        }
    }
    return storage;
}

const GumboVector& children_of(const GumboNode* node) {
    return node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : node->v.element.children;
}

}  // namespace

std::string clean(std::string_view fragment, const Config& config) {
    Arena arena;
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &Arena::allocate;
    options.deallocator = &Arena::release;
    options.userdata = &arena;
    options.max_errors = 1;  // nobody reads them
    options.fragment_context = GUMBO_TAG_BODY;
    options.fragment_namespace = GUMBO_NAMESPACE_HTML;
    if (fragment.empty()) return {};
    std::string spaced_storage;
    std::string capped_storage;
    const std::string_view markup = capped_depth(spaced(fragment, spaced_storage), capped_storage);
    const GumboOutput* parsed = gumbo_parse_with_options(&options, markup.data(), markup.size());

    Writer writer(config);
    std::vector<Frame> path;
    path.push_back(Frame{parsed->root, 0, {}, false});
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
                if (element.tag_namespace == GUMBO_NAMESPACE_HTML && config.tags.contains(name)) {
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
