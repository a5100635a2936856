// The fixed table of secret rules: each pairs a pattern with a check that confirms a match, the
// label a credential is shown as, and the kind of value. The order is behaviour: where two rows
// match at the same offset the earlier row wins, and the row numbers are the rule set's indexes.
//
// Patterns are written in the scanner's pattern syntax (`compile_syntax` in syntax.h turns them
// into the engine's): "\s" is any Unicode white space and "(?-u:\b)" an ASCII word boundary.
#pragma once

#include <array>

#include "team/secrets/numbers/number_context.h"
#include "team/secrets/rule.h"

namespace secrets {

// Vendor prefixes follow the services' published token formats.
inline constexpr std::array<Rule, 33> kRules = {{
    {R"re((?-u:\b)sk-ant-[A-Za-z0-9_\-]{20,})re", any, "[secret: Anthropic key]", Kind::Secret},
    {R"re((?-u:\b)sk-(?:proj-|svcacct-|admin-)?[A-Za-z0-9_\-]{20,})re", has_digit, "[secret: OpenAI key]",
     Kind::Secret},
    {R"re((?-u:\b)(?:gh[pousr]_[A-Za-z0-9]{36,}|github_pat_[A-Za-z0-9_]{22,}))re", any, "[secret: GitHub token]",
     Kind::Secret},
    // A routable token carries a version and a check after dots: they are part of it.
    {R"re((?-u:\b)glpat-[A-Za-z0-9_\-]{20,}(?:\.[0-9A-Za-z]{2}\.[0-9A-Za-z_\-]{1,20})?)re", any,
     "[secret: GitLab token]", Kind::Secret},
    {R"re((?-u:\b)xox[abeprs]-[A-Za-z0-9\-]{10,})re", any, "[secret: Slack token]", Kind::Secret},
    {R"re((?-u:\b)(?:AKIA|ASIA)[A-Z0-9]{16}(?-u:\b))re", any, "[secret: AWS key]", Kind::Secret},
    {R"re((?-u:\b)AIza[A-Za-z0-9_\-]{35})re", any, "[secret: Google key]", Kind::Secret},
    {R"re((?-u:\b)npm_[A-Za-z0-9]{36})re", any, "[secret: npm token]", Kind::Secret},
    {R"re((?-u:\b)(?:sk|rk)_live_[A-Za-z0-9]{20,})re", any, "[secret: Stripe key]", Kind::Secret},
    {R"re((?-u:\b)eyJ[A-Za-z0-9_\-]{5,}\.eyJ[A-Za-z0-9_\-]{5,}\.[A-Za-z0-9_\-]*)re", any, "[secret: JWT]",
     Kind::Secret},
    {R"re((?i)(?-u:\b)authorization["']?[ \t]*[:=][ \t]*["']?(?:bearer|token)[ \t]+(?P<v>[A-Za-z0-9._~+/=\-]+))re", any,
     "[secret: bearer token]", Kind::Secret},
    {R"re((?i)(?-u:\b)authorization["']?[ \t]*[:=][ \t]*["']?basic[ \t]+(?P<v>[A-Za-z0-9+/=]+))re", any,
     "[credentials]", Kind::Secret},
    {R"re((?i)(?-u:\b)(?:x-api-key|x-redmine-api-key|x-functions-key)["']?[ \t]*:[ \t]*(?P<v>[^\s"'<>,;]+))re", any,
     "[secret: API key]", Kind::Secret},
    {R"re((?i)(?-u:\b)(?:api|access)[ \t]+key[ \t]+(?P<v>[0-9a-f]{40})(?-u:\b))re", any, "[secret: API key]",
     Kind::Secret},
    {R"re((?m)(?:^|[ \t])(?:-u|--user)(?:[ \t]+|=)(?P<v>"[^"\n]*"|'[^'\n]*'|&quot;.*?&quot;|&#39;.*?&#39;|[^\s"']+))re",
     login, "[credentials]", Kind::Secret},
    {R"re((?im)(?:^|[ \t])--?(?:password|passwd|pass|pwd)[ \t]+)re"
     R"re((?P<v>"[^"\n]*"|'[^'\n]*'|&quot;.*?&quot;|&#39;.*?&#39;|[^\s"']+))re",
     any, "[password]", Kind::Secret},
    // Account and personal numbers: "_" separates them too, as in "skan_dowodu_<PESEL>.pdf".
    {R"re((?:_|(?-u:\b))(?P<v>[0-9]{2}(?: ?[0-9]{4}){6})(?:(?-u:\b)|_))re", nrb, std::nullopt, Kind::Iban},
    {R"re((?:_|(?-u:\b))(?P<v>[A-Za-z]{2}[0-9]{2}(?: ?[A-Za-z0-9]{4}){2,7}(?: ?[A-Za-z0-9]{1,4})?)(?:(?-u:\b)|_))re", iban,
     std::nullopt, Kind::Iban},
    {R"re((?:_|(?-u:\b))(?P<v>[0-9]{4}(?:[ \-][0-9]{4}){2,3}(?:[ \-][0-9]{1,3})?)re"
     R"re(|[0-9]{4}[ \-][0-9]{6}[ \-][0-9]{5}|[0-9]{13,19})(?:(?-u:\b)|_))re",
     card, std::nullopt, Kind::Card},
    {R"re((?:_|(?-u:\b))(?P<v>[0-9]{11})(?:(?-u:\b)|_))re", pesel, std::nullopt, Kind::Pesel},
    {R"re((?i)(?:_|(?-u:\b))nip(?:(?-u:\b)|_)[ \t]*[:.]?[ \t]*(?:PL[ \t]?)?)re"
     R"re((?P<v>[0-9]{3}-?[0-9]{3}-?[0-9]{2}-?[0-9]{2}|[0-9]{3}-?[0-9]{2}-?[0-9]{2}-?[0-9]{3})(?:(?-u:\b)|_))re",
     nip, std::nullopt, Kind::Nip},
    {R"re((?:\+|(?-u:\b)00)48[ \-\x{2010}-\x{2013}]?)re"
     R"re((?:[0-9]{3}[ \-\x{2010}-\x{2013}]?[0-9]{3}[ \-\x{2010}-\x{2013}]?[0-9]{3})re"
     R"re(|\(?[0-9]{2}\)?[ \-\x{2010}-\x{2013}]?[0-9]{3}[ \-\x{2010}-\x{2013}]?[0-9]{2})re"
     R"re([ \-\x{2010}-\x{2013}]?[0-9]{2})(?-u:\b))re",
     isolated_phone, std::nullopt, Kind::Phone},
    {R"re(\+[1-9][0-9]{0,2}(?:[ .\-\x{2010}-\x{2013}]?(?:\([0-9]{1,4}\)|[0-9]+))+)re", international_phone,
     std::nullopt, Kind::Phone},
    {R"re((?-u:\b)[0-9]{3}[ \-\x{2010}-\x{2013}][0-9]{3}[ \-\x{2010}-\x{2013}][0-9]{3}(?-u:\b))re", isolated_phone,
     std::nullopt, Kind::Phone},
    {R"re(\([0-9]{2}\) ?[0-9]{3}[ \-\x{2010}-\x{2013}]?[0-9]{2}[ \-\x{2010}-\x{2013}]?[0-9]{2}(?-u:\b))re", isolated_phone,
     std::nullopt, Kind::Phone},
    // After a phone keyword also a landline's 2+3+2+2 grouping and nine digits grouped by dots.
    {R"re((?i)(?-u:\b)(?:tel|telefon|telefonu|phone|kom|komórka|komórki|pod numerem))re"
     R"re(\.?[ \t]*[:.]?[ \t]*(?P<v>[0-9]{9}|[0-9]{2}[ \-][0-9]{3}[ \-][0-9]{2}[ \-][0-9]{2})re"
     R"re(|[0-9]{3}\.[0-9]{3}\.[0-9]{3})(?-u:\b))re",
     any, std::nullopt, Kind::Phone},
    // A password glued to "-p" on a database client's command line, or after a user option.
    {R"re((?m)(?:(?i:(?-u:\b)(?:mysql|mysqldump|mysqladmin|mysqlimport|mysqlcheck|mariadb|mariadb-dump))(?-u:\b)[^\n]*?)re"
     R"re(|(?:^|[ \t])(?:-u|--user)[ \t=]*[^\s"']+)[ \t]-p(?P<v>"[^"\n]*"|'[^'\n]*'|[^\s"'\-][^\s"']*))re",
     any, "[password]", Kind::Secret},
    // The tracker's own API key after a Polish label: "klucz API", "klucz dostępu", "token API".
    {R"re((?i)(?-u:\b)(?:klucz(?:[ \t]+do)?[ \t]+(?:api|dostępu|dostepu)|token[ \t]+api))re"
     R"re((?:[ \t]+[^\s:=<>]{1,30}){0,3}?[ \t]*[:=\-]?(?:<[^<>\n]{0,40}>|[ \t*`])*(?P<v>[0-9a-fA-F]{40})(?-u:\b))re",
     any, "[secret: API key]", Kind::Secret},
    // The account key of a storage or service-bus connection string, up to its ";".
    {R"re((?i)(?-u:\b)(?:AccountKey|SharedAccessKey)[ \t]*=[ \t]*(?P<v>[A-Za-z0-9+/]{20,}={0,2}))re", any,
     "[secret: Azure key]", Kind::Secret},
    // The secret access key that goes with an access key id, written after it on its line or the next.
    {R"re((?:AKIA|ASIA)[A-Z0-9]{16}(?-u:\b)(?s:.{0,200}?)[^A-Za-z0-9/+=](?P<v>[A-Za-z0-9/+]{40})(?:[^A-Za-z0-9/+=]|$))re",
     has_digit, "[secret: AWS key]", Kind::Secret},
    // sshpass takes the password after -p, or from the SSHPASS variable.
    {R"re((?:(?-u:\b)sshpass(?:[ \t]+-[A-Za-oq-z][^\s]*)*[ \t]+-p[ \t]*|(?-u:\b)SSHPASS=))re"
     R"re((?P<v>"[^"\n]*"|'[^'\n]*'|&quot;.*?&quot;|&#39;.*?&#39;|[^\s"']+))re",
     any, "[password]", Kind::Secret},
    // A chat webhook's URL is its own credential: the path after the service's webhook prefix.
    {R"re((?i)(?-u:\b)(?:hooks\.slack\.com/(?:services|workflows|triggers)|discord(?:app)?\.com/api/webhooks)re"
     R"re(|[a-z0-9\-]+\.webhook\.office\.com/webhookb2|outlook\.office(?:365)?\.com/webhook)/(?P<v>[A-Za-z0-9_@/\-]{20,}))re",
     any, "[secret: webhook]", Kind::Secret},
    // A Telegram bot token: the bot's number, ":" and 35 characters, also inside the API's "/bot" path.
    {R"re((?:(?-u:\b)|/bot)(?P<v>[0-9]{8,10}:[A-Za-z0-9_\-]{35})(?:[^A-Za-z0-9_\-]|$))re", any,
     "[secret: Telegram bot token]", Kind::Secret},
}};

}  // namespace secrets
