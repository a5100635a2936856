// The guard's corpus for credentials in the writings of documents and device configurations: every
// value an element named after a secret holds, each value of a pair or triple, a webhook's URL in a
// token's quotes, and the lists, outputs, templates, hashes, device keys and plans that carry a
// password; and the text that only looks like them (an element of prose, a link to documentation,
// a plan's hidden value, a template's plain parameter).
// The values are made up in the published shapes; none is a live credential.
#pragma once

#include <string>
#include <vector>

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

inline constexpr PositiveRow documents_positives_rows[] = {
        // Every value inside an element named after a secret, after a vendor's word too.
        {"documents", "<pre>&lt;secret&gt;Twilio AC8f2a1c9e4b7d6a5f3e2d1c0b9a8f7e6d Zk3mQ9pL2xV7nR4tY8wB6cF1dH5jK0sA&lt;/secret&gt;</pre>", {"AC8f2a1c9e4b7d6a5f3e2d1c0b9a8f7e6d", "Zk3mQ9pL2xV7nR4tY8wB6cF1dH5jK0sA"}, "&lt;secret&gt;"},
        {"documents", "<pre>&lt;password&gt;Stripe SuperSecret2024x&lt;/password&gt;</pre>", {"SuperSecret2024x"}, "Stripe [password]&lt;"},
        {"documents", "&lt;token&gt;Slack xoxb-2024-1234567890-aBcDeFgHiJ tail9Part2Xy&lt;/token&gt;", {"xoxb-2024-1234567890-aBcDeFgHiJ", "tail9Part2Xy"}, "] [secret]&lt;/token&gt;"},
        // Each value of a pair or triple.
        {"documents", "Alibaba: LTAI5tAbCdEfGhIjKlMnOpQr/Xk9pQ2mN7vR4tY8wZ3bC6dF1aBcDeF", {"LTAI5tAbCdEfGhIjKlMnOpQr", "Xk9pQ2mN7vR4tY8wZ3bC6dF1aBcDeF"}, "Alibaba: [secret⟨*⟩]/[secret⟨*⟩]"},
        {"documents", "OSS keys LTAI5tAbCdEfGhIjKlMnOpQr Xk9pQ2mN7vR4tY8wZ3bC6dF1aBcDeF", {"Xk9pQ2mN7vR4tY8wZ3bC6dF1aBcDeF"}, "OSS keys [secret⟨*⟩] [secret⟨*⟩]"},
        {"documents", "client credentials: 8f2a1c9e4b7d6a5f3e2d1c0b Xk9pQ2mN7vR4tY8wZ3bC6dF1", {"8f2a1c9e4b7d6a5f3e2d1c0b", "Xk9pQ2mN7vR4tY8wZ3bC6dF1"}, "client credentials: [secret] [secret]"},
        {"documents", "token - 'ghp_aBcDeFgHiJkLmNoPqRsTuVwXyZ0123456789'\ntoken - 'zyxWVU987tsrQPO654nmlKJI'", {"ghp_aBcDeFgHiJkLmNoPqRsTuVwXyZ0123456789", "zyxWVU987tsrQPO654nmlKJI"}, "token - '[secret]'"},
        {"documents", "Zapier: https://hooks.zapier.com/hooks/catch/1234567/abcd3fg/", {"abcd3fg"}, "https://hooks.zapier.com/hooks/catch/1234567/[secret: webhook]/"},
        {"documents", "IFTTT: https://maker.ifttt.com/trigger/deploy/with/key/bXyZ12abCDef34GHij56KL", {"bXyZ12abCDef34GHij56KL"}, "[secret: webhook]"},
        {"documents", "Teams: https://outlook.office.com/webhook/a1b2c3d4-e5f6-7890-abcd-ef1234567890@f0e1d2c3-b4a5-6789-0abc-def123456789/IncomingWebhook/0a1b2c3d4e5f67890abcdef123456789/a1b2c3d4-e5f6-7890-abcd-ef1234567890", {"0a1b2c3d4e5f67890abcdef123456789"}, "https://outlook.office.com/webhook/[secret: webhook]"},
        {"documents", "<pre>      ~ \"DB_PASSWORD\" = \"OldPass2024\" -> \"NewPass2024\"</pre>", {"OldPass2024", "NewPass2024"}, "= \"[password]\" -"},
        // A webhook of no known format in a token's quotes: the whole quoted value.
        {"documents", "token = \"https://example.com/hooks/abc/Zk3mQ9pL2xV7nR4tY8wB6cF1dH5jK0sA\"", {"Zk3mQ9pL2xV7nR4tY8wB6cF1dH5jK0sA", "example.com/hooks"}, "token = \"[secret]\""},
        {"documents", "\"webhook_token\": 'https://ci.firma.pl/notify/Qm8vL3kR9zT2wX6yN4pB7cD1'", {"Qm8vL3kR9zT2wX6yN4pB7cD1"}, "'[secret]'"},
};

inline constexpr LookalikeRow documents_lookalikes_rows[] = {
        {"documents", "<pre>&lt;secret&gt;not set yet&lt;/secret&gt;</pre>"},
        {"documents", "<pre>&lt;password&gt;ask the admin&lt;/password&gt;</pre>"},
        {"documents", "&lt;token&gt;see Vault entry for app&lt;/token&gt;"},
        {"documents", "&lt;password&gt;zmień po pierwszym logowaniu&lt;/password&gt;"},
        {"documents", "token_url = \"https://auth.example.com/oauth2/v1/token\""},
        {"documents", "<pre>  ~ password = (sensitive value)</pre>"},
        {"documents", "https://hooks.zapier.com/hooks/catch/"},
        {"documents", "The release notes: build 2024-03-14 / version 3.2.1 / channel stable"},
};

inline std::vector<Positive> documents_positives() { return owned(documents_positives_rows); }
inline std::vector<Lookalike> documents_lookalikes() { return owned(documents_lookalikes_rows); }

}  // namespace guard_corpus
