#include "team/secrets/credentials/token_formats.h"

#include <algorithm>
#include <string>

#include "core/utf8.h"
#include "team/secrets/credentials/credential_key.h"
#include "team/secrets/credentials/credential_shape.h"
#include "team/secrets/credentials/der_values.h"
#include "team/secrets/credentials/key_blocks.h"
#include "team/secrets/credentials/token_shape.h"

namespace secrets {
namespace {

using utf8::ascii_digit;

bool ascii_lower(char c) { return c >= 'a' && c <= 'z'; }
bool ascii_upper(char c) { return c >= 'A' && c <= 'Z'; }

// The value of a row whose group v is a list: its items, separated by commas, semicolons and white
// space. Each must be four characters at least and hold a digit: "12" or "v2" is no code.
bool code_list(std::string_view text, std::size_t start, std::size_t end) {
    const std::string_view list = text.substr(start, end - start);
    std::size_t items = 0;
    for (std::size_t p = 0; p < list.size();) {
        while (p < list.size() && std::string_view(",; \t\r\n").find(list[p]) != std::string_view::npos) ++p;
        const std::size_t item = p;
        while (p < list.size() && std::string_view(",; \t\r\n").find(list[p]) == std::string_view::npos) ++p;
        if (p == item) break;
        const std::string_view one = list.substr(item, p - item);
        if (one == "i" || one == "and" || one == "or" || one == "oraz" || one == "lub" || one == "&amp;" || one == "&")
            continue;
        if (one.size() < 4 || std::none_of(one.begin(), one.end(), ascii_digit)) return false;
        // A date ("Backup codes: 2024-05-01 regenerated") is no code.
        const bool date = one.size() == 10 && std::count(one.begin(), one.end(), '-') == 2 &&
                          std::count_if(one.begin(), one.end(), ascii_digit) == 8;
        if (date) return false;
        ++items;
    }
    return items > 0;
}

// A seed of an authenticator in base32: a random one holds a digit; words of a sentence do not.
bool base32_seed(std::string_view text, std::size_t start, std::size_t end) {
    const std::string_view value = text.substr(start, end - start);
    return std::any_of(value.begin(), value.end(), ascii_digit);
}

// A negotiated token is long base64: a sentence's word after the scheme ("Negotiate fails") is none.
bool encoded_token(std::string_view text, std::size_t start, std::size_t end) {
    return end - start >= 12 && mixed(text, start, end);
}

// A webhook's key: its last segment of twenty characters or more holds letters and four digits
// at least, as a generated key does; a handler's name ("/webhooks/github/PullRequestEventHandler")
// and words joined by "-" ("setting-up-incoming-webhooks-2024") are none.
bool webhook_key(std::string_view text, std::size_t start, std::size_t end) {
    const std::string_view path = text.substr(start, end - start);
    const std::string_view key = path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1);
    const bool upper = std::any_of(key.begin(), key.end(), ascii_upper);
    const bool lower = std::any_of(key.begin(), key.end(), ascii_lower);
    const bool joined = key.find_first_of("-_") != std::string_view::npos;
    return key.size() >= 20 && std::count_if(key.begin(), key.end(), ascii_digit) >= 4 && (upper || lower) &&
           (!joined || (upper && lower));
}

// A door's code, unless it is a year written after the words with no mark between ("changed in 2024").
bool door_code(std::string_view text, std::size_t start, std::size_t end) {
    const std::string_view value = text.substr(start, end - start);
    // Digits in groups right after "2024-" are the rest of a date, not a code.
    if (value.find('-') != std::string_view::npos && start >= 2 && text[start - 1] == '-' &&
        utf8::ascii_digit(text[start - 2]))
        return false;
    const bool year = value.size() == 4 && (value.starts_with("19") || value.starts_with("20"));
    if (!year) return true;
    std::size_t before = start;
    while (before > 0 && (text[before - 1] == ' ' || text[before - 1] == '\t')) --before;
    return before > 0 && std::string_view(":=-").find(text[before - 1]) != std::string_view::npos;
}

// A list of byte literals is a key when the declaration before it names a secret, a key, a
// password or an initialisation vector: "aes_key[16] = {0x89, …}", not "palette[] = {0xff, …}"
// nor "public_key[] = {…}". Reads back over the declaration's line only.
bool named_key_bytes(std::string_view text, std::size_t start, std::size_t) {
    constexpr std::size_t kDeclaration = 160;
    std::size_t p = start;
    const std::size_t floor = start > kDeclaration ? start - kDeclaration : 0;
    while (p > floor && std::string_view(" \t\r\n").find(text[p - 1]) != std::string_view::npos) --p;
    if (p == floor || std::string_view("{[(").find(text[p - 1]) == std::string_view::npos) return false;
    --p;
    while (p > floor && std::string_view(" \t\r\n").find(text[p - 1]) != std::string_view::npos) --p;
    std::size_t line = p;
    while (line > floor && std::string_view("\n{}").find(text[line - 1]) == std::string_view::npos) --line;
    const std::string_view declaration = text.substr(line, p - line);
    for (std::size_t q = 0; q < declaration.size();) {
        if (!utf8::ascii_letter(declaration[q]) && declaration[q] != '_') {
            ++q;
            continue;
        }
        const std::size_t name = q;
        while (q < declaration.size() &&
               (utf8::ascii_letter(declaration[q]) || ascii_digit(declaration[q]) || declaration[q] == '_'))
            ++q;
        const std::string_view identifier = declaration.substr(name, q - name);
        if (key_holds(identifier) != Holds::Nothing) return true;
        for (const std::string& word : key_words(identifier))
            if (word == "iv" || word == "psk") return true;
    }
    return false;
}

// A new password named in the sentence after a change is announced: the word after the mark is
// judged as a label's value is ("Aktualne: w zakładce Ustawienia" names none), without the mark
// that may close the sentence after it. Between quotes it is the password whatever it holds.
bool announced_password(std::string_view text, std::size_t start, std::size_t end) {
    const bool quoted = start > 0 && (text[start - 1] == '"' || text[start - 1] == '\'' || text[start - 1] == ';');
    if (quoted) return !stands_for_none(text.substr(start, end - start), "password", true);
    while (end > start && std::string_view(".!?:").find(text[end - 1]) != std::string_view::npos) --end;
    if (end == start) return false;
    const std::string_view value = text.substr(start, end - start);
    if (stands_for_none(value, "password", false)) return false;
    return credential(value, Family::Password, Place::Value, true);
}

// A value a command hands over as a password: not a reference to one ("$VAULT_PASS", "%PASS%").
bool handed_password(std::string_view text, std::size_t start, std::size_t end) {
    const bool quoted = start > 0 && (text[start - 1] == '"' || text[start - 1] == '\'' || text[start - 1] == ';');
    return !stands_for_none(text.substr(start, end - start), "password", quoted);
}

// A prefixed token's tail is random where its letters change case at random.
bool random_tail(std::string_view text, std::size_t start, std::size_t end) {
    if (!mixed(text, start, end)) return false;
    // A name of code after the prefix: "hf_accessTokenKeyForKeychainStore", an Objective-C
    // category's selector, is words run together of letters alone, which a random tail never is.
    // A tail of the token's own length is the token, unless code calls it or names a member by it.
    constexpr std::size_t kTokenTail = 34;
    const std::size_t joint = text.find('_', start);
    if (joint >= end) return true;
    const std::string_view tail = text.substr(joint + 1, end - joint - 1);
    if (!code_name(tail)) return true;
    const bool called = end < text.size() && (text[end] == '(' || text[end] == ':');
    return tail.size() == kTokenTail && !called;
}

// Base64 of a DER structure with no PEM frame is a key or a keystore unless it reads as a
// certificate or a public key.
bool unpublished_der(std::string_view text, std::size_t start, std::size_t end) {
    return !published_der(text.substr(start, end - start)) && mixed(text, start, end);
}

// What echo or printf (perhaps through its "%s") writes, as a shell's word: quoted, or bare up to
// a mark of the shell.
#define ECHOED R"re((?:echo[ \t]+(?:-[neE]{1,3}[ \t]+)?|printf[ \t]+(?:"%s[^"\n%]{0,4}"[ \t]+|'%s[^'\n%]{0,4}'[ \t]+)?))re" \
    R"re((?P<v>&quot;[^\n<>]{1,128}?&quot;|&#39;[^\n<>]{1,128}?&#39;|"[^"\n]{1,128}"|'[^'\n]{1,128}'|[^\s"'|;&<>()]{1,128}))re"

