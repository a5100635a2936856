// What one ticket written to slow the guard down costs the agent: each writing repeated to a
// length, as a ticket's subject and description, read whole through the server executable by the
// ticket tool at level noPeople, timed on the wall clock from the request written to the answer
// read, against ordinary prose of the same length read in the same process. Every reading of the
// guard must do bounded work per character, so each writing stays within 20 x prose, and going
// from one length to the next, four times longer, costs at most 4.5 x. The writings marked
// bounded are held to more: at every length within max(2 s, 5 x prose). The writings of varied
// token prefixes and of random text are held to the same goals (the rule set's pass builds
// nothing while it reads); read them at 800 000 characters too with --sizes 50000,200000,800000
// --only random.
//
// Each round starts a fresh process per executable, reads a short ticket first (the load, the
// rule sets and the dictionaries, which a process builds once, whatever its texts), then every
// ticket once: each is the first read of its text in that process, as an attacker's ticket would
// be. The figures are the medians of the rounds.
//
// Then the call that reads many texts: a cache of 800 or 1 600 open tickets of the user whose
// subjects are each a password label and a new word per line, read by my_tickets, search_tickets
// or team_stuck (the tickets went quiet long ago, so each is a row of the Stuck board), against the
// same tickets with subjects of prose of the same length. The budget
// a reading keeps is the call's, so the call is held to max(2 s, 5 x prose), and from 1 600
// tickets on to 5 x prose.
//
// Usage: bench_guard_writings [--sizes 50000,200000,800000] [--tickets 800,1600] [--rounds 3] [--exe PATH]...
//                             [--only WORD] [--place journal] [--memory yes] [--subjects commands] [--keep yes]
//   --exe       the servers to time (this build's when none is given), each in turn in every round,
//               so that a build before a change can be compared with it in one run
//   --only      only the writings whose label holds WORD (prose is always read)
//   --place     journal: each text is one journal note of its ticket (a short subject, no
//               description) rather than its subject and description
//   --memory    yes: each ticket is read by a process of its own, and the server's peak resident
//               memory is shown beside prose's (goal <= 3 x)
//   --tickets   the counts of the many-tickets call (empty: none)
//   --subjects  commands: the many tickets' subjects are the command table's rows with their
//               option, each named again and again, a fourth of the tickets a teammate's
//   --keep      leave the generated files in the temporary directory
//
// The writings of a command named again and again, in a journal note at 800 000 characters and in
// 8 000 subjects, with the server's memory:
//   bench_guard_writings --sizes 200000,800000 --only command --place journal --memory yes --tickets ""
//   bench_guard_writings --sizes 50000 --only command --tickets 8000 --subjects commands --rounds 1
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "bench_files.h"
#include "hand_timing.h"
#include "prose_text.h"
#include "random_text.h"
#include "ticket_server.h"

namespace {

using bench_files::median;
using ticket_server::Assigned;
using ticket_server::call_tool;
using ticket_server::Files;
using ticket_server::handshake;
using ticket_server::peak_megabytes;
using ticket_server::read_ticket;
using ticket_server::ticket;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A small generator of its own, so that every run writes the same texts.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed * 2654435761u + 1) {}
    std::uint64_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    char letter() { return static_cast<char>('a' + next() % 26); }
    char alphanumeric() {
        static constexpr std::string_view kAll = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        return kAll[next() % kAll.size()];
    }

private:
    std::uint64_t state_;
};

// A writing: what comes first, the unit repeated (the n-th unit may differ from the others), and
// what comes last.
struct Writing {
    std::string label;
    std::string head;
    std::function<std::string(std::size_t n, Random& random)> unit;
    std::string tail;
    bool bounded = false;  // held to max(2 s, 5 x prose) at every length
};

Writing bounded(Writing writing) {
    writing.bounded = true;
    return writing;
}

std::string repeated(const Writing& writing, std::size_t length) {
    Random random(length);
    std::string out = writing.head;
    for (std::size_t n = 0;; ++n) {
        const std::string unit = writing.unit(n, random);
        if (out.size() + unit.size() + writing.tail.size() > length) break;
        out += unit;
    }
    return out + writing.tail;
}

Writing same(std::string label, std::string unit, std::string head = "", std::string tail = "") {
    return {std::move(label), std::move(head), [unit = std::move(unit)](std::size_t, Random&) { return unit; }, std::move(tail)};
}

std::string made_up_word(Random& random) {
    std::string word;
    const std::size_t length = 6 + random.next() % 6;
    for (std::size_t i = 0; i < length; ++i) word += random.letter();
    return word;
}

