// Cutting a comment to one short line.
#include "team/mcp/note_excerpt.h"

#include "core/attachments.h"
#include "core/mention.h"
#include "core/utf8.h"
#include "team/mcp/cut_at_word.h"

namespace mcp {

namespace {

// Every run of white space as one space, none at either end.
std::string one_line(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool space = false;
    for (const char32_t c : utf8::decode(text)) {
        if (utf8::white_space(c)) {
            space = !out.empty();
            continue;
        }
        if (space) out.push_back(' ');
        space = false;
        utf8::append(out, c);
    }
    return out;
}

// The excerpt of a note's plain text.
std::string excerpt(const mask::Mask& mask, const std::string& plain) {
    const std::string masked = mask.text(one_line(attachments::unescape(plain)));
    const std::string_view head = utf8::first_characters(masked, kExcerptCharacters);
    if (head.size() == masked.size()) return masked;
    return cut_at_word(masked, head.size());
}

}  // namespace

std::string note_excerpt(const mask::Mask& mask, std::string_view html) { return excerpt(mask, mention::plain_text(html)); }

std::string note_excerpt(const mask::Mask& mask, mention::Note& note) { return excerpt(mask, note.plain()); }

}  // namespace mcp
