// Passwords that no key names, placed by the grammar around them: SQL ("IDENTIFIED BY 'x'",
// "WITH PASSWORD 'x'", "= PASSWORD('x')"), a call that takes the password by position
// ("new NetworkCredential(\"u\", \"x\")", "mysqli_connect(h, u, \"x\", db)", "ConvertTo-SecureString
// \"x\" -AsPlainText", "curl_easy_setopt(c, CURLOPT_USERPWD, \"u:x\")"), a connect string
// ("jdbc:oracle:thin:u/x@host"), and the second of a user and password pair after an account's
// words ("Dane logowania: admin / x", "Log in with admin / x"). Only the password is masked: the
// account, the host and the database stay.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "team/secrets/regex.h"

namespace secrets {

// The pattern in the scanner's syntax that finds where such a password may follow.
std::string placed_pattern();

// The passwords of the text, left to right. `placed` is the compiled placed_pattern.
std::vector<Span> placed_passwords(std::string_view text, const Regex& placed, Searcher& searcher);

}  // namespace secrets