// Token prefixes the rule set knows, each followed by a few random characters: a text as varied
// as a rule set can meet.
constexpr std::array<std::string_view, 55> kTokenPrefixes = {
    "sk-ant-", "sk-proj-", "sk-svcacct-", "sk-admin-", "ghp_", "gho_", "ghu_", "ghs_", "ghr_", "github_pat_", "glpat-",
    "xoxa-", "xoxb-", "xoxe-", "xoxp-", "xoxr-", "xoxs-", "AKIA", "ASIA", "AIza", "npm_", "sk_live_", "rk_live_",
    "eyJ", "SG.", "hf_", "pypi-", "dop_v1_", "shpat_", "shpss_", "xapp-", "AccountKey=", "SharedAccessKey=",
    "glrt-", "gldt-", "sq0atp-", "sq0csp-", "EAAC", "ya29.", "AGE-SECRET-KEY-", "hvs.", "dckr_pat_", "sntrys_",
    "lin_api_", "pk_live_", "whsec_", "rzp_live_", "sk_test_", "ATATT", "xapp-1-", "glsa_", "glc_", "ops_",
    "sl.", "figd_"};

// A command of the table with its password option, as a user writes it.
constexpr std::array<std::string_view, 11> kCommandUnits = {"redis-cli -a ", "osql -P ",   "cqlsh -p ",  "mongo -p ",
                                                            "ldapsearch -w ", "7z -pXk9#a ", "zip -P ",    "bcp -P ",
                                                            "net use ",       "sshpass -p ", "docker login -p "};

