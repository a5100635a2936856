// A reader of http and https addresses after the WHATWG URL rules: what a browser would make of
// the text a user typed into Velmora. Other schemes are refused outright, so the rules of
// non-special URLs (opaque hosts and paths, file: drive letters) are not needed here.
#include "core/url.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cstring>

#include <fmt/format.h>
#include <unicode/uidna.h>

#include "core/json/reader.h"
#include "core/utf8.h"

namespace url {

namespace {

bool ascii_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
using utf8::ascii_digit;
bool ascii_alphanumeric(char c) { return ascii_alpha(c) || ascii_digit(c); }
// Touches ASCII letters only and ignores the locale, so the bytes of a UTF-8 sequence pass through
// unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool is_separator(char c) { return c == '/' || c == '\\'; }

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lower);
    return out;
}

// Returns -1 for anything that is not a hexadecimal digit. Callers must test for that before using
// the value in arithmetic.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Browsers drop leading and trailing C0 controls and spaces, and every tab and line break inside.
std::string cleaned(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 0x20) text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 0x20) text.remove_suffix(1);
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != '\t' && c != '\n' && c != '\r') out.push_back(c);
    }
    return out;
}

// Decodes one pass only: "%2541" becomes "%41", not "A". A "%" without two hexadecimal digits
// after it stays as it is; in a host, forbidden_in_domain then refuses it.
std::string percent_decoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The second digit sits at i + 2, so that index must exist: "%41" has size 3 and is
        // decoded, while "%4" is copied as written.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hex_value(text[i + 1]);
            const int low = hex_value(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

// ---- IPv4 --------------------------------------------------------------------------------------

// One part of an IPv4 address: decimal, "0x" hexadecimal or "0" octal. Values past 2^32 are
// capped, since any such part fails the address anyway.
std::optional<std::uint64_t> ipv4_number(std::string_view part) {
    if (part.empty()) return std::nullopt;
    unsigned radix = 10;
    if (part.size() >= 2 && part[0] == '0' && (part[1] == 'x' || part[1] == 'X')) {
        radix = 16;
        // A bare "0x" leaves no digits here, so the loop below does not run and the part counts as
        // 0.
        part.remove_prefix(2);
    } else if (part.size() >= 2 && part[0] == '0') {
        radix = 8;
        part.remove_prefix(1);
    }
    std::uint64_t value = 0;
    for (char c : part) {
        const int digit = hex_value(c);
        if (digit < 0 || static_cast<unsigned>(digit) >= radix) return std::nullopt;
        // The cap of 2^33 keeps the product from wrapping however many digits follow, and it still
        // lies above the largest limit ipv4 allows (2^32), so a capped part is refused there.
        value = std::min<std::uint64_t>(value * radix + static_cast<unsigned>(digit), std::uint64_t{1} << 33);
    }
    return value;
}

// Returns at least one part, even for an empty text, so callers may use back() unchecked. The
// parts are views into the text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// A host whose last label is a number is an IPv4 address (or nothing), never a domain.
bool ends_in_a_number(std::string_view host) {
    std::vector<std::string_view> parts = split(host, '.');
    if (parts.back().empty()) {
        if (parts.size() == 1) return false;
        parts.pop_back();
    }
    const std::string_view last = parts.back();
    // Digits alone are enough, even when they are not a valid number. "09" is no octal value, yet
    // the host still goes to ipv4 and is refused there instead of passing as a domain.
    if (!last.empty() && std::all_of(last.begin(), last.end(), ascii_digit)) return true;
    return ipv4_number(last).has_value();
}

std::optional<std::string> ipv4(std::string_view host) {
    std::vector<std::string_view> parts = split(host, '.');
    if (parts.back().empty() && parts.size() > 1) parts.pop_back();
    if (parts.size() > 4) return std::nullopt;
    std::vector<std::uint64_t> numbers;
    for (std::string_view part : parts) {
        const auto number = ipv4_number(part);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    for (std::size_t i = 0; i + 1 < numbers.size(); ++i) {
        if (numbers[i] > 255) return std::nullopt;
    }
    // The last part has 5 - n bytes to itself: with four parts it must be below 2^8, with two
    // below 2^24, with one below 2^32. The 64-bit type is needed for that last shift.
    const std::uint64_t limit = std::uint64_t{1} << (8 * (5 - numbers.size()));
    if (numbers.back() >= limit) return std::nullopt;
    std::uint64_t address = numbers.back();
    for (std::size_t i = 0; i + 1 < numbers.size(); ++i) address += numbers[i] << (8 * (3 - i));
    return fmt::format("{}.{}.{}.{}", (address >> 24) & 0xFF, (address >> 16) & 0xFF, (address >> 8) & 0xFF,
                       address & 0xFF);
}

// ---- IPv6 --------------------------------------------------------------------------------------

// Eight hexadecimal pieces without leading zeros, the first longest run of two or more zero
// pieces written as "::".
std::optional<std::string> ipv6(std::string_view inside) {
    // inet_pton needs a terminated string, which a view into the middle of the address is not.
    const std::string text(inside);
    std::array<unsigned char, 16> bytes{};
    if (inet_pton(AF_INET6, text.c_str(), bytes.data()) != 1) return std::nullopt;
    std::array<unsigned, 8> pieces{};
    for (std::size_t i = 0; i < 8; ++i) pieces[i] = (unsigned{bytes[2 * i]} << 8) | bytes[2 * i + 1];
    // Starting the best length at 1 with a strict comparison means a single zero piece is never
    // shortened and the first of two equal runs wins. A start of 8 means there is no run, as the
    // writing loop never reaches it.
    std::size_t best_start = 8, best_length = 1;
    for (std::size_t i = 0; i < 8;) {
        if (pieces[i] != 0) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < 8 && pieces[end] == 0) ++end;
        if (end - i > best_length) {
            best_start = i;
            best_length = end - i;
        }
        i = end;
    }
    std::string out = "[";
    for (std::size_t i = 0; i < 8; ++i) {
        if (i == best_start) {
            // The piece before the run has already written its own colon, so one more completes
            // the "::"; only a run at the very start writes both. Pieces 2001, db8, five zeros and
            // 1 give "[2001:db8::1]".
            out += i == 0 ? "::" : ":";
            // Stops on the last piece of the run, because the loop's own increment then steps past
            // it.
            i += best_length - 1;
            continue;
        }
        out += fmt::format("{:x}", pieces[i]);
        if (i != 7) out += ':';
    }
    out += ']';
    return out;
}

// ---- domains -----------------------------------------------------------------------------------

bool forbidden_in_domain(unsigned char c) {
    if (c <= 0x20 || c == 0x7F) return true;
    // strchr also matches the terminating zero of its list, but a zero byte has already been
    // caught by the test above.
    return std::strchr("#%/:<>?@[\\]^|", static_cast<char>(c)) != nullptr;
}

// The converter is opened on first use and shared by all later calls. A failed opening is
// remembered as null and not tried again; domain_to_ascii then has no result for the names that
// need it.
const UIDNA* idna() {
    static const UIDNA* const instance = [] {
        UErrorCode status = U_ZERO_ERROR;
        const UIDNA* made = uidna_openUTS46(UIDNA_CHECK_BIDI | UIDNA_CHECK_CONTEXTJ | UIDNA_NONTRANSITIONAL_TO_ASCII,
                                            &status);
        return U_FAILURE(status) ? nullptr : made;
    }();
    return instance;
}

// Browsers do not check hyphen placement or DNS lengths, so those findings do not fail a host.
constexpr std::uint32_t kToleratedIdnaErrors = UIDNA_ERROR_EMPTY_LABEL | UIDNA_ERROR_LABEL_TOO_LONG |
                                               UIDNA_ERROR_DOMAIN_NAME_TOO_LONG | UIDNA_ERROR_LEADING_HYPHEN |
                                               UIDNA_ERROR_TRAILING_HYPHEN | UIDNA_ERROR_HYPHEN_3_4;

// Plain ASCII names are only lower-cased and skip ICU. A label starting with "xn--" takes the long
// way even in ASCII, since its punycode has to be checked.
std::optional<std::string> domain_to_ascii(const std::string& domain) {
    const bool ascii = std::all_of(domain.begin(), domain.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        std::string out = lowered(domain);
        const std::vector<std::string_view> labels = split(out, '.');
        const bool punycode = std::any_of(labels.begin(), labels.end(),
                                          [](std::string_view label) { return label.starts_with("xn--"); });
        if (!punycode) return out;
    }
    const UIDNA* converter = idna();
    if (converter == nullptr) return std::nullopt;
    // A result that does not fit makes ICU report a failure status, so a name too long for this
    // buffer is refused, not cut short.
    std::string out(domain.size() * 4 + 64, '\0');
    UIDNAInfo info = UIDNA_INFO_INITIALIZER;
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length = uidna_nameToASCII_UTF8(converter, domain.data(), static_cast<std::int32_t>(domain.size()),
                                                       out.data(), static_cast<std::int32_t>(out.size()), &info, &status);
    // ICU reports in two places: the status for failures of the call itself, info.errors for
    // findings about the name. Both have to be looked at.
    if (U_FAILURE(status) || (info.errors & ~kToleratedIdnaErrors) != 0) return std::nullopt;
    out.resize(static_cast<std::size_t>(length));
    if (out.empty()) return std::nullopt;
    return out;
}

std::optional<std::string> host_of(std::string_view text) {
    if (text.starts_with('[')) {
        if (!text.ends_with(']') || text.size() < 2) return std::nullopt;
        return ipv6(text.substr(1, text.size() - 2));
    }
    // Decoding comes before every check, so the checks see the real characters: "ex%41mple" is
    // read as "example", and "%2F" turns into a "/" that is refused below.
    const std::string domain = percent_decoded(text);
    if (!json::valid_utf8(domain)) return std::nullopt;
    const auto ascii = domain_to_ascii(domain);
    if (!ascii) return std::nullopt;
    // Runs on the converted name, because decoding and Unicode mapping can both bring in
    // characters that were not visible in the typed text. Without it a host could carry a "/" or
    // "@" into the written address.
    if (std::any_of(ascii->begin(), ascii->end(), [](char c) { return forbidden_in_domain(static_cast<unsigned char>(c)); })) {
        return std::nullopt;
    }
    if (ends_in_a_number(*ascii)) return ipv4(*ascii);
    return ascii;
}

// ---- path --------------------------------------------------------------------------------------

bool single_dot(std::string_view segment) { return segment == "." || lowered(segment) == "%2e"; }
// A dot may be written as "%2e" in either case. Both spellings must count, or "%2E%2E" would stay
// in the path as an ordinary segment.
bool double_dot(std::string_view segment) {
    const std::string low = lowered(segment);
    return low == ".." || low == ".%2e" || low == "%2e." || low == "%2e%2e";
}

// "%" is not in the list, so escapes already present are kept and encoding a segment a second time
// changes nothing. join relies on this when it passes base segments through path_of again.
bool encoded_in_path(unsigned char c) {
    return c < 0x21 || c > 0x7E || c == '"' || c == '#' || c == '<' || c == '>' || c == '?' || c == '`' || c == '{' ||
           c == '}';
}

std::string path_segment(std::string_view raw) {
    std::string out;
    for (char c : raw) {
        const auto byte = static_cast<unsigned char>(c);
        if (encoded_in_path(byte)) out += fmt::format("%{:02X}", byte);
        else out.push_back(c);
    }
    return out;
}

// The segments of the path text that follows the host (its leading separator included).
std::vector<std::string> path_of(std::string_view text) {
    if (!text.empty() && is_separator(text.front())) text.remove_prefix(1);
    std::vector<std::string_view> raw;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // The extra round at i == size closes the last segment, so an empty text still yields one
        // empty segment, the form that stands for "/".
        if (i == text.size() || is_separator(text[i])) {
            raw.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    std::vector<std::string> path;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const bool last = i + 1 == raw.size();
        if (double_dot(raw[i])) {
            // At the root there is nothing to remove, so surplus ".." segments are dropped:
            // "/../a" gives just "a".
            if (!path.empty()) path.pop_back();
            // A dot segment at the end names a directory, so an empty segment keeps the closing
            // slash: "/a/b/.." becomes "/a/", not "/a". It also means the result is never empty.
            if (last) path.emplace_back();
        } else if (single_dot(raw[i])) {
            if (last) path.emplace_back();
        } else {
            path.push_back(path_segment(raw[i]));
        }
    }
    return path;
}

std::optional<std::uint16_t> default_port(std::string_view scheme) {
    if (scheme == "http") return 80;
    if (scheme == "https") return 443;
    return std::nullopt;
}

}  // namespace

