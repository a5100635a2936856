// What one ticket written to slow the guard down costs the agent: each writing repeated to a
// length, as a ticket's subject and description, read whole through the server executable by the
// ticket tool at level noPeople, timed on the wall clock from the request written to the answer
// read, against ordinary prose of the same length read in the same process. Every reading of the
// guard must do bounded work per character, so each writing stays within 20 x prose at 50 000
// characters, and going from 50 000 to 200 000 characters costs at most 4.5 x. The writings of
// varied token prefixes and of random text are held to the same goals (the rule set's pass builds
// nothing while it reads); read them at 800 000 characters too with --sizes 50000,200000,800000
// --only random.
//
// Each round starts a fresh process per executable, reads a short ticket first (the load, the
// rule sets and the dictionaries, which a process builds once, whatever its texts), then every
// ticket once: each is the first read of its text in that process, as an attacker's ticket would
// be. The figures are the medians of the rounds.
//
// Usage: bench_guard_writings [--sizes 50000,200000] [--rounds 3] [--exe PATH]... [--only WORD] [--keep yes]
//   --exe    the servers to time (this build's when none is given), each in turn in every round,
//            so that a build before a change can be compared with it in one run
//   --only   only the writings whose label holds WORD (prose is always read)
//   --keep   leave the generated files in the temporary directory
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
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "bench_files.h"
#include "random_text.h"
#include "../tests/server/child.h"
#include "core/json/writer.h"
#include "team/mcp/kept_cache.h"

namespace {

using bench_files::write;
using bench_files::median;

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
};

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

// Token prefixes the rule set knows, each followed by a few random characters: the automaton
// meets new states all along.
constexpr std::array<std::string_view, 55> kTokenPrefixes = {
    "sk-ant-", "sk-proj-", "sk-svcacct-", "sk-admin-", "ghp_", "gho_", "ghu_", "ghs_", "ghr_", "github_pat_", "glpat-",
    "xoxa-", "xoxb-", "xoxe-", "xoxp-", "xoxr-", "xoxs-", "AKIA", "ASIA", "AIza", "npm_", "sk_live_", "rk_live_",
    "eyJ", "SG.", "hf_", "pypi-", "dop_v1_", "shpat_", "shpss_", "xapp-", "AccountKey=", "SharedAccessKey=",
    "glrt-", "gldt-", "sq0atp-", "sq0csp-", "EAAC", "ya29.", "AGE-SECRET-KEY-", "hvs.", "dckr_pat_", "sntrys_",
    "lin_api_", "pk_live_", "whsec_", "rzp_live_", "sk_test_", "ATATT", "xapp-1-", "glsa_", "glc_", "ops_",
    "sl.", "figd_"};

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
    out.push_back({"random text: base64, hashes, slot openers", "",
                   [](std::size_t, Random& random) { return bench_text::random_stretch(random); }, ""});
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
    // The fail-closed round's slots and labels, each repeated with nothing that closes it.
    out.push_back(same("admin: and logging in as x with, no blanks", "admin:root2:logginginasxwith"));
    out.push_back(same("logging in as x with, repeated", "logging in as support with "));
    out.push_back(same("door code groups after a label", "PIN do alarmu: 8-3-1-6-"));
    out.push_back(same("recipient before a parcel label", "Odbiorca paczki Odbiorca paczki "));
    out.push_back(same("account word before a number", "Stan konta konta 512 093 846 "));
    out.push_back(same("pwd dla x -&gt; without a value", "pwd dla bazy -&gt; "));
    return out;
}

// Ordinary prose: sentences about the work, a name now and then.
std::string prose(std::size_t length) {
    static constexpr std::array<std::string_view, 6> kSentences = {
        "The invoice export fails when the month has no working days left. ",
        "Agnieszka Nowak checked the report on Monday and found two rows missing. ",
        "After the update the list of projects loads a little slower than before. ",
        "We agreed to move the deadline to the end of the sprint. ",
        "Please attach the log from the server once the job has finished. ",
        "The customer asked whether the import can skip empty columns.\n"};
    std::string out;
    for (std::size_t n = 0;; ++n) {
        const std::string_view sentence = kSentences[n % kSentences.size()];
        if (out.size() + sentence.size() > length) break;
        out += sentence;
    }
    return out;
}

