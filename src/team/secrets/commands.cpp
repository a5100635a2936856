// The table is data: adding a command is adding its rows. The command is found by one pattern;
// its line is split into words as the shell would, once, up to the end of the command (a line
// feed, "|", ";" or "&&") and at most kCommandReach bytes, so the pass stays linear in the text.
#include "team/secrets/commands.h"

#include <algorithm>
#include <iterator>
#include <cstdint>
#include <optional>

#include "core/utf8.h"
#include "team/secrets/credential_key.h"
#include "team/secrets/credential_shape.h"

namespace secrets {
namespace {

// In bytes. It bounds the words read after a command and also both looks backwards, to the start
// of a prompt's line and to the echo before a pipe.
constexpr std::size_t kCommandReach = 512;

// How a row finds its password among the words. Position, UserSlash, NetUse, Stdin and Prompt each
// have a method of their own in CommandLine; the others share the flag loop in apply, and
// after_mark then cuts the value where only a part of it is the password.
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

// One way one command takes a password. A command with several flags has several rows, and each
// row reads the same words on its own.
struct CommandRow {
    std::string_view command;  // the command, and its subcommand after a space
    std::string_view flag;     // empty: the command's plain words
    Takes takes;
    // Read for Position rows only. It counts from 1, after the subcommand and without words that
    // start with "-": in "rabbitmqctl add_user bob x" the x is word 2.
    int position = 0;
};

// Command names must be in lower case, because the name found in the text is lowered before it is
// compared. Subcommands and flags are compared exactly as written, so "-p" and "-P" are different
// flags.
constexpr CommandRow kTable[] = {
    {"docker login", "-p", Takes::Next},          {"docker login", "--password", Takes::Next},
    {"docker login", "--password-stdin", Takes::Stdin},
    {"podman login", "-p", Takes::Next},          {"podman login", "--password", Takes::Next},
    {"podman login", "--password-stdin", Takes::Stdin},
    {"helm registry", "-p", Takes::Next},         {"helm registry", "--password", Takes::Next},
    {"helm repo", "--password", Takes::Next},     {"buildah login", "-p", Takes::Next},
    {"skopeo login", "-p", Takes::Next},          {"nerdctl login", "-p", Takes::Next},
    {"redis-cli", "-a", Takes::Next},             {"redis-cli", "--pass", Takes::Next},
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
    {"impdp", "", Takes::UserSlash},              {"rman", "target", Takes::Next},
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
};

// "docker login" gives "docker"; a command without a space comes back whole, as substr then runs
// to the end.
std::string_view command_name(std::string_view command) { return command.substr(0, command.find(' ')); }

bool argument_gap(char c) { return c == ' ' || c == '\t'; }

// One word of a command line: as written, and without its quotes.
struct Argument {
    Span written;
    // Keeps the quotes when they are glued behind other characters, as in -p'x', because the
    // flag's length must be known before they can be taken off; inside_quotes does that later.
    Span inner;
};

// The words from `at` to the command's end.
std::vector<Argument> arguments_of(std::string_view text, std::size_t at, std::size_t limit) {
    // Spans are offsets into the whole text, not into the command, so part of a word can be handed
    // out as a result without shifting it.
    std::vector<Argument> out;
    std::size_t p = at;
    while (p < limit) {
        while (p < limit && argument_gap(text[p])) ++p;
        // A redirect ends the words too. A single "&" does not: it is read as part of a word, and
        // "&&" is looked for only where a word would begin.
        if (p >= limit || text[p] == '\r' || text[p] == '\n' || text[p] == '|' || text[p] == ';' ||
            text.substr(p).starts_with("&&") || text[p] == '<' || text[p] == '>')
            break;
        // HTML writes the shell's quotes as entities.
        bool entity_word = false;
        for (const std::string_view entity : {std::string_view("&quot;"), std::string_view("&#39;")}) {
            if (!text.substr(p).starts_with(entity)) continue;
            // Cutting the text at the limit keeps the search for the closing mark inside the
            // command's reach, while offsets still count from the text's start.
            const std::size_t close = text.substr(0, limit).find(entity, p + entity.size());
            if (close == std::string_view::npos) break;
            out.push_back(Argument{{p, close + entity.size()}, {p + entity.size(), close}});
            p = close + entity.size();
            entity_word = true;
            break;
        }
        // Needed because a continue inside the loop over the entities would only move on to the
        // next entity, not to the next word.
        if (entity_word) continue;
        const char quote = text[p];
        if (quote == '"' || quote == '\'') {
            const std::size_t close = text.substr(0, limit).find(quote, p + 1);
            // A quote without a partner before the limit ends the reading; the words found up to
            // here are still returned.
            if (close == std::string_view::npos) break;
            out.push_back(Argument{{p, close + 1}, {p + 1, close}});
            p = close + 1;
            continue;
        }
        const std::size_t start = p;
        // Stops at a quote as well, so that a quoted part behind a flag can be taken in whole,
        // blanks included: --password="a b" becomes one word.
        while (p < limit && !argument_gap(text[p]) && text[p] != '\r' && text[p] != '\n' && text[p] != '|' && text[p] != ';' &&
               text[p] != '<' && text[p] != '>' && text[p] != '"' && text[p] != '\'')
            ++p;
        // A quoted part glued to the word ("-p'x'", "--password=\"x\""): the quotes are the word's.
        if (p < limit && (text[p] == '"' || text[p] == '\'')) {
            const std::size_t close = text.substr(0, limit).find(text[p], p + 1);
            // Without a closing quote the part before it is stored as a plain word below, and the
            // next round ends at the open quote.
            if (close != std::string_view::npos) {
                out.push_back(Argument{{start, close + 1}, {start, close + 1}});
                p = close + 1;
                continue;
            }
        }
        if (p == start) break;  // a mark no word starts with
        out.push_back(Argument{{start, p}, {start, p}});
    }
    return out;
}

// The value span inside a word's text from `from`, without the quotes around it.
Span inside_quotes(std::string_view text, std::size_t from, std::size_t to) {
    // The length check keeps a lone quote from serving as both the opening and the closing one.
    // For -p'x' read from offset 2 to 5 the result is 3 to 4, the x alone.
    if (to >= from + 2 && (text[from] == '"' || text[from] == '\'') && text[to - 1] == text[from]) return {from + 1, to - 1};
    return {from, to};
}

// Reads the words after one found command by each table row of that name and appends the passwords
// to the caller's list. One object serves a whole text: read is called once per command found and
// keeps nothing between calls except what it appended.
class CommandLine {
public:
    CommandLine(std::string_view text, std::vector<Span>& out) : text_(text), out_(out) {}

