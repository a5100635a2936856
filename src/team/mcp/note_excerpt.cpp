// Cutting a comment to one short line.
#include "team/mcp/note_excerpt.h"

#include <optional>

#include "core/attachments.h"
#include "core/mention.h"
#include "core/sanitize.h"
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

}  // namespace

std::string note_excerpt(const mask::Mask& mask, std::string_view html) {
    // The note is masked the way the ticket shows it, as cleaned HTML, before it is flattened: the
    // rules that read structure (a password in the next paragraph or under a table header) see it
    // only there, and the excerpt then shows what the ticket shows. Only the masked line is cut,
    // never a name or number before the masking saw it whole. (Masking the flat line again would
    // turn the placeholders into their one-way form, unlike the ticket's.)
    const std::optional<std::string> cleaned = sanitize::noted(html, "");
    if (!cleaned) return std::string();
    const std::string masked = mask.text(attachments::plain_spaces(*cleaned));
    return cut_to(one_line(attachments::unescape(mention::plain_text(masked))), kExcerptCharacters);
}

}  // namespace mcp
