// Parsing a fragment into an arena, and the tag facts shared by the walks over it.
#include "core/html/parse.h"

#include "core/html/carried.h"
#include "core/html/depth.h"

namespace html {

namespace {

// The parser reads control characters as U+FFFD, two of which are white space: the vertical tab
// and U+0085. They become spaces first, so that a note of white space stays white space.
std::string_view spaced(std::string_view markup, std::string& storage) {
    // Without either character the caller's own view comes back and storage stays untouched, so
    // the usual fragment is not copied.
    if (markup.find('\v') == std::string_view::npos && markup.find("\xC2\x85") == std::string_view::npos) return markup;
    storage.clear();
    storage.reserve(markup.size());
    for (std::size_t at = 0; at < markup.size(); ++at) {
        if (markup[at] == '\v') {
            storage.push_back(' ');
        } else if (markup.substr(at).starts_with("\xC2\x85")) {
            storage.push_back(' ');
            // U+0085 takes two bytes in UTF-8, so its second byte is skipped here: the four bytes
            // of "a", C2, 85, "b" become the three of "a b". The text can only shrink, and the
            // reserve above is enough.
            ++at;
        } else {
            storage.push_back(markup[at]);
        }
    }
    return storage;
}

}  // namespace

void* Arena::take(std::size_t size) {
    // Rounds up to a multiple of kAlign, which keeps cursor_ aligned for the next request: with an
    // alignment of 16, 20 bytes take 32.
    size = (size + kAlign - 1) / kAlign * kAlign;
    if (size == 0) size = kAlign;
    // A request over 8 KiB gets a block to itself and leaves cursor_ and left_ alone, so the
    // shared block goes on filling afterwards. Smaller ones that don't fit abandon less than 8 KiB
    // of the old block.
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

std::byte* Arena::own_block(std::size_t size) {
    // When the vector grows it moves the owning pointers, not the bytes, so addresses already
    // handed out stay valid.
    blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
    return blocks_.back().get();
}

Parsed::Parsed(std::string_view fragment) {
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &Arena::allocate;
    options.deallocator = &Arena::release;
    options.userdata = &arena_;
    options.max_errors = 1;  // nobody reads them
    options.fragment_context = GUMBO_TAG_BODY;
    options.fragment_namespace = GUMBO_NAMESPACE_HTML;
    // Runs from the inside out: spaces, depth cap, carried formatting. A step may return a view of
    // what it was given, so each has its own member string, and the fragment itself must outlive
    // this object if nothing was rewritten: tag_name still reads the source text.
    const std::string_view markup = carried_formatting(capped_depth(spaced(fragment, spaced_), capped_), carried_);
    size_ = fragment.size();
    output_ = gumbo_parse_with_options(&options, markup.data(), markup.size());
}

// For document, element and template nodes only: v is a union, and a text node has no children to
// read there.
const GumboVector& children_of(const GumboNode* node) {
    return node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : node->v.element.children;
}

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

bool is_raw_text(GumboTag tag) {
    switch (tag) {
        case GUMBO_TAG_STYLE: case GUMBO_TAG_SCRIPT: case GUMBO_TAG_XMP: case GUMBO_TAG_IFRAME:
        case GUMBO_TAG_NOEMBED: case GUMBO_TAG_NOFRAMES: case GUMBO_TAG_PLAINTEXT: case GUMBO_TAG_NOSCRIPT:
            return true;
        default:
            return false;
    }
}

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

std::string tag_name(const GumboElement& element) {
    if (element.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(element.tag);
    GumboStringPiece piece = element.original_tag;
    // Narrows the local copy from the whole source tag to its name: <My-Tag x="1"> gives My-Tag,
    // then my-tag below.
    gumbo_tag_from_original_text(&piece);
    std::string name(piece.data != nullptr ? piece.data : "", piece.length);
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

}  // namespace html