    // Expects the command already in lower case, its start in the text, and the offset where the
    // match ended. The start is needed by the rows that look at what stands before the command.
    // The words are split once and shared by all rows.
    void read(std::string_view command, std::size_t command_start, std::size_t after) {
        const std::size_t limit = line_limit(after);
        const std::vector<Argument> words = arguments_of(text_, after, limit);
        for (const CommandRow& row : kTable) {
            if (command_name(row.command) != command) continue;
            std::size_t first = 0;
            // A longer row command means a subcommand: for "docker" the row "docker login" leaves
            // "login", which must be the first word. It is then skipped through first, so that it
            // is not counted as a plain word or read as a value.
            if (row.command.size() > command.size()) {
                const std::string_view sub = row.command.substr(command.size() + 1);
                if (words.empty() || !same(words[0].inner, sub)) continue;
                first = 1;
            }
            apply(row, words, first, command_start);
        }
    }

private:
    std::size_t line_limit(std::size_t at) const {
        // The end is fixed before the line feed is searched for, so a very long line costs no more
        // than the reach.
        const std::size_t end = std::min(text_.size(), at + kCommandReach);
        const std::size_t feed = text_.substr(0, end).find('\n', at);
        return feed == std::string_view::npos ? end : feed;
    }

    // Compares with case, unlike the search for the command's name.
    bool same(Span span, std::string_view word) const {
        return text_.substr(span.start, span.end - span.start) == word;
    }
    std::string_view of(Span span) const { return text_.substr(span.start, span.end - span.start); }