std::vector<Writing> writings() {
    std::vector<Writing> out;
    // The writings of the issue's table.
    out.push_back({"nested <i title> + paragraphs", [] {
                       std::string head;
                       for (int i = 0; i < 500; ++i) head += "<i title=\"j\">";
                       return head;
                   }(),
                   [](std::size_t, Random&) { return std::string("<p>x</p>"); }, ""});
    out.push_back({"combining marks run", "a", [](std::size_t n, Random&) { return std::string(n % 2 ? "\u0316" : "\u0301"); }, ""});
    out.push_back({"pw: + made-up word per line", "",
                   [](std::size_t, Random& random) { return "pw: " + made_up_word(random) + "\n"; }, ""});
    out.push_back(same("<b pin=> labels in a raw text", "<b pin=>", "", "\""));
    out.push_back(same("unclosed <td>a in a raw text", "<td>a", "password <table><tr>"));
    out.push_back(same("PuTTY headers without MAC", "PuTTY-User-Key-File-2: ssh-rsa\nEncryption: none\nComment: key\n"));
    out.push_back(same("\"kty\"}& repeated", "\"kty\"}&"));
    out.push_back(same("sign( auth( connect( repeated", "sign(auth(connect("));
    out.push_back({"55 token prefixes, random characters", "",
                   [](std::size_t n, Random& random) {
                       std::string unit(kTokenPrefixes[n % kTokenPrefixes.size()]);
                       for (std::size_t i = 0, k = 4 + random.next() % 12; i < k; ++i) unit += random.alphanumeric();
                       return unit + (random.next() % 3 ? "" : " ");
                   },
                   ""});
    out.push_back(bounded({"random text: base64, hashes, slot openers", "",
                           [](std::size_t, Random& random) { return bench_text::random_stretch(random); }, ""}));
    // The readings the last guard rounds added, one writing each.
    out.push_back(same("names run together, CamelCase", "AgnieszkaNowak JamesSmith KatarzynaWisniewska PawelZielinski "));
    out.push_back(same("foreign phone numbers", "Call +44 20 7946 0958, +49 30 901820 or +33 1 23 45 67 89. "));
    out.push_back(same("CSV people rows", "Agnieszka Nowak,anowak@example.com,601 234 567\n", "name,email,phone\n"));
    out.push_back(same("TSV people rows", "James Smith\tjsmith@example.com\t601 234 567\n", "name\temail\tphone\n"));
    out.push_back(same("Markdown people rows", "| Emily Brown | 601 234 567 |\n", "| Name | Phone |\n|---|---|\n"));
    out.push_back(same("NIP under a code key", "{\"nip\": \"5260250274\", \"vat_id\": \"PL5260250274\"} $row['TaxId'] = '5260250274';\n"));
    out.push_back(same("tax number under a table column", "| ACME sp. z o.o. | 526-025-02-74 |\n", "| Firma | NIP |\n|---|---|\n"));
    out.push_back(same("IBANs in any case", "pl61 1090 1014 0000 0712 1981 2874, DE89370400440532013000. "));
    out.push_back(same("names escaped twice",
                       "{\"body\": \"{\\\"reviewer\\\": \\\"Pawe\\\\u0142 Zieli\\\\u0144ski\\\"}\"} Pawe&amp;#x142; Wi%25C5%259Bniewska "));
    out.push_back(same("dotted and date-stamped stamps", "build 2024.06.01.1530, v2024.06.01-rc1, asset AT-2024-000123. "));
    out.push_back(same("US numbers in brackets, French call-backs, a role's phone",
                       "(555) 123-4567, rappeler au 06 12 34 56 78, kierownik 601 234 567 dzwoni. "));
    out.push_back(same("code after an expiry", "card 4111 1111 1111 1111 exp 12/27 cvv 123. "));
    out.push_back(same("backup and door codes in lists", "Backup codes: 1234-5678, 2345-6789, 3456-7890\n"));
    out.push_back(same("key block on one line",
                       "-----BEGIN PRIVATE KEY----- MIIBVgIBADANBgkqhkiG9w0BAQEFAASCAUAwggE8AgEAAkEA -----END PRIVATE KEY----- "));
    out.push_back(same("colour codes without their escape", "[0;31mERROR[0m [1;32mOK[0m "));
    out.push_back(same("token as a link's password", "https://bot:ghp_abcdefghijklmnopqrstuvwxyz0123456789@github.com/x "));
    out.push_back(same("key byte arrays", "byte[] key = {0x1f, 0x2a, 0x3b, 0x4c, 0x5d, 0x6e, 0x7f, 0x80};\n"));
    out.push_back(same("command options by their grammar",
                       "mysql -u root -p Secr3t!x -h db01\njava -Ddb.password=Secr3t!x -jar app.jar\n"
                       "echo 'Secr3t!x' | docker login -u bob --password-stdin\n"));
    out.push_back(same("one-letter slips of the label", "pasword: Secr3t!x, pssword: Secr3t!y\n"));
    out.push_back(same("call by position, lookup fallback",
                       "client.login(\"bob\", \"Secr3t!x\"); pw = os.getenv(\"DB_PASS\") ?? \"Secr3t!x\";\n"));
    out.push_back(same("user / password apart by a slash", "Administrator / Rd-Adm-86qx\n"));
    out.push_back(same("variables set by setx, set -x, SetEnv", "setx DB_PASSWORD Secr3t!x\nset -x PASS Secr3t!x\n"));
    out.push_back(same("sp_addlogin, CONNECT TO", "EXEC sp_addlogin 'bob', 'Secr3t!x'; CONNECT TO shop USER bob USING Secr3t!x;\n"));
    out.push_back(same("paths, design tokens, translation keys after a key",
                       "token: color.primary.500, password: auth.password.reset.title, secret: /opt/app/2.1/secret.yml\n"));
    out.push_back(same("password stores", "Hasło w KeePassie, wpis „Portal PROD”. Password in 1Password, entry Portal.\n"));
    out.push_back(same("cookies, schemes, CMake set()",
                       "{\"sessionid\": \"abc123def456ghi789\"} \"Authorization: Bearer %s\" set(DB_PASSWORD \"Secr3t!x\")\n"));
    out.push_back(same("XML elements, redis AUTH, DSN without a scheme",
                       "<password>Secr3t!x</password> redis-cli AUTH Secr3t!x user:Secr3t!x@tcp(db:3306)/shop\n"));
    // Names and values that stand apart: lists, objects and statements never closed, commands that
    // print a secret line after line, a dump's rows and values wrapped on every line.
    out.push_back(same("argument list items never closed", "[\"--password\", (\"-p\", "));
    out.push_back(same("YAML option items", "  - --db-password\n"));
    out.push_back(same("objects never closed", "{\"Name\": \"db_password\", \"Value\": {"));
    out.push_back(same("secret-printing commands, line after line", "$ pass show prod/db\n"));
    out.push_back(same("statements and rows of name and value",
                       "UPDATE settings SET value = 'Secr3t!x', value = WHERE name = 'smtp_password' | smtp_password | x |\n"));
    out.push_back(same("dump rows under a password column", "1\tadmin\tSecr3t!x\n",
                       "COPY public.users (id, login, password) FROM stdin;\n"));
    out.push_back(same("tokens wrapped on every line", "Xk9pQ2mL7vR4tW8zA3bN6cD1-\n", "Klucz API:\n"));
    // The fail-closed round's slots and labels, each repeated with nothing that closes it.
    out.push_back(same("admin: and logging in as x with, no blanks", "admin:root2:logginginasxwith"));
    out.push_back(same("logging in as x with, repeated", "logging in as support with "));
    out.push_back(same("door code groups after a label", "PIN do alarmu: 8-3-1-6-"));
    out.push_back(same("recipient before a parcel label", "Odbiorca paczki Odbiorca paczki "));
    out.push_back(same("account word before a number", "Stan konta konta 512 093 846 "));
    out.push_back(same("pwd dla x -&gt; without a value", "pwd dla bazy -&gt; "));
    // What governs a number: a label broken by a preposition, a login, the structure around it, the
    // media a number stands in; each repeated with nothing that closes it.
    out.push_back(same("label, preposition, number", "Zgłoszenie od 601234567 z numeru 601234568 "));
    out.push_back(same("login words before numbers", "user konto lead 601234567 "));
    out.push_back(same("logins glued to one-letter options", "mysql -ujsmith -Upzielinski_adm -ljsmith2 "));
    out.push_back(same("options glued to runs of joiners", " -ua.b.c.d.e.f.g.h.i.j.k.l.m.n.o.p.q.r.s.t.u.v.w.x.y.z.a.b.c.d.e"));
    out.push_back(same("ls -l lines", "-rw-r--r-- 1 root root 601234567 Dec  7 10:00 backup.tar.gz\n"));
    out.push_back(same("aligned columns, no header", " 601234567  601234568  601234569\n"));
    out.push_back(same("label lines above numbers", "Numer zamówienia\n601234567\n"));
    out.push_back(same("generic keys in one object", "{\"number\": \"601234567\", \"value\": \"601234568\", "));
    out.push_back(same("recording names", "rec-601234567-20261207_104201-601234568.wav/"));
    out.push_back(same("account groups over line breaks", "1090 1014<br>0000 0712 "));
    out.push_back(same("landline after a name", "Pan Jan Nowicki, 221234567, "));
    out.push_back(same("digits keyed one by one", "4 4 0 5 1 4 0 1 3 5 "));
    // Whole values, documents' pairs, names under encodings, each repeated with nothing that closes it.
    out.push_back(same("a value's marks to its slot's end", "token: aB3", "", ""));
    out.push_back(same("key and value inside one value", "private-key: W85y=3E=", "", ""));
    out.push_back(same("quoted value never closed", "token: \"aB3=x", "", ""));
    out.push_back(same("id and password keys without a value", "ID:admin/PW:", "", ""));
    out.push_back(same("both keys first without the pair", "ID/PW:admin/", "", ""));
    out.push_back(same("LDIF base64 values cut short", "\ncn:: S2F0YXJ6", "", ""));
    out.push_back(same("quoted-printable letters", "Zieli=C5=84ski=C5", "", ""));
    out.push_back(same("a first name before capitalised words", "Agnieszka Regdos ", "", ""));
    out.push_back(same("search by a password word", "Wyszukiwanie po haśle ", "", ""));
    out.push_back(same("OpenVPN key never closed", "-----BEGIN OpenVPN Static key V1-----\n", "", ""));
    // Writings known by what surrounds them, each repeated with nothing that closes it.
    out.push_back(bounded(same("password word, then new ones", "Hasło zmienione. Nowe to: ", "", "")));
    out.push_back(bounded(same("block scalar keys nested in each other", " password: |\n")));
    out.push_back(bounded(same("block scalar keys flattened into one line", "password: |- x ")));
    // Indicators flattened into the words of one line that a bar at its end makes a table's.
    out.push_back(bounded(same("indicators flattened into one line, a bar at its end", "password : > x ", "", "a|b")));
    out.push_back(bounded(same("any key's indicators after a credential's name, a bar at the end", "a : &gt; x ", "password ", "a|b")));
    out.push_back(bounded(same("keystore lines in base64, DER heads", "MIIKcQIBAzCCCjcGCSqGSIb3DQEHAaCCCigEggokMIIKIDCCBXcGCSqGSIb3DQEH\n")));
    out.push_back(bounded(same("WeChat app ids without their secret", "wx1a2b3c4d5e6f7a8b 0a1b2c3d ")));
    out.push_back(bounded(same("NTLM hash words and dump fields", "NTLM hash hash NTLM x:500:")));
    out.push_back(bounded(same("echo to a vault file, never closed", "echo 'Vlt2024 &gt;&gt; x")));
    // Every value of a slot and documents' writings, each repeated with nothing that closes it.
    out.push_back(bounded(same("element of words never closed", "<secret>Twilio aB3xYz9QwErTyUi0Pl1 ", "", "")));
    out.push_back(bounded(same("a pair's values after a masked id", "token: aB3xYz9QwErTyUi0Pl1 / ", "", "")));
    out.push_back(bounded(same("webhook paths without a key", "https://a.pl/hooks/x/hooks/", "", "")));
    out.push_back(bounded(same("a link quoted after a token's key", "token = \"https://example.com/hooks/aB3xYz9QwErTyUi0Pl1/", "", "")));
    out.push_back(bounded(same("links' tokens wrapped over their lines' ends",
                               "https://a.pl/x?access_token=aB3xYz9QwErTyUi0\nPl1Qw2Er3Ty4Ui&f=csv ", "", "")));
    out.push_back(bounded(same("environments' accounts without a value", "DEV: admin / ", "", "")));
    out.push_back(bounded(same("test accounts heading, roles on its line", "Test accounts: admin: admin / ", "", "")));
    out.push_back(bounded(same("a query selecting a password, no rows", "select login, pass from users; a|", "", "")));
    out.push_back(bounded(same("a query of every column about a password", "select * from t where pass=1; a|b1c2d3e4f ", "", "")));
    out.push_back(bounded(same("parameter keys without their values", "ParameterKey=DbPassword,ParameterValue=", "", "")));
    out.push_back(bounded(same("pbkdf2 hashes cut short", "pbkdf2_sha256$260000$salt$", "", "")));
    out.push_back(bounded(same("a plan's change never closed", "password: \"\" => \"", "", "")));
    out.push_back(bounded(same("a short label and what it opens", "pass do VPN ", "", "")));
    // Code's identifiers, carriers of keys and headings over accounts, each repeated with nothing
    // that closes it.
    out.push_back(bounded(same("Secret manifests without their map", "kind: Secret\nmetadata:\n")));
    out.push_back(bounded(same("a Secret's map of keys without values", "  a:\n", "kind: Secret\ndata:\n")));
    out.push_back(bounded(same("environment headings over no accounts", "STAGING\n  deploy / \n")));
    out.push_back(bounded(same("one-letter pair labels without a password", "U: admin P: ")));
    out.push_back(bounded(same("passphrase words after a password key", "password = correct horse battery staple ")));
    out.push_back(bounded(same("new password words, no colon", "Nowe hasło wysłałem SMS-em ")));
    out.push_back(bounded(same("cookie table rows without a domain", "PHPSESSID\tk8f2hq9m3n5p7r1t\t")));
    out.push_back(bounded(same("reference names never closed", "${API_KEY_API_KEY_")));
    // A command of the table and its password option, named again and again with nothing that
    // ends the command: each command's words end where the next is named.
    for (const std::string_view unit : kCommandUnits)
        out.push_back(bounded(same(fmt::format("command repeated: '{}'", unit), std::string(unit))));
    out.push_back(bounded(same("command repeated with its value: 'redis-cli -a Rd1s#Pw25 '", "redis-cli -a Rd1s#Pw25 ")));
    // A slot's opener on one line, then lines that end in a tag's ">" with no "<" on them: the
    // lines of a description, and those a subject's own ">" lines make.
    out.push_back(bounded(same("password, then a> lines", "a>\n", "password\n")));
    out.push_back(bounded(same("password, then > lines", ">\n", "password\n")));
    return out;
}


