// One free text on its way to the agent, read as a reader reads it (reading.h): secrets are found
// in one scan of the whole text and people in one walk over it, with markup inside a word, soft
// hyphens and the like read as nothing and each link as one character, and every find is cut out
// of the text as stored, whatever lay inside it. Secrets are replaced first and people second,
// so names are always matched in text whose secrets are already placeholders. Links and link
// attributes are masked on their percent-decoded form, so that a secret or a name written with
// escapes is found while every escape that was no part of it stays exactly as written. Asked for,
// a masking also says where each one-way placeholder it wrote ("[password]", "[email]") stands in
// its result and what that placeholder was written over, so an echo's placeholders can be given
// their values back; asking changes nothing in the result.
#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unicode/normalizer2.h>

#include "core/json/reader.h"
#include "core/utf8.h"
#include "team/mask/login_place.h"
#include "team/mask/mask.h"
#include "team/mask/reading.h"
#include "team/secrets/found.h"
#include "team/secrets/plain_words.h"

namespace mask {

namespace {

// The length of the UTF-8 sequence a lead byte starts, 0 for a byte that starts none.
std::size_t sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

// The characters of a valid UTF-8 text with the byte offset of each, and the text's size last.
struct Decoded {
    Chars chars;
    std::vector<std::uint32_t> at;
};

// The character of the well-formed sequence of `length` bytes at `at`, none when it is no such
// sequence (cut short, overlong, a surrogate, past the last character).
std::optional<char32_t> well_formed(std::string_view text, std::size_t at, std::size_t length) {
    if (length < 2 || at + length > text.size()) return std::nullopt;
    char32_t c = static_cast<unsigned char>(text[at]) & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[at + k]);
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (byte & 0x3F);
    }
    static constexpr std::array<char32_t, 5> kLeast = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return c;
}

Decoded decoded_slowly(std::string_view text) {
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

// Read once per text that people are looked for in: the characters and their offsets in one pass,
// ASCII without a call, and anything not well-formed by the general decoder.
Decoded decoded(std::string_view text) {
    Decoded out;
    out.chars.resize(text.size());
    out.at.resize(text.size() + 1);
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[at]);
        out.at[count] = static_cast<std::uint32_t>(at);
        if (lead < 0x80) {
            out.chars[count] = lead;
            ++at;
            continue;
        }
        const std::size_t length = sequence_length(lead);
        const std::optional<char32_t> c = well_formed(text, at, length);
        if (!c) return decoded_slowly(text);
        out.chars[count] = *c;
        at += length;
    }
    out.at[count] = static_cast<std::uint32_t>(text.size());
    out.chars.resize(count);
    out.at.resize(count + 1);
    return out;
}

// One character of a link's decoded form and the link's bytes [start, end) it came from.
struct Piece {
    std::size_t start = 0;
    char32_t c = 0;
    std::size_t end = 0;
};

// Percent-decoding that never fails: what is no valid escaped character stands for itself.
std::vector<Piece> decode(std::string_view link) {
    std::vector<Piece> out;
    out.reserve(link.size());
    for (std::size_t p = 0; p < link.size();) {
        if (const auto escaped = percent_escape_at(link, p, link.size())) {
            out.push_back(Piece{p, escaped->c, p + escaped->length});
            p += escaped->length;
            continue;
        }
        const auto byte = static_cast<unsigned char>(link[p]);
        if (byte < 0x80) {
            out.push_back(Piece{p, byte, p + 1});
            ++p;
            continue;
        }
        const std::size_t length = std::max<std::size_t>(1, sequence_length(byte));
        const Chars c = utf8::decode(link.substr(p, length));
        out.push_back(Piece{p, c.empty() ? U'\uFFFD' : c[0], std::min(link.size(), p + length)});
        p += length;
    }
    return out;
}

// Carries the one-way placeholders of a text that is copied into another, piece by piece and in
// order, to where they stand in the other; those inside what is not copied are dropped.
class Carried {
public:
    // Nothing is carried without `to`.
    Carried(std::vector<secrets::Hidden>* from, std::vector<secrets::Hidden>* to) : from_(from), to_(to) {}