    void apply(const CommandRow& row, const std::vector<Argument>& words, std::size_t first, std::size_t command_start) {
        // These rows look at plain words, at the text before the command or at a pipe, so they
        // leave before the flag loop. What reaches the loop has a flag that stands before its
        // value.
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
                // The word must be longer than the flag, so a bare "-p" gives nothing, while "-px"
                // gives x.
                if (word.size() > row.flag.size() && word.starts_with(row.flag))
                    password(inside_quotes(text_, words[i].inner.start + row.flag.size(), words[i].inner.end));
                continue;
            }
            Span value{};
            if (word == row.flag) {
                if (i + 1 >= words.size()) continue;
                value = words[i + 1].inner;
                // A next word that starts with "-" is taken for another flag, not for the value.
                // The index stays where it is, so the next round examines that word as a flag
                // itself.
                if (of(value).starts_with('-')) continue;
                // Steps over the value, so that it is not compared with the flag in the next
                // round.
                ++i;
            } else if (word.size() > row.flag.size() + 1 && word.starts_with(row.flag) && word[row.flag.size()] == '=') {
                // The extra 1 passes the "=". Quotes after it are still part of the word and come
                // off here.
                value = inside_quotes(text_, words[i].inner.start + row.flag.size() + 1, words[i].inner.end);
            } else {
                continue;
            }
            after_mark(row.takes, value);
        }
    }

    // The part of the value that is the password, by how the row takes it.
    void after_mark(Takes takes, Span value) {
        // The first mark counts, so a password may contain the mark itself: "bob:a:b" gives "a:b".
        // Next takes the whole value and leaves through the default case.
        const std::string_view word = of(value);
        std::size_t mark = std::string_view::npos;
        switch (takes) {
            case Takes::UserPercent: mark = word.find('%'); break;
            case Takes::UserColon: mark = word.find(':'); break;
            case Takes::UserComma: mark = word.find(','); break;
            case Takes::PassPrefix:
                if (!word.starts_with("pass:")) return;
                // The offset of the colon in "pass:", so that the shared cut below starts right
                // after it.
                mark = 4;
                break;
            default: return password(value);
        }
        // A value without the mark, or with nothing after it, names only the user: in "bob:" the
        // mark is at 3 and the size is 4, so nothing is taken.
        if (mark == std::string_view::npos || mark + 1 >= word.size()) return;
        password({value.start + mark + 1, value.end});
    }

    void position(const CommandRow& row, const std::vector<Argument>& words, std::size_t first) {
        int n = row.position;
        // htpasswd reads the password from its arguments only with -b, and without a file with -n.
        if (row.command == "htpasswd") {
            // Short flags may be joined, so the letters are searched for inside each word that
            // starts with "-". "-b file bob x" keeps the table's 3, while "-nb bob x" has no file
            // and moves the password to word 2.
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
            // Ends at the n-th plain word whether or not password accepts it; with fewer words
            // nothing is taken.
            if (++seen == n) return password(words[i].inner);
        }
    }

    // "127.0.0.1:6379> AUTH default x", "AUTH x" alone on its line: written in capitals as the
    // server's commands are, at a prompt or the line's start, with one or two words and no more.
    void prompt(const std::vector<Argument>& words, std::size_t command_start) {
        // Taken from the text rather than from the lowered name, since the capitals matter here.
        // Four characters cover both rows, AUTH and AUTH2.
        const std::string_view name = text_.substr(command_start, 4);
        if (name != "AUTH" || words.empty() || words.size() > 2) return;
        std::size_t line = command_start;
        while (line > 0 && command_start - line < kCommandReach && text_[line - 1] != '\n') --line;
        const std::string_view before = text_.substr(line, command_start - line);
        const std::size_t lead = before.find_first_not_of(" \t");
        // Only blanks before the command means that it begins its line. Otherwise the text before
        // it, without trailing blanks, must end in ">", plain or as an HTML entity, as a prompt
        // does.
        if (lead != std::string_view::npos) {
            const std::string_view trimmed = before.substr(0, before.find_last_not_of(" \t") + 1);
            if (!trimmed.ends_with('>') && !trimmed.ends_with("&gt;")) return;
        }
        // With two words the first is the user, so the last one is the password in both forms.
        password(words.back().inner);
    }

