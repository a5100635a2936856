// Cutting a comment to one short line.
#include "team/mcp/note_excerpt.h"

#include "core/attachments.h"
#include "core/mention.h"
#include "core/utf8.h"
#include "team/secrets/placeholder_prefix.h"

namespace mcp {

namespace {

constexpr std::string_view kEmail = "[email]";
constexpr std::string_view kEllipsis = "\u2026";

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

// The kept text without a placeholder begun at its end and not closed.
std::string_view without_open_placeholder(std::string_view kept) {
    const std::size_t open = kept.rfind('[');
    if (open == std::string_view::npos || kept.find(']', open) != std::string_view::npos) return kept;
    const std::string_view tail = kept.substr(open);
    if (secrets::placeholder_prefix(tail) || (tail.size() <= kEmail.size() && kEmail.starts_with(tail))) return kept.substr(0, open);
    return kept;
}

// The excerpt of a note's plain text.
std::string excerpt(const mask::Mask& mask, const std::string& plain) {
    const std::string masked = mask.text(one_line(attachments::unescape(plain)));
    const std::string_view head = utf8::first_characters(masked, kExcerptCharacters);
    if (head.size() == masked.size()) return masked;
    std::string_view kept;
    if (masked[head.size()] == ' ') kept = head;
    else if (const std::size_t space = head.rfind(' '); space != std::string_view::npos) kept = head.substr(0, space);
    std::string out(utf8::trimmed_end(without_open_placeholder(kept)));
    out.append(kEllipsis);
    return out;
}

}  // namespace

std::string note_excerpt(const mask::Mask& mask, std::string_view html) { return excerpt(mask, mention::plain_text(html)); }

std::string note_excerpt(const mask::Mask& mask, mention::Note& note) { return excerpt(mask, note.plain()); }

}  // namespace mcp
