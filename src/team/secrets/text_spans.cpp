/*
 * Small readings at a given place in a text, all by byte offset and without copying. Two deal with
 * quotes: one strips them from a value whose ends are already known, the other looks for the
 * closing quote itself. The third measures one white space character, decoding it only when it is
 * not ASCII.
 */
#include "team/secrets/text_spans.h"

#include "core/utf8.h"

namespace secrets {

Span unquote(std::string_view text, std::size_t start, std::size_t end) {
    const std::string_view value = text.substr(start, end - start);
    const std::size_t n = value.size();
    if (n >= 2 && ((value.front() == '"' && value.back() == '"') || (value.front() == '\'' && value.back() == '\'')))
        return {start + 1, end - 1};
    // Twelve is the length of two entities, so a lone one does not count as both opening and
    // closing quote; the bounds 2 and 10 do the same for the other forms.
    if (n >= 12 && value.starts_with("&quot;") && value.ends_with("&quot;")) return {start + 6, end - 6};
    if (n >= 10 && value.starts_with("&#39;") && value.ends_with("&#39;")) return {start + 5, end - 5};
    while (end > start && std::string_view(",.);]|").find(text[end - 1]) != std::string_view::npos) --end;
    // Only an unquoted value gets here, so punctuation inside quotes is kept. "abc)." becomes
    // "abc", and a value of punctuation alone becomes an empty span at its start.
    return {start, end};
}

std::size_t white_space_at(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return lead == ' ' || (lead >= '\t' && lead <= '\r') ? 1 : 0;
    const std::string_view character = utf8::first_characters(text.substr(at), 1);
    return utf8::blank(character) ? character.size() : 0;
}

std::optional<std::pair<Span, std::size_t>> quoted_at(std::string_view text, std::size_t p, std::size_t limit) {
    // Asked at every character of a call's arguments: most are no quote, and are told so at once.
    if (p >= limit || (text[p] != '"' && text[p] != '\'' && text[p] != '&')) return std::nullopt;
    for (const std::string_view entity : {std::string_view("&quot;"), std::string_view("&#39;")}) {
        if (!text.substr(p).starts_with(entity)) continue;
        // Cutting the text at the limit, not at p, keeps the offsets found valid for the whole
        // text, and the closing entity has to end within the limit.
        const std::size_t close = text.substr(0, limit).find(entity, p + entity.size());
        if (close == std::string_view::npos) return std::nullopt;
        return std::pair{Span{p + entity.size(), close}, close + entity.size()};
    }
    const char quote = text[p];
    // An "&" that opens neither entity passed the first check and is turned away here.
    if (quote != '"' && quote != '\'') return std::nullopt;
    for (std::size_t q = p + 1; q < limit; ++q) {
        if (text[q] == '\n') return std::nullopt;
        if (text[q] == '\\') {
            ++q;
            continue;
        }
        if (text[q] == quote) return std::pair{Span{p + 1, q}, q + 1};
    }
    return std::nullopt;
}

}  // namespace secrets
