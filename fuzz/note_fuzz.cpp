// Ticket notes are HTML from anyone with access to the ticket server: the readings of a note may
// not crash, leak or hang on any bytes, the note test must agree with the plain text, nothing
// written as text may come out as markup (no "<" survives the plain text unescaped), and no tag the
// configuration drops comes out as a tag.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/html/sanitizer.h"
#include "core/mention.h"
#include "core/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view html(reinterpret_cast<const char*>(data), size);
    const std::string plain = mention::plain_text(html);
    const std::string unquoted = mention::unquoted(html);
    if (plain.find('<') != std::string::npos || unquoted.find('<') != std::string::npos) std::abort();
    if (mention::has_text(html) != !utf8::trimmed(plain).empty()) std::abort();
    (void)mention::mentions(plain, "ann");
    (void)mention::mentions(unquoted, "j.kowalski");

    static const html::Config kept = [] {
        html::Config config;
        config.tags = {"p", "a", "b", "br", "div", "img", "table", "td", "tr", "pre", "code", "blockquote"};
        config.generic_attributes = {"title", "lang"};
        config.tag_attributes = {{"a", {"href"}}, {"img", {"alt"}}};
        config.clean_content_tags = {"script", "style"};
        return config;
    }();
    // A tag the configuration drops never comes out as a tag. Text escapes every "<", so each one
    // outside a tag starts a tag; inside a tag, values are in double quotes.
    const std::string cleaned = html::clean(html, kept);
    for (std::size_t at = 0; at < cleaned.size();) {
        if (cleaned[at] != '<') {
            ++at;
            continue;
        }
        const std::string_view tag = std::string_view(cleaned).substr(at);
        if (tag.starts_with("<script") || tag.starts_with("<style") || tag.starts_with("<span")) std::abort();
        bool quoted = false;
        for (++at; at < cleaned.size() && (quoted || cleaned[at] != '>'); ++at) {
            if (cleaned[at] == '"') quoted = !quoted;
        }
    }
    return 0;
}
