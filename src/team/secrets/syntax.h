// The scanner's patterns are written with "\s" for any Unicode white space and "(?-u:\b)" for an
// ASCII word boundary. The engine reads neither that way: its "\s" is ASCII white space only, and
// it refuses "(?-u:" (its own "\b" already is the ASCII boundary). This turns one into the other.
#pragma once

#include <string>
#include <string_view>

namespace secrets {

// Unicode's White_Space characters as the inside of a character class.
inline constexpr std::string_view kWhiteSpaceClass =
    R"(\t\n\x0B\f\r \x{85}\x{A0}\x{1680}\x{2000}-\x{200A}\x{2028}\x{2029}\x{202F}\x{205F}\x{3000})";

// The pattern in the engine's syntax: "\s" and "\S" spelt out with kWhiteSpaceClass (inside a
// class only its members), "(?-u:\b)" as "\b"; everything else unchanged.
std::string engine_syntax(std::string_view pattern);

}  // namespace secrets