std::optional<Http> parse_http(std::string_view input) {
    // The views below point into this string, so it has to live until the end of the function.
    const std::string text = cleaned(input);
    std::string_view rest = text;

    // Scheme: a letter, then letters, digits, "+", "-" or ".", up to the first ":".
    if (rest.empty() || !ascii_alpha(rest.front())) return std::nullopt;
    std::size_t colon = 1;
    while (colon < rest.size() && (ascii_alphanumeric(rest[colon]) || rest[colon] == '+' || rest[colon] == '-' ||
                                   rest[colon] == '.')) {
        ++colon;
    }
    if (colon >= rest.size() || rest[colon] != ':') return std::nullopt;
    Http address;
    address.scheme = lowered(rest.substr(0, colon));
    const auto standard_port = default_port(address.scheme);
    // Having a default port doubles as the test for a supported scheme.
    if (!standard_port) return std::nullopt;
    rest.remove_prefix(colon + 1);

    // Any number of slashes (either way round) may stand before the authority.
    while (!rest.empty() && is_separator(rest.front())) rest.remove_prefix(1);
    const std::size_t authority_end = rest.find_first_of("/\\?#");
    std::string_view authority = rest.substr(0, authority_end);
    rest = authority_end == std::string_view::npos ? std::string_view{} : rest.substr(authority_end);

    // The user name and password end at the last "@"; a "@" with nothing after it has no host.
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);

    // The port starts at the first ":" outside brackets.
    std::size_t port_colon = std::string_view::npos;
    // The colons inside "[::1]:8080" belong to the address; only the one after the bracket starts
    // the port.
    bool in_brackets = false;
    for (std::size_t i = 0; i < authority.size(); ++i) {
        if (authority[i] == '[') in_brackets = true;
        else if (authority[i] == ']') in_brackets = false;
        else if (authority[i] == ':' && !in_brackets) {
            port_colon = i;
            break;
        }
    }
    const std::string_view host_text = authority.substr(0, port_colon);
    if (host_text.empty()) return std::nullopt;
    if (port_colon != std::string_view::npos) {
        const std::string_view port_text = authority.substr(port_colon + 1);
        if (!std::all_of(port_text.begin(), port_text.end(), ascii_digit)) return std::nullopt;
        // A colon with no digits after it is accepted and means no port.
        if (!port_text.empty()) {
            std::uint32_t port = 0;
            for (char c : port_text) {
                port = port * 10 + static_cast<std::uint32_t>(c - '0');
                // Checked after every digit, so the number cannot wrap however long the text is;
                // leading zeros do no harm ("0080" is 80).
                if (port > 65535) return std::nullopt;
            }
            if (port != *standard_port) address.port = static_cast<std::uint16_t>(port);
        }
    }
    auto host = host_of(host_text);
    if (!host) return std::nullopt;
    address.host = std::move(*host);

    // Query and fragment are read past: nothing of them is kept.
    const std::size_t path_end = rest.find_first_of("?#");
    address.path = path_of(rest.substr(0, path_end));
    return address;
}

