// Names and secrets in the shapes people write them, through the executable at every privacy
// level: the ticket tool's description (levels full and noPeople) and its subject (level metadata,
// which withholds the description). The real value never reaches the agent, a placeholder or
// pseudonym stands in its place, and the text around it stays; at level full names stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/writer.h"
#include "team/mcp/velmora.h"

namespace team_mcp_tools_privacy_shapes_test {

using testing_velmora::cache_json;
using testing_velmora::Velmora;

struct Shape {
    std::string name;
    std::string text;                 // the description's HTML, and the subject
    std::vector<std::string> absent;  // never shown where people or secrets are masked
    std::string shown;                // shown in their place, with the text around it
    bool person = false;              // a name: shown as written at level full
};

const std::vector<Shape>& shapes() {
    static const std::vector<Shape> kShapes = {
        {"soft hyphen", "ask Anna Kowal\u00ADska today", {"Kowal", "ska"}, "ask Person-", true},
        {"soft hyphen entity", "ask Anna Kowal&shy;ska today", {"Kowal"}, "ask Person-", true},
        {"zero-width space", "ask Anna Kowal\u200Bska today", {"Kowal"}, "ask Person-", true},
        {"zero-width non-joiner", "ask Anna Kowal\u200Cska today", {"Kowal"}, "ask Person-", true},
        {"zero-width joiner", "ask Anna Kowal\u200Dska today", {"Kowal"}, "ask Person-", true},
        {"word joiner", "ask Anna Kowal\u2060ska today", {"Kowal"}, "ask Person-", true},
        {"byte order mark", "ask Anna Kowal\uFEFFska today", {"Kowal"}, "ask Person-", true},
        {"tag around the end", "ask Wój<strong>cik</strong> today", {"Wój", "cik"}, "ask Person-", true},
        {"tag around the start", "ask <em>Kowal</em>ska today", {"Kowal"}, "Person-", true},
        {"empty span inside", "ask Kowal<span></span>ska today", {"Kowal"}, "ask Person-", true},
        {"e-mail with (at)", "mail anna.kowalska(at)firma.pl today", {"anna.kowalska", "firma"}, "mail [email] today", true},
        {"e-mail with [at]", "mail anna.kowalska[at]firma.pl today", {"anna.kowalska", "firma"}, "mail [email] today", true},
        {"e-mail with at and dot", "mail piotr at firma dot pl today", {"piotr", "firma"}, "mail [email] today", true},
        {"password after a linked label", "the password for <a href=\"https://vpn.example.com\">the VPN</a>: Zima2024x",
         {"Zima2024x"}, "</a>: [password]"},
        {"password after a bare link", "the password for https://vpn.example.com: Zima2024x", {"Zima2024x"},
         "https://vpn.example.com: [password]"},
        {"password in the next paragraph", "<p>Hasło:</p>\n<p>&nbsp;</p>\n<p>Zima2024x</p>", {"Zima2024x"}, "[password]"},
        {"password before a second keyword", "<p>Hasło:\nZima2024x (to hasło tymczasowe)</p>", {"Zima2024x"},
         "[password] (to hasło tymczasowe)"},
        {"password column of a table",
         "<table><tr><th>Login</th><th>Hasło</th></tr><tr><td>jan</td><td>Zima2024x</td></tr></table>", {"Zima2024x"},
         "<td>jan</td><td>[password]</td>"},
        {"password column of a Markdown table", "<pre>| login | hasło |\n|---|---|\n| jan | Zima2024x |</pre>", {"Zima2024x"},
         "| jan | [password] |"},
        {"escaped arrow", "'password' =&gt; 'Zima2024x'", {"Zima2024x"}, "'password' =&gt; '[password]'"},
        {"escaped element", "&lt;password&gt;Zima2024x&lt;/password&gt;", {"Zima2024x"}, "&lt;password&gt;[password]&lt;/password&gt;"},
        {"password glued to -p", "mysql -u root -pZima2024x shop", {"Zima2024x"}, "-u root -p[password] shop"},
        {"API key after a Polish label", "klucz API: 0123456789abcdef0123456789abcdef01234567",
         {"0123456789abcdef"}, "klucz API: [secret: API key]"},
        {"private key without its end",
         "<p>-----BEGIN RSA PRIVATE KEY-----<br>MIIEowIBAAKCAQEA<br>Zm9vYmFyYmF6cXV4</p><p>Zm9vYmFy==</p><p>Thanks</p>",
         {"MIIEow", "Zm9vYmFyYmF6cXV4", "Zm9vYmFy=="}, "[secret: private key]"},
        {"PESEL joined by _", "skan_dowodu_44051401359.pdf", {"44051401359"}, "skan_dowodu_[pesel "},
        {"IBAN joined by _", "wyciag_PL61109010140000071219812874.pdf", {"1090"}, "wyciag_[iban "},
        {"landline after a keyword", "tel. 22 123 45 67 po 9", {"123 45 67"}, "tel. [phone "},
        {"dotted phone after a keyword", "kom. 605.678.912 po 9", {"605.678.912"}, "kom. [phone "},
        {"empty value before a key", "db.password=\ndb.url=localhost", {"[password]"}, "db.password=\ndb.url=localhost"},
    };
    return kShapes;
}

// A ticket whose subject and description are both the text (a JSON string).
std::string ticket(std::size_t id, const std::string& text) {
    return fmt::format(
        R"({{"id":{0},"project":{{"id":1,"name":"Portal"}},"tracker":{{"id":1,"name":"Bug"}},"status":{{"id":1,"name":"New"}},)"
        R"("priority":{{"id":2,"name":"Normal"}},"author":{{"id":5,"name":"Anna Kowalska"}},"subject":{1},"description":{1},)"
        R"("created_on":"2024-02-05T09:00:00Z","updated_on":"2024-02-06T09:00:00Z"}})",
        id, text);
}

std::string cache() {
    std::string issues;
    for (std::size_t n = 0; n < shapes().size(); ++n) {
        if (!issues.empty()) issues += ",";
        issues += fmt::format(R"("{}":{})", 100 + n, ticket(100 + n, json::dump(json::Value(shapes()[n].text))));
    }
    return cache_json("{" + issues + "}",
                      R"("me":{"id":12,"login":"ewa","name":"Ewa Zając"},)"
                      R"("lookups":{"users":{"5":"Anna Kowalska","6":"Piotr Wójcik","12":"Ewa Zając"},)"
                      R"("members":{"1":[5,6,12]},"issue_people":[5,6,12]})");
}

void run(std::string_view level) {
    Velmora velmora;
    testing_files::write_text(velmora.data() / "agents.json", fmt::format(R"({{"level":"{}"}})", level));
    testing_files::write_text(velmora.data() / "team.json",
                              R"({"people":[{"id":5,"name":"Anna Kowalska","login":"anna"},)"
                              R"({"id":6,"name":"Piotr Wójcik","login":"piotr"}]})");
    velmora.cache(cache());
    const bool metadata = level == "metadata";
    const bool full = level == "full";
    for (std::size_t n = 0; n < shapes().size(); ++n) {
        const Shape& shape = shapes()[n];
        const auto answer = velmora.call("ticket", fmt::format(R"({{"id":{}}})", 100 + n));
        ASSERT_FALSE(answer.error) << shape.name << ": " << answer.text;
        const std::string shown = metadata ? answer.value.find("ticket")->find("subject")->as_string()
                                           : answer.value.find("descriptionHtml")->as_string();
        if (shape.person && full) {
            EXPECT_EQ(shown.find("Person-"), std::string::npos) << level << ", " << shape.name << ": " << shown;
            EXPECT_EQ(shown.find("[email]"), std::string::npos) << level << ", " << shape.name << ": " << shown;
            continue;
        }
        for (const std::string& value : shape.absent)
            EXPECT_EQ(shown.find(value), std::string::npos) << level << ", " << shape.name << ": " << shown;
        EXPECT_NE(shown.find(shape.shown), std::string::npos) << level << ", " << shape.name << ": " << shown;
    }
}

TEST(PrivacyShapes, AtLevelNoPeople) { run("noPeople"); }
TEST(PrivacyShapes, AtLevelFull) { run("full"); }
TEST(PrivacyShapes, AtLevelMetadata) { run("metadata"); }

}  // namespace