// The credentials of a URL's query that carry the request's signature or its temporary key.
#define QUERY_KEY R"re((?:[?&]|&amp;))re"

// Service tokens. Published prefixes, then the body's alphabet and least length; a dotted or
// suffixed tail that the format has belongs to the token.
constexpr Rule kTokens[] = {
    {R"re((?-u:\b)SG\.[A-Za-z0-9_\-]{16,32}\.[A-Za-z0-9_\-]{16,64})re", mixed, "[secret: SendGrid key]"},
    // A token's "=" may be URL-escaped in a query: "…%3D93BD8412".
    {R"re((?-u:\b)(?:ATATT|ATCTT)3(?:[A-Za-z0-9_\-=]|%3[Dd]){40,})re", any, "[secret: Atlassian token]"},
    {R"re((?-u:\b)(?:sk|rk)_(?:test|live|prod)_[A-Za-z0-9]{16,})re", any, "[secret: Stripe key]"},
    {R"re((?-u:\b)pk_(?:test|live)_[A-Za-z0-9]{16,})re", any, "[secret: Stripe key]"},
    {R"re((?-u:\b)whsec_[A-Za-z0-9+/=]{24,})re", any, "[secret: webhook secret]"},
    {R"re((?-u:\b)pypi-[A-Za-z0-9_\-]{40,})re", mixed, "[secret: PyPI token]"},
    {R"re((?-u:\b)(?:hf_|api_org_)[A-Za-z0-9]{30,})re", random_tail, "[secret: Hugging Face token]"},
    {R"re((?-u:\b)(?:glrt|glrtr|glcbt|glptt|gldt|glft|glsoat|glagent|glimt|glffct|gloas|glwt))re"
     R"re(-[A-Za-z0-9_\-]{20,}(?:\.[0-9A-Za-z]{2}\.[0-9A-Za-z_\-]{1,20})?)re",
     any, "[secret: GitLab token]"},
    {R"re((?-u:\b)_gitlab_session=(?P<v>[0-9a-f]{32}))re", any, "[secret: GitLab token]"},
    {R"re((?-u:\b)dckr_(?:pat|oat)_[A-Za-z0-9_\-]{20,})re", any, "[secret: Docker token]"},
    {R"re((?-u:\b)gsk_[A-Za-z0-9]{40,})re", mixed, "[secret: Groq key]"},
    {R"re((?-u:\b)xapp-[0-9]-[A-Za-z0-9\-]{20,})re", any, "[secret: Slack token]"},
    {R"re((?-u:\b)xoxe\.xox[bp]-[0-9]-[A-Za-z0-9\-]{40,})re", any, "[secret: Slack token]"},
    {R"re((?-u:\b)ya29\.[A-Za-z0-9_\-]{30,})re", any, "[secret: Google token]"},
    {R"re((?-u:\b)GOCSPX-[A-Za-z0-9_\-]{24,})re", any, "[secret: Google token]"},
    {R"re((?-u:\b)1//0[A-Za-z0-9_\-]{40,})re", mixed, "[secret: Google token]"},
    {R"re((?-u:\b)NR(?:AK|AA|BR|II|IQ|JS|RA|SP)-[A-Za-z0-9]{19,})re", any, "[secret: New Relic key]"},
    {R"re((?-u:\b)[a-f0-9]{36}NRAL(?-u:\b))re", any, "[secret: New Relic key]"},
    {R"re((?-u:\b)00D[A-Za-z0-9]{12,15}![A-Za-z0-9._]{40,})re", any, "[secret: Salesforce token]"},
    {R"re((?-u:\b)ph[cx]_[A-Za-z0-9]{30,})re", mixed, "[secret: PostHog key]"},
    {R"re((?-u:\b)v1\.0-[a-f0-9]{24}-[a-f0-9]{100,})re", any, "[secret: Cloudflare key]"},
    {R"re((?-u:\b)pscale_(?:tkn|pw|oauth)_[A-Za-z0-9_\-.]{30,})re", any, "[secret: PlanetScale token]"},
    {R"re((?-u:\b)do[opr]_v1_[a-f0-9]{64})re", any, "[secret: DigitalOcean token]"},
    {R"re((?-u:\b)shp(?:at|ca|pa|ss)_[a-fA-F0-9]{32})re", any, "[secret: Shopify token]"},
    {R"re((?-u:\b)(?:SK|AC)[0-9a-f]{32}(?-u:\b))re", any, "[secret: Twilio key]"},
    {R"re((?-u:\b)key-[0-9a-zA-Z]{32}(?-u:\b))re", mixed, "[secret: Mailgun key]"},
    {R"re((?-u:\b)lin_(?:api|oauth)_[A-Za-z0-9]{32,})re", any, "[secret: Linear key]"},
    {R"re((?-u:\b)(?:secret_[A-Za-z0-9]{43}|ntn_[0-9]{11}[A-Za-z0-9]{32,})(?-u:\b))re", mixed,
     "[secret: Notion token]"},
    {R"re((?-u:\b)hv[sbr]\.[A-Za-z0-9_\-]{20,})re", mixed, "[secret: Vault token]"},
    {R"re((?-u:\b)dp\.(?:st|ct|sa|scim|audit|pt)(?:\.[a-z0-9_\-]{1,20})?\.[A-Za-z0-9]{40,})re", any,
     "[secret: Doppler token]"},
    {R"re((?-u:\b)[A-Za-z0-9]{14}\.atlasv1\.[A-Za-z0-9_\-=]{40,})re", any, "[secret: Terraform token]"},
    {R"re((?-u:\b)dapi[a-f0-9]{32}(?:-[0-9])?(?-u:\b))re", any, "[secret: Databricks token]"},
    {R"re((?:^|[^A-Za-z0-9_~.\-])(?P<v>[A-Za-z0-9_~.]{3}[0-9]Q~[A-Za-z0-9_~.\-]{31,34})(?:[^A-Za-z0-9_~.\-]|$))re",
     any, "[secret: Azure key]"},
    {R"re((?-u:\b)(?:glsa_[A-Za-z0-9]{32}_[A-Fa-f0-9]{8}|glc_[A-Za-z0-9+/]{32,}={0,2}|eyJrIjoi[A-Za-z0-9]{70,}))re", any,
     "[secret: Grafana token]"},
    {R"re((?-u:\b)(?:sntrys_[A-Za-z0-9+/=_]{50,}|sntryu_[a-f0-9]{64}))re", any, "[secret: Sentry token]"},
    {R"re((?-u:\b)(?:sq0atp|sq0csp)-[A-Za-z0-9_\-]{22,})re", any, "[secret: Square token]"},
    {R"re((?-u:\b)PMAK-[a-f0-9]{24}-[a-f0-9]{34})re", any, "[secret: Postman key]"},
    {R"re((?-u:\b)pul-[a-f0-9]{40})re", any, "[secret: Pulumi token]"},
    {R"re((?-u:\b)nfp_[A-Za-z0-9]{36,})re", mixed, "[secret: Netlify token]"},
    {R"re((?-u:\b)(?:sbp_[a-f0-9]{40}|sb_secret_[A-Za-z0-9_\-]{20,}))re", any, "[secret: Supabase key]"},
    {R"re((?-u:\b)(?:fo1_[A-Za-z0-9_\-]{40,}|fm[12][ar]?_[A-Za-z0-9+/=_\-]{50,}))re", any, "[secret: Fly token]"},
    {R"re((?-u:\b)HRKU-[A-Za-z0-9_\-]{30,})re", any, "[secret: Heroku key]"},
    {R"re((?-u:\b)AGE-SECRET-KEY-1[QPZRY9X8GF2TVDW0S3JN54KHCE6MUA7L]{58})re", any, "[secret: private key]"},
    {R"re((?-u:\b)LTAI[A-Za-z0-9]{20}(?-u:\b))re", any, "[secret: Alibaba key]"},
    {R"re((?-u:\b)ops_eyJ[A-Za-z0-9+/=_\-]{50,})re", any, "[secret: Password manager token]"},
    {R"re((?-u:\b)dt0c01\.[A-Z0-9]{24}\.[A-Z0-9]{64})re", any, "[secret: Dynatrace token]"},
    {R"re((?-u:\b)(?:pplx-[A-Za-z0-9]{40,}|xai-[A-Za-z0-9]{60,}|r8_[A-Za-z0-9]{36,}))re", mixed, "[secret: API key]"},
    {R"re((?-u:\b)lsv2_(?:pt|sk)_[a-f0-9]{32}_[a-f0-9]{10})re", any, "[secret: API key]"},
    {R"re((?-u:\b)figd_[A-Za-z0-9_\-]{40,})re", any, "[secret: Figma token]"},
    {R"re((?-u:\b)pat[A-Za-z0-9]{14}\.[a-f0-9]{64})re", any, "[secret: Airtable token]"},
    {R"re((?-u:\b)CFPAT-[A-Za-z0-9_\-]{43})re", any, "[secret: Contentful token]"},
    {R"re((?-u:\b)(?:bkua_[a-f0-9]{40}|CCIPAT_[A-Za-z0-9]{22}_[a-f0-9]{40}))re", any, "[secret: CI token]"},
    {R"re((?-u:\b)(?:rubygems_[a-f0-9]{48}|oy2[a-z0-9]{43}|CLOJARS_[a-z0-9]{60}))re", mixed, "[secret: package token]"},
    {R"re((?-u:\b)(?:AKCp[A-Za-z0-9]{69}|cmVmdGtuOjAxOj[A-Za-z0-9]{34,}))re", any, "[secret: Artifactory token]"},
    {R"re((?-u:\b)[A-Za-z0-9]{76}AZDO[A-Za-z0-9]{4}(?-u:\b))re", any, "[secret: Azure DevOps token]"},
    {R"re((?-u:\b)(?:pk|sk|tk)\.eyJ[A-Za-z0-9_\-]{50,}\.[A-Za-z0-9_\-]{20,})re", any, "[secret: Mapbox token]"},
    {R"re((?-u:\b)xkeysib-[a-f0-9]{64}-[A-Za-z0-9]{16})re", any, "[secret: Brevo key]"},
    {R"re((?-u:\b)[0-9a-f]{32}-us[0-9]{1,2}(?-u:\b))re", any, "[secret: Mailchimp key]"},
    {R"re((?-u:\b)sl\.(?:u\.)?[A-Za-z0-9_\-]{100,})re", any, "[secret: Dropbox token]"},
    {R"re((?-u:\b)tskey-(?:api|auth|client|webhook|scim)-[A-Za-z0-9]{6,}-[A-Za-z0-9]{20,})re", any,
     "[secret: Tailscale key]"},
    {R"re((?-u:\b)pcsk_[A-Za-z0-9_]{40,})re", any, "[secret: Pinecone key]"},
    // Sourcegraph's hexadecimal token shares Segment's prefix: its own shape is read first.
    {R"re((?-u:\b)(?:sgp_(?:[a-f0-9]{16}|local)_[a-f0-9]{40}|sgp_[a-f0-9]{40}(?-u:\b)))re", any, "[secret: Sourcegraph token]"},
    {R"re((?-u:\b)sgp_[A-Za-z0-9]{40,})re", mixed, "[secret: Segment token]"},
    {R"re((?-u:\b)[0-9a-f]{32}-[0-9a-f]{8}-[0-9a-f]{8}(?-u:\b))re", any, "[secret: Mailgun key]"},
    {R"re((?-u:\b)cosmo_[A-Za-z0-9]{32,})re", mixed, "[secret: WunderGraph token]"},
    {R"re((?-u:\b)IGQ(?:VJ|WR)[A-Za-z0-9_\-]{60,})re", mixed, "[secret: Instagram token]"},
    // An app's token is its id, "|" and the app's secret or a client token.
    {R"re((?-u:\b)[0-9]{15,16}\|[A-Za-z0-9_\-]{26,})re", mixed, "[secret: Facebook token]"},
    {R"re((?-u:\b)[MNO][A-Za-z0-9_\-]{23,27}\.[A-Za-z0-9_\-]{6}\.[A-Za-z0-9_\-]{27,40}(?-u:\b))re", mixed,
     "[secret: Discord token]"},
    // Keys whose prefix is glued to the body or whose body is hexadecimal, which the shape row
    // below leaves to the table.
    {R"re((?-u:\b)ATBB[A-Za-z0-9_=.\-]{32,})re", mixed, "[secret: Bitbucket token]"},
    {R"re((?-u:\b)BBDC-[A-Za-z0-9+/@_\-]{44})re", any, "[secret: Bitbucket token]"},
    {R"re((?-u:\b)SWMTKN-1-[a-z0-9]{50}-[a-z0-9]{25}(?-u:\b))re", any, "[secret: Docker token]"},
    {R"re((?-u:\b)(?:PMAT-[0-9A-Za-z]{26}|PMAK-[0-9A-Za-z]{24,}))re", mixed, "[secret: Postman key]"},
    {R"re((?-u:\b)akab-[a-z0-9]{16}-[a-z0-9]{16}(?-u:\b))re", any, "[secret: Akamai token]"},
    {R"re((?-u:\b)sq[uap]_[a-f0-9]{40}(?-u:\b))re", any, "[secret: SonarQube token]"},
    {R"re((?-u:\b)dnkey-[a-z0-9=_\-]{26}-[a-z0-9=_\-]{52})re", any, "[secret: API key]"},
    // Service keys of AI, hosting and payment platforms, one label for all.
    {R"re((?-u:\b)(?:tvly-(?:dev-|prod-)?[A-Za-z0-9]{32}|llx-[A-Za-z0-9]{40,}|tgp_v1_[A-Za-z0-9_\-]{40,})re"
     R"re(|nvapi-[A-Za-z0-9_\-]{60,}|csk-[A-Za-z0-9]{40,}|fc-[a-f0-9]{32}|napi_[a-z0-9]{60,}|rnd_[A-Za-z0-9]{32})re"
     R"re(|pnu_[A-Za-z0-9]{36}|rdme_[a-z0-9]{70}|esecret_[A-Za-z0-9_]{20,}|sk_[a-f0-9]{48}|re_[A-Za-z0-9]{8}_[A-Za-z0-9]{24})re"
     R"re(|ico-[A-Za-z0-9]{32}|p8e-[A-Za-z0-9]{32}|cio[A-Za-z0-9]{32}|rzp_(?:live|test)_[A-Za-z0-9]{14})re"
     R"re(|bb_live_[A-Za-z0-9_\-]{27}|vc[pkiar]_[A-Za-z0-9]{24,}|sbp_v0_[A-Za-z0-9]{40}|cf[au]t_[A-Za-z0-9_\-]{30,})re"
     R"re(|tfp_[A-Za-z0-9_\-]{55,}|API-[A-Z0-9]{26}|shippo_(?:live|test)_[a-f0-9]{40}|duffel_(?:test|live)_[A-Za-z0-9_\-]{40,}))re"
     R"re((?-u:\b))re",
     mixed, "[secret: API key]"},
    // Keys that name no service in a word of their own: AWS ids beyond AKIA, Tencent, Scaleway,
    // Yandex, EasyPost, Facebook and Twitter, Square, Frame.io, Flutterwave, Harness, Infisical.
    {R"re((?-u:\b)(?:(?:ABIA|ACCA|A3T[A-Z0-9])[A-Z0-9]{16}|AKID[A-Za-z0-9]{32}|SCW[A-Z0-9]{17}|y0_[A-Za-z0-9_\-]{55})re"
     R"re(|AQVN[A-Za-z0-9_\-]{35,38}|EZ[AT]K[A-Za-z0-9]{54}|EAA[A-Za-z0-9]{90,}|EAAA[A-Za-z0-9_\-]{60})re"
     R"re(|AAAAAAAAAAAAAAAAAAAAA[A-Za-z0-9%]{50,}|fio-u-[A-Za-z0-9_\-]{64}|FLWSECK(?:_TEST)?-[a-h0-9]{32}-X)re"
     R"re(|(?:pat|sat)\.[A-Za-z0-9_\-]{22}\.[0-9a-f]{24}\.[A-Za-z0-9]{20}|st\.[a-f0-9\-]{36}\.[a-f0-9]{32}\.[a-f0-9]{32})re"
     R"re(|s-s4t2(?:ud|af)-[a-f0-9]{64}|[A-Za-z0-9]{6}_[A-Za-z0-9]{29}_mmk))re"
     R"re((?-u:\b))re",
     mixed, "[secret: API key]"},
    // Tokens that carry their structure: an OpenShift token names its hash, a HubSpot or Plaid
    // token its region or environment before a UUID, an Asana token the user's number, a YouTrack
    // token its login and scope in base64, a 1Password secret key its version and groups.
    {R"re((?-u:\b)(?:sha256~[A-Za-z0-9_\-]{43}|pat-(?:na|eu|ap)[0-9]-[a-f0-9]{8}-[a-f0-9]{4}-[a-f0-9]{4}-[a-f0-9]{4}-[a-f0-9]{12})re"
     R"re(|access-(?:sandbox|development|production)-[a-f0-9]{8}-[a-f0-9]{4}-[a-f0-9]{4}-[a-f0-9]{4}-[a-f0-9]{12})re"
     R"re(|[0-9]/[0-9]{12,17}(?:/[0-9]{12,17})?:[A-Za-z0-9]{32}|perm[:\-][A-Za-z0-9+/=]{4,40}\.[A-Za-z0-9+/=]{4,40}\.[A-Za-z0-9]{20,})re"
     R"re(|A3-[A-Z0-9]{6}-(?:[A-Z0-9]{11}|[A-Z0-9]{6}-[A-Z0-9]{5})-[A-Z0-9]{5}-[A-Z0-9]{5}-[A-Z0-9]{5})re"
     R"re(|access_token\$production\$[0-9a-z]{16}\$[0-9a-f]{32}|pk_[0-9]{6,8}_[A-Z0-9]{32}))re"
     R"re((?-u:\b))re",
     any, "[secret: API key]"},
    // A PEM private key wrapped in base64 once more, as Kubernetes and CI variables hold it; its
    // lines may wrap.
    {R"re((?-u:\b)LS0tLS1CRUdJTi[A-Za-z0-9+/]{20,}(?:(?:\r?\n|\\n)[ \t]*[A-Za-z0-9+/]{20,})*={0,2})re",
     encoded_key_block, "[secret: private key]"},
    // Any other service's key: a short prefix of letters, a version perhaps, and a random tail
    // (token_shape.h judges the tail). It starts where a run of a token's characters starts.
    {R"re((?:^|[^A-Za-z0-9_\-./\\@])(?P<v>[A-Za-z]{2,8}(?:[_\-][vV]?[0-9]{1,2})?[_\-][A-Za-z0-9_\-]{16,}))re",
     shaped_token, "[secret: token]"},
};