std::string ticket(std::size_t id, const std::string& text) {
    const std::string quoted = json::dump(json::Value(text));
    return fmt::format(
        R"({{"id":{0},"project":{{"id":1,"name":"Portal"}},"tracker":{{"id":1,"name":"Bug"}},"status":{{"id":1,"name":"New"}},)"
        R"("priority":{{"id":2,"name":"Normal"}},"author":{{"id":12,"name":"Emily Brown"}},"subject":{1},"description":{1},)"
        R"("created_on":"2024-02-05T09:00:00Z","updated_on":"2024-02-06T09:00:00Z"}})",
        id, quoted);
}

constexpr std::size_t kWarm = 1;   // a short ticket read first: the load, the rule sets, the dictionaries
constexpr std::size_t kProse = 2;  // prose of the length
constexpr std::size_t kFirstWriting = 10;

bool keep_files = false;

// Velmora's files for one length: every writing a ticket of its own.
struct Files {
    fs::path dir;
    Files(std::size_t length, const std::vector<Writing>& all)
        : dir(fs::temp_directory_path() / fmt::format("vx-bench-guard-{}-{}", ::getpid(), length)) {
        write(dir / "data" / "agents.json", R"({"level":"noPeople"})");
        write(dir / "data" / "team.json",
              R"({"people":[{"id":3,"name":"Agnieszka Nowak","login":"anowak"},{"id":5,"name":"James Smith","login":"jsmith"},)"
              R"({"id":8,"name":"Katarzyna Wiśniewska","login":"kwisniewska"},{"id":12,"name":"Emily Brown","login":"ebrown"},)"
              R"({"id":21,"name":"Paweł Zieliński","login":"pzielinski"}]})");
        write(dir / "shared" / "instance.json", R"({"url": "https://tickets.example.com", "kind": "redmine"})");
        std::string issues = fmt::format(R"("{}":{},"{}":{})", kWarm, ticket(kWarm, "Short ticket by Agnieszka Nowak. pw: zorblatek"), kProse,
                                         ticket(kProse, prose(length)));
        for (std::size_t n = 0; n < all.size(); ++n)
            issues += fmt::format(R"(,"{}":{})", kFirstWriting + n, ticket(kFirstWriting + n, repeated(all[n], length)));
        write(dir / "data" / "cache.json",
              R"({"baseUrl":"https://tickets.example.com","fetchedAt":"2026-03-02T08:00:00Z","issues":{)" + issues +
                  R"(},"me":{"id":3,"login":"anowak","name":"Agnieszka Nowak"},)"
                  R"("lookups":{"users":{"3":"Agnieszka Nowak","5":"James Smith","8":"Katarzyna Wiśniewska","12":"Emily Brown",)"
                  R"("21":"Paweł Zieliński"},"members":{"1":[3,5,8,12,21]},"issue_people":[3,5,8,12,21]}})");
        // A cache.json younger than this may still be being written: the server waits for it.
        std::this_thread::sleep_for(mcp::KeptCache::kSettled + std::chrono::milliseconds(200));
    }
    ~Files() {
        if (!keep_files) fs::remove_all(dir);
    }
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    Child::Options options() const {
        Child::Options options;
        options.arguments = {"--data", (dir / "data").string(), "--shared", (dir / "shared").string()};
        options.environment = {{"HOME", (dir / "home").string()}, {"XDG_DATA_HOME", std::nullopt}};
        return options;
    }
};

int call_id = 0;

// One ticket read over the pipe, in seconds; negative when the answer is no result.
double read_ticket(Child& child, std::size_t id) {
    const std::string line =
        fmt::format(R"({{"jsonrpc":"2.0","id":{},"method":"tools/call","params":{{"name":"ticket","arguments":{{"id":{}}}}}}})",
                    ++call_id, id) +
        "\n";
    const auto start = Clock::now();
    child.write(line);
    const std::optional<std::string> answer = child.read_line(600);
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    if (!answer || answer->find(R"("result")") == std::string::npos || answer->find(R"("isError":true)") != std::string::npos) {
        std::fprintf(stderr, "ticket %zu failed: %.300s\n", id, answer ? answer->c_str() : "(no answer)");
        return -1;
    }
    return took;
}

void handshake(Child& child) {
    child.write(R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"protocolVersion":"2025-06-18","capabilities":{},"clientInfo":{"name":"bench","version":"0"}}})"
                "\n");
    child.read_line(60);
    child.write(R"({"jsonrpc":"2.0","method":"notifications/initialized"})"
                "\n");
}

