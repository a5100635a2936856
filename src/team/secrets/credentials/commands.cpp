// The table is data: adding a command is adding its rows. The command is found by one pattern;
// its line is split into words as the shell would, up to the end of the command (a line feed,
// "|", ";" or "&&"), the next command the table names, and at most kCommandReach bytes. A line
// that names command after command is split once for all of them (CommandWords), and each of its
// words belongs to one command: a value is judged once and is one password, however often the
// command is named, so the pass stays linear in the text.
#include "team/secrets/credentials/commands.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>

#include "core/utf8.h"
#include "team/secrets/credentials/command_words.h"
#include "team/secrets/credentials/credential_key.h"
#include "team/secrets/credentials/credential_shape.h"

namespace secrets {
namespace {

constexpr std::size_t kCommandReach = 512;

enum class Takes : std::uint8_t {
    Next,         // the next word, or the text after "=": "-w x", "--password=x"
    Glued,        // glued to the flag: "-px", "/p:x"
    UserPercent,  // "user%x"
    UserColon,    // "user:x"
    UserComma,    // "user,x"
    PassPrefix,   // "pass:x" ("env:X" and "file:x" name where it is kept)
    UserSlash,    // "user/x@db" as a plain word
    Position,     // the n-th plain word of the command
    NetUse,       // a plain word that is no device, share or "*"
    Stdin,        // the flag makes the command read its password from what is piped in
    Prompt,       // a server's own command at its prompt: the last of one or two words ("AUTH [user] x")
};

struct CommandRow {
    std::string_view command;  // the command, and its subcommand after a space
    std::string_view flag;     // empty: the command's plain words
    Takes takes;
    int position = 0;
};

constexpr CommandRow kTable[] = {
    {"docker login", "-p", Takes::Next},          {"docker login", "--password", Takes::Next},
    {"docker login", "--password-stdin", Takes::Stdin},
    {"podman login", "-p", Takes::Next},          {"podman login", "--password", Takes::Next},
    {"podman login", "--password-stdin", Takes::Stdin},
    {"helm registry", "-p", Takes::Next},         {"helm registry", "--password", Takes::Next},
    {"helm repo", "--password", Takes::Next},     {"buildah login", "-p", Takes::Next},
    {"skopeo login", "-p", Takes::Next},          {"nerdctl login", "-p", Takes::Next},
    {"redis-cli", "-a", Takes::Next},             {"redis-cli", "--pass", Takes::Next},
    // SNMP v1 and v2c tools take the community, the agent's shared secret, after "-c".
    {"snmpwalk", "-c", Takes::Next},              {"snmpget", "-c", Takes::Next},
    {"snmpbulkwalk", "-c", Takes::Next},          {"snmpset", "-c", Takes::Next},
    {"ldapsearch", "-w", Takes::Next},            {"ldapmodify", "-w", Takes::Next},
    {"ldapadd", "-w", Takes::Next},               {"ldapdelete", "-w", Takes::Next},
    {"ldapwhoami", "-w", Takes::Next},            {"ldappasswd", "-w", Takes::Next},
    {"ldappasswd", "-s", Takes::Next},            {"ldapcompare", "-w", Takes::Next},
    {"ldapmodrdn", "-w", Takes::Next},            {"ldapexop", "-w", Takes::Next},
    {"keytool", "-storepass", Takes::Next},       {"keytool", "-keypass", Takes::Next},
    {"keytool", "-srcstorepass", Takes::Next},    {"keytool", "-deststorepass", Takes::Next},
    {"keytool", "-srckeypass", Takes::Next},      {"keytool", "-destkeypass", Takes::Next},
    {"keytool", "-new", Takes::Next},             {"jarsigner", "-storepass", Takes::Next},
    {"jarsigner", "-keypass", Takes::Next},       {"smbclient", "-U", Takes::UserPercent},
    {"smbclient", "--user", Takes::UserPercent},  {"rpcclient", "-U", Takes::UserPercent},
    {"smbcacls", "-U", Takes::UserPercent},       {"smbget", "-U", Takes::UserPercent},
    {"winexe", "-U", Takes::UserPercent},         {"net rpc", "-U", Takes::UserPercent},
    {"net use", "", Takes::NetUse},               {"net user", "", Takes::Position, 2},
    {"gpg", "--passphrase", Takes::Next},         {"gpg2", "--passphrase", Takes::Next},
    {"htpasswd", "", Takes::Position, 3},         {"http", "-a", Takes::UserColon},
    {"http", "--auth", Takes::UserColon},         {"https", "-a", Takes::UserColon},
    {"https", "--auth", Takes::UserColon},        {"curl", "--proxy-user", Takes::UserColon},
    {"sqlplus", "", Takes::UserSlash},            {"expdp", "", Takes::UserSlash},
    {"impdp", "", Takes::UserSlash},              {"rman target", "", Takes::UserSlash},
    {"openssl", "-pass", Takes::PassPrefix},      {"openssl", "-passin", Takes::PassPrefix},
    {"openssl", "-passout", Takes::PassPrefix},   {"openssl", "-k", Takes::Next},
    {"mongo", "-p", Takes::Next},                 {"mongosh", "-p", Takes::Next},
    {"mongodump", "-p", Takes::Next},             {"mongorestore", "-p", Takes::Next},
    {"mongoexport", "-p", Takes::Next},           {"mongoimport", "-p", Takes::Next},
    {"sqlcmd", "-P", Takes::Next},                {"bcp", "-P", Takes::Next},
    {"osql", "-P", Takes::Next},                  {"ipmitool", "-P", Takes::Next},
    {"psexec", "-p", Takes::Next},                {"zip", "-P", Takes::Next},
    {"unzip", "-P", Takes::Next},                 {"7z", "-p", Takes::Glued},
    {"7za", "-p", Takes::Glued},                  {"rar", "-p", Takes::Glued},
    {"unrar", "-p", Takes::Glued},                {"xfreerdp", "/p:", Takes::Glued},
    {"rdesktop", "-p", Takes::Next},              {"cmdkey", "/pass:", Takes::Glued},
    {"schtasks", "/RP", Takes::Next},             {"az login", "-p", Takes::Next},
    {"mysqladmin", "password", Takes::Next},      {"influx", "-password", Takes::Next},
    {"hdbsql", "-p", Takes::Next},                {"vsql", "-w", Takes::Next},
    {"nmcli", "password", Takes::Next},           {"nmcli", "wifi-sec.psk", Takes::Next},
    {"rabbitmqctl add_user", "", Takes::Position, 2},
    {"rabbitmqctl change_password", "", Takes::Position, 2},
    {"sudo", "-S", Takes::Stdin},                 {"passwd", "--stdin", Takes::Stdin},
    {"chpasswd", "", Takes::Stdin},               {"sshpass", "-p", Takes::Next},
    {"wget", "--password", Takes::Next},
    {"svn", "--password", Takes::Next},
    {"lftp", "-u", Takes::UserComma},             {"lftp", "--user", Takes::UserComma},
    {"ncftp", "-p", Takes::Next},                 {"ncftpget", "-p", Takes::Next},
    {"ncftpput", "-p", Takes::Next},              {"ncftpls", "-p", Takes::Next},
    {"snmpwalk", "-A", Takes::Next},              {"snmpwalk", "-X", Takes::Next},
    {"snmpget", "-A", Takes::Next},               {"snmpget", "-X", Takes::Next},
    {"snmpbulkwalk", "-A", Takes::Next},          {"snmpbulkwalk", "-X", Takes::Next},
    {"snmpset", "-A", Takes::Next},               {"snmpset", "-X", Takes::Next},
    {"mosquitto_pub", "-P", Takes::Next},         {"mosquitto_sub", "-P", Takes::Next},
    {"cqlsh", "-p", Takes::Next},                 {"cypher-shell", "-p", Takes::Next},
    {"rabbitmqadmin", "-p", Takes::Next},         {"rabbitmqadmin", "--password", Takes::Next},
    {"auth", "", Takes::Prompt},                  {"auth2", "", Takes::Prompt},
    // Commands whose password option no other option's name gives away.
    {"schtasks", "/rp", Takes::Next},             {"ssh-keygen", "-N", Takes::Next},
    {"ssh-keygen", "-P", Takes::Next},            {"security unlock-keychain", "-p", Takes::Next},
    {"security create-keychain", "-p", Takes::Next},
};

std::string_view command_name(std::string_view command) { return command.substr(0, command.find(' ')); }

// The table's rows of one command name, in the table's order.
struct NamedRows {
    std::string_view name;
    std::vector<const CommandRow*> rows;
};

// The rows by command name, sorted by name: built once, so a name costs a search and not the table.
const std::vector<NamedRows>& rows_by_name() {
    static const std::vector<NamedRows> index = [] {
        std::vector<NamedRows> out;
        for (const CommandRow& row : kTable) {
            const std::string_view name = command_name(row.command);
            auto named = std::find_if(out.begin(), out.end(), [&](const NamedRows& n) { return n.name == name; });
            if (named == out.end()) named = out.insert(out.end(), NamedRows{name, {}});
            named->rows.push_back(&row);
        }
        std::sort(out.begin(), out.end(), [](const NamedRows& a, const NamedRows& b) { return a.name < b.name; });
        return out;
    }();
    return index;
}

// The rows of a name as written in the text, in any letter case.
std::span<const CommandRow* const> rows_of(std::string_view written) {
    std::array<char, 32> buffer{};
    if (written.size() > buffer.size()) return {};
    for (std::size_t i = 0; i < written.size(); ++i) {
        const char c = written[i];
        buffer[i] = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    const std::string_view name(buffer.data(), written.size());
    const std::vector<NamedRows>& index = rows_by_name();
    const auto named = std::lower_bound(index.begin(), index.end(), name,
                                        [](const NamedRows& n, std::string_view key) { return n.name < key; });
    if (named == index.end() || named->name != name) return {};
    return named->rows;
}

// The value span inside a word's text from `from`, without the quotes around it.
Span inside_quotes(std::string_view text, std::size_t from, std::size_t to) {
    if (to >= from + 2 && (text[from] == '"' || text[from] == '\'') && text[to - 1] == text[from]) return {from + 1, to - 1};
    return {from, to};
}

// A password given to a command, judged as a password key's value would be, and once: the
// verdict is kept for the text's other readers. A value may end in a glued "\n" of echo or printf.
void password_value(std::string_view text, Span value, Verdicts* verdicts, std::vector<Span>& out) {
    if (text.substr(value.start, value.end - value.start).ends_with("\\n")) value.end -= 2;
    if (value.end <= value.start) return;
    if (!key_value_credential(text.substr(value.start, value.end - value.start), "password", Holds::Password, true, {},
                              verdicts))
        return;
    out.push_back(value);
}

class CommandLine {
public:
    CommandLine(std::string_view text, Verdicts* verdicts, std::vector<Span>& out)
        : text_(text), verdicts_(verdicts), out_(out), words_(text) {}

    // `command`: the rows of the command named at `command_start`, whose words start at `after`
    // and end before `next`, where the next command of the table is named.
    void read(std::span<const CommandRow* const> command, std::size_t command_start, std::size_t after, std::size_t next) {
        const std::span<const CommandWord> words = words_.after(after, std::min(next, line_limit(after)));
        for (const CommandRow* row : command) {
            std::size_t first = 0;
            if (const std::size_t space = row->command.find(' '); space != std::string_view::npos) {
                const std::string_view sub = row->command.substr(space + 1);
                if (words.empty() || !same(words[0].inner, sub)) continue;
                first = 1;
            }
            apply(*row, words, first, command_start);
        }
    }

private:
    std::size_t line_limit(std::size_t at) {
        if (!feed_ || *feed_ < at) {
            feed_ = text_.find('\n', at);
            if (*feed_ == std::string_view::npos) feed_ = text_.size();
        }
        return std::min({text_.size(), at + kCommandReach, *feed_});
    }

    bool same(Span span, std::string_view word) const {
        return text_.substr(span.start, span.end - span.start) == word;
    }
    std::string_view of(Span span) const { return text_.substr(span.start, span.end - span.start); }

    void apply(const CommandRow& row, std::span<const CommandWord> words, std::size_t first, std::size_t command_start) {
        switch (row.takes) {
            case Takes::Position: return position(row, words, first);
            case Takes::NetUse: return net_use(words, first);
            case Takes::UserSlash: return user_slash(words, first);
            case Takes::Stdin: return stdin_value(row, words, first, command_start);
            case Takes::Prompt: return prompt(words, command_start);
            default: break;
        }
        for (std::size_t i = first; i < words.size(); ++i) {
            const std::string_view word = of(words[i].inner);
            if (row.takes == Takes::Glued) {
                if (word.size() > row.flag.size() && word.starts_with(row.flag))
                    password(inside_quotes(text_, words[i].inner.start + row.flag.size(), words[i].inner.end));
                continue;
            }
            Span value{};
            if (word == row.flag) {
                if (i + 1 >= words.size()) continue;
                value = words[i + 1].inner;
                if (of(value).starts_with('-')) continue;
                ++i;
            } else if (word.size() > row.flag.size() + 1 && word.starts_with(row.flag) && word[row.flag.size()] == '=') {
                value = inside_quotes(text_, words[i].inner.start + row.flag.size() + 1, words[i].inner.end);
            } else {
                continue;
            }
            after_mark(row.takes, value);
        }
    }

    // The part of the value that is the password, by how the row takes it.
    void after_mark(Takes takes, Span value) {
        const std::string_view word = of(value);
        std::size_t mark = std::string_view::npos;
        switch (takes) {
            case Takes::UserPercent: mark = word.find('%'); break;
            case Takes::UserColon: mark = word.find(':'); break;
            case Takes::UserComma: mark = word.find(','); break;
            case Takes::PassPrefix:
                if (!word.starts_with("pass:")) return;
                mark = 4;
                break;
            default: return password(value);
        }
        if (mark == std::string_view::npos || mark + 1 >= word.size()) return;
        password({value.start + mark + 1, value.end});
    }

    void position(const CommandRow& row, std::span<const CommandWord> words, std::size_t first) {
        int n = row.position;
        // htpasswd reads the password from its arguments only with -b, and without a file with -n.
        if (row.command == "htpasswd") {
            bool batch = false;
            for (std::size_t i = first; i < words.size(); ++i) {
                const std::string_view word = of(words[i].inner);
                if (!word.starts_with('-')) continue;
                batch = batch || word.find('b') != std::string_view::npos;
                if (word.find('n') != std::string_view::npos) n = 2;
            }
            if (!batch) return;
        }
        int seen = 0;
        for (std::size_t i = first; i < words.size(); ++i) {
            const std::string_view word = of(words[i].inner);
            if (word.starts_with('-')) continue;
            if (++seen == n) return password(words[i].inner);
        }
    }

    // "127.0.0.1:6379> AUTH default x", "AUTH x" alone on its line: written in capitals as the
    // server's commands are, at a prompt or the line's start, with one or two words and no more.
    void prompt(std::span<const CommandWord> words, std::size_t command_start) {
        const std::string_view name = text_.substr(command_start, 4);
        if (name != "AUTH" || words.empty() || words.size() > 2) return;
        std::size_t line = command_start;
        while (line > 0 && command_start - line < kCommandReach && text_[line - 1] != '\n') --line;
        const std::string_view before = text_.substr(line, command_start - line);
        const std::size_t lead = before.find_first_not_of(" \t");
        if (lead != std::string_view::npos) {
            const std::string_view trimmed = before.substr(0, before.find_last_not_of(" \t") + 1);
            if (!trimmed.ends_with('>') && !trimmed.ends_with("&gt;")) return;
        }
        password(words.back().inner);
    }

    void net_use(std::span<const CommandWord> words, std::size_t first) {
        for (std::size_t i = first; i < words.size(); ++i) {
            const std::string_view word = of(words[i].inner);
            if (word.starts_with('/') || word.starts_with("\\\\") || word == "*") continue;
            if (word.size() == 2 && word[1] == ':') continue;  // a drive
            password(words[i].inner);
        }
    }

    void user_slash(std::span<const CommandWord> words, std::size_t first) {
        for (std::size_t i = first; i < words.size(); ++i) {
            const std::string_view word = of(words[i].inner);
            if (word.starts_with('-')) continue;
            const std::size_t slash = word.find('/');
            if (slash == std::string_view::npos || slash == 0) return;
            const std::size_t at = word.find('@', slash);
            const std::size_t end = at == std::string_view::npos ? word.size() : at;
            if (end > slash + 1) password({words[i].inner.start + slash + 1, words[i].inner.start + end});
            return;
        }
    }

    // "echo x | sudo -S …", "echo 'user:x' | chpasswd": the word echoed into the command.
    void stdin_value(const CommandRow& row, std::span<const CommandWord> words, std::size_t first, std::size_t command_start) {
        if (!row.flag.empty() &&
            std::none_of(words.begin() + static_cast<std::ptrdiff_t>(first), words.end(),
                         [&](const CommandWord& word) { return of(word.inner) == row.flag; }))
            return;
        // The pipe before the command, and the echo before the pipe, on the same line.
        std::size_t p = command_start;
        while (p > 0 && command_gap(text_[p - 1])) --p;
        // "echo 'u:x' | sudo chpasswd": run as root, it still reads the pipe.
        if (p >= 5 && text_.substr(p - 4, 4) == "sudo" && (command_gap(text_[p - 5]) || text_[p - 5] == '|')) {
            p -= 4;
            while (p > 0 && command_gap(text_[p - 1])) --p;
        }
        if (p == 0 || text_[p - 1] != '|' || (p >= 2 && text_[p - 2] == '|')) return;
        const std::size_t pipe = p - 1;
        const std::size_t floor = pipe > kCommandReach ? pipe - kCommandReach : 0;
        const std::size_t feed = text_.substr(floor, pipe - floor).rfind('\n');
        const std::size_t start = feed == std::string_view::npos ? floor : floor + feed + 1;
        const std::string_view segment = text_.substr(start, pipe - start);
        const std::size_t echo_at = segment.rfind("echo "), printf_at = segment.rfind("printf ");
        const std::size_t echo = echo_at == std::string_view::npos ? printf_at
                                 : printf_at == std::string_view::npos ? echo_at
                                                                       : std::max(echo_at, printf_at);
        if (echo == std::string_view::npos || (echo > 0 && !command_gap(segment[echo - 1]) && segment[echo - 1] != ';' &&
                                               segment[echo - 1] != '(' && segment[echo - 1] != '&' &&
                                               segment[echo - 1] != '>'))
            return;
        const std::vector<CommandWord> echoed = command_words(text_, start + echo + segment.substr(echo).find(' '), pipe);
        for (const CommandWord& word : echoed) {
            const std::string_view value = of(word.inner);
            if (value.starts_with('-') || value.starts_with('%')) continue;
            if (row.command == "chpasswd") {
                after_mark(Takes::UserColon, word.inner);
            } else {
                password(word.inner);
            }
            return;
        }
    }

    void password(Span value) { password_value(text_, value, verdicts_, out_); }

    std::string_view text_;
    Verdicts* verdicts_;
    std::vector<Span>& out_;
    CommandWords words_;
    std::optional<std::size_t> feed_;  // the first line feed at or after the last command, or the text's end
};

// Any command's options, read by their grammar rather than from the table: a password option after
// a user option on the same command ("oc login -u dev -p x", "cqlsh -u c -p x", "schtasks /ru u
// /rp x"), a property pair whose key names a credential ("-Dpassword=x", "-Dsonar.login=x"), a
// user:password@host authority after a URI option ("mysqlsh --uri root:x@db01"), and a password
// echoed into a command whose option reads it from standard input ("--passwd-on-stdin").
class CommandOptions {
public:
    CommandOptions(std::string_view text, Verdicts* verdicts, std::vector<Span>& out)
        : text_(text), verdicts_(verdicts), out_(out) {}

    // `hits`: where the pattern's option group matched, left to right.
    void read(const std::vector<std::size_t>& hits) {
        std::size_t done = 0;
        for (const std::size_t hit : hits) {
            if (hit < done) continue;
            const std::size_t start = segment_start(hit);
            const std::size_t limit = segment_limit(hit);
            done = limit;
            const std::vector<CommandWord> words = command_words(text_, start, limit);
            user_and_password(words);
            properties(words);
            authority(words);
            stdin_option(words, start);
            basic_auth_config(words);
        }
    }

private:
    std::string_view of(Span span) const { return text_.substr(span.start, span.end - span.start); }

    // Back to the start of the command the mark stands in, no further than the reach.
    std::size_t segment_start(std::size_t at) const {
        const std::size_t floor = at > kCommandReach ? at - kCommandReach : 0;
        for (std::size_t p = at; p > floor; --p) {
            const char c = text_[p - 1];
            if (c == '\n' || c == '|' || c == ';' || c == '>') return p;
        }
        if (floor == 0) return 0;
        std::size_t p = floor;
        while (p < at && !command_gap(text_[p])) ++p;
        return p;
    }

    std::size_t segment_limit(std::size_t at) const {
        const std::size_t end = std::min(text_.size(), at + kCommandReach);
        const std::size_t feed = text_.substr(0, end).find('\n', at);
        return feed == std::string_view::npos ? end : feed;
    }

    static bool folded_equal(std::string_view word, std::string_view option) {
        return word.size() == option.size() && std::equal(word.begin(), word.end(), option.begin(), [](char a, char b) {
                   return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
               });
    }

    static bool user_option(std::string_view word) {
        for (const std::string_view option : {"-u", "-U", "--user", "--username", "-user", "-username"})
            if (word == option) return true;
        return folded_equal(word, "-username") || folded_equal(word, "/ru") || folded_equal(word, "/u") ||
               folded_equal(word.substr(0, 6), "/user:");
    }

    static bool password_option(std::string_view word) {
        for (const std::string_view option : {"-p", "-P", "-w", "--pass", "--password", "--passwd", "-pass", "-password", "-pw"})
            if (word == option) return true;
        return folded_equal(word, "-password") || folded_equal(word, "/rp") || folded_equal(word, "/p") ||
               folded_equal(word, "/pass");
    }

    // The command's name among the words before `until`, as the shell would run it: the clients
    // whose "-p" stands alone to ask for the password, and takes no value.
    bool prompting_client(std::span<const CommandWord> words, std::size_t until) const {
        for (std::size_t i = 0; i < until; ++i) {
            std::string_view word = of(words[i].inner);
            if (const std::size_t slash = word.rfind('/'); slash != std::string_view::npos) word = word.substr(slash + 1);
            if (word.starts_with("mysql") || word.starts_with("mariadb")) return true;
        }
        return false;
    }

    // A value with an account's or a password's shape: some letter, and no option, port, number,
    // path, reference or "name=value" of another setting ("-P pager=off", "-p localhost:8080:80").
    static bool password_shaped(std::string_view value) {
        if (value.empty() || std::string_view("-/~.%${<@").find(value[0]) != std::string_view::npos) return false;
        if (!std::any_of(value.begin(), value.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }))
            return false;
        const std::size_t equals = value.find('=');
        if (equals != std::string_view::npos &&
            std::all_of(value.begin(), value.begin() + static_cast<std::ptrdiff_t>(equals),
                        [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '.'; }))
            return false;
        const std::size_t colon = value.rfind(':');
        if (colon != std::string_view::npos && colon + 1 < value.size() &&
            std::all_of(value.begin() + static_cast<std::ptrdiff_t>(colon) + 1, value.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        return true;
    }

    void user_and_password(std::span<const CommandWord> words) {
        bool user = false;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string_view word = of(words[i].inner);
            if (user_option(word)) {
                // "/user:name" carries its value; the others take the next word, which is no option.
                if (word.size() > 6) user = true;
                if (i + 1 < words.size() && password_shaped(of(words[i + 1].inner))) user = true;
                continue;
            }
            if (!user || !password_option(word) || i + 1 >= words.size()) continue;
            if ((word == "-p" || word == "-P") && prompting_client(words, i)) continue;
            const Span value = words[i + 1].inner;
            const Span inner = inside_quotes(text_, value.start, value.end);
            if (!password_shaped(of(inner))) continue;
            password(inner);
            ++i;
        }
    }

    // "-Dkey=value" and Gradle's "-Pkey=value": an assignment whose key is judged by its words.
    void properties(std::span<const CommandWord> words) {
        for (const CommandWord& argument : words) {
            const std::string_view word = of(argument.inner);
            if (word.size() < 4 || word[0] != '-' || (word[1] != 'D' && word[1] != 'P')) continue;
            const std::size_t equals = word.find('=');
            if (equals == std::string_view::npos || equals < 3 || equals + 1 >= word.size()) continue;
            const std::string_view key = word.substr(2, equals - 2);
            const Holds holds = key_holds(key);
            if (holds == Holds::Nothing) continue;
            const Span value = inside_quotes(text_, argument.inner.start + equals + 1, argument.inner.end);
            const bool quoted = value.start != argument.inner.start + equals + 1;
            if (!key_value_credential(of(value), key, holds, quoted, {}, verdicts_)) continue;
            out_.push_back(value);
        }
    }

    // "--uri root:x@db01:3306", "-u user:x@host": the authority of a URI written without its scheme.
    void authority(std::span<const CommandWord> words) {
        for (std::size_t i = 0; i + 1 < words.size(); ++i) {
            const std::string_view word = of(words[i].inner);
            if (word != "--uri" && word != "--url" && word != "-u" && word != "--connect") continue;
            const Span value = words[i + 1].inner;
            const std::string_view written = of(value);
            if (written.find("://") != std::string_view::npos) continue;
            const std::size_t colon = written.find(':');
            const std::size_t at = written.rfind('@');
            if (colon == std::string_view::npos || at == std::string_view::npos || at < colon + 2 || colon == 0) continue;
            if (written.find('/') < at) continue;
            password({value.start + colon + 1, value.start + at});
        }
    }

    // "echo x | openconnect --passwd-on-stdin": an option that reads the password from what is piped in.
    void stdin_option(std::span<const CommandWord> words, std::size_t start) {
        bool reads = false;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string_view word = of(words[i].inner);
            if (!word.starts_with("--") || word.find("pass") == std::string_view::npos) continue;
            // "--password-stdin", "--passwd-on-stdin", and "--passphrase-fd 0": descriptor 0 is standard input.
            reads = reads || word.ends_with("stdin") ||
                    (word.ends_with("-fd") && i + 1 < words.size() && of(words[i + 1].inner) == "0");
        }
        if (!reads || start == 0 || text_[start - 1] != '|' || (start >= 2 && text_[start - 2] == '|')) return;
        const std::size_t pipe = start - 1;
        const std::size_t floor = pipe > kCommandReach ? pipe - kCommandReach : 0;
        const std::size_t feed = text_.substr(floor, pipe - floor).rfind('\n');
        const std::size_t line = feed == std::string_view::npos ? floor : floor + feed + 1;
        // The echo may follow a prompt or markup ("<pre>echo x | …"): found by its name, then split.
        const std::string_view segment = text_.substr(line, pipe - line);
        std::size_t echo = std::string_view::npos;
        for (const std::string_view name : {std::string_view("echo "), std::string_view("printf ")}) {
            const std::size_t at = segment.rfind(name);
            if (at == std::string_view::npos) continue;
            if (at > 0 && !command_gap(segment[at - 1]) && std::string_view(";(&>").find(segment[at - 1]) == std::string_view::npos)
                continue;
            if (echo == std::string_view::npos || at > echo) echo = at;
        }
        if (echo == std::string_view::npos) return;
        const std::vector<CommandWord> echoed = command_words(text_, line + segment.find(' ', echo), pipe);
        std::size_t n = 0;
        while (n < echoed.size() && of(echoed[n].inner).starts_with('-')) ++n;
        if (n + 1 == echoed.size()) password(echoed[n].inner);
    }

    // "composer config http-basic.host user x", "poetry config http-basic.repo user x": the
    // setting's two words are the user and the password.
    void basic_auth_config(std::span<const CommandWord> words) {
        for (std::size_t i = 0; i + 2 < words.size(); ++i) {
            if (!of(words[i].inner).starts_with("http-basic.")) continue;
            if (of(words[i + 1].inner).starts_with('-')) continue;
            const Span value = inside_quotes(text_, words[i + 2].inner.start, words[i + 2].inner.end);
            if (password_shaped(of(value))) password(value);
            return;
        }
    }

    void password(Span value) { password_value(text_, value, verdicts_, out_); }

    std::string_view text_;
    Verdicts* verdicts_;
    std::vector<Span>& out_;
};

}  // namespace

std::string command_pattern() {
    std::string names;
    for (const CommandRow& row : kTable) {
        std::string fenced(1, '|');
        fenced += command_name(row.command);
        fenced += '|';
        if (names.find(fenced) != std::string::npos) continue;
        names += fenced;
    }
    std::string alternation;
    for (std::size_t p = 1; p < names.size();) {
        const std::size_t end = names.find('|', p);
        std::string name = names.substr(p, end - p);
        std::string escaped;
        for (const char c : name) {
            if (c == '.' || c == '-' || c == '+') escaped += '\\';
            escaped += c;
        }
        alternation += (alternation.empty() ? "" : "|") + escaped;
        p = end + 2;
    }
    // Or an option that any command may take a password by: the gate of CommandOptions.
    return "(?m)(?:^|[ \\t;|&(`$/\\\\>])(?P<c>(?i:" + alternation + "))(?:\\.exe)?(?:[ \\t<]|$)" +
           "|(?P<o>[ \\t](?:-[uUD]|--user|-[uU]ser|/[rR][uU][ \\t]|/[uU][sS][eE][rR]:|--uri[ \\t=]|--url[ \\t=]|http-basic\\.)" +
           "|--pass[a-z-]*(?:-stdin|-fd[ \\t]+0)\\b)";
}

std::vector<std::string> command_row_triggers() {
    std::vector<std::string> out;
    for (const CommandRow& row : kTable) {
        std::string written(row.command);
        if (!row.flag.empty()) written.append(" ").append(row.flag);
        if (row.takes == Takes::Glued) written += "Xk9#a";
        if (std::find(out.begin(), out.end(), written) == out.end()) out.push_back(std::move(written));
    }
    return out;
}

std::vector<Span> command_passwords(std::string_view text, const Regex& command, Searcher& searcher, Verdicts* verdicts) {
    std::vector<Span> out;
    // Each command of the table with the rows of its name; a command's words end where the next
    // one is named, so a line naming command after command reads each word for one of them only.
    struct Named {
        std::size_t start;
        std::size_t after;
        std::span<const CommandRow* const> rows;
    };
    std::vector<Named> named;
    const int c = command.group("c");
    const int o = command.group("o");
    std::vector<std::size_t> option_hits;
    Match match;
    std::size_t from = 0;
    while (from < text.size() && searcher.find(command, text, from, match)) {
        const Span whole = match.span(text);
        from = std::max(whole.end, whole.start + 1);
        if (match.took_part(o)) {
            option_hits.push_back(whole.start);
            continue;
        }
        const Span name = match.span(text, c);
        // The space after the name may start the next command's match: "sudo chpasswd".
        from = std::max(name.end, whole.start + 1);
        const std::span<const CommandRow* const> rows = rows_of(text.substr(name.start, name.end - name.start));
        if (!rows.empty()) named.push_back(Named{name.start, whole.end, rows});
    }
    CommandLine line(text, verdicts, out);
    for (std::size_t i = 0; i < named.size(); ++i) {
        const std::size_t next = i + 1 < named.size() ? named[i + 1].start : text.size();
        line.read(named[i].rows, named[i].start, std::min(named[i].after, next), next);
    }
    if (!option_hits.empty()) CommandOptions(text, verdicts, out).read(option_hits);
    // A value the table's row and an option's grammar both find is one password, and so is a part
    // of it that one reading cut short where another read it whole: the whole value is kept.
    std::sort(out.begin(), out.end(),
              [](const Span& a, const Span& b) { return a.start != b.start ? a.start < b.start : a.end > b.end; });
    std::vector<Span> whole;
    whole.reserve(out.size());
    for (const Span& span : out) {
        if (!whole.empty() && span.end <= whole.back().end) continue;
        whole.push_back(span);
    }
    return whole;
}

}  // namespace secrets
