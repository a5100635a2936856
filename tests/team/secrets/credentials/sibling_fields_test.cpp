// A credential's name in one field and its value in a sibling field, a column or the next cell:
// what the scan shows of each text. Each family keeps lookalikes beside its positives, fields
// whose name is no credential's.
#include "team/secrets/credentials/sibling_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "team/secrets/credentials/every_form.h"
#include "team/secrets/scan_shown.h"

namespace team_secrets_sibling_fields_test {

using Cases = std::vector<std::pair<std::string, std::string>>;  // text, shown

// Holds the whole shown text to the expected one, so a case fails both when a value stays visible
// and when the scan touches anything around it. A text that must stay as written is therefore
// given twice, word for word.
void check(const Cases& cases) {
    // EXPECT_EQ does not end the loop, so one failing case leaves the later ones running; the text
    // streamed after it tells which case failed.
    for (const auto& [text, shown] : cases) EXPECT_EQ(scan_shown::shown(text), shown) << text;
}

// The name sits in three places: in a sibling member, at the end of a path such as
// /prod/shop/db_password, and as the key of the object that holds the value. In the last two,
// other members stand between name and value, so the pair need not be adjacent.
TEST(SiblingFields, MembersOfOneObject) {
    // The kept values mix letters and digits just as the hidden ones do, so only the name can tell
    // them apart. password_min_length even contains the word password, and its value must still
    // stay.
    check({
        {R"([{"Key": "DB_PASSWORD", "Value": "Ssm9Pw2024x"}])", R"([{"Key": "DB_PASSWORD", "Value": "[password]"}])"},
        {"{\n  \"Parameter\": {\n    \"Name\": \"/prod/shop/db_password\",\n    \"Type\": \"SecureString\",\n"
         "    \"Value\": \"SsmGet9Pw2024x\",\n    \"Version\": 3\n  }\n}",
         "{\n  \"Parameter\": {\n    \"Name\": \"/prod/shop/db_password\",\n    \"Type\": \"SecureString\",\n"
         "    \"Value\": \"[password]\",\n    \"Version\": 3\n  }\n}"},
        {"{\n  \"db_password\": {\n    \"sensitive\": true,\n    \"type\": \"string\",\n    \"value\": \"TfOut9Pw2024x\"\n  }\n}",
         "{\n  \"db_password\": {\n    \"sensitive\": true,\n    \"type\": \"string\",\n    \"value\": \"[password]\"\n  }\n}"},
        // Names that are no credential's.
        {R"([{"Key": "DB_HOST", "Value": "db9Host2024x.internal"}])", R"([{"Key": "DB_HOST", "Value": "db9Host2024x.internal"}])"},
        {R"({"Name": "/prod/shop/password_min_length", "Value": "Len9Rule2024"})",
         R"({"Name": "/prod/shop/password_min_length", "Value": "Len9Rule2024"})"},
        {"{\"db_host\": {\"sensitive\": false, \"value\": \"db9Host2024x\"}}", "{\"db_host\": {\"sensitive\": false, \"value\": \"db9Host2024x\"}}"},
        // A template's filler in the value's place.
        {R"({"Key": "DB_PASSWORD", "Value": "value1"})", R"({"Key": "DB_PASSWORD", "Value": "value1"})"},
    });
}

// The name also picks the marker: REDIS_PASSWORD gives [password] and api_token gives [secret].
// Quotes around a value are not part of it and must survive the replacement.
TEST(SiblingFields, FieldsOfAYamlItem) {
    // A new dash closes the item before it. In the last case DB_PASSWORD has no value of its own,
    // and pairing it with the nearest Value below would wrongly hide the host of DB_HOST.
    check({
        {"- Key: REDIS_PASSWORD\n  Value: Yaml9Redis2024x\n- Key: REDIS_HOST\n  Value: cache01",
         "- Key: REDIS_PASSWORD\n  Value: [password]\n- Key: REDIS_HOST\n  Value: cache01"},
        {"- Name: api_token\n  Type: SecureString\n  Value: \"Yaml9TokAbCd2024x\"",
         "- Name: api_token\n  Type: SecureString\n  Value: \"[secret]\""},
        // The next item's value is no value of this item's name.
        {"- Key: DB_PASSWORD\n- Key: DB_HOST\n  Value: db9Host2024x", "- Key: DB_PASSWORD\n- Key: DB_HOST\n  Value: db9Host2024x"},
    });
}

// The value's option goes by more than one name, --value and --secret-string. An unquoted value
// ends at the space, so the --type option after it has to come through unchanged.
TEST(SiblingFields, OptionsOfOneCommand) {
    check({
        {"aws ssm put-parameter --name /prod/shop/db_password --value SsmPut9Pw2024x --type SecureString",
         "aws ssm put-parameter --name /prod/shop/db_password --value [password] --type SecureString"},
        {"aws secretsmanager create-secret --name prod/api-token --secret-string 'Sm9TokAbCd2024x'",
         "aws secretsmanager create-secret --name prod/api-token --secret-string '[secret]'"},
        {"aws ssm put-parameter --name /prod/shop/db_host --value Host9Db2024x",
         "aws ssm put-parameter --name /prod/shop/db_host --value Host9Db2024x"},
    });
}

// An UPDATE gives the value before the name in its WHERE clause, so the pair has to be read in
// either order. An INSERT pairs by position: password is third of (host, login, password), so the
// third item is hidden and 'sklep24', the second, stays.
TEST(SiblingFields, ColumnsOfAStatement) {
    // 'Borowka' and 'ulubiony' are both plain words; the first is hidden and the second kept
    // because of their columns alone, password against password_hint. In the last case the tuple
    // has one item for two columns, so no item stands at the place of password and the login must
    // not be taken for it.
    check({
        {"UPDATE settings SET value = 'Smtp9Pw2024x' WHERE name = 'smtp_password';",
         "UPDATE settings SET value = '[password]' WHERE name = 'smtp_password';"},
        {"INSERT INTO wp_options (option_name, option_value) VALUES ('mailer_password', 'Wp9Mail2024x');",
         "INSERT INTO wp_options (option_name, option_value) VALUES ('mailer_password', '[password]');"},
        {"UPDATE settings SET value = 'smtp9.example.com' WHERE name = 'smtp_host';",
         "UPDATE settings SET value = 'smtp9.example.com' WHERE name = 'smtp_host';"},
        // A column named after a password: the item at its place, whatever its letters.
        {"INSERT INTO ftp_accounts (host, login, password) VALUES ('ftp.example.pl', 'sklep24', 'Borowka');",
         "INSERT INTO ftp_accounts (host, login, password) VALUES ('ftp.example.pl', 'sklep24', '[password]');"},
        {"INSERT INTO users (email, api_token) VALUES ('a@example.pl', 'Tok9Api2024xAbCdEf');",
         "INSERT INTO users (email, api_token) VALUES ('a@example.pl', '[secret]');"},
        // NULL, a parameter, a stand-in, a column about the password, and a tuple of another width.
        {"INSERT INTO ftp_accounts (host, login, password) VALUES ('ftp.example.pl', 'sklep24', NULL);",
         "INSERT INTO ftp_accounts (host, login, password) VALUES ('ftp.example.pl', 'sklep24', NULL);"},
        {"INSERT INTO ftp_accounts (host, login, password) VALUES (?, ?, ?);",
         "INSERT INTO ftp_accounts (host, login, password) VALUES (?, ?, ?);"},
        {"INSERT INTO ftp_accounts (host, login, password) VALUES ('ftp.example.pl', 'sklep24', 'changeme');",
         "INSERT INTO ftp_accounts (host, login, password) VALUES ('ftp.example.pl', 'sklep24', 'changeme');"},
        {"INSERT INTO users (login, password_hint) VALUES ('sklep24', 'ulubiony');",
         "INSERT INTO users (login, password_hint) VALUES ('sklep24', 'ulubiony');"},
        {"INSERT INTO users (login, password) VALUES ('sklep24');", "INSERT INTO users (login, password) VALUES ('sklep24');"},
    });
}

// A name cell alone is not enough to hide its neighbour: "password | string" describes a field and
// "pass | 120" reports a test, and both stay. The padding around the cells is compared too, so
// only the value itself may change.
TEST(SiblingFields, CellsOfARow) {
    // Under the key rule, p24_crc_key hides its mixed 16-character neighbour, while sort_key
    // leaves created_at alone.
    check({
        {"     name      |        value\n---------------+---------------------\n smtp_host     | smtp.example.com\n"
         " smtp_password | SmtpPsql9Pw2024x\n api_token     | Tok9PsqlAbCdEf2024x\n",
         "     name      |        value\n---------------+---------------------\n smtp_host     | smtp.example.com\n"
         " smtp_password | [password]\n api_token     | [secret]\n"},
        {"| field | type |\n|---|---|\n| password | string |\n| retries | 3 |", "| field | type |\n|---|---|\n| password | string |\n| retries | 3 |"},
        {"| test | pass | 120 |", "| test | pass | 120 |"},
        // A bare key's name takes only a credential's shape; tab-separated output reads alike.
        {" setting_name    | setting_value\n p24_crc_key     | 9qD0ZzlsUXnDAUyQ\n p24_merchant_id | 112233",
         " setting_name    | setting_value\n p24_crc_key     | [secret]\n p24_merchant_id | 112233"},
        {" sort_key | created_at\n", " sort_key | created_at\n"},
        {"/erp/ftp_pass\tTab9Ftp2024x\n/erp/ftp_host\tftp9.example.pl", "/erp/ftp_pass\t[password]\n/erp/ftp_host\tftp9.example.pl"},
    });
}

// The column list in the COPY line gives the place: password is third of four, so the third
// tab-separated field of each row is hidden. The line holding only a backslash and a dot ends the
// rows, and the row after it stays although it looks the same.
TEST(SiblingFields, ColumnsOfADump) {
    // The second dump has a password-like value in the same third place, but there the column is
    // email, so it stays. The place has to come from the header of its own dump.
    check({
        {"COPY public.users (id, login, password, email) FROM stdin;\n1\tadmin\tDump9Pw2024x\tadmin@example.com\n"
         "2\tjan\tDump9Pw2025y\tjan@example.com\n\\.\n3\tjan\tAfter9Dump2024x\tx",
         "COPY public.users (id, login, password, email) FROM stdin;\n1\tadmin\t[password]\tadmin@example.com\n"
         "2\tjan\t[password]\tjan@example.com\n\\.\n3\tjan\tAfter9Dump2024x\tx"},
        {"COPY public.users (id, login, email) FROM stdin;\n1\tadmin\tAdm9Mail2024x\n\\.",
         "COPY public.users (id, login, email) FROM stdin;\n1\tadmin\tAdm9Mail2024x\n\\."},
    });
}

// In the first entry both elements are <string>, so the tag cannot tell name from value; the order
// does, with the first element naming the second. A line break between the two, as after <key>,
// does not part them.
TEST(SiblingFields, ElementsOfAnEntry) {
    check({
        {"<entry><string>smtp.password</string><string>XStream9Pw2024x</string></entry>",
         "<entry><string>smtp.password</string><string>[password]</string></entry>"},
        {"<key>ApiToken</key>\n<string>Plist9TokAbCd2024x</string>", "<key>ApiToken</key>\n<string>[secret]</string>"},
        {"<entry><string>smtp.host</string><string>smtp9.example.com</string></entry>",
         "<entry><string>smtp.host</string><string>smtp9.example.com</string></entry>"},
    });
}

}  // namespace team_secrets_sibling_fields_test