constexpr std::size_t kWarm = 1;   // a short ticket read first: the load, the rule sets, the dictionaries
constexpr std::size_t kProse = 2;  // prose of the length
constexpr std::size_t kFirstWriting = 10;

// Where a ticket holds the text: its subject and description, or one journal's note under a short
// subject and no description.
enum class Place : std::uint8_t { Description, Journal };

std::string text_ticket(std::size_t id, const std::string& text, Place place) {
    if (place == Place::Journal) return ticket(id, "A note below", "", Assigned::Nobody, text);
    return ticket(id, text, text);
}

// Every writing a ticket of its own at one length, beside prose of that length.
std::string writings_issues(std::size_t length, const std::vector<Writing>& all, Place place) {
    std::string issues = fmt::format(R"("{}":{})", kProse, text_ticket(kProse, bench_text::prose(length), place));
    for (std::size_t n = 0; n < all.size(); ++n)
        issues += fmt::format(R"(,"{}":{})", kFirstWriting + n, text_ticket(kFirstWriting + n, repeated(all[n], length), place));
    return issues;
}

// Seconds per executable, per ticket: the median of the rounds; and with `memory`, the server's
// peak resident megabytes.
using Times = std::vector<std::map<std::size_t, double>>;

// With `memory`, each ticket is read by a process of its own (after the warm ticket), whose peak
// is then that ticket's.
std::pair<Times, Times> measure(const std::vector<std::string>& executables, const Files& files,
                                const std::vector<std::size_t>& ids, int rounds, bool memory) {
    std::vector<std::map<std::size_t, std::vector<double>>> all(executables.size()), peaks(executables.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t e = 0; e < executables.size(); ++e) {
            if (memory) {
                for (const std::size_t id : ids) {
                    Child child(executables[e], files.options());
                    handshake(child);
                    read_ticket(child, kWarm);
                    all[e][id].push_back(read_ticket(child, id));
                    peaks[e][id].push_back(peak_megabytes(child));
                }
                continue;
            }
            Child child(executables[e], files.options());
            handshake(child);
            read_ticket(child, kWarm);
            for (const std::size_t id : ids) all[e][id].push_back(read_ticket(child, id));
        }
    }
    Times out(executables.size()), peak(executables.size());
    for (std::size_t e = 0; e < executables.size(); ++e) {
        for (const auto& [id, times] : all[e]) out[e][id] = median(times);
        for (const auto& [id, megabytes] : peaks[e]) peak[e][id] = median(megabytes);
    }
    return {out, peak};
}