std::string to_text(const Http& address) {
    std::string out = address.scheme + "://" + address.host;
    if (address.port) out += fmt::format(":{}", *address.port);
    for (const std::string& segment : address.path) {
        out += '/';
        out += segment;
    }
    // parse_http gives at least one segment, so this is for an address built by hand with no path.
    if (address.path.empty()) out += '/';
    return out;
}

namespace {

// The rule decides which bytes become "%XX"; both rules below leave "%" alone, so existing escapes
// survive.
std::string encoded(std::string_view raw, bool (*encode)(unsigned char)) {
    std::string out;
    for (char c : raw) {
        const auto byte = static_cast<unsigned char>(c);
        if (encode(byte)) out += fmt::format("%{:02X}", byte);
        else out.push_back(c);
    }
    return out;
}

bool encoded_in_query(unsigned char c) {
    return c < 0x21 || c > 0x7E || c == '"' || c == '#' || c == '<' || c == '>' || c == '\'';
}
bool encoded_in_fragment(unsigned char c) {
    return c < 0x21 || c > 0x7E || c == '"' || c == '<' || c == '>' || c == '`';
}

}  // namespace

// Scans like parse_http but accepts every scheme: "MAILTO:x" gives "mailto". A "/" before the
// colon ends the scan, so "a/b:c" has none.
std::optional<std::string> scheme_of(std::string_view input) {
    const std::string text = cleaned(input);
    if (text.empty() || !ascii_alpha(text.front())) return std::nullopt;
    std::size_t colon = 1;
    while (colon < text.size() && (ascii_alphanumeric(text[colon]) || text[colon] == '+' || text[colon] == '-' ||
                                   text[colon] == '.')) {
        ++colon;
    }
    if (colon >= text.size() || text[colon] != ':') return std::nullopt;
    return lowered(std::string_view(text).substr(0, colon));
}