// Authorization headers of the schemes beside bearer and basic (in a format string too: f"SSWS …"), API-key and token headers by the
// words their names end in, signed URLs' query parameters, and session cookies.
constexpr Rule kHeaders[] = {
    {R"re((?i)(?-u:\b)authorization["']?[ \t]*[:=][ \t]*(?:[fF]?["'])?(?:SSWS|GenieKey|Api-?Key|Key|Splunk|Bot|DPoP))re"
     R"re([ \t]+(?P<v>[A-Za-z0-9._~+/=\-]+))re",
     credential_value, "[secret: API key]"},
    {R"re((?i)(?-u:\b)authorization["']?[ \t]*[:=][ \t]*(?:[fF]?["'])?(?:NTLM|Negotiate|Kerberos))re"
     R"re([ \t]+(?P<v>[A-Za-z0-9+/=]+))re",
     encoded_token, "[credentials]"},
    // These schemes carry their credentials as parameters: the whole rest of the header is hidden.
    {R"re((?i)(?-u:\b)authorization["']?[ \t]*[:=][ \t]*(?:[fF]?["'])?(?:Digest|OAuth|AWS4-HMAC-SHA256|Hawk|SCRAM-SHA-(?:1|256)))re"
     R"re([ \t]+(?P<v>[^\r\n<]*[^\s<,;]))re",
     any, "[credentials]"},
    {R"re((?i)(?:^|[^A-Za-z0-9_\-])(?:[A-Za-z0-9]+-)*)re"
     R"re((?:api-?key|apikey|auth-?key|auth-?token|access-?token|api-?token|secret-?key|subscription-key)re"
     R"re(|private-token|session-?token|security-token|vault-token|consul-token|nomad-token|application-key)re"
     R"re(|app-key|master-key|admin-key|license-key|client-secret|app-secret|webhook-secret|signing-secret))re"
     R"re(["']?[ \t]*:[ \t]*["']?(?P<v>[^\s"'<>,;]+))re",
     credential_value, "[secret: API key]"},
    {QUERY_KEY R"re((?i:X-Amz-(?:Signature|Credential|Security-Token|Key)|X-Goog-(?:Signature|Credential)|Signature))re"
     R"re(=(?P<v>[^\s&#"'<>]+))re",
     credential_value, "[secret]"},
    {R"re((?:(?-u:\b)(?:PHPSESSID|JSESSIONID|ASP\.NET_SessionId|ASPSESSIONID[A-Z]{8}|connect\.sid|laravel_session)re"
     R"re(|ci_session|sessionid|session_id|sessid|SESSID|CFID|CFTOKEN|(?:__Secure-|__Host-)?next-auth\.session-token)re"
     R"re(|_[A-Za-z0-9]*_session|rack\.session|express\.sid|koa\.sess|S?SESS[0-9a-f]{32})re"
     R"re(|wordpress_logged_in_[0-9a-f]{32}|remember_web_[0-9a-f]{40}))re"
     R"re(|\.AspNetCore\.(?:Session|Cookies|Identity\.Application)|\.ASPXAUTH))re"
     // Set as a cookie, or as a member of a dictionary of cookies ("{'PHPSESSID': 'x'}").
     R"re((?:=|["'][ \t]*:[ \t]*["'])(?P<v>[^\s;,"'<>&]+))re",
     credential_value, "[secret: session cookie]"},
    // An API key issued as a UUID and sent as the whole header, with no scheme before it.
    {R"re((?i)(?-u:\b)authorization["']?[ \t]*[:=][ \t]*["']?)re"
     R"re((?P<v>[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})(?:[^0-9A-Za-z\-]|$))re",
     any, "[secret: API key]"},
    // A request copied from a browser as PowerShell sets each of the session's cookies by its
    // name and value: every value of them is the session's.
    {R"re((?i)New-Object[ \t]+(?:System\.)?Net\.Cookie[ \t]*\([ \t]*["'][^"'\n]+["'][ \t]*,[ \t]*["'])re"
     R"re((?P<v>[^"'\n]+)["'])re",
     credential_value, "[secret: session cookie]"},
    // A browser's cookies table copied as text, or pasted into a ticket's editor a cell each: name,
    // value, domain and path parted by tabs; the value of a cookie named after a session, a login or
    // a token.
    {R"re((?:^|\n)[ \t]*(?i:[A-Za-z0-9_.\-]*(?:sess|sid|auth|token|jwt|remember|login)[A-Za-z0-9_.\-]*))re"
     R"re(\t(?P<v>[^\t\n]+)\t\.?[A-Za-z0-9\-]+(?:\.[A-Za-z0-9\-]+)+\t/)re",
     credential_value, "[secret: session cookie]"},
    // A serverless function's key: in its URL's "code" parameter.
    {R"re((?i)/api/[A-Za-z0-9_\-/]{1,128}\?(?:[^\s#"'<>]{0,256}?&(?:amp;)?)?code=(?P<v>[A-Za-z0-9_\-]{20,}={0,2}))re",
     mixed, "[secret: API key]"},
    // An OAuth client's id and secret written as one pair after a label that names both.
    {R"re((?i)(?-u:\b)(?:client|app|application|consumer)[ _\-]?id[ \t]*(?:/|&|,|\+|and|i|oraz)[ \t]*)re"
     R"re((?:(?:client|app|application|consumer)[ _\-]?)?(?:secret|sekret|key|klucz)(?-u:\b)[^\n:=<>]{0,30}[:=][ \t]*)re"
     R"re([^\s/,;:<>]{4,}[ \t]*(?:/|,|;|:|[ \t])[ \t]*(?P<v>[^\s,;"'<>]+))re",
     credential_value, "[secret]"},
    // A cookie header's cookie named after a session, a login or a token, whatever its name.
    {R"re((?i)(?:^|[^A-Za-z0-9\-])(?:set-)?cookie[ \t]*:[ \t]*(?:[^\s;=]+=[^\s;]*;[ \t]*)*?)re"
     R"re([A-Za-z0-9_.\-]{0,40}(?:sess|sid|auth|token|jwt|remember|login)[A-Za-z0-9_.\-]{0,40}=(?P<v>[^\s;,"'<>]+))re",
     credential_value, "[secret: session cookie]"},
};

