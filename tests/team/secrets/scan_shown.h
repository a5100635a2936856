// A text as the scanner leaves it for the secrets tests: each hit replaced by its label, or by
// "<kind>" for a personal number, whose numbered placeholder is the vault's work. Free text is
// scanned as the mask reads it (team/mask/reading.h), its block markup laid out as lines and its
// cells as tabs, and each hit is cut out of the text as written, the inline tags inside it kept
// after the label. Links are left in the text: the mask masks them in a pass of their own.
#pragma once

#include <string>

#include "team/mask/reading.h"
#include "team/secrets/scan.h"

namespace scan_shown {

inline std::string label_of(const secrets::Hit& hit) {
    return hit.label ? std::string(*hit.label) : "<" + std::string(secrets::name(*hit.kind)) + ">";
}

inline std::string shown(const std::string& text, secrets::Source source = secrets::Source::Text,
                         secrets::Keywords keywords = {}, const secrets::Scanner& scanner = secrets::Scanner::get()) {
    std::string out;
    std::size_t at = 0;
    if (source == secrets::Source::Link) {
        for (const secrets::Hit& hit : secrets::scan(text, source, keywords, scanner)) {
            out += text.substr(at, hit.start - at);
            out += label_of(hit);
            at = hit.end;
        }
        return out + text.substr(at);
    }
    const mask::Reading reading(text, mask::Reader::Secrets, {});
    for (const secrets::Hit& hit : secrets::scan(reading.text(), source, keywords, scanner)) {
        const mask::Stretch whole = reading.source(hit.start, hit.end);
        out += text.substr(at, whole.start - at);
        out += label_of(hit);
        for (const mask::Stretch part : reading.apart_at_layout(whole))
            for (const mask::Stretch tag : reading.tags_within(part)) out += text.substr(tag.start, tag.end - tag.start);
        at = whole.end;
    }
    return out + text.substr(at);
}

}  // namespace scan_shown
