// A password passed to a call by position, found by the grammar of the call and not by a list of
// libraries: the callee's name, split into its words, says the call opens a connection or signs
// in ("DBI->connect", "smtp.PlainAuth", "new X509Certificate2", "jwt.sign",
// "Credentials::new"), and among its string literals the password is the one with a credential's
// shape: no blank, letters with digits and a symbol or both cases, and no host, path, URL, e-mail,
// option list, scheme or name of code. A user's name, a host or a plain word passed beside it
// stays. Every look is bounded, so a text is read in linear time.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "team/secrets/regex.h"

namespace secrets {

// The password literal of the call whose name holds the word found at `at`, if the call is one
// that signs in and one of its literals has a credential's shape.
std::optional<Span> call_argument_password(std::string_view text, std::size_t at);

// Whether a string literal passed to such a call has a credential's shape. `strong`: letters with
// digits and a symbol or both cases; otherwise any value judged a password beside a password key.
bool credential_literal(std::string_view literal, bool strong);

}  // namespace secrets