// Material that opens an account or a door after its password is lost: a disk's recovery key,
// backup codes, an authenticator's seed, and codes of doors and alarms after the words that name
// them.
constexpr Rule kRecovery[] = {
    {R"re((?-u:\b)[0-9]{6}(?:-[0-9]{6}){7}(?-u:\b))re", recovery_key, "[secret: recovery key]"},
    // A list of codes, each holding a digit: the list ends at the first word of the sentence after it.
    {R"re((?i)(?-u:\b)(?:(?:backup|recovery|scratch|emergency|one[ \t\-]?time|zapasow[a-ząęóśżź]*|awaryjn[a-ząęóśżź]*)re"
     R"re(|jednorazow[a-ząęóśżź]*)[ \t]+(?:codes?|kod[a-zó]*))re"
     R"re(|kod[a-zó]*[ \t]+(?:zapasow|odzyskiwani|awaryjn|jednorazow|ratunkow)[a-ząęóśżź]*)(?-u:\b))re"
     // Whose and where they are may take a few words ("for the shared ops Google account").
     R"re((?:[ \t]+[^\s:=<>]{1,30}){0,8}?[ \t]*[:=][ \t]*(?:\r?\n[ \t]*)?)re"
     // A list of HTML may open before the first code.
     R"re((?:<(?:/?p|ul|ol|li|br ?/?)>[ \t\r\n]*){0,4})re"
     R"re((?P<v>[A-Za-z0-9\-]{0,12}[0-9][A-Za-z0-9\-]{0,12})re"
     // Items part at commas, white space and a list's last "and" ("8392 0147 i 5512 0398").
     R"re((?:(?:[ \t]*[,;][ \t]*|[ \t]+(?:i|and|or|oraz|lub|&amp;|&)[ \t]+|[ \t]+|[ \t]*\r?\n[ \t]*))re"
     R"re([A-Za-z0-9\-]{0,12}[0-9][A-Za-z0-9\-]{0,12}){0,23}))re"
     R"re((?:[^A-Za-z0-9\-]|$))re",
     code_list, kBackupCodesLabel},
    {R"re((?i)(?-u:\b)(?:totp|2fa|mfa|otp|authenticator|authy|seed|setup[ \t]+key|klucz[ \t]+konfiguracyjny))re"
     R"re((?-u:\b)(?:[ \t]+[^\s:=<>]{1,30}){0,4}?[ \t]*(?:[:=]|-|[ \t](?:to|is|jest))[ \t]*)re"
     R"re((?P<v>[A-Za-z2-7]{4}(?:[ \t][A-Za-z2-7]{4}){3,15}(?:[ \t][A-Za-z2-7]{1,4})?|[A-Za-z2-7]{16,64}=*))re"
     R"re((?:[^A-Za-z0-9]|$))re",
     base32_seed, "[secret: TOTP seed]"},
    {R"re((?i)otpauth://[^\s"'<>?]*\?(?:[^\s"'<>#]*?&)?secret=(?P<v>[A-Za-z2-7=]+))re", any, "[secret: TOTP seed]"},
    {R"re((?i)(?:(?-u:\b)(?:kod[a-zó]*|szyfr[a-z]*|pin)(?:[ \t]+(?:do|od|of|for|to|the|na|przy))*[ \t]+)re"
     R"re((?:alarm[a-z]*|drzwi|bram[a-zy]*|domofon[a-z]*|sejf[a-z]*|furtk[a-zi]*|wej[śs][a-ząęóśż]*|gara[żz][a-z]*)re"
     R"re(|szafk[a-zi]*|klatk[a-zi]*|door[a-z]*|gate|safe|keypad|entry|building|lock[a-z]*)(?-u:\b))re"
     R"re(|(?-u:\b)(?:alarm|door|gate|entry|keypad|safe|building|garage|lockbox)[ \t]+(?:code|pin)s?(?-u:\b)))re"
     // Words between the label and the value need a mark after them ("w biurze: 4821"); without one,
     // one word at most ("drzwi serwerowni 7731#"), so a sentence that goes on is no label.
     // Before a mark the words may name a floor or a room ("(server room, 3rd floor):").
     R"re((?:(?:[ \t]+[^\s:=<>]{1,30}){0,5}?[ \t]*(?:[:=\-–]|[ \t](?:to|jest|is))|(?:[ \t]+[^\s:=<>0-9]{1,30})?))re"
     // A code keyed digit by digit may be written in groups: "8-3-1-6", "73-91-28".
     R"re([ \t]*(?P<v>[#*]?(?:[0-9]{3,8}|[0-9]{1,2}(?:-[0-9]{1,2}){1,5})[#*]?)(?:[^0-9A-Za-z.,/:\-]|[.,][^0-9]|[.,]$|$))re",
     door_code, kDoorCodeLabel},
};

// Keys written into source as arrays of bytes; the line before the list names what it holds.
constexpr Rule kKeyBytes[] = {
    {R"re([{\[(][ \t]*(?:\r?\n[ \t]*)?(?P<v>(?:\((?:byte|uint8_t|u8|char)\)[ \t]*)?0[xX][0-9a-fA-F]{1,2})re"
     R"re((?:[ \t]*,[ \t]*(?:\r?\n[ \t]*)?(?:\((?:byte|uint8_t|u8|char)\)[ \t]*)?0[xX][0-9a-fA-F]{1,2}){7,}))re",
     named_key_bytes, "[secret]"},
};

// A quoted value after a dash reads as a key's only where it looks random: letters of both cases
// and a digit among them, as neither a setting's name nor a version carries.
bool quoted_random(std::string_view text, std::size_t start, std::size_t end) {
    const std::string_view value = text.substr(start, end - start);
    return std::any_of(value.begin(), value.end(), ascii_lower) && std::any_of(value.begin(), value.end(), ascii_upper) &&
           std::any_of(value.begin(), value.end(), ascii_digit);
}

// A value under a vendor's name: letters of both cases and a digit, or a random tail after a
// vendor's own prefix, and no name of code, path or version.
bool vendor_value(std::string_view text, std::size_t start, std::size_t end) {
    const std::string_view value = text.substr(start, end - start);
    return quoted_random(text, start, end) && !stands_for_none(value, "key", true) && !code_name(value);
}

// A merchant's CRC key: sixteen hexadecimal digits as issued, or a key of the merchant's own
// choosing with letters of both cases and a digit; a checksum's value ("crc: 3f2a…" of eight) is none.
bool crc_key(std::string_view text, std::size_t start, std::size_t end) {
    const std::string_view value = text.substr(start, end - start);
    const bool issued = value.size() == 16 && std::all_of(value.begin(), value.end(), [](char c) {
                            return ascii_digit(c) || (c >= 'a' && c <= 'f');
                        });
    return issued || quoted_random(text, start, end);
}

// Writings of keys and passwords that carry no vendor's prefix, known by the command, file or
// label around them as their makers document them.
constexpr Rule kWritings[] = {
    // Przelewy24's CRC key of a merchant: sixteen hexadecimal digits after its label.
    // In PHP its key is an array's index or member: "$config['p24_crc'] = '…'", "'crc' => '…'".
    {R"re((?i)(?:(?-u:\b)P24_CRC|(?:^|[^A-Za-z0-9_])["']?crc)["']?\]?[ \t]*(?:=>|=&gt;|[:=])[ \t]*["']?(?P<v>[0-9a-f]{16}|[A-Za-z0-9]{12,64})(?-u:\b))re",
     crc_key, "[secret: CRC key]"},
    // A Java keystore in base64 opens with its own magic bytes (0xFEEDFEED, or 0xCECECECE of
    // JCEKS), not with a DER frame.
    {R"re((?:^|[^A-Za-z0-9+/])(?P<v>(?:/u3\+7Q|zs7Ozg)[A-Za-z0-9+/]{40,}={0,2}(?:\r?\n[ \t]*[A-Za-z0-9+/]{16,}={0,2})*))re", any,
     "[secret: keystore]"},
    // A new password announced before its word, then given after the sentence's other words and
    // a colon: "Nowe hasło wysłałem SMS-em, ale na wszelki wypadek: x".
    {R"re((?i)(?-u:\b)(?:new|nowe|nowy|tymczasowe|temporary)[ \t]+(?:hasł[oa]|password|passwort)(?-u:\b)[^\n<>=:]{0,120}?:[ \t]*)re"
     R"re((?P<v>&quot;[^\n<>]{1,64}?&quot;|"[^"\n<>]{1,64}"|'[^'\n<>]{1,64}'|[^\s<>"']{1,64}))re",
     announced_password, "[password]"},
    // A vendor's name as the only key of its value: "sendgrid: \"…\"" in YAML. The value must
    // look random; a setting of the vendor's ("enabled", "eu-west") stays.
    {R"re((?:^|[\n>])[ \t]*["']?(?i:sendgrid|twilio|stripe|mailgun|mailchimp|mandrill|postmark|sparkpost|pagerduty|slack)re"
     R"re(|github|gitlab|bitbucket|datadog|newrelic|sentry|algolia|pusher|hubspot|zendesk|shopify|heroku|netlify|vercel)re"
     R"re(|cloudflare|openai|anthropic|mapbox|segment|mixpanel|intercom|rollbar|bugsnag|airtable|notion|dropbox|square|paypal|braintree)re"
     R"re(|przelewy24|payu|tpay|dotpay|smsapi|allegro|inpost|furgonetka|baselinker|fakturownia|ifirma))re"
     R"re(["']?[ \t]*:[ \t]*["']?(?P<v>[A-Za-z0-9+/=_.\-]{12,256})["']?[ \t]*(?:#[^\n]*)?(?:\r?\n|<|$))re",
     vendor_value, "[secret]"},
    // A URL's credentials with its slashes escaped, as JSON written by PHP has them.
    {R"re((?i)(?-u:\b)[a-z][a-z0-9+.\-]*:\\/\\/(?P<v>[^\s"'<>@/\\:]{1,64}:[^\s"'<>@]{1,128})@)re", any, "[credentials]"},
    // A database driver's scheme names its library after a "+", which may hold "_": "oracle+cx_oracle://".
    {R"re((?i)(?-u:\b)[a-z][a-z0-9.\-]*\+[a-z0-9_]{1,32}://(?P<v>[^\s"'<>@/:]{1,64}:[^\s"'<>@]{1,128})@)re", any,
     "[credentials]"},
    // The new password in the sentence after the password's word, within a sentence's reach:
    // "Hasło zmienione. Aktualne: x", "Password was reset. New one: x", "nowe to: x".
    {R"re((?i)(?-u:\b)(?:hasł[oaue]|hasłem|haśle|password|passwort)(?-u:\b)[^\n<>=]{0,120}?)re"
     R"re((?-u:\b)(?:new|current|temporary|nowe|nowy|aktualne|obecne|tymczasowe)(?-u:\b))re"
     // Whose it is or how it came may stand before "to" or "is": "nowe dla Pani Ani to x", "the
     // temporary one we gave him over the phone is x"; a few words at most.
     R"re((?:[ \t]+(?:one|password|hasło))?(?:[ \t]+[^\s:<>.,;!?]{1,20}){0,7}?)re"
     R"re((?:[ \t]*:|[ \t]+(?:to|is|jest|brzmi)[ \t]*:?)[ \t]*)re"
     R"re((?P<v>&quot;[^\n<>]{1,64}?&quot;|"[^"\n<>]{1,64}"|'[^'\n<>]{1,64}'|[^\s<>"']{1,64}))re",
     announced_password, "[password]"},
    // curl's bearer token option, PowerShell's password made a secure string, a product's key.
    {R"re((?:^|[ \t])--oauth2-bearer(?:[ \t]+|=)["']?(?P<v>[^\s"']+))re", any, "[secret: bearer token]"},
    {R"re((?i)(?-u:\b)ConvertTo-SecureString[ \t]+(?:-String[ \t]+)?(?P<v>"[^"\n]+"|'[^'\n]+'))re", any, "[password]"},
    {R"re((?i)(?-u:\b)(?:activation|product|license|licence|serial|registration)[ \t]+(?:key|code)[ \t]*[:=][ \t]*)re"
     R"re((?P<v>[A-Z0-9]{4,8}(?:-[A-Z0-9]{4,8}){3,7})(?-u:\b))re",
     any, "[secret: licence key]"},
    // An OpenVPN static key, whole; an IPsec pre-shared key in ipsec.secrets.
    {R"re(-----BEGIN OpenVPN Static key V1-----(?s:.*?)-----END OpenVPN Static key V1-----)re", any, "[secret: private key]"},
    {R"re(:[ \t]*PSK[ \t]+(?P<v>"[^"\n]*"|'[^'\n]*'|[^\s"']+))re", any, "[password]"},
    // A private key or a keystore in base64 without its PEM frame, over every line it is wrapped
    // to: its last line may be short, and then holds padding, a digit or a mark of base64.
    {R"re((?:^|[^A-Za-z0-9+/])(?P<v>MII[A-Za-z0-9+/]{60,}={0,2}(?:\r?\n[ \t]*[A-Za-z0-9+/]{16,}={0,2})*)re"
     R"re((?:\r?\n[ \t]*(?:[A-Za-z0-9+/]{0,14}[0-9+/][A-Za-z0-9+/]{0,14}={0,2}|[A-Za-z0-9+/]{1,15}={1,2}))?))re",
     unpublished_der, "[secret: private key]"},
    // A vault's password written by echo into the vault's password file or piped to ansible-vault,
    // or handed to a playbook as a file of the shell's making.
    {R"re((?i)(?-u:\b))re" ECHOED R"re([ \t]*(?:(?:>|&gt;){1,2}[ \t]*[^\s;|&<>]{0,64}vault[^\s;|&<>]{0,64})re"
     R"re(|\|[ \t]*ansible-vault(?-u:\b)))re",
     handed_password, "[password]"},
    {R"re((?i)--vault-pass(?:word)?-file[ \t=]+(?:<|&lt;)\([ \t]*)re" ECHOED, handed_password, "[password]"},
    // A Jira or Confluence personal access token: base64 of a twelve-digit id, ":" and twenty
    // random bytes, so its first sixteen characters encode digits and the seventeenth the ":".
    {R"re((?-u:\b)(?:[MNO][DTjz][AEIMQUYcgk][w-z0-5]){4}O[A-Za-z0-9+/]{27}(?:[^A-Za-z0-9+/=]|$))re", any,
     "[secret: Atlassian token]"},
    // A WeChat app's secret, 32 hexadecimal digits written near its app id ("wx" and 16 of them).
    {R"re((?-u:\b)wx[0-9a-f]{16}(?-u:\b)(?s:.{0,80}?)(?:^|[^0-9A-Za-z])(?P<v>[0-9a-f]{32})(?:[^0-9A-Za-z]|$))re", any,
     "[secret: WeChat secret]"},
    // A Salesforce connected app's consumer key.
    {R"re((?-u:\b)3MVG9[A-Za-z0-9._]{50,})re", any, "[secret: Salesforce key]"},
    // NTLM hashes: a dump's "user:id:LM:NT:::" line, and a hash after the words that name it.
    {R"re((?:^|[^A-Za-z0-9_$.\-])[A-Za-z0-9_$.\-\\]{1,64}:[0-9]{1,10}:(?P<v>[0-9A-Fa-f]{32}:[0-9A-Fa-f]{32}):::)re", any,
     "[secret: NTLM hash]"},
    {R"re((?i)(?-u:\b)(?:(?:NTLM|NTLMv[12]|NetNTLM(?:v[12])?|NT|LM)[ \t]+hash(?:es|e|a|u)?|hash(?:e|a|u)?[ \t]+(?:NTLM|NT|LM)))re"
     R"re((?-u:\b)(?:[ \t]+[^\s:=<>]{1,30}){0,4}?[ \t]*[:=][ \t]*(?P<v>[0-9A-Fa-f]{32})(?-u:\b))re",
     any, "[secret: NTLM hash]"},
    // Keys of network devices' key chains and of NTP and OSPF authentication.
    {R"re((?i)(?-u:\b)(?:key-string(?:[ \t]+[07])?|(?:authentication-key|message-digest-key)[ \t]+[0-9]{1,5}[ \t]+md5(?:[ \t]+[07])?))re"
     R"re([ \t]+(?P<v>[^\s"'<]+))re",
     mixed, "[password]"},
    // A pair handed to base64 by a here-string: "base64 <<< 'api:x'".
    {R"re((?-u:\b)base64[ \t]+(?:-w[ \t]*0[ \t]+)?<<<[ \t]*["']?(?P<v>[^\s"':]{1,64}:[^\s"']{1,128}))re", any, "[credentials]"},
    // An access key's id and its secret written side by side, after "/", ":", "," or a blank:
    // Alibaba's, Tencent's, and a Twilio account's SID and its auth token.
    {R"re((?-u:\b)(?:LTAI[A-Za-z0-9]{12,20}|AKID[A-Za-z0-9]{32}|AC[0-9a-f]{32})(?:[ \t]*[/:,][ \t]*|[ \t]+))re"
     R"re((?P<v>[A-Za-z0-9]{30,40})(?-u:\b))re",
     mixed, "[secret]"},
    // The key of a webhook whose URL names no service of its own: Zapier's catch hook, IFTTT's maker key.
    {R"re((?i)(?-u:\b)(?:hooks\.zapier\.com/hooks/catch/[0-9]{4,12}|maker\.ifttt\.com/(?:trigger/[^\s/"'<>]{1,64}/(?:json/)?with/key|use)))re"
     R"re(/(?P<v>[A-Za-z0-9_\-]{6,64}))re",
     any, "[secret: webhook]"},
    // A chat server's incoming webhook of no service's own format: "https://chat.firma.pl/hooks/<id>/<key>";
    // its id and key together.
    {R"re((?i)(?-u:\b)https?://[^\s/"'<>]{1,253}/(?:[^\s/"'<>?#]{1,64}/){0,3}?(?:hooks|webhooks?)/)re"
     R"re((?P<v>(?:[A-Za-z0-9_\-]{6,64}/)?[A-Za-z0-9_\-]{20,128}))re",
     webhook_key, "[secret: webhook]"},
    // A password hash as Django stores it, in a row of SQL too: "pbkdf2_sha256$260000$salt$hash".
    {R"re((?-u:\b)pbkdf2_sha(?:1|256|512)\$[0-9]{1,7}\$[A-Za-z0-9./+]{1,128}\$[A-Za-z0-9./+]{16,}={0,2})re", any, "[password]"},
    // A NATS NKEY seed, AWS Bedrock's API key, an Azure storage account's key.
    {R"re((?-u:\b)S[UAONCXP][A-Z2-7]{56}(?-u:\b))re", any, "[secret: NATS seed]"},
    {R"re((?-u:\b)ABSK[A-Za-z0-9+/]{60,}={0,2})re", any, "[secret: Bedrock key]"},
    {R"re((?i)(?-u:\b)AccountKey=(?P<v>[A-Za-z0-9+/]{86}==))re", any, "[secret: Azure storage key]"},
    // A key's name joined to its quoted value by a dash, as notes and logs list them: "token - '…'".
    {R"re((?i)(?:^|[^A-Za-z0-9_])(?:token|secret|key|api[_\- ]?key|password|passwd|pwd|pass|has[łl]o)[ \t]+-[ \t]+["'](?P<v>[^"'\s]{12,128})["'])re",
     quoted_random, "[secret]"},
    // A token's word, then whose it is at a label's length ("Token KSeF dla firmy Kowalski sp. z o.o.:"),
    // then a long run of hexadecimal digits: the token itself, however many words name its owner.
    {R"re((?i)(?-u:\b)token[^\n:<>]{0,80}:[ \t]*(?P<v>[0-9a-f]{32,128})(?-u:\b))re", any, "[secret]"},
    // An NTLM message in base64 carries a user's hashed response: its signature, then the rest.
    // Read after the headers: in an "Authorization: NTLM" header it is the header's credentials.
    {R"re((?-u:\b)TlRMTVNTUAA[A-Za-z0-9+/]{16,}={0,2})re", any, "[secret: NTLM message]"},
    // Sumo Logic's access id under its key or in the cell beside it; a vendor's name alone as the
    // key of a hexadecimal key.
    {R"re((?i)(?-u:\b)access_?id["']?(?:[ \t]*[:=][ \t]*|\t[ \t]*)["']?(?P<v>su[A-Za-z0-9]{12})(?-u:\b))re", mixed,
     "[secret: Sumo Logic key]"},
    {R"re((?i)(?-u:\b)(?:cloudflare|sourcegraph)["']?[ \t]*[:=][ \t]*["']?(?P<v>[0-9a-f]{32,64})(?-u:\b))re", any,
     "[secret: API key]"},
    // A storage account's key alone: 64 random bytes in base64. A package's integrity hash
    // ("sha512-…") and a digest after "=" are the same length, and stay.
    {R"re((?:^|[^A-Za-z0-9+/=\-])(?P<v>[A-Za-z0-9+/]{86}==)(?:[^A-Za-z0-9+/=]|$))re", mixed,
     "[secret: Azure storage key]"},
    // A MySQL account's stored hash: "IDENTIFIED WITH mysql_native_password AS '*…'".
    {R"re((?i)(?-u:\b)IDENTIFIED[ \t]+WITH[ \t]+[A-Za-z0-9_]{1,64}[ \t]+AS[ \t]+'(?P<v>\*?[0-9A-Fa-f]{40})')re", any,
     "[password]"},
    // libcurl's options that hand over a password or a bearer token.
    {R"re((?-u:\b)CURLOPT_(?:PASSWORD|PROXYPASSWORD|KEYPASSWD|TLSAUTH_PASSWORD|PROXY_TLSAUTH_PASSWORD))re"
     R"re([ \t]*,[ \t]*"(?P<v>[^"\n]{1,128})")re",
     handed_password, "[password]"},
    {R"re((?-u:\b)CURLOPT_XOAUTH2_BEARER[ \t]*,[ \t]*"(?P<v>[^"\n]{1,512})")re", handed_password,
     "[secret: bearer token]"},
    // A password compared with a literal, its name misspelt as code often has it: "if passworsd == '…'".
    {R"re((?i)(?-u:\b)(?:pas{1,2}w[o0]?r[a-z]?d|passwd)(?-u:\b)[ \t]*(?:===?|!==?)[ \t]*)re"
     R"re(["'](?P<v>[^"'\n]{1,128})["'])re",
     handed_password, "[password]"},
    // A short password key after an address's "/", a bracket or a dash, as notes write it:
    // "10.0.0.5/pw:…", "(PW:…)", "-pw:…", "Host name:db01/Password:…" ("ID/PW:" is a pair's key,
    // read as such elsewhere); and a password key with words glued after it: "PasswordForAdmin: …".
    {R"re((?i)(?:[0-9]/|\(|(?:^|[ \t])-)(?:pw|pwd|passwd|password)[ \t]*:[ \t]*(?P<v>[^\s"'<>()/]{1,128}))re",
     announced_password, "[password]"},
    {R"re((?-u:\b)(?:Password|PASSWORD)[A-Z][A-Za-z]{1,30}[ \t]*:[ \t]*(?P<v>[^\s"'<>]{1,128}))re",
     announced_password, "[password]"},
};