    // The bytes [start, end) of the text are appended at `at` of the other.
    void copied(std::size_t start, std::size_t end, std::size_t at) {
        if (to_ == nullptr) return;
        for (; next_ < from_->size() && (*from_)[next_].at < end; ++next_) {
            secrets::Hidden& one = (*from_)[next_];
            if (one.at >= start) to_->push_back(secrets::Hidden{at + one.at - start, std::move(one.value)});
        }
    }

private:
    std::vector<secrets::Hidden>* from_;
    std::vector<secrets::Hidden>* to_;
    std::size_t next_ = 0;
};

// The link with its secrets replaced: only the secret's own characters change. `hidden`, when
// given, receives the one-way placeholders written and the bytes of the link each replaced.
std::string link_secrets(std::string_view link, const secrets::Vault& vault, std::vector<secrets::Hidden>* hidden) {
    // Without escapes the link is its own decoded form.
    if (link.find('%') == std::string_view::npos) {
        const std::vector<secrets::Found> found =
            secrets::find_beside(link, vault, secrets::Source::Link, secrets::Keywords{});
        if (found.empty()) return std::string(link);
    }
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
            const std::size_t start = pieces[k].start;
            const std::size_t at = out.size();
            // Written as the agent reads it anywhere else, so it can be copied back and restored.
            out += found[next].replacement;
            while (k < pieces.size() && offsets[k] < found[next].end) ++k;
            if (hidden != nullptr && secrets::one_way_placeholder(found[next].replacement)) {
                hidden->push_back(secrets::Hidden{at, std::string(link.substr(start, pieces[k - 1].end - start))});
            }
            ++next;
            continue;
        }
        out.append(link.substr(pieces[k].start, pieces[k].end - pieces[k].start));
        ++k;
    }
    return out;
}

}  // namespace

