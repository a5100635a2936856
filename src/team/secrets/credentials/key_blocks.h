// Where a PEM private key's text is: from its start marker over its body to its end marker. The
// body is what makes it a secret: a marker alone ("-----BEGIN PRIVATE KEY-----" in a how-to) is
// none, and a block never runs on into prose. When prose stands between the two markers (the
// start in one paragraph, the end in a later one) each marker takes only the body lines beside
// it, so the paragraph between stays.
#pragma once

#include <vector>

#include "team/secrets/regex.h"

namespace secrets {

// The spans to hide, ascending and disjoint. `starts` and `ends` are the spans of the start and
// end markers in the text, ascending. Linear in the text: every byte is read a bounded number of times.
std::vector<Span> key_blocks(std::string_view text, const std::vector<Span>& starts, const std::vector<Span>& ends);

// Whether text[start, end), base64 that starts "LS0tLS1CRUdJTi" ("-----BEGIN"), wraps a private
// key: its decoded first line names one ("-----BEGIN EC PRIVATE KEY-----"), not a certificate or
// a public key. Reads the first line only.
bool encoded_key_block(std::string_view text, std::size_t start, std::size_t end);

}  // namespace secrets