    // Goes on after a find, unlike the other readings of plain words: each word that is left over
    // is offered. In "net use Z: \\srv\share x /user:bob" only x gets as far as password.
    void net_use(const std::vector<Argument>& words, std::size_t first) {
        for (std::size_t i = first; i < words.size(); ++i) {
            const std::string_view word = of(words[i].inner);
            if (word.starts_with('/') || word.starts_with("\\\\") || word == "*") continue;
            if (word.size() == 2 && word[1] == ':') continue;  // a drive
            password(words[i].inner);
        }
    }

    void user_slash(const std::vector<Argument>& words, std::size_t first) {
        for (std::size_t i = first; i < words.size(); ++i) {
            const std::string_view word = of(words[i].inner);
            if (word.starts_with('-')) continue;
            const std::size_t slash = word.find('/');
            // A slash at the start means a login without a user name, as in "sqlplus / as sysdba",
            // and no password stands there. Only the first plain word is examined, whatever it
            // holds.
            if (slash == std::string_view::npos || slash == 0) return;
            const std::size_t at = word.find('@', slash);
            const std::size_t end = at == std::string_view::npos ? word.size() : at;
            // For "bob/x@db" the slash is at 3 and the "@" at 5, which gives the one character at
            // 4. Without "@" the password runs to the word's end, and "bob/" gives nothing.
            if (end > slash + 1) password({words[i].inner.start + slash + 1, words[i].inner.start + end});
            return;
        }
    }

    // "echo x | sudo -S …", "echo 'user:x' | chpasswd": the word echoed into the command.
    void stdin_value(const CommandRow& row, const std::vector<Argument>& words, std::size_t first, std::size_t command_start) {
        // The command reads its input as a password only when the flag is present, as with sudo
        // and -S. An empty flag, as for chpasswd, skips this test.
        if (!row.flag.empty() &&
            std::none_of(words.begin() + static_cast<std::ptrdiff_t>(first), words.end(),
                         [&](const Argument& word) { return of(word.inner) == row.flag; }))
            return;
        // The pipe before the command, and the echo before the pipe, on the same line.
        std::size_t p = command_start;
        while (p > 0 && argument_gap(text_[p - 1])) --p;
        // Two bars are the shell's "or", which passes no output on, so only a single bar counts as
        // a pipe.
        if (p == 0 || text_[p - 1] != '|' || (p >= 2 && text_[p - 2] == '|')) return;
        const std::size_t pipe = p - 1;
        // The comparison comes first because the offsets are unsigned: subtracting the reach from
        // a pipe near the text's start would wrap around.
        const std::size_t floor = pipe > kCommandReach ? pipe - kCommandReach : 0;
        const std::size_t feed = text_.substr(floor, pipe - floor).rfind('\n');
        const std::size_t start = feed == std::string_view::npos ? floor : floor + feed + 1;
        const std::string_view segment = text_.substr(start, pipe - start);
        const std::size_t echo_at = segment.rfind("echo "), printf_at = segment.rfind("printf ");
        // Takes the one nearer to the pipe. A missing one is npos, the largest value, so max may
        // be used only when both were found.
        const std::size_t echo = echo_at == std::string_view::npos ? printf_at
                                 : printf_at == std::string_view::npos ? echo_at
                                                                       : std::max(echo_at, printf_at);
        // The name must begin a word, so "myecho x" is not taken for an echo. The first test also
        // keeps the read of the character before it inside the segment.
        if (echo == std::string_view::npos || (echo > 0 && !argument_gap(segment[echo - 1]) && segment[echo - 1] != ';' &&
                                               segment[echo - 1] != '(' && segment[echo - 1] != '&' &&
                                               segment[echo - 1] != '>'))
            return;
        // Begins at the blank after the name, which is there because both searched names end in
        // one, and stops at the pipe.
        const std::vector<Argument> echoed = arguments_of(text_, start + echo + segment.substr(echo).find(' '), pipe);
        for (const Argument& word : echoed) {
            const std::string_view value = of(word.inner);
            // Passes over options such as "-n" and a printf format: in "printf '%s\n' x" the x is
            // the word taken. The first word left is the only one read.
            if (value.starts_with('-') || value.starts_with('%')) continue;
            if (row.command == "chpasswd") {
                after_mark(Takes::UserColon, word.inner);
            } else {
                password(word.inner);
            }
            return;
        }
    }