// A link with its people replaced (people are masked): matched on its decoded characters, each
// replacement written as it is, every escape that was no part of a name kept as written.
std::string Mask::link_people(std::string_view link, std::vector<secrets::Hidden>* hidden) const {
    std::vector<Piece> pieces = decode(link);
    // A combining mark written as its own escape joins the letter before it.
    std::vector<Piece> merged;
    merged.reserve(pieces.size());
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
    std::size_t escaped_end = 0;  // the end of a JSON escape read as one character
    for (const Piece& piece : pieces) {
        if (piece.start < escaped_end) continue;
        // A link encoded twice holds a name's letters escaped twice ("%25C5%2582").
        if (const auto twice = escaped_twice_at(link, piece.start, link.size())) {
            escaped_end = piece.start + twice->length;
            merged.push_back(Piece{piece.start, twice->c, escaped_end});
            continue;
        }
        // A link copied out of JSON may hold a name's letters as "\u" escapes.
        if (piece.c == U'\\' && piece.end == piece.start + 1) {
            if (const auto escaped = json_escape_at(link, piece.start, link.size())) {
                escaped_end = piece.start + escaped->length;
                merged.push_back(Piece{piece.start, escaped->c, escaped_end});
                continue;
            }
        }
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
    // In the query a "+" between two words is a space, as forms send it ("?name=Jan+Kowalski").
    bool query = false;
    for (std::size_t k = 0; k < merged.size(); ++k) {
        const bool literal = merged[k].end == merged[k].start + 1;
        if (literal && merged[k].c == U'?') query = true;
        if (!query || !literal || merged[k].c != U'+' || k == 0 || k + 1 == merged.size()) continue;
        if (utf8::alphanumeric(merged[k - 1].c) && utf8::alphanumeric(merged[k + 1].c)) merged[k].c = U' ';
    }
    Chars chars;
    chars.reserve(merged.size());
    for (const Piece& piece : merged) chars.push_back(piece.c);
    std::vector<secrets::Hidden> in_link;
    if (hidden != nullptr) in_link = std::exchange(*hidden, {});
    Carried carried(&in_link, hidden);
    const auto copy_piece = [&](std::string& out, const Piece& piece) {
        carried.copied(piece.start, piece.end, out.size());
        out.append(link, piece.start, piece.end - piece.start);
    };
    std::string out;
    out.reserve(link.size());
    for (std::size_t i = 0; i < merged.size();) {
        const std::optional<Hit> hit = find_at(chars, i);
        if (!hit) {
            copy_piece(out, merged[i]);
            ++i;
            continue;
        }
        if (hidden != nullptr && hit->kind == Hit::Kind::Email) {
            const std::size_t start = merged[i].start;
            const std::size_t end = merged[i + hit->length - 1].end;
            hidden->push_back(secrets::Hidden{out.size(), std::string(link.substr(start, end - start))});
        }
        for (const Part& part : replacement(*hit)) {
            if (!part.copy) {
                out += part.text;  // as readable as in the text around the link
                continue;
            }
            for (std::size_t k = i + part.from; k < i + part.to; ++k) copy_piece(out, merged[k]);
        }
        i += hit->length;
    }
    return out;
}

namespace {

// A stretch of a text and what is written in its place; for a one-way placeholder whose value is
// asked for, the value.
struct Replaced {
    Stretch stretch;
    std::string text;
    std::optional<std::string> value;
    std::optional<std::string> person;  // a person's token: what it was written over, when asked
};

// The text with each stretch replaced; the tags inside a stretch are kept after what replaces it,
// and every stretch between is passed to `copy`. `hidden`, when given, receives where each
// replacement with a value starts.
template <class Copy>
std::string rebuilt(std::string_view text, const Reading& reading, std::vector<Replaced>& replaced, Copy copy,
                    std::vector<secrets::Hidden>* hidden = nullptr, std::vector<PersonPlace>* people = nullptr) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    std::size_t at = 0;
    for (Replaced& one : replaced) {
        copy(out, Stretch{at, one.stretch.start});
        if (hidden != nullptr && one.value) hidden->push_back(secrets::Hidden{out.size(), std::move(*one.value)});
        if (people != nullptr && one.person) people->push_back(PersonPlace{out.size(), one.text, std::move(*one.person)});
        out += one.text;
        for (const Stretch& tag : reading.tags_within(one.stretch)) copy(out, tag);
        at = one.stretch.end;
    }
    copy(out, Stretch{at, text.size()});
    return out;
}

// A text with its secrets replaced, and its links when it is the text as given.
struct SecretFree {
    std::string text;
    std::optional<std::vector<Stretch>> links;
};

// What a one-way placeholder written over the stretch stands for: the stretch as written, but for
// the tags the placeholder keeps after it.
std::string stood_for(std::string_view text, const Reading& reading, Stretch stretch) {
    std::string out;
    std::size_t at = stretch.start;
    for (const Stretch& tag : reading.tags_within(stretch)) {
        out.append(text, at, tag.start - at);
        at = tag.end;
    }
    out.append(text, at, stretch.end - at);
    return out;
}

// The found secrets with the rests of the links' credentials that a line's end cut: a link ends
// at its line's end, so the rest on the next line never reaches the link's own pass. Each rest is
// replaced as the value's start in the link is; what another reading found there already stays.
std::vector<secrets::Found> with_link_rests(std::string_view text, const Reading& reading, const secrets::Vault& vault,
                                            std::vector<secrets::Found> found) {
    const std::string_view read = reading.text();
    std::vector<secrets::Found> rests;
    for (std::size_t at = read.find(kLinkStandInBytes); at != std::string_view::npos;
         at = read.find(kLinkStandInBytes, at + kLinkStandInBytes.size())) {
        std::size_t next = at + kLinkStandInBytes.size();
        if (next < read.size() && read[next] == '\r') ++next;
        if (next >= read.size() || read[next] != '\n') continue;
        ++next;
        const std::size_t line_end = std::min(read.find('\n', next), read.size());
        const Stretch link = reading.source(at, at + kLinkStandInBytes.size());
        std::optional<secrets::Found> rest = secrets::link_rest_beside(
            text.substr(link.start, link.end - link.start), read.substr(next, line_end - next), vault);
        if (!rest) continue;
        rest->start += next;
        rest->end += next;
        const auto later = std::partition_point(found.begin(), found.end(),
                                                [&](const secrets::Found& one) { return one.end <= rest->start; });
        if (later != found.end() && later->start < rest->end) continue;
        rests.push_back(std::move(*rest));
    }
    if (rests.empty()) return found;
    std::vector<secrets::Found> out;
    out.reserve(found.size() + rests.size());
    std::merge(std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()),
               std::make_move_iterator(rests.begin()), std::make_move_iterator(rests.end()), std::back_inserter(out),
               [](const secrets::Found& a, const secrets::Found& b) { return a.start < b.start; });
    return out;
}

