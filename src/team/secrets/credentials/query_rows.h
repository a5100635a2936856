// The rows a database shell prints under a query that selects a password: sqlite's list mode
// writes each row as its values joined by "|", with no header, so only the query names the
// columns ("sqlite> select login, password from users;" then "admin|S3cret"). The query's own
// line decides which column holds the credential; a row is read only when it has exactly as many
// values as the query selects.
#pragma once

#include <string_view>
#include <vector>

#include "team/secrets/regex.h"

namespace secrets {

// The pattern in the scanner's syntax of a query line that selects a column named after a
// password, a secret or a token, up to the word "from".
std::string_view selecting_query_pattern();

// The credentials in the rows after the query that ends at `query_end`, whose selected columns
// are the text `columns`: on the query's line after its ";" and on the lines below, up to a blank
// line, the shell's next prompt or a line of no row. Reads a bounded stretch, and says where it
// stopped, so that what it read is not read again.
struct RowValue {
    Span span;
    bool password = false;  // shown as "[password]", else "[secret]"
};
struct QueryRows {
    std::vector<RowValue> values;
    std::size_t end = 0;
};
QueryRows query_rows(std::string_view text, std::string_view columns, std::size_t query_end);

}  // namespace secrets