#undef QUERY_KEY
#undef ECHOED

template <std::size_t... N>
constexpr std::array<Rule, (N + ...)> joined(const Rule (&... tables)[N]) {
    std::array<Rule, (N + ...)> out{};
    std::size_t at = 0;
    ((std::copy(std::begin(tables), std::end(tables), out.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
    return out;
}

constexpr auto kAdded = joined(kTokens, kHeaders, kRecovery, kKeyBytes, kWritings);
static_assert(kAdded.size() == kAddedRuleCount, "kAddedRuleCount must count every added row");

}  // namespace

bool mixed(std::string_view text, std::size_t start, std::size_t end) {
    const std::string_view value = text.substr(start, end - start);
    const bool has_lower = std::any_of(value.begin(), value.end(), ascii_lower);
    const bool has_upper = std::any_of(value.begin(), value.end(), ascii_upper);
    const bool has_digit = std::any_of(value.begin(), value.end(), ascii_digit);
    return int{has_lower} + int{has_upper} + int{has_digit} >= 2;
}

bool credential_value(std::string_view text, std::size_t start, std::size_t end) {
    const std::string_view value = text.substr(start, end - start);
    if (value.size() < 6) return false;
    if (std::string_view("${%<(*").find(value.front()) != std::string_view::npos) return false;
    if (value.find("{{") != std::string_view::npos) return false;
    // A type, a well-known word or a stand-in where a form or a schema shows the field: "apiKey: String".
    if (stands_for_none(value, {}, true)) return false;
    const bool name = std::all_of(value.begin(), value.end(), [](char c) { return ascii_upper(c) || c == '_'; });
    const bool word = std::all_of(value.begin(), value.end(), ascii_lower);
    // A number of up to eight digits is a length or a time ("Access-Token-TTL: 3600").
    const bool count = value.size() <= 8 && std::all_of(value.begin(), value.end(), ascii_digit);
    return !name && !word && !count;
}

bool recovery_key(std::string_view text, std::size_t start, std::size_t end) {
    const std::string_view value = text.substr(start, end - start);
    unsigned group = 0;
    std::size_t digits = 0;
    for (std::size_t p = 0; p <= value.size(); ++p) {
        if (p < value.size() && ascii_digit(value[p])) {
            group = group * 10 + static_cast<unsigned>(value[p] - '0');
            ++digits;
            continue;
        }
        if (digits != 6 || group % 11 != 0 || group / 11 >= 65536) return false;
        group = 0;
        digits = 0;
    }
    return true;
}

std::string gate_pattern(std::string_view pattern) {
    // Enough characters that a prefix alone ("SG.", "AC") does not wake the row up.
    constexpr unsigned kGateCount = 6;
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t p = 0; p < pattern.size(); ++p) {
        const char c = pattern[p];
        // An escape is copied as it is; "\x{2010}" or "\p{L}" names a character, not a repetition.
        if (c == '\\' && p + 1 < pattern.size()) {
            std::size_t end = p + 2;
            if (std::string_view("xpP").find(pattern[p + 1]) != std::string_view::npos && end < pattern.size() &&
                pattern[end] == '{' && pattern.find('}', end) != std::string_view::npos)
                end = pattern.find('}', end) + 1;
            out += pattern.substr(p, end - p);
            p = end - 1;
            continue;
        }
        std::size_t q = p + 1;
        unsigned least = 0;
        while (c == '{' && q < pattern.size() && ascii_digit(pattern[q]) && least < 10000)
            least = least * 10 + static_cast<unsigned>(pattern[q++] - '0');
        if (c != '{' || q == p + 1) {
            out += c;
            continue;
        }
        std::size_t close = q;
        if (close < pattern.size() && pattern[close] == ',') ++close;
        while (close < pattern.size() && ascii_digit(pattern[close])) ++close;
        if (close >= pattern.size() || pattern[close] != '}') {
            out += c;
            continue;
        }
        out += '{';
        out += std::to_string(std::min(least, kGateCount));
        out += ",}";
        p = close;
    }
    return out;
}

std::vector<Span> following_door_codes(std::string_view text, std::size_t after) {
    // Items of one list; a longer run is no list of codes.
    constexpr std::size_t kItems = 6;
    // Words that name an item's door: "do garażu podziemnego", "for the back door".
    constexpr std::size_t kPlaceWords = 4;
    constexpr std::string_view kLinks[] = {"do", "od", "na", "przy", "to", "for", "of", "the"};
    const auto blank = [&](std::size_t p) { return p < text.size() && (text[p] == ' ' || text[p] == '\t'); };
    const auto letter_at = [&](std::size_t p) {
        return p < text.size() && (utf8::ascii_letter(text[p]) || static_cast<unsigned char>(text[p]) >= 0x80);
    };
    std::vector<Span> out;
    std::size_t p = after;
    while (out.size() < kItems) {
        while (p < text.size() && (text[p] == '#' || text[p] == '*')) ++p;
        while (blank(p)) ++p;
        if (p < text.size() && (text[p] == ',' || text[p] == ';')) {
            ++p;
        } else {
            // "i", "a", "and", "oraz" between the last two items.
            const std::size_t word = p;
            while (letter_at(p)) ++p;
            const std::string_view joined = text.substr(word, p - word);
            if (joined != "i" && joined != "a" && joined != "and" && joined != "oraz") return out;
        }
        while (blank(p)) ++p;
        // The item names its door after a linking word, then the code.
        std::size_t word = p;
        while (letter_at(p)) ++p;
        const std::string_view link = text.substr(word, p - word);
        if (std::find(std::begin(kLinks), std::end(kLinks), link) == std::end(kLinks)) return out;
        std::size_t words = 0;
        for (;;) {
            while (blank(p)) ++p;
            if (p < text.size() && (text[p] == ':' || text[p] == '=')) {
                ++p;
                while (blank(p)) ++p;
                break;
            }
            if (p < text.size() && (ascii_digit(text[p]) || text[p] == '#' || text[p] == '*')) {
                if (words == 0) return out;  // "do 2030 roku": a list's item names its door
                break;
            }
            word = p;
            while (letter_at(p) || (p < text.size() && text[p] == '-')) ++p;
            if (p == word || ++words > kPlaceWords || p - word > 30) return out;
        }
        const std::size_t start = p;
        if (p < text.size() && (text[p] == '#' || text[p] == '*')) ++p;
        const std::size_t digits = p;
        while (p < text.size() && ascii_digit(text[p]) && p - digits <= 8) ++p;
        if (p - digits < 3 || p - digits > 8) return out;
        std::size_t end = p;
        if (end < text.size() && (text[end] == '#' || text[end] == '*')) ++end;
        // The code ends where a word or a longer number would go on.
        if (end < text.size() && (utf8::ascii_letter(text[end]) || text[end] == '/' || text[end] == '-' ||
                                  text[end] == ':'))
            return out;
        if (end + 1 < text.size() && (text[end] == '.' || text[end] == ',') && ascii_digit(text[end + 1])) return out;
        if (!door_code(text, start, end)) return out;
        out.push_back(Span{start, end});
        p = end;
    }
    return out;
}

std::vector<Span> following_list_codes(std::string_view text, std::size_t after) {
    // Items of one list, as many as the row itself reads.
    constexpr std::size_t kItems = 24;
    std::vector<Span> out;
    std::size_t p = after;
    while (out.size() < kItems) {
        const std::size_t gap = p;
        while (p < text.size() && std::string_view(" \t\r\n,;").find(text[p]) != std::string_view::npos) ++p;
        if (p == gap) return out;
        const std::size_t start = p;
        while (p < text.size() && (utf8::ascii_letter(text[p]) || ascii_digit(text[p]) || text[p] == '-') && p - start <= 25)
            ++p;
        if (p - start > 25 || (p < text.size() && text[p] != ' ' && text[p] != '\n' && text[p] != '\r'))
            return out;
        if (!code_list(text, start, p)) return out;
        // A line that goes on in words is a sentence that starts with a number ("2024 budżet").
        std::size_t word = p;
        while (word < text.size() && (text[word] == ' ' || text[word] == '\t')) ++word;
        std::size_t word_end = word;
        while (word_end < text.size() && word_end - word <= 25 &&
               (utf8::ascii_letter(text[word_end]) || ascii_digit(text[word_end]) || text[word_end] == '-'))
            ++word_end;
        if (word_end > word && !code_list(text, word, word_end)) return out;
        out.push_back(Span{start, p});
    }
    return out;
}

Span codes_on_their_lines(std::string_view text, Span list) {
    const std::size_t feed = text.substr(0, list.end).rfind('\n');
    if (feed == std::string_view::npos || feed < list.start) return list;
    std::size_t p = list.end;
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t' || text[p] == '\r')) ++p;
    if (p >= text.size() || text[p] == '\n') return list;
    std::size_t end = feed;
    while (end > list.start && std::string_view(" \t\r\n,;").find(text[end - 1]) != std::string_view::npos) --end;
    return Span{list.start, end};
}

std::span<const Rule> added_rules() { return kAdded; }

}  // namespace secrets
