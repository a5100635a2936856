// The one parse of a ticket's HTML that the cleaning and the Markdown writer share: a fragment
// read as the inside of a page body into a tree that lives in an arena and goes whole with it
// (gumbo's own destructor recurses once per level of nesting), and the facts about tags both
// walks need. Markup nested past the depth cap loses the tags beyond it before parsing, and a
// formatting element left open is carried into a few blocks only (carried.h).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gumbo.h>

namespace html {

// Gumbo frees as it goes (grown buffers, popped tokens); here those frees are no-ops and the whole
// arena goes when the parse does, so no free ever walks the tree.
class Arena {
public:
    static void* allocate(void* self, std::size_t size) { return static_cast<Arena*>(self)->take(size); }
    static void release(void*, void*) {}

private:
    static constexpr std::size_t kBlock = 32 * 1024;
    static constexpr std::size_t kAlign = alignof(std::max_align_t);

    void* take(std::size_t size);
    std::byte* own_block(std::size_t size);

    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::byte* cursor_ = nullptr;
    std::size_t left_ = 0;
};

// A parsed fragment. Must not be copied or moved: the tree points into the arena.
class Parsed {
public:
    explicit Parsed(std::string_view fragment);
    Parsed(const Parsed&) = delete;
    Parsed& operator=(const Parsed&) = delete;

    const GumboNode* root() const { return output_->root; }
    // The length of the fragment as given.
    std::size_t size() const { return size_; }

private:
    Arena arena_;
    std::string spaced_;
    std::string capped_;
    std::string carried_;
    std::size_t size_ = 0;
    const GumboOutput* output_ = nullptr;
};

const GumboVector& children_of(const GumboNode* node);
bool is_void(GumboTag tag);
// Elements whose text a serialiser writes as it stands.
bool is_raw_text(GumboTag tag);
// Elements that stand on lines of their own when shown, so that the words before and after them
// are different words.
bool is_block(GumboTag tag);
bool is_ascii_space(char c);
// The element's tag name in lower case; an unknown tag's name comes from its source text.
std::string tag_name(const GumboElement& element);

}  // namespace html
