// Cutting a text at a word.
#include "team/mcp/cut_at_word.h"

#include "core/utf8.h"
#include "team/secrets/placeholder_prefix.h"

namespace mcp {

namespace {

constexpr std::string_view kEmail = "[email]";

bool space(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

// The kept text without a placeholder begun at its end and not closed.
std::string_view without_open_placeholder(std::string_view kept) {
    const std::size_t open = kept.rfind('[');
    if (open == std::string_view::npos || kept.find(']', open) != std::string_view::npos) return kept;
    const std::string_view tail = kept.substr(open);
    if (secrets::placeholder_prefix(tail) || (tail.size() <= kEmail.size() && kEmail.starts_with(tail))) return kept.substr(0, open);
    return kept;
}

}  // namespace

std::string cut_at_word(std::string_view text, std::size_t head) {
    std::string_view kept;
    if (head < text.size() && space(text[head])) {
        kept = text.substr(0, head);
    } else {
        for (std::size_t at = head; at > 0; --at) {
            if (space(text[at - 1])) {
                kept = text.substr(0, at - 1);
                break;
            }
        }
    }
    std::string out(utf8::trimmed_end(without_open_placeholder(kept)));
    out.append(kEllipsis);
    return out;
}

std::string cut_to(std::string_view text, std::size_t characters) {
    const std::string_view head = utf8::first_characters(text, characters);
    if (head.size() == text.size()) return std::string(text);
    return cut_at_word(text, head.size());
}

std::size_t character_head(std::string_view text, std::size_t bytes) {
    if (bytes >= text.size()) return text.size();
    std::size_t at = bytes;
    // Back over at most three continuation bytes to the start of the character they belong to.
    for (int step = 0; step < 3 && at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; ++step) --at;
    if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) return bytes;  // no character there: ill-formed bytes
    return at;
}

}  // namespace mcp