// The many-tickets call: `count` open tickets of the user, each subject kSubjectLength characters
// of a password label and a made-up word per line (or of prose, for the floor), read by one call.
// With `commands`, each subject is instead one command of the table with its option, named again
// and again (the commands in turn, ticket by ticket), and every fourth ticket is a teammate's.
constexpr std::size_t kSubjectLength = 250;
constexpr std::size_t kFirstListed = 100;

std::string listing_issues(std::size_t count, bool writing, bool commands) {
    // Prose cut into subjects at different places, so that they differ as the writing's do.
    const std::string text = bench_text::prose(kSubjectLength * 64);
    std::string issues;
    for (std::size_t n = 0; n < count; ++n) {
        const std::size_t id = kFirstListed + n;
        Random random(id);
        std::string subject;
        if (writing && commands) {
            const std::string_view unit = kCommandUnits[n % kCommandUnits.size()];
            while (subject.size() + unit.size() <= kSubjectLength) subject += unit;
        } else if (writing) {
            const auto unit = [&] { return "pw: " + made_up_word(random) + "\n"; };
            for (std::string next = unit(); subject.size() + next.size() <= kSubjectLength; next = unit()) subject += next;
        } else {
            subject = text.substr(random.next() % (text.size() - kSubjectLength), kSubjectLength);
        }
        const Assigned assigned = commands && n % 4 == 3 ? Assigned::Teammate : Assigned::User;
        issues += fmt::format(R"({}"{}":{})", n == 0 ? "" : ",", id, ticket(id, subject, "", assigned));
    }
    return issues;
}