    // The last step of each reading: only a value that passes the check below is added to the
    // list. The check is given the key "password" whatever the flag was called.
    void password(Span value) {
        // A value may end in a glued "\n" of echo or printf.
        if (of(value).ends_with("\\n")) value.end -= 2;
        // Cutting the two characters off may leave nothing, and quoted words may be empty from the
        // start.
        if (value.end <= value.start) return;
        if (!key_value_credential(of(value), "password", Holds::Password, true)) return;
        out_.push_back(value);
    }

    // A view and a reference: the text and the list belong to the caller and must outlive this
    // object.
    std::string_view text_;
    std::vector<Span>& out_;
};

}  // namespace

// Builds the search pattern from the table, so a new row's command is found without a second list
// to maintain.
std::string command_pattern() {
    std::string names;
    for (const CommandRow& row : kTable) {
        const std::string_view name = command_name(row.command);
        // Each name is stored between its own bars, so a search for "|gpg|" does not match inside
        // "|gpg2|", and a command with many rows enters the pattern once.
        if (names.find("|" + std::string(name) + "|") != std::string::npos) continue;
        names += "|" + std::string(name) + "|";
    }
    std::string alternation;
    for (std::size_t p = 1; p < names.size();) {
        const std::size_t end = names.find('|', p);
        std::string name = names.substr(p, end - p);
        std::string escaped;
        for (const char c : name) {
            // Only these three characters are escaped. A new command name with any other character
            // that has a meaning in a pattern needs it added here.
            if (c == '.' || c == '-' || c == '+') escaped += '\\';
            escaped += c;
        }
        alternation += (alternation.empty() ? "" : "|") + escaped;
        // Skips the closing bar and the next opening one: in "|gpg||gpg2|" the first name ends at
        // 4 and the second begins at 6.
        p = end + 2;
    }
    // The name may follow a line's start, a blank, a shell mark or a path separator, and must be
    // followed by a blank or the line's end, with ".exe" allowed between. So "/usr/bin/curl -s" is
    // found and "mycurl -s" is not. Group c holds the name alone, in any case.
    return "(?m)(?:^|[ \\t;|&(`$/\\\\>])(?P<c>(?i:" + alternation + "))(?:\\.exe)?(?:[ \\t]|$)";
}

// Expects the pattern built by command_pattern, as it reads group c. The spans come in the order
// of commands and then of table rows, not sorted by place: a piped password stands before its
// command.
std::vector<Span> command_passwords(std::string_view text, const Regex& command, Searcher& searcher) {
    std::vector<Span> out;
    CommandLine line(text, out);
    const int c = command.group("c");
    Match match;
    std::size_t from = 0;
    while (from < text.size() && searcher.find(command, text, from, match)) {
        const Span name = match.span(text, c);
        const Span whole = match.span(text);
        // Goes on after the command's name and not after its words, so in "sudo -S ldapsearch -w
        // x" the second command is found too. The maximum makes each round advance by at least one
        // byte.
        from = std::max(whole.end, whole.start + 1);
        std::string lower(text.substr(name.start, name.end - name.start));
        // Lowers ASCII letters only, independent of the locale, to match the table's spelling. The
        // text itself stays unchanged, and prompt relies on that.
        for (char& ch : lower) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
        line.read(lower, name.start, whole.end);
    }
    return out;
}

}  // namespace secrets