// Seconds per executable, per ticket: the median of the rounds.
using Times = std::vector<std::map<std::size_t, double>>;

Times measure(const std::vector<std::string>& executables, const Files& files, const std::vector<std::size_t>& ids, int rounds) {
    std::vector<std::map<std::size_t, std::vector<double>>> all(executables.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t e = 0; e < executables.size(); ++e) {
            Child child(executables[e], files.options());
            handshake(child);
            read_ticket(child, kWarm);
            for (const std::size_t id : ids) all[e][id].push_back(read_ticket(child, id));
        }
    }
    Times out(executables.size());
    for (std::size_t e = 0; e < executables.size(); ++e)
        for (const auto& [id, times] : all[e]) out[e][id] = median(times);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::size_t> sizes = {50000, 200000};
    int rounds = 3;
    std::vector<std::string> executables;
    std::string only;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--rounds") rounds = std::atoi(argv[i + 1]);
        if (option == "--exe") executables.emplace_back(argv[i + 1]);
        if (option == "--only") only = argv[i + 1];
        if (option == "--keep") keep_files = std::string_view(argv[i + 1]) == "yes";
        if (option == "--sizes") {
            sizes.clear();
            const std::string list = argv[i + 1];
            for (std::size_t at = 0; at <= list.size();) {
                const std::size_t comma = std::min(list.find(',', at), list.size());
                sizes.push_back(std::stoul(list.substr(at, comma - at)));
                at = comma + 1;
            }
        }
    }
    if (executables.empty()) executables.emplace_back(VX_MCP_EXE);
    const std::vector<Writing> all = writings();
    std::vector<std::size_t> ids = {kProse};
    for (std::size_t n = 0; n < all.size(); ++n)
        if (only.empty() || all[n].label.find(only) != std::string::npos) ids.push_back(kFirstWriting + n);

    std::map<std::size_t, Times> every;  // per length
    for (const std::size_t size : sizes) {
        const Files files(size, all);
        every[size] = measure(executables, files, ids, rounds);
    }
    for (std::size_t e = 0; e < executables.size(); ++e) std::printf("executable %zu: %s\n", e + 1, executables[e].c_str());
    std::printf("the ticket tool at noPeople, subject and description the writing; median of %d rounds, each the first read "
                "in a fresh process; x prose = time / prose's of the same length in the same run (goal <= 20), growth = "
                "time at %zu / at %zu (goal <= 4.5; in brackets over prose's own growth, which a busy machine moves too)\n\n",
                rounds, sizes.back(), sizes.front());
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
        std::printf("| %s |", id == kProse ? "ordinary prose" : all[id - kFirstWriting].label.c_str());
        for (std::size_t e = 0; e < executables.size(); ++e) {
            for (const std::size_t size : sizes) {
                const double took = every[size][e].at(id);
                const double ratio = took / every[size][e].at(kProse);
                std::printf(" %.1f | %.1f%s |", took * 1e3, ratio, ratio > 20 ? " !" : "");
            }
            const double growth = every[sizes.back()][e].at(id) / every[sizes.front()][e].at(id);
            const double prose_growth = every[sizes.back()][e].at(kProse) / every[sizes.front()][e].at(kProse);
            std::printf(" %.2f%s (%.2f) |", growth, growth > 4.5 ? " !" : "", growth / prose_growth);
        }
        std::printf("\n");
    }
    std::printf("(! past its goal)\n");
    return 0;
}
