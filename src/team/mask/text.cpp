// One free text on its way to the agent. Links and link attributes are cut out of the running
// text and masked on their percent-decoded form, so that a secret or a name written with escapes
// is found while every escape that was no part of it stays exactly as written. The running text
// between them has its secrets replaced first and its people second, so names are always matched
// in text whose secrets are already placeholders.
#include <algorithm>
#include <array>
#include <limits>
#include <map>

#include <unicode/normalizer2.h>

#include "core/json/reader.h"
#include "core/utf8.h"
#include "team/mask/mask.h"
#include "team/secrets/found.h"
#include "team/secrets/scanner.h"

namespace mask {

namespace {

using View = std::u32string_view;

// The length of the UTF-8 sequence a lead byte starts, 0 for a byte that starts none.
std::size_t sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

// The character the bytes spell exactly, when they are one valid UTF-8 sequence.
std::optional<char32_t> one_character(std::string_view bytes) {
    const Chars decoded = utf8::decode(bytes);
    if (decoded.size() != 1 || decoded[0] == U'\uFFFD' || utf8::encode(decoded) != bytes) return std::nullopt;
    return decoded[0];
}

// The characters of a valid UTF-8 text with the byte offset of each, and the text's size last.
struct Decoded {
    Chars chars;
    std::vector<std::uint32_t> at;
};

Decoded decoded(std::string_view text) {
    Decoded out;
    out.chars = utf8::decode(text);
    out.at.reserve(out.chars.size() + 1);
    std::size_t at = 0;
    for (std::size_t k = 0; k < out.chars.size(); ++k) {
        out.at.push_back(static_cast<std::uint32_t>(at));
        at += std::max<std::size_t>(1, sequence_length(static_cast<unsigned char>(text[at])));
    }
    out.at.push_back(static_cast<std::uint32_t>(text.size()));
    return out;
}

// One character of a link's decoded form and the link's bytes [start, end) it came from.
struct Piece {
    std::size_t start = 0;
    char32_t c = 0;
    std::size_t end = 0;
};

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The byte of a percent-escape at p, or none.
std::optional<unsigned char> escape_at(std::string_view link, std::size_t p) {
    if (p + 2 >= link.size() || link[p] != '%') return std::nullopt;
    const int high = hex_value(link[p + 1]);
    const int low = hex_value(link[p + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    return static_cast<unsigned char>(high * 16 + low);
}

// Percent-decoding that never fails: what is no valid escaped character stands for itself.
std::vector<Piece> decode(std::string_view link) {
    std::vector<Piece> out;
    out.reserve(link.size());
    for (std::size_t p = 0; p < link.size();) {
        if (const auto lead = escape_at(link, p)) {
            const std::size_t n = sequence_length(*lead);
            std::string bytes;
            for (std::size_t k = 0; k < n; ++k) {
                const auto byte = escape_at(link, p + 3 * k);
                if (!byte) break;
                bytes.push_back(static_cast<char>(*byte));
            }
            if (n > 0 && bytes.size() == n) {
                if (const auto c = one_character(bytes)) {
                    out.push_back(Piece{p, *c, p + 3 * n});
                    p += 3 * n;
                    continue;
                }
            }
        }
        const std::size_t length = std::max<std::size_t>(1, sequence_length(static_cast<unsigned char>(link[p])));
        const Chars c = utf8::decode(link.substr(p, length));
        out.push_back(Piece{p, c.empty() ? U'\uFFFD' : c[0], std::min(link.size(), p + length)});
        p += length;
    }
    return out;
}

std::string percent_encoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char byte : text) {
        const unsigned char b = static_cast<unsigned char>(byte);
        const bool kept = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '-' ||
                          b == '.' || b == '_' || b == '~' || b == '@';
        if (kept) {
            out.push_back(byte);
        } else {
            out.push_back('%');
            out.push_back(kHex[b >> 4]);
            out.push_back(kHex[b & 15]);
        }
    }
    return out;
}

// The link with its secrets replaced: only the secret's own characters change.
std::string link_secrets(std::string_view link, const secrets::Vault& vault) {
    const std::vector<Piece> pieces = decode(link);
    std::string plain;
    std::vector<std::size_t> offsets;  // of each piece in `plain`
    offsets.reserve(pieces.size());
    for (const Piece& piece : pieces) {
        offsets.push_back(plain.size());
        utf8::append(plain, piece.c);
    }
    const std::vector<secrets::Found> found =
        secrets::find_beside(plain, vault, secrets::Source::Link, secrets::Keywords{});
    if (found.empty()) return std::string(link);
    std::string out;
    std::size_t next = 0;
    for (std::size_t k = 0; k < pieces.size();) {
        if (next < found.size() && offsets[k] == found[next].start) {
            for (const char c : found[next].replacement) {
                if (c == ' ') out += "%20";
                else out.push_back(c);
            }
            while (k < pieces.size() && offsets[k] < found[next].end) ++k;
            ++next;
            continue;
        }
        out.append(link.substr(pieces[k].start, pieces[k].end - pieces[k].start));
        ++k;
    }
    return out;
}

// Where a link region starting at j ends: a link attribute's value or a bare link. j itself when
// there is none (or it is empty).
std::size_t bare_link_end(std::string_view text, std::size_t j) {
    const std::string_view rest = text.substr(j);
    if (!rest.starts_with("http://") && !rest.starts_with("https://")) return j;
    if (j > 0) {
        std::size_t start = j - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        const Chars before = utf8::decode(text.substr(start, j - start));
        if (!before.empty() && utf8::alphanumeric(before.back())) return j;
    }
    std::size_t end = j;
    while (end < text.size()) {
        const char c = text[end];
        if (c == '<' || c == '>' || c == '"' || c == '\'' || secrets::white_space_at(text, end) > 0) break;
        ++end;
    }
    return end;
}

std::size_t region_end(std::string_view text, std::size_t j) {
    static constexpr std::array<std::pair<std::string_view, char>, 4> kAttributes = {
        std::pair{std::string_view("href=\""), '"'}, std::pair{std::string_view("src=\""), '"'},
        std::pair{std::string_view("href='"), '\''}, std::pair{std::string_view("src='"), '\''}};
    if (j > 0 && (text[j - 1] == '"' || text[j - 1] == '\'')) {
        const std::string_view before = text.substr(0, j);
        for (const auto& [opening, quote] : kAttributes) {
            if (!before.ends_with(opening)) continue;
            const std::size_t close = text.find(quote, j);
            if (close != std::string_view::npos) return close;
            return bare_link_end(text, j);
        }
    }
    if (text[j] != 'h') return j;
    return bare_link_end(text, j);
}

// The keyword flag of each line, found when first asked. The line starts are found once, so a
// long line with many links costs no walk back to its start per link.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {
        starts_.push_back(0);
        for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
            starts_.push_back(at + 1);
    }
    bool keyword(std::size_t at) {
        const std::size_t line =
            static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), at) - starts_.begin()) - 1;
        if (const auto held = flags_.find(line); held != flags_.end()) return held->second;
        const std::size_t start = starts_[line];
        const std::size_t end = line + 1 < starts_.size() ? starts_[line + 1] - 1 : text_.size();
        secrets::Searcher searcher;
        const bool found =
            searcher.contains(secrets::Scanner::get().keyword, text_.substr(start, end - start)) || searcher.failed();
        flags_.emplace(line, found);
        return found;
    }