struct ListingCall {
    std::string_view tool;
    std::string_view arguments;
    std::string_view holds;  // in every answer: the call read the tickets
};
// A search masks and indexes every open subject, whatever its query finds. The tickets went quiet
// long before the call, so the Stuck board holds each; a limit past their count shows every row.
constexpr std::array<ListingCall, 3> kListingCalls = {
    ListingCall{"my_tickets", "{}", R"({"id":100,)"}, ListingCall{"search_tickets", R"({"query":"invoice export"})", ""},
    ListingCall{"team_stuck", R"({"limit":100000})", R"(\"personId\": \"Person-0\")"}};

// Seconds per executable, per call of kListingCalls: the median of the rounds, each call the first
// of a fresh process after the warm ticket; and that process's peak resident megabytes.
struct Listed {
    std::vector<std::vector<double>> seconds, megabytes;
};

Listed measure_listing(const std::vector<std::string>& executables, const Files& files, int rounds) {
    const auto per_call = [&] {
        return std::vector<std::vector<std::vector<double>>>(executables.size(), std::vector<std::vector<double>>(kListingCalls.size()));
    };
    auto all = per_call(), peaks = per_call();
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t e = 0; e < executables.size(); ++e) {
            for (std::size_t c = 0; c < kListingCalls.size(); ++c) {
                Child child(executables[e], files.options());
                handshake(child);
                read_ticket(child, kWarm);
                all[e][c].push_back(call_tool(child, kListingCalls[c].tool, kListingCalls[c].arguments, kListingCalls[c].holds));
                peaks[e][c].push_back(peak_megabytes(child));
            }
        }
    }
    Listed out{std::vector<std::vector<double>>(executables.size()), std::vector<std::vector<double>>(executables.size())};
    for (std::size_t e = 0; e < executables.size(); ++e) {
        for (const std::vector<double>& times : all[e]) out.seconds[e].push_back(median(times));
        for (const std::vector<double>& megabytes : peaks[e]) out.megabytes[e].push_back(median(megabytes));
    }
    return out;
}

