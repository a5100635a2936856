// A text as the scanner leaves it for the secrets tests: each hit replaced by its label, or by
// "<kind>" for a personal number, whose numbered placeholder is the vault's work.
#pragma once

#include <string>

#include "team/secrets/scan.h"

namespace scan_shown {

inline std::string shown(const std::string& text, secrets::Source source = secrets::Source::Text,
                         secrets::Keywords keywords = {}, const secrets::Scanner& scanner = secrets::Scanner::get()) {
    std::string out;
    std::size_t at = 0;
    for (const secrets::Hit& hit : secrets::scan(text, source, keywords, scanner)) {
        out += text.substr(at, hit.start - at);
        out += hit.label ? std::string(*hit.label) : "<" + std::string(secrets::name(*hit.kind)) + ">";
        at = hit.end;
    }
    return out + text.substr(at);
}

}  // namespace scan_shown
