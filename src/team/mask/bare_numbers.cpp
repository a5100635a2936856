/*
 * Finds the numbers in the text as it reads, without markup, and writes the replacements into the
 * original text, with Reading translating positions between the two.
 */
#include "team/mask/bare_numbers.h"

#include <vector>

#include "team/mask/reading.h"
#include "team/secrets/bare_numbers.h"
#include "team/secrets/found.h"

namespace mask {

std::string with_bare_numbers_held(std::string_view text, const secrets::Vault& vault) {
    const Reading reading(text, Reader::Secrets);
    const std::string_view read = reading.text();
    std::vector<secrets::Found> found;
    for (const secrets::Hit& hit : secrets::bare_numbers(read)) {
        const std::string_view value = read.substr(hit.start, hit.end - hit.start);
        // A hit without a kind is not put in the vault; it gets only its label or the general one.
        const std::string replacement =
            hit.kind ? vault.hold(*hit.kind, value, hit.label) : std::string(hit.label.value_or(secrets::kSecretLabel));
        // A number broken up by layout is replaced stretch by stretch, each with the whole
        // placeholder, so the layout between the stretches stays.
        for (const Stretch stretch : reading.apart_at_layout(reading.source(hit.start, hit.end))) {
            std::string written = replacement;
            for (const Stretch tag : reading.tags_within(stretch)) written.append(text.substr(tag.start, tag.end - tag.start));
            found.push_back(secrets::Found{std::move(written), stretch.start, stretch.end});
        }
    }
    return secrets::apply(text, found);
}

}  // namespace mask