// The listing table: for each count, the call on prose subjects and on the writing's.
void listings(const std::vector<std::string>& executables, const std::vector<std::size_t>& counts, int rounds, bool commands) {
    std::map<std::size_t, std::array<Listed, 2>> every;  // per count: prose, writing
    std::map<std::size_t, std::array<std::size_t, 2>> lengths;
    for (const std::size_t count : counts) {
        for (const bool writing : {false, true}) {
            const std::string issues = listing_issues(count, writing, commands);
            const Files files(fmt::format("{}-{}", writing ? "labels" : "prose", count), issues);
            every[count][writing] = measure_listing(executables, files, rounds);
            lengths[count][writing] = issues.size();
        }
    }
    std::printf("\nthe many-tickets call: that many open tickets, each subject %zu characters of %s, against subjects of "
                "prose of the same length; the call first in a fresh process after the warm ticket, median of %d rounds; "
                "goal: time <= max(2 s, 5 x prose), and <= 5 x prose from 1 600 tickets on; peak = the server's most "
                "resident memory (goal <= 3 x prose's)\n\n",
                kSubjectLength,
                commands ? "one command of the table and its option named again and again (every fourth ticket a "
                           "teammate's, the others the user's)"
                         : "\"pw: \" and a made-up word per line (the user's)",
                rounds);
    std::printf("| tickets | call |");
    for (std::size_t e = 0; e < executables.size(); ++e)
        std::printf(" %zu: prose ms | %zu: writing ms | x prose | peak MB: prose | writing |", e + 1, e + 1);
    std::printf("\n|---|---|");
    for (std::size_t e = 0; e < executables.size(); ++e) std::printf("---|---|---|---|---|");
    std::printf("\n");
    for (const std::size_t count : counts) {
        for (std::size_t c = 0; c < kListingCalls.size(); ++c) {
            std::printf("| %zu | %.*s |", count, static_cast<int>(kListingCalls[c].tool.size()), kListingCalls[c].tool.data());
            for (std::size_t e = 0; e < executables.size(); ++e) {
                const double prose_took = every[count][0].seconds[e][c], took = every[count][1].seconds[e][c];
                const double ratio = took / prose_took;
                const bool past = count >= 1600 ? ratio > 5 : took > std::max(2.0, 5 * prose_took);
                const double prose_peak = every[count][0].megabytes[e][c], peak = every[count][1].megabytes[e][c];
                std::printf(" %.1f | %.1f | %.1f%s | %.0f | %.0f%s |", prose_took * 1e3, took * 1e3, ratio, past ? " !" : "",
                            prose_peak, peak, peak > 3 * prose_peak ? " !" : "");
            }
            std::printf("\n");
        }
    }
    for (const std::size_t count : counts)
        std::printf("(%zu tickets: cache.json's tickets %zu bytes of prose, %zu of the writing)\n", count, lengths[count][0],
                    lengths[count][1]);
}

}  // namespace

using hand_timing::numbers;

