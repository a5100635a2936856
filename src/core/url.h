// Web addresses of the project-management server, read the way browsers read them (the WHATWG
// URL rules) for the two schemes the server can be reached by: http and https. Only what the
// server needs is kept: scheme, host, port and path; user name, password, query and fragment are
// read past and dropped, so they can never end up in an address the server shows or compares.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace url {

struct Http {
    std::string scheme;                  // "http" or "https"
    std::string host;                    // as written back: lower-case ASCII, punycode, a dotted IPv4 or a bracketed IPv6
    std::optional<std::uint16_t> port;   // none when absent or the scheme's default
    std::vector<std::string> path;       // the segments after the first "/", percent-encoded; "/" alone is one empty segment
    bool operator==(const Http&) const = default;
};

// Reads an absolute http or https address. None for any other scheme, for a text that is not an
// absolute address, and for one without a host.
std::optional<Http> parse_http(std::string_view text);

// "scheme://host[:port]/segment/segment", without user name, password, query or fragment.
std::string to_text(const Http& address);

// The scheme a link text starts with, lower-cased, read as browsers read it (surrounding controls
// and spaces, and tabs and line breaks inside, do not count); none for a relative reference.
std::optional<std::string> scheme_of(std::string_view text);

// A relative reference (one without a scheme) resolved against the base as browsers do: "//host"
// keeps only the scheme, "/path" replaces the path, "?query" and "#fragment" keep it, any other
// path goes below the base's last "/", dot segments resolved. Query and fragment are kept,
// percent-encoded where a browser encodes them. None when the result has no valid host.
std::optional<std::string> join(const Http& base, std::string_view relative);

}  // namespace url
