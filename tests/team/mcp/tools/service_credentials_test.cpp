// Credentials in the formats their issuers publish, in headers and cookies, recovery material and
// keys over several lines, through the executable at every privacy level: the value never reaches
// the agent, its label stands in its place, and the text around it (markup and paragraphs
// included) comes back as written. Lookalikes come back unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "team/mcp/tools/shape_tickets.h"
#include "team/mcp/velmora.h"

namespace team_mcp_tools_service_credentials_test {

using testing_velmora::Velmora;

struct Shape {
    std::string name;
    std::string text;
    std::vector<std::string> absent;
    std::string shown;
};

const std::string kBody = "Xk2pQ9vL4mZ8rT1wYb6NcH3sJd7FgA0eUi5oKqWn";
const std::string kKeyLine = "MIIEpAIBAAKCAQEA0Z3VS5JJcds3xfn/ygWyF8PbnGy0AHB7MhgHcTz6sE2I2yPB";

const std::vector<Shape>& shapes() {
    static const std::vector<Shape> kShapes = {
        {"SendGrid", "<p>key SG." + kBody.substr(0, 22) + "." + kBody + "Abc in .env</p>", {kBody.substr(0, 22)},
         "<p>key [secret: SendGrid key] in .env</p>"},
        {"GitLab routable token", "<pre>GITLAB_TOKEN=glpat-" + kBody.substr(0, 27) + ".01.1j0vfmd8m</pre>",
         {kBody.substr(0, 20), "1j0vfmd8m"}, "<pre>GITLAB_TOKEN=[secret: GitLab token]</pre>"},
        {"Hugging Face in code", "<code>login(token=\"hf_" + kBody.substr(0, 34) + "\")</code>", {kBody.substr(0, 20)},
         "[secret: Hugging Face token]\")</code>"},
        {"colour codes", "<pre>\x1b[93msk-proj-Ab3dEf6hIj9kLm2nOp5qRs8tUvWx\x1b[0m</pre>", {"Ab3dEf6hIj9k"},
         "[secret: OpenAI key]"},
        {"Okta header", "<pre>Authorization: SSWS 00QCjAl4MlV-WPXM" + kBody.substr(0, 26) + "\nAccept: */*</pre>",
         {"00QCjAl4MlV"}, "Authorization: SSWS [secret: API key]\nAccept: */*</pre>"},
        {"session cookie with attributes", "<pre>Set-Cookie: laravel_session=eyJpdiI6" + kBody + "; path=/; httponly</pre>",
         {"eyJpdiI6" + kBody.substr(0, 10)}, "laravel_session=[secret: session cookie]; path=/; httponly</pre>"},
        {"BitLocker", "<p>Klucz odzyskiwania: 412962-063855-232243-509102-665610-311575-002706-183656</p>",
         {"412962-063855"}, "<p>Klucz odzyskiwania: [secret: recovery key]</p>"},
        {"TOTP groups", "<p>Sekret TOTP: jbsw y3dp ehpk 3pxp</p>", {"jbsw", "ehpk", "3pxp"},
         "<p>Sekret TOTP: [secret: TOTP seed]</p>"},
        {"door code", "<p>Kod do alarmu w biurze: 4821</p>", {"4821"}, "<p>Kod do alarmu w biurze: [secret: door code]</p>"},
        {"JWK", "<pre>{\"kty\":\"oct\",\"k\":\"GawgguFyGrWKav7AX4VKUg\",\"alg\":\"HS256\"}</pre>", {"GawgguFyGrWKav7AX4VKUg"},
         "\"k\":\"[secret: private key]\",\"alg\":\"HS256\""},
        // A placeholder inside a link reads as it does in text, so the agent can copy it back.
        {"phone in a link", "<p><a href=\"https://api.example.com/v1/PhoneNumbers/+48601234567/calls\">log</a></p>",
         {"601234567", "%20"}, "/PhoneNumbers/[phone 1]/calls"},
        // HTML cleaning drops the slot as an unknown tag: "AUTH_TOKEN=" ends its line, and the
        // sentence on the next is no value of it.
        {"slot read as a tag", "<pre>AUTH_TOKEN=<an authorization token>\nRestart the service afterwards.</pre>", {},
         "\nRestart the service afterwards.</pre>"},
        {"PEM apart", "<p>header=\"-----BEGIN RSA PRIVATE KEY-----</p><p>Reszta klucza poniżej.</p><pre>" + kKeyLine +
             "\naFDrBz9vFqU4yB0x2Yk1+/Qw==\n-----END RSA PRIVATE KEY-----\"</pre>",
         {kKeyLine.substr(0, 20), "aFDrBz9vFqU4"}, "<p>Reszta klucza poniżej.</p><pre>[secret: private key]\"</pre>"},
    };
    return kShapes;
}

const std::vector<std::string>& lookalikes() {
    static const std::vector<std::string> kTexts = {
        "<p>-----BEGIN PRIVATE KEY-----</p><p>The key above goes into the vault.</p>",
        "<pre>AUTH_TOKEN=&lt;an authorization token&gt;\nRestart the service afterwards.</pre>",
        "<p>AUTH_TOKEN=&lt;an authorization token&gt;</p><p>Restart the service afterwards.</p>",
        "<p>commit 3f9c21b8e4d5a6f7081920a1b2c3d4e5f6a7b8c9 fixes hf_transfer</p>",
        "<pre>Cookie: theme=dark; lang=pl</pre>",
        "<pre>\xE2\x90\x9B[32mPASS\xE2\x90\x9B[0m auth.test.ts</pre>",
    };
    return kTexts;
}

void run(std::string_view level) {
    Velmora velmora;
    testing_files::write_text(velmora.data() / "agents.json", fmt::format(R"({{"level":"{}"}})", level));
    testing_files::write_text(velmora.data() / "team.json", R"({"people":[{"id":5,"name":"Anna Kowalska","login":"anna"}]})");
    std::vector<std::string> texts;
    for (const Shape& shape : shapes()) texts.push_back(shape.text);
    velmora.cache(shape_tickets::cache(texts, lookalikes()));
    for (std::size_t n = 0; n < shapes().size(); ++n) {
        const Shape& shape = shapes()[n];
        const std::string text = shape_tickets::shown(velmora, shape_tickets::kFirstText + n, level);
        for (const std::string& value : shape.absent)
            EXPECT_EQ(text.find(value), std::string::npos) << level << ", " << shape.name << ": " << text;
        EXPECT_NE(text.find(shape.shown), std::string::npos) << level << ", " << shape.name << ": " << text;
    }
    for (std::size_t n = 0; n < lookalikes().size(); ++n) {
        const std::string text = shape_tickets::shown(velmora, shape_tickets::kFirstLookalike + n, level);
        EXPECT_NE(text.find(lookalikes()[n]), std::string::npos) << level << ": " << text;
    }
}

TEST(ServiceCredentials, AtLevelFull) { run("full"); }
TEST(ServiceCredentials, AtLevelNoPeople) { run("noPeople"); }
TEST(ServiceCredentials, AtLevelMetadata) { run("metadata"); }

}  // namespace team_mcp_tools_service_credentials_test
