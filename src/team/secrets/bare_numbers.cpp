/*
 * Searches the text for two shapes of number, lets a check on each match decide, then merges both
 * lists into one ascending list without overlaps.
 */
#include "team/secrets/bare_numbers.h"

#include <algorithm>

#include "team/secrets/numbers/checks.h"
#include "team/secrets/numbers/number_context.h"

namespace secrets {

std::vector<Hit> bare_numbers(std::string_view text, const Scanner& scanner) {
    if (text.empty()) return {};
    Searcher searcher;
    std::vector<Hit> candidates;
    for (const Span span : searcher.spans(scanner.nine_digits, text))
        if (!not_a_phone(text, span.start, span.end))
            candidates.push_back(Hit{span.start, span.end, 0, std::nullopt, Kind::Phone});
    for (const Span span : searcher.spans(scanner.nip_shaped, text)) {
        if (nip(text, span.start, span.end))
            candidates.push_back(Hit{span.start, span.end, 0, std::nullopt, Kind::Nip});
    }
    // Finds gathered so far are dropped here, since a partial list would look like a complete one.
    if (searcher.failed()) return {Hit{0, text.size(), 0, kSecretLabel, std::nullopt}};

    std::sort(candidates.begin(), candidates.end(), [](const Hit& a, const Hit& b) { return a.start < b.start; });
    std::vector<Hit> taken;
    // Sorted by start, so the last kept hit is enough to compare with: after 5 to 14, one starting
    // at 8 is dropped.
    for (const Hit& hit : candidates)
        if (taken.empty() || hit.start >= taken.back().end) taken.push_back(hit);
    return taken;
}

}  // namespace secrets