// Secrets first, on the whole text as it reads: a keyword and its value are seen together whatever
// markup, link or soft hyphen stands between them. Links stay as they are for the second pass.
SecretFree without_secrets(std::string_view text, const secrets::Vault& vault, std::vector<secrets::Hidden>* hidden) {
    Reading reading(text, Reader::Secrets);
    const std::vector<secrets::Found> found = with_link_rests(
        text, reading, vault, secrets::find_beside(reading.text(), vault, secrets::Source::Text, secrets::Keywords{}));
    if (found.empty()) return SecretFree{std::string(text), reading.take_links()};
    std::vector<Replaced> replaced;
    replaced.reserve(found.size());
    for (const secrets::Found& one : found) {
        for (const Stretch stretch : reading.apart_at_layout(reading.source(one.start, one.end))) {
            std::optional<std::string> value;
            if (hidden != nullptr && secrets::one_way_placeholder(one.replacement)) value = stood_for(text, reading, stretch);
            replaced.push_back(Replaced{stretch, one.replacement, std::move(value)});
        }
    }
    return SecretFree{rebuilt(text, reading, replaced,
                              [&](std::string& out, Stretch stretch) { out.append(text, stretch.start, stretch.end - stretch.start); },
                              hidden),
                      std::nullopt};
}

}  // namespace

