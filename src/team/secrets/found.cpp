/*
 * Turns the hits of a scan into replacements and splices them into the text. `mask_beside` runs
 * both steps, while `find_beside` stops at the list, whose offsets fit only the text it was
 * scanned from. A hit with a kind gets its replacement from the vault, another one its label or
 * the default.
 */
#include "team/secrets/found.h"

#include "team/secrets/credentials/wrapped_values.h"
#include "team/secrets/scan.h"

namespace secrets {
namespace {

std::vector<Found> held(std::string_view text, const std::vector<Hit>& hits, const Vault& vault) {
    std::vector<Found> out;
    out.reserve(hits.size());
    for (const Hit& hit : hits) {
        const std::string_view value = text.substr(hit.start, hit.end - hit.start);
        std::string replacement =
            hit.kind ? vault.hold(*hit.kind, value, hit.label) : std::string(hit.label.value_or(kSecretLabel));
        out.push_back(Found{std::move(replacement), hit.start, hit.end});
    }
    return out;
}

}  // namespace

std::vector<Found> find_beside(std::string_view text, const Vault& vault, Source source, Keywords keywords) {
    return held(text, scan(text, source, keywords), vault);
}

std::optional<Found> link_rest_beside(std::string_view link, std::string_view next, const Vault& vault) {
    const std::size_t rest = wrapped_link_rest(link, next);
    if (rest == 0) return std::nullopt;
    const std::vector<Found> found = find_beside(link, vault, Source::Link, Keywords{});
    // Only a hit that reaches the link's last byte can go on in the next line. The result reuses
    // its replacement, but its offsets count from the start of `next`.
    if (found.empty() || found.back().end != link.size()) return std::nullopt;
    return Found{found.back().replacement, 0, rest};
}

std::string mask_beside(std::string_view text, const Vault& vault, Keywords keywords) {
    return secrets::apply(text, find_beside(text, vault, Source::Text, keywords));
}

std::string apply(std::string_view text, const std::vector<Found>& found) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    for (const Found& one : found) {
        // The subtraction is unsigned: a start below `at` would wrap, so spans must not overlap.
        out.append(text.substr(at, one.start - at));
        out.append(one.replacement);
        at = one.end;
    }
    out.append(text.substr(at));
    return out;
}

}  // namespace secrets
