// Space entities, escaping and attachment references. Every scan moves forward only, so a text of
// any length and any mix of "&" and quotes costs time in proportion to its length.
#include "core/attachments.h"

#include <fmt/format.h>

#include "core/utf8.h"

namespace attachments {

namespace {

// A reference counts only when its ";" lies within this many bytes from its "&".
constexpr std::size_t kReferenceWindow = 12;

// The opening quote is part of the marker, so the file name starts right where a match ends.
constexpr std::string_view kMarker = "attachment:\"";

// Takes code points and must list the same wide characters as wide_space, so that a character and
// its numeric reference read alike. The ASCII controls count only here: &#10; becomes a space,
// while a raw line feed stays.
bool space_value(std::uint64_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The unsigned reading of digits in the radix: one leading "+" allowed, at least one digit, no
// value past the largest character.
std::optional<std::uint64_t> number(std::string_view digits, unsigned radix) {
    if (digits.starts_with('+')) digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (radix == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (radix == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        value = value * radix + static_cast<unsigned>(digit);
        // Tested after each digit: value stays below 2^32 between rounds, so the next
        // multiplication cannot overflow 64 bits however many digits follow.
        if (value > 0xFFFFFFFF) return std::nullopt;
    }
    return value;
}

// The text between "&" and ";" names a space.
bool space_reference(std::string_view name) {
    if (name == "nbsp" || name == "ensp" || name == "emsp" || name == "thinsp") return true;
    if (!name.starts_with('#')) return false;
    name.remove_prefix(1);
    std::optional<std::uint64_t> value;
    // #160 is read in radix 10 and #xA0 in radix 16; both give 160, a space.
    if (name.starts_with('x') || name.starts_with('X')) value = number(name.substr(1), 16);
    else value = number(name, 10);
    return value && space_value(*value);
}

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The length of a non-ASCII white-space character starting at `at`, 0 when there is none.
std::size_t wide_space(std::string_view text, std::size_t at) {
    // Past the end this reads 0, which matches no byte tested below, so a sequence cut off by the
    // end of the text gives 0.
    const auto byte = [&](std::size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u; };
    if (byte(0) == 0xC2 && (byte(1) == 0x85 || byte(1) == 0xA0)) return 2;
    if (byte(0) == 0xE1 && byte(1) == 0x9A && byte(2) == 0x80) return 3;
    if (byte(0) == 0xE2 && byte(1) == 0x80 && ((byte(2) >= 0x80 && byte(2) <= 0x8A) || byte(2) == 0xA8 || byte(2) == 0xA9 || byte(2) == 0xAF)) {
        return 3;
    }
    if (byte(0) == 0xE2 && byte(1) == 0x81 && byte(2) == 0x9F) return 3;
    if (byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) return 3;
    return 0;
}

// Builds a new string in one pass; the search resumes behind each match, so inserted text is not
// read again. from must not be empty, or the loop would never advance.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    for (std::size_t found = text.find(from); found != std::string::npos; found = text.find(from, at)) {
        out.append(text, at, found - at);
        out.append(to);
        at = found + from.size();
    }
    out.append(text, at);
    text = std::move(out);
}

std::string lower_spaced(std::string_view text) { return utf8::folded(plain_spaces(text)); }

}  // namespace

std::string plain_spaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '&') {
            // The window ends on a character boundary: cut back rather than into a character.
            std::size_t end = std::min(text.size(), at + kReferenceWindow);
            while (end < text.size() && end > at && continuation(text[end])) --end;
            // Cutting the view at end bounds the search, and starting the view at 0 keeps the
            // position absolute. For &nbsp; at 0 the semicolon is at 5; in &#0000000160; it is at
            // 12, outside the window, so that text stays.
            const std::size_t semicolon = text.substr(0, end).find(';', at);
            if (semicolon != std::string_view::npos && space_reference(text.substr(at + 1, semicolon - at - 1))) {
                out.push_back(' ');
                at = semicolon + 1;
                continue;
            }
            // Only the & is passed over, so a reference right behind it is still found: &&nbsp;
            // gives & and one space.
            out.push_back('&');
            ++at;
            continue;
        }
        if (const std::size_t wide = wide_space(text, at)) {
            out.push_back(' ');
            at += wide;
            continue;
        }
        out.push_back(text[at++]);
    }
    return out;
}

std::string escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out.append("&amp;"); break;
            case '<': out.append("&lt;"); break;
            case '>': out.append("&gt;"); break;
            case '"': out.append("&quot;"); break;
            default: out.push_back(c);
        }
    }
    return out;
}

std::string unescape(std::string_view text) {
    std::string out = plain_spaces(text);
    replace_all(out, "&lt;", "<");
    replace_all(out, "&gt;", ">");
    replace_all(out, "&quot;", "\"");
    replace_all(out, "&#39;", "'");
    // Last, so that just one level of escaping is undone: &amp;lt; becomes &lt; and not <.
    replace_all(out, "&amp;", "&");
    return out;
}

const model::Attachment* resolve(std::string_view name, std::span<const model::Attachment> attachments) {
    const std::string key = lower_spaced(name);
    const model::Attachment* chosen = nullptr;
    for (const model::Attachment& attachment : attachments) {
        if (lower_spaced(attachment.filename) != key) continue;
        // The negated comparison lets an equal time replace the choice too. The pointer refers
        // into the caller's span and is valid only as long as its elements.
        if (chosen == nullptr || !(attachment.created_on < chosen->created_on)) chosen = &attachment;
    }
    return chosen;
}

std::string inline_images(std::string_view text, std::span<const model::Attachment> attachments) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (true) {
        const std::size_t marker = text.find(kMarker, at);
        if (marker == std::string_view::npos) break;
        const std::size_t open = marker + kMarker.size();
        const std::size_t close = text.find('"', open);
        // A later marker would bring a quote of its own, so finding none means no further
        // reference follows. at still stands before this marker, so the tail copied after the loop
        // includes it.
        if (close == std::string_view::npos) break;
        out.append(text.substr(at, marker - at));
        // Entities are decoded for the lookup and written again on output: a&amp;b.txt is looked
        // up as a&b.txt and comes out as a&amp;b.txt.
        const std::string name = unescape(text.substr(open, close - open));
        const model::Attachment* attachment = resolve(name, attachments);
        if (attachment != nullptr && attachment->thumbnail_url) {
            // alt carries the name as the reference spells it, not the stored filename; escaping
            // keeps a quote in it from ending the attribute.
            out += fmt::format(R"(<img data-att="{}" alt="{}">)", attachment->id, escape(name));
        } else {
            out += escape(name);
        }
        at = close + 1;
    }
    out.append(text.substr(at));
    return out;
}

}  // namespace attachments