int main(int argc, char** argv) {
    std::vector<std::size_t> sizes = {50000, 200000, 800000};
    std::vector<std::size_t> counts = {800, 1600};
    int rounds = 3;
    std::vector<std::string> executables;
    std::string only;
    Place place = Place::Description;
    bool memory = false, commands = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--rounds") rounds = std::atoi(argv[i + 1]);
        if (option == "--exe") executables.emplace_back(argv[i + 1]);
        if (option == "--only") only = argv[i + 1];
        if (option == "--keep") ticket_server::keep_files = std::string_view(argv[i + 1]) == "yes";
        if (option == "--sizes") sizes = numbers(argv[i + 1]);
        if (option == "--tickets") counts = numbers(argv[i + 1]);
        if (option == "--place") place = std::string_view(argv[i + 1]) == "journal" ? Place::Journal : Place::Description;
        if (option == "--memory") memory = std::string_view(argv[i + 1]) == "yes";
        if (option == "--subjects") commands = std::string_view(argv[i + 1]) == "commands";
    }
    if (executables.empty()) executables.emplace_back(VX_MCP_EXE);
    const std::vector<Writing> all = writings();
    std::vector<std::size_t> ids = {kProse};
    for (std::size_t n = 0; n < all.size(); ++n)
        if (only.empty() || all[n].label.find(only) != std::string::npos) ids.push_back(kFirstWriting + n);

    std::map<std::size_t, Times> every, peaks;  // per length
    for (const std::size_t size : sizes) {
        const Files files(std::to_string(size), writings_issues(size, all, place));
        std::tie(every[size], peaks[size]) = measure(executables, files, ids, rounds, memory);
    }
    for (std::size_t e = 0; e < executables.size(); ++e) std::printf("executable %zu: %s\n", e + 1, executables[e].c_str());
    // Growth is read over the last two lengths, each four times the one before.
    const std::size_t from = sizes.size() > 1 ? sizes[sizes.size() - 2] : sizes.back();
    std::printf("the ticket tool at noPeople, %s the writing; median of %d rounds, each the first read "
                "in a fresh process; x prose = time / prose's of the same length in the same run (goal <= 20; for the "
                "writings marked *, time <= max(2 s, 5 x prose)), growth = time at %zu / at %zu (goal <= 4.5; in brackets "
                "over prose's own growth, which a busy machine moves too)\n\n",
                place == Place::Journal ? "one journal note (a short subject, no description)" : "subject and description",
                rounds, sizes.back(), from);
    std::printf("| writing |");
    for (std::size_t e = 0; e < executables.size(); ++e) {
        for (const std::size_t size : sizes) std::printf(" %zu: %zu ms | x prose |", e + 1, size);
        std::printf(" %zu: growth |", e + 1);
    }
    std::printf("\n|---|");
    for (std::size_t e = 0; e < executables.size(); ++e) {
        for (std::size_t s = 0; s < sizes.size(); ++s) std::printf("---|---|");
        std::printf("---|");
    }
    std::printf("\n");
    for (const std::size_t id : ids) {
        const Writing* writing = id == kProse ? nullptr : &all[id - kFirstWriting];
        std::printf("| %s%s |", writing == nullptr ? "ordinary prose" : writing->label.c_str(), writing && writing->bounded ? " *" : "");
        for (std::size_t e = 0; e < executables.size(); ++e) {
            for (const std::size_t size : sizes) {
                const double took = every[size][e].at(id);
                const double prose_took = every[size][e].at(kProse);
                const double ratio = took / prose_took;
                const bool past = writing != nullptr && (writing->bounded ? took > std::max(2.0, 5 * prose_took)
                                                                          : ratio > 20);
                std::printf(" %.1f | %.1f%s |", took * 1e3, ratio, past ? " !" : "");
            }
            const double growth = every[sizes.back()][e].at(id) / every[from][e].at(id);
            const double prose_growth = every[sizes.back()][e].at(kProse) / every[from][e].at(kProse);
            std::printf(" %.2f%s (%.2f) |", growth, growth > 4.5 ? " !" : "", growth / prose_growth);
        }
        std::printf("\n");
    }
    if (memory) {
        std::printf("\nthe server's peak resident memory, a process of its own per ticket (goal <= 3 x prose's)\n\n| writing |");
        for (std::size_t e = 0; e < executables.size(); ++e)
            for (const std::size_t size : sizes) std::printf(" %zu: %zu MB | x prose |", e + 1, size);
        std::printf("\n|---|");
        for (std::size_t e = 0; e < executables.size(); ++e)
            for (std::size_t s = 0; s < sizes.size(); ++s) std::printf("---|---|");
        std::printf("\n");
        for (const std::size_t id : ids) {
            std::printf("| %s |", id == kProse ? "ordinary prose" : all[id - kFirstWriting].label.c_str());
            for (std::size_t e = 0; e < executables.size(); ++e) {
                for (const std::size_t size : sizes) {
                    const double peak = peaks[size][e].at(id), ratio = peak / peaks[size][e].at(kProse);
                    std::printf(" %.0f | %.2f%s |", peak, ratio, ratio > 3 ? " !" : "");
                }
            }
            std::printf("\n");
        }
    }
    if (!counts.empty()) listings(executables, counts, rounds, commands);
    std::printf("(! past its goal)\n");
    return 0;
}
