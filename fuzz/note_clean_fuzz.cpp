// A ticket's description and comments are HTML from anyone with access to the ticket server, and
// the cleaned form goes to the agent: on any bytes the cleaning, the attachment placeholders and
// the Markdown may not crash, leak or hang, and what comes out holds no script or style element,
// no event handler or style attribute, no image address, no link to a scheme outside the list,
// and no "data-att" but the placeholders written for the ticket's own attachments. The note test
// of the cleaning agrees with the plain-text test.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/attachments.h"
#include "core/mention.h"
#include "core/sanitize.h"
#include "team/ticket/comment.h"

namespace {

bool starts_with_lower(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != prefix[i]) return false;
    }
    return true;
}

// Every tag of the cleaned HTML: text escapes each "<", so one outside a tag starts a tag; values
// inside a tag are in double quotes. A tag's attributes are checked as they stand.
void check_tags(std::string_view cleaned, bool placeholders) {
    for (std::size_t at = 0; at < cleaned.size();) {
        if (cleaned[at] != '<') {
            ++at;
            continue;
        }
        const std::size_t start = at;
        bool quoted = false;
        for (++at; at < cleaned.size() && (quoted || cleaned[at] != '>'); ++at) {
            if (cleaned[at] == '"') quoted = !quoted;
        }
        const std::string_view tag = cleaned.substr(start, at - start);
        if (starts_with_lower(tag, "<script") || starts_with_lower(tag, "<style")) std::abort();
        // Attribute names stand after a space outside the quotes.
        quoted = false;
        for (std::size_t i = 1; i < tag.size(); ++i) {
            if (tag[i] == '"') quoted = !quoted;
            if (quoted || tag[i] != ' ') continue;
            const std::string_view name = tag.substr(i + 1);
            if (starts_with_lower(name, "on") || starts_with_lower(name, "style=") || starts_with_lower(name, "src=")) std::abort();
            if (starts_with_lower(tag, "<img") && starts_with_lower(name, "width=")) std::abort();
            // The one attachment with a thumbnail is 3: no other id may appear.
            if (starts_with_lower(name, "data-att=") && !(placeholders && tag.starts_with("<img data-att=\"3\" alt=\""))) std::abort();
            if (starts_with_lower(name, "href=\"javascript:") || starts_with_lower(name, "href=\"data:")) std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view html(reinterpret_cast<const char*>(data), size);
    const std::string cleaned = sanitize::sanitize(html, "https://tickets.example.com/redmine/");
    check_tags(cleaned, false);

    const std::optional<std::string> noted = sanitize::noted(html, "https://tickets.example.com/redmine/");
    if (noted.has_value() != mention::has_text(html)) std::abort();
    if (noted && *noted != cleaned) std::abort();

    static const std::vector<model::Attachment> files = {
        {3, "Screen Shot.png", 10, "image/png", std::nullopt, "https://t/3", std::nullopt, "2025-01-01T00:00:00Z"},
        {4, "a&b.txt", 10, std::nullopt, std::nullopt, std::nullopt, std::nullopt, ""},
    };
    const std::string inlined = attachments::inline_images(cleaned, files);
    check_tags(inlined, true);
    (void)attachments::plain_spaces(inlined);
    (void)ticket::markdown(html);
    return 0;
}