std::optional<std::string> join(const Http& base, std::string_view relative) {
    std::string text = cleaned(relative);
    const std::size_t fragment_at = text.find('#');
    // A "?" after the "#" belongs to the fragment, so only the text before it is searched: "#a?b"
    // has no query.
    const std::size_t query_at = text.substr(0, fragment_at).find('?');
    // npos is the largest value, so the minimum is whichever mark comes first, or npos when the
    // whole text is path.
    const std::size_t path_end = std::min(query_at, fragment_at);
    // In http and https addresses a backslash is a slash.
    std::replace(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min(path_end, text.size())), '\\', '/');
    const std::string_view path_text = std::string_view(text).substr(0, path_end);
    std::string tail;
    if (query_at != std::string::npos) {
        tail += '?';
        // For "?a#b" the length is 2 - 1 = 1, giving "a". Without a fragment it is huge and substr
        // stops at the end of the text.
        tail += encoded(std::string_view(text).substr(query_at + 1, fragment_at - std::min(fragment_at, query_at + 1)),
                        encoded_in_query);
    }
    if (fragment_at != std::string::npos) {
        tail += '#';
        tail += encoded(std::string_view(text).substr(fragment_at + 1), encoded_in_fragment);
    }

    if (path_text.starts_with("//")) {
        // The port of the base is not carried over, and this path goes through the full host
        // checks.
        auto other = parse_http(base.scheme + ":" + std::string(path_text));
        if (!other) return std::nullopt;
        return to_text(*other) + tail;
    }
    Http joined = base;
    if (path_text.starts_with("/")) {
        joined.path = path_of(path_text);
    } else if (!path_text.empty()) {
        std::string below;
        // Leaves out the base's last segment: under "/a/b", "c" gives "/a/c" and "../c" gives
        // "/c".
        for (std::size_t i = 0; i + 1 < base.path.size(); ++i) below += "/" + base.path[i];
        joined.path = path_of(below + "/" + std::string(path_text));
    }
    return to_text(joined) + tail;
}

}  // namespace url
