#include "team/secrets/text_spans.h"

#include "core/utf8.h"

namespace secrets {

Span unquote(std::string_view text, std::size_t start, std::size_t end) {
    const std::string_view value = text.substr(start, end - start);
    const std::size_t n = value.size();
    if (n >= 2 && ((value.front() == '"' && value.back() == '"') || (value.front() == '\'' && value.back() == '\'')))
        return {start + 1, end - 1};
    if (n >= 12 && value.starts_with("&quot;") && value.ends_with("&quot;")) return {start + 6, end - 6};
    if (n >= 10 && value.starts_with("&#39;") && value.ends_with("&#39;")) return {start + 5, end - 5};
    while (end > start && std::string_view(",.);]|").find(text[end - 1]) != std::string_view::npos) --end;
    return {start, end};
}

std::size_t white_space_at(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return lead == ' ' || (lead >= '\t' && lead <= '\r') ? 1 : 0;
    const std::string_view character = utf8::first_characters(text.substr(at), 1);
    return utf8::blank(character) ? character.size() : 0;
}

}  // namespace secrets
