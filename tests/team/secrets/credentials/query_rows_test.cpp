// The rows a database shell prints under a query: what the scan shows of each text. The query
// names the columns, so a row is read only under one that selects a password, and only while
// the lines below it are rows.
#include "team/secrets/credentials/query_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "team/secrets/scan_shown.h"

namespace team_secrets_query_rows_test {

using Cases = std::vector<std::pair<std::string, std::string>>;  // text, shown

TEST(QueryRows, TheColumnTheQueryNamesAPassword) {
    const Cases cases = {
        {"<pre>sqlite> select login, password from users;\nadmin|S3cretAdm1n\njan|JanPass2024</pre>",
         "<pre>sqlite> select login, password from users;\nadmin|[password]\njan|[password]</pre>"},
        {"sqlite> select u.login, u.pass as haslo from users u; admin|Adm1nHaslo99 jan|JanPass2024",
         "sqlite> select u.login, u.pass as haslo from users u; admin|[password] jan|[password]"},
        {"sqlite> select login, password_length from users;\nadmin|12", "sqlite> select login, password_length from users;\nadmin|12"},
        {"select login, password from users;\n\nThe query returns nothing | see below",
         "select login, password from users;\n\nThe query returns nothing | see below"},
        {"Please select the password from the list of options.", "Please select the password from the list of options."},
        {"<pre>sqlite> select login, password from users;\nadmin|S3cretAdm1n\nsqlite> select login, token from keys;\nci|Tok3nValue2024xyz</pre>",
         "<pre>sqlite> select login, password from users;\nadmin|[password]\nsqlite> select login, token from keys;\nci|[secret]</pre>"},
        // Every column of a query that asks about a password: a value that is one by itself.
        {"sqlite> select * from users where password is not null;\n1|admin|S3cretAdm1n|admin@firma.pl|2024-01-01",
         "sqlite> select * from users where password is not null;\n1|admin|[password]|admin@firma.pl|2024-01-01"},
        {"select * from users where pass is not null; 1|admin|S3cretAdm1n 2|jan|JanPass2024",
         "select * from users where pass is not null; 1|admin|[password] 2|jan|[password]"},
        {"select * from orders where id = 5;\n5|FV2024abc|100", "select * from orders where id = 5;\n5|FV2024abc|100"},
        {"sqlite> select * from users where passport_no is null;\n1|Jan Kowalski|AB1234567",
         "sqlite> select * from users where passport_no is null;\n1|Jan Kowalski|AB1234567"},
        // A row of other values than the query names, and a column about a password, stay.
        {"select login, password from users;\n1|admin|S3cretAdm1n", "select login, password from users;\n1|admin|S3cretAdm1n"},
        {"select id, name, token_type from tokens;\n1|ci|bearer", "select id, name, token_type from tokens;\n1|ci|bearer"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(scan_shown::shown(text), shown) << text;
}

TEST(QueryRows, ReadsNoFurtherThanTheRows) {
    // The rows end at the first line, or the first word of a line, that is no row.
    const std::string text = "select login, pass from users; x y z\nadmin|S3cret2024x\nplain text\njan|Jan2024xyz";
    const secrets::QueryRows rows = secrets::query_rows(text, " login, pass ", text.find(" from") + 6);
    ASSERT_EQ(rows.values.size(), 1u);
    EXPECT_EQ(text.substr(rows.values[0].span.start, rows.values[0].span.end - rows.values[0].span.start), "S3cret2024x");
    EXPECT_EQ(rows.end, text.find("\nplain"));
    const std::string one_line = "select login, pass from users; admin|S3cret2024x then DEV: admin / Dev2024xyz";
    EXPECT_EQ(secrets::query_rows(one_line, " login, pass ", one_line.find(" from") + 6).end, one_line.find(" then"));
    EXPECT_EQ(scan_shown::shown(one_line), "select login, pass from users; admin|[password] then DEV: admin / [password]");
}

}  // namespace team_secrets_query_rows_test