private:
    std::string_view text_;
    std::vector<std::size_t> starts_;  // of every line, ascending
    std::map<std::size_t, bool> flags_;
};

}  // namespace

std::string Mask::plain(std::string_view segment, const secrets::Vault& vault, bool keyword_before,
                        bool keyword_after) const {
    std::string masked = secrets::mask_beside(segment, vault, secrets::Keywords{keyword_before, keyword_after});
    if (!masks_people()) return masked;
    const Decoded text = decoded(masked);
    std::string out;
    out.reserve(masked.size());
    std::size_t copied = 0;  // the byte up to which `masked` is in `out`, or waits to be copied
    std::size_t i = 0;
    while (i < text.chars.size()) {
        // Nothing starts inside a word.
        if (i > 0 && utf8::alphanumeric(text.chars[i - 1])) {
            ++i;
            continue;
        }
        const std::optional<Hit> hit = find_at(text.chars, i);
        if (!hit) {
            ++i;
            continue;
        }
        out.append(masked, copied, text.at[i] - copied);
        for (const Part& part : replacement(*hit)) {
            if (part.copy) out.append(masked, text.at[i + part.from], text.at[i + part.to] - text.at[i + part.from]);
            else out.append(part.text);
        }
        i += hit->length;
        copied = text.at[i];
    }
    out.append(masked, copied);
    return out;
}