namespace team_secrets_sibling_fields_test {

// The name set beside the value or held by another column, a block's label and its default, an
// element's key and value attributes, a cookie's name and its value in a copied table.
TEST(SiblingFields, NameAndValueInEverySyntax) {
    // Each entry gives a text, the value inside it and another piece of the same text. The name
    // may come before or after the value, and for the variable block it stands in the label,
    // outside the braces that hold the default.
    every_form::hidden({
        {"UPDATE core_config_data SET value = 'Mage0Smtp2026x' WHERE path = 'system/smtp/password';", "Mage0Smtp2026x",
         "WHERE path = 'system/smtp/password';"},
        {"UPDATE settings SET name = 'smtp_password', value = 'SqlRev0Pw2026x' WHERE id = 7;", "SqlRev0Pw2026x",
         "WHERE id = 7;"},
        {"variable \"db_password\" {\n  type    = string\n  default = \"TfDef0Pw2026x\"\n}", "TfDef0Pw2026x",
         "default = \""},
        {"<add key=\"ClearTextPassword\" value=\"NuGet0Pw2026x\" />", "NuGet0Pw2026x", "ClearTextPassword"},
        // A table of cookies copied from a browser: its cells joined by tabs.
        {"Name\tValue\tDomain\tPath\nJSESSIONID\t8F3A2B1C9D0E7F6A5B4C3D2E1F0A9B8C\tshop.example.pl\t/",
         "8F3A2B1C9D0E7F6A5B4C3D2E1F0A9B8C", "shop.example.pl"},
    });
    // Most of these repeat a syntax from above with one thing changed. The db_password block has
    // no default, so its type and its sensitive flag must not be taken for the value, and the
    // JSESSIONID row holds the plain word Session where a long token stood.
    every_form::kept({
        "UPDATE core_config_data SET value = 'smtp.example.com' WHERE path = 'system/smtp/host';",
        "UPDATE settings SET name = 'smtp_host', value = 'Mail0Host2026x' WHERE id = 7;",
        "variable \"db_password\" {\n  type      = string\n  sensitive = true\n}",
        "variable \"db_host\" {\n  default = \"Db0Host2026x\"\n}",
        "Name\tValue\tDomain\nJSESSIONID\tSession\tshop.example.pl",
    });
}

}  // namespace team_secrets_sibling_fields_test
