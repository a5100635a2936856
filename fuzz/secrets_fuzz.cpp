// Any text may reach the secret scanner, from any ticket, in any of its forms (free text, a value
// out of a link, a piece of a longer line). It must never crash, and its finds must be sorted,
// disjoint, inside the text and on character boundaries, so that the masked text stays valid
// UTF-8 and no character is cut in two. The first byte picks the form; the rest is the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/utf8.h"
#include "team/secrets/bare_numbers.h"
#include "team/secrets/found.h"

namespace {

bool boundary(std::string_view text, std::size_t at) {
    return at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
}

template <class Spans>
void check(std::string_view text, const Spans& spans) {
    std::size_t last_end = 0;
    for (const auto& span : spans) {
        if (span.start < last_end || span.end < span.start || span.end > text.size()) std::abort();
        if (!boundary(text, span.start) || !boundary(text, span.end)) std::abort();
        last_end = span.end;
    }
}

bool valid(std::string_view text) { return utf8::lossy(text) == text; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t form = data[0];
    const std::string text = utf8::lossy(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    const auto source = (form & 1) ? secrets::Source::Link : secrets::Source::Text;
    const secrets::Keywords keywords{.before = (form & 2) != 0, .after = (form & 4) != 0};

    static const secrets::Vault vault;  // one for the run, as the process keeps one
    const std::vector<secrets::Hit> hits = secrets::scan(text, source, keywords);
    check(text, hits);
    const std::vector<secrets::Found> found = secrets::find_beside(text, vault, source, keywords);
    check(text, found);
    if (found.size() != hits.size()) std::abort();
    if (!valid(secrets::apply(text, found))) std::abort();
    check(text, secrets::bare_numbers(text));
    if (!valid(secrets::mask_bare_numbers(text, vault))) std::abort();
    return 0;
}