std::string Mask::text_with(std::string_view input, const secrets::Vault& vault) const {
    std::string owned;
    std::string_view text = input;
    if (!json::valid_utf8(input)) {
        owned = utf8::lossy(input);
        text = owned;
    }
    if (masks_people()) {
        if (auto normal = utf8::nfc(text)) {
            owned = std::move(*normal);
            text = owned;
        }
    }
    // Most texts hold no link at all: one plain segment.
    if (text.find("http") == std::string_view::npos && text.find("href=") == std::string_view::npos &&
        text.find("src=") == std::string_view::npos) {
        return plain(text, vault, false, false);
    }
    Lines lines(text);
    std::string out;
    out.reserve(text.size());
    std::size_t x = 0;
    for (std::size_t j = 0; j < text.size();) {
        // A region starts at an "h" or right after a quote.
        const std::size_t next = text.find_first_of("h\"'", j);
        if (next == std::string_view::npos) break;
        j = text[next] == 'h' ? next : next + 1;
        if (j >= text.size()) break;
        const std::size_t e = region_end(text, j);
        if (e == j) {
            ++j;
            continue;
        }
        const bool before = x > 0 && lines.keyword(x);
        const bool after = j > x && text[j - 1] != '\n' && lines.keyword(j - 1);
        out += plain(text.substr(x, j - x), vault, before, after);
        const std::string link = link_secrets(text.substr(j, e - j), vault);
        if (masks_people()) {
            std::vector<Piece> pieces = decode(link);
            // A combining mark written as its own escape joins the letter before it.
            std::vector<Piece> merged;
            merged.reserve(pieces.size());
            UErrorCode status = U_ZERO_ERROR;
            const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
            for (const Piece& piece : pieces) {
                if (!merged.empty() && piece.c >= 0x300 && piece.c <= 0x36F && U_SUCCESS(status)) {
                    const UChar32 composed =
                        normalizer->composePair(static_cast<UChar32>(merged.back().c), static_cast<UChar32>(piece.c));
                    if (composed >= 0) {
                        merged.back().c = static_cast<char32_t>(composed);
                        merged.back().end = piece.end;
                        continue;
                    }
                }
                merged.push_back(piece);
            }
            Chars chars;
            chars.reserve(merged.size());
            for (const Piece& piece : merged) chars.push_back(piece.c);
            for (std::size_t i = 0; i < merged.size();) {
                const std::optional<Hit> hit = find_at(chars, i);
                if (!hit) {
                    out.append(link, merged[i].start, merged[i].end - merged[i].start);
                    ++i;
                    continue;
                }
                for (const Part& part : replacement(*hit)) {
                    if (!part.copy) {
                        out += percent_encoded(part.text);
                        continue;
                    }
                    for (std::size_t k = i + part.from; k < i + part.to; ++k) {
                        out.append(link, merged[k].start, merged[k].end - merged[k].start);
                    }
                }
                i += hit->length;
            }
        } else {
            out += link;
        }
        x = j = e;
    }
    out += plain(text.substr(x), vault, x > 0 && lines.keyword(x), false);
    return out;
}

std::string Mask::named(std::string_view name) const {
    if (!masks_people()) return std::string(name);
    if (const auto found = tables_->by_name.find(std::string(name)); found != tables_->by_name.end()) {
        const std::vector<Id>& ids = found->second;
        if (ids.size() == 1) return person_name(ids[0], name);
        if (ids.size() > 1) return tokens_of(ids, true);
        return someone;
    }
    constexpr std::string_view kUser = "user #";
    if (name.starts_with(kUser)) {
        std::string_view digits = name.substr(kUser.size());
        if (digits.starts_with('+')) digits.remove_prefix(1);
        std::uint64_t id = 0;
        bool fits = !digits.empty();
        for (const char c : digits) {
            if (c < '0' || c > '9') {
                fits = false;
                break;
            }
            const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
            if (id > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
                fits = false;
                break;
            }
            id = id * 10 + digit;
        }
        if (fits) return person_name(id, name);
    }
    return someone;
}

std::optional<std::string> Mask::known_name(std::string_view name) const {
    if (!masks_people()) return std::string(name);
    if (!tables_->by_name.contains(std::string(name))) return std::nullopt;
    return named(name);
}

}  // namespace mask
