// How a text reads, as against how it is stored: the characters a reader sees, each tied to the
// bytes of the text it came from, so that what is found in the reading can be cut out of the text.
// Invisible characters (soft hyphens, zero-width spaces and joiners, word joiners, the byte order
// mark) and inline tags that carry nothing to read drop out; character references read as the
// characters they stand for, and for the name matcher so do JSON "\u" escapes, percent-escapes
// and a "+" between the words of a query string, as systems write names, a letter escaped
// twice by a text encoded twice, a MIME encoded word, a letter in quoted-printable and an LDIF
// value in base64 as what they spell; every link or link attribute value reads as one stand-in
// character, which the link's own pass masks. A word split by markup, a soft hyphen or an escape
// therefore reads whole, and a sentence reads whole across its links.
//
// It never fails and never changes the text; a text with nothing of the kind reads as itself,
// without a copy. The text must outlive the reading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "team/secrets/scan.h"

namespace mask {

// The character a link reads as: a private-use character, no letter, digit, space or mark of any
// pattern, so it splits words and tokens, yet counts as one word of a sentence.
inline constexpr char32_t kLinkStandIn = U'\uE000';
inline constexpr std::string_view kLinkStandInBytes = secrets::kLinkMark;

// Byte offsets into one text: [start, end).
struct Stretch {
    std::size_t start = 0;
    std::size_t end = 0;
    bool operator==(const Stretch&) const = default;
};

// A character written as an escape: the bytes the escape takes and the character.
struct Escaped {
    std::size_t length = 0;
    char32_t c = 0;
};

// The percent-escapes at `at`, ending before `limit`, that spell one UTF-8 character ("%C5%9B",
// "%20"); none when they spell no valid character.
std::optional<Escaped> percent_escape_at(std::string_view text, std::size_t at, std::size_t limit);

// The JSON escape at `at`, ending before `limit`, of one character ("\u015b", or a surrogate pair
// for a character beyond the first plane); none for a lone surrogate or the character 0.
std::optional<Escaped> json_escape_at(std::string_view text, std::size_t at, std::size_t limit);

// A letter or a space escaped twice, as a text encoded once more writes it: JSON inside a JSON
// string ("\\u0142"), a percent-escape escaped again ("%25C5%2582"), a JSON escape sent in a
// query ("%5Cu0142"), a character reference whose "&" is itself a reference ("&amp;#322;",
// "&amp;oacute;"). Two layers and no more; none for anything else, which such a text shows as
// written.
std::optional<Escaped> escaped_twice_at(std::string_view text, std::size_t at, std::size_t limit);

// A MIME encoded word ("=?utf-8?q?Katarzyna_Zieli=C5=84ska?=", "=?UTF-8?B?UGlvdHI=?="): the bytes
// it takes and what it spells, UTF-8.
struct EncodedWord {
    std::size_t length = 0;
    std::string text;
};

// The encoded word at `at`, ending before `limit`; none for anything else, or for one whose
// charset or bytes spell no text.
std::optional<EncodedWord> encoded_word_at(std::string_view text, std::size_t at, std::size_t limit);

// A letter in quoted-printable ("=C5=84", as mail bodies and vCards write them): a character of
// two UTF-8 bytes or more that is a letter; none for anything else ("=3D", "=20").
std::optional<Escaped> quoted_printable_at(std::string_view text, std::size_t at, std::size_t limit);

// An LDIF attribute's value in base64 at `at`, the "::" after the attribute's name that starts its
// line ("displayName:: UGlvdHIgV8OzamNpaw=="): the base64's own length (after the "::" and its
// spaces) and the text it spells; none unless it spells UTF-8 text.
std::optional<EncodedWord> ldif_value_at(std::string_view text, std::size_t at, std::size_t limit);

// Who reads: the secret scanner, or the name matcher, which also reads emphasis marks of
// Markdown inside a word ("Wój**cik**") as nothing.
enum class Reader : std::uint8_t { Secrets, Names };

// The links of a text, ascending and disjoint: the values of "href" and "src" attributes and bare
// "http://" or "https://" links. A bare link ends before white space, "<", ">" and quotes, and
// leaves out the punctuation a sentence puts after it (":", ",", ".", ";", "!", "?", ")").
std::vector<Stretch> link_regions(std::string_view text);

class Reading {
public:
    Reading(std::string_view text, Reader reader) : Reading(text, reader, link_regions(text)) {}
    // With the text's links found already.
    Reading(std::string_view text, Reader reader, std::vector<Stretch> links);

    // What a reader sees, UTF-8.
    std::string_view text() const { return identity_ ? source_ : std::string_view(read_); }
    bool identity() const { return identity_; }
    const std::vector<Stretch>& links() const { return links_; }
    std::vector<Stretch> take_links() { return std::move(links_); }

    // The stretch of the text that the reading's bytes [start, end) (on character boundaries,
    // start < end) stand for, with all that drops out between its characters.
    Stretch source(std::size_t start, std::size_t end) const;
    // The tags and emphasis marks that drop out of the reading and lie inside the stretch, in
    // order: what replaces the stretch keeps them, so markup stays balanced.
    std::vector<Stretch> tags_within(Stretch stretch) const;
    // The stretch in the parts that the layout's markup (a block's edge, "<br>", a cell's edge)
    // keeps apart, in order: what is found across lines is replaced line by line, and the markup
    // between stays in its place.
    std::vector<Stretch> apart_at_layout(Stretch stretch) const;

private:
    enum class Kind : std::uint8_t { Tag, Mark, Dropped, Character, Link };
    // Where the reading differs from the text: `read_length` bytes of the reading at `read` stand
    // for the text's bytes [source, source_end). Between pieces the two are the same bytes.
    struct Piece {
        std::size_t read = 0;
        std::size_t read_length = 0;
        std::size_t source = 0;
        std::size_t source_end = 0;
        Kind kind = Kind::Dropped;
        std::size_t read_end() const { return read + read_length; }
    };

    void build(Reader reader);
    void add(Kind kind, std::size_t source, std::size_t source_end, std::string_view read);

    std::string_view source_;
    std::string read_;
    std::vector<Stretch> links_;
    std::vector<Piece> pieces_;  // ascending in both the reading and the text
    bool identity_ = true;
};

}  // namespace mask
