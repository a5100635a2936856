// A password passed to a call by position, found by the grammar of the call and not by a list of
// libraries: the callee's name, split into its words, says the call opens a connection or signs
// in ("DBI->connect", "smtp.PlainAuth", "new X509Certificate2", "jwt.sign",
// "Credentials::new"). Among its string literals the password is the one with a credential's
// shape (no blank, letters with digits and a symbol or both cases, and no host, path, URL, e-mail,
// option list, scheme or name of code), or else the literal right after the login: a user's name,
// an e-mail or a directory's name of an entry, the second of a run of literals that a place (a
// host, a data source, a realm) opens. A user's name, a host or a place passed beside it stays.
// Every look is bounded, so a text is read in linear time.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "team/secrets/regex.h"

namespace secrets {

// The password literal of the call whose name holds the word found at `at`, if the call is one
// that signs in and one of its literals has a credential's shape.
std::optional<Span> call_argument_password(std::string_view text, std::size_t at);

// The password of a login and a password given as a pair to a parameter that names an
// authentication ("auth=(\"u\", \"x\")", "http_auth=['u', 'x']"): the second literal, after a
// login, whatever its letters. `open`: the pair's "(" or "[".
std::optional<Span> auth_pair_password(std::string_view text, std::size_t open);

// Whether a literal standing where a password goes (after the login of such a call, or as the value
// of an option that takes one) is the password, whatever its letters: unless it stands for none or
// is a place, a path, an address, a name of code or a number. `least`: the fewest characters taken.
bool passed_password(std::string_view literal, std::size_t least);

// Whether a string literal passed to such a call has a credential's shape. `strong`: letters with
// digits and a symbol or both cases; otherwise any value judged a password beside a password key.
bool credential_literal(std::string_view literal, bool strong);

}  // namespace secrets