std::string Mask::text_with(std::string_view input, const secrets::Vault& vault, std::vector<secrets::Hidden>* hidden,
                            std::vector<PersonPlace>* people) const {
    // The secrets and the people of every text the call reads share one bound on the dictionary's work.
    const secrets::WordBudget::Spending spending(words_);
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
    // The one-way placeholders of the text whose secrets are placeholders, carried into the result.
    std::vector<secrets::Hidden> in_masked;
    SecretFree secret_free = without_secrets(text, vault, hidden != nullptr ? &in_masked : nullptr);
    const std::string& masked = secret_free.text;
    Carried carried(&in_masked, hidden);
    const auto unchanged = [&] {
        if (hidden != nullptr) *hidden = std::move(in_masked);
        return std::move(secret_free.text);
    };
    // The links, and people everywhere, are masked on the text whose secrets are placeholders.
    const auto copy = [&](const std::vector<Stretch>& links) {
        return [&, links = &links](std::string& out, Stretch stretch) {
            auto link = std::partition_point(links->begin(), links->end(),
                                             [&](const Stretch& one) { return one.start < stretch.start; });
            std::size_t at = stretch.start;
            for (; link != links->end() && link->end <= stretch.end; ++link) {
                carried.copied(at, link->start, out.size());
                out.append(masked, at, link->start - at);
                std::vector<secrets::Hidden> in_link;
                std::vector<secrets::Hidden>* link_hidden = hidden != nullptr ? &in_link : nullptr;
                std::string link_text =
                    link_secrets(std::string_view(masked).substr(link->start, link->end - link->start), vault, link_hidden);
                if (masks_people()) link_text = link_people(link_text, link_hidden);
                for (secrets::Hidden& one : in_link) one.at += out.size();
                if (hidden != nullptr) hidden->insert(hidden->end(), std::make_move_iterator(in_link.begin()),
                                                      std::make_move_iterator(in_link.end()));
                out += link_text;
                at = link->end;
            }
            carried.copied(at, stretch.end, out.size());
            out.append(masked, at, stretch.end - at);
        };
    };
    if (!masks_people()) {
        const std::vector<Stretch> links = secret_free.links ? std::move(*secret_free.links) : link_regions(masked);
        if (links.empty()) return unchanged();
        std::string out;
        out.reserve(masked.size());
        copy(links)(out, Stretch{0, masked.size()});
        return out;
    }
    const Reading reading(masked, Reader::Names,
                          secret_free.links ? std::move(*secret_free.links) : link_regions(masked));
    const Decoded read = decoded(reading.text());
    std::vector<Replaced> replaced;
    std::size_t i = 0;
    const auto word_character = [](char32_t c) {
        if (c < 0x80) return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
        return utf8::alphanumeric(c);
    };
    while (i < read.chars.size()) {
        // Nothing starts inside a word but a word of a CamelCase token, which starts with a capital:
        // a small ASCII letter, by far the most common inside a word, is passed over at once.
        if (i > 0 && word_character(read.chars[i - 1])) {
            const char32_t c = read.chars[i];
            if (((c < 0x80 && (c < U'A' || c > U'Z')) || !camel_word_at(read.chars, i)) &&
                !after_option_letter(read.chars, i)) {
                ++i;
                continue;
            }
        }
        const std::optional<Hit> hit = find_at(read.chars, i);
        if (!hit) {
            ++i;
            continue;
        }
        const Stretch stretch = reading.source(read.at[i], read.at[i + hit->length]);
        std::optional<std::string> value;
        if (hidden != nullptr && hit->kind == Hit::Kind::Email) value = stood_for(masked, reading, stretch);
        std::optional<std::string> person;
        if (people != nullptr && hit->kind == Hit::Kind::Name) person = stood_for(masked, reading, stretch);
        std::string replacement_text;
        for (const Part& part : replacement(*hit)) {
            if (part.copy) {
                replacement_text.append(reading.text(), read.at[i + part.from], read.at[i + part.to] - read.at[i + part.from]);
            } else {
                replacement_text += part.text;
            }
        }
        // Two names inside one encoded word both stand for the whole of it: it is replaced once,
        // and stands for no one value.
        if (!replaced.empty() && stretch.start < replaced.back().stretch.end) {
            replaced.back().stretch.end = std::max(replaced.back().stretch.end, stretch.end);
            replaced.back().text += " " + replacement_text;
            replaced.back().value.reset();
            replaced.back().person.reset();
        } else {
            replaced.push_back(Replaced{stretch, std::move(replacement_text), std::move(value), std::move(person)});
        }
        i += hit->length;
    }
    if (replaced.empty() && reading.links().empty()) return unchanged();  // the reading is done with it
    return rebuilt(masked, reading, replaced, copy(reading.links()), hidden, people);
}

secrets::OneWayText Mask::echoed(std::string_view text) const {
    const secrets::Vault own;
    secrets::OneWayText out;
    out.text.reserve(text.size());
    secrets::split_numbered(
        text,
        [&](std::string_view typed) {
            std::vector<secrets::Hidden> hidden;
            const std::string masked = text_with(typed, own, &hidden);
            secrets::OneWayText part = secrets::one_way_held(masked, own, hidden);
            out.text += part.text;
            out.stands_for.insert(out.stands_for.end(), std::make_move_iterator(part.stands_for.begin()),
                                  std::make_move_iterator(part.stands_for.end()));
        },
        [&](std::string_view copied) { out.text += copied; });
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
    // A name typed into a field may hold anything: at level full the name stays, its secrets not.
    if (!masks_people()) return text(name);
    if (!tables_->by_name.contains(std::string(name))) return std::nullopt;
    return named(name);
}

}  // namespace mask
