// Every line is compared with the table once; an output is looked for on the next line, or within
// kReportLines lines for a report, so the pass is linear in the text.
#include "team/secrets/credentials/printed_secrets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/utf8.h"
#include "team/secrets/credentials/command_words.h"
#include "team/secrets/credentials/credential_key.h"
#include "team/secrets/credentials/credential_shape.h"

namespace secrets {
namespace printed_reading {

constexpr std::size_t kReportLines = 40;
constexpr std::size_t kKeyLength = 128;

enum class Needs : std::uint8_t {
    Nothing,     // the command prints the secret by itself
    Mark,        // `mark` stands on the command's line after it
    NamedValue,  // a word after it names a credential ("heroku config:get DATABASE_PASSWORD")
};

// Where the command stands on its line.
enum class Where : std::uint8_t {
    Prompt,    // the line's start, after a prompt
    Anywhere,  // inside another command ("ssh … -C 'printenv X'") or a pipe ("… | base64 -d")
};

struct Printing {
    std::string_view command;  // its words, as the shell reads them
    Needs needs;
    std::string_view mark;
    std::string_view label = {};  // empty: the next line is the output; else the report's line so labelled
    std::string_view also = {};   // a second mark the line needs besides
    Where where = Where::Prompt;
};

constexpr std::array<Printing, 22> kPrintings = {{
    {"kubectl", Needs::Mark, "secret", {}, "jsonpath"},
    {"kubectl", Needs::Mark, "secret", {}, "base64"},
    {"gcloud secrets versions access", Needs::Nothing, {}},
    {"op read", Needs::Nothing, {}},
    {"heroku config:get", Needs::NamedValue, {}},
    {"pass show", Needs::Nothing, {}},
    {"gopass show", Needs::Nothing, {}},
    {"bw get password", Needs::Nothing, {}},
    {"doppler secrets get", Needs::Mark, "--plain"},
    {"security find-generic-password", Needs::Mark, " -w"},
    {"security find-internet-password", Needs::Mark, " -w"},
    {"vault kv get", Needs::Mark, "-field"},
    {"vault read", Needs::Mark, "-field"},
    {"aws secretsmanager get-secret-value", Needs::Mark, "text"},
    {"az keyvault secret show", Needs::Mark, "tsv"},
    {"printenv", Needs::NamedValue, {}, {}, {}, Where::Anywhere},
    {"echo $", Needs::NamedValue, {}},
    {"| base64 -d", Needs::Nothing, {}, {}, {}, Where::Anywhere},
    {"| base64 --decode", Needs::Nothing, {}, {}, {}, Where::Anywhere},
    {".GetNetworkCredential().Password", Needs::Nothing, {}, {}, {}, Where::Anywhere},
    {"netsh wlan show profile", Needs::Mark, "key=clear", "Key Content"},
    {"netsh wlan show profile", Needs::Mark, "key=clear", "Zawarto\u015b\u0107 klucza"},
}};

// The prompts a copied command line starts with ("$ ", "user@host:~$ ", "PS C:\\> ", "C:\\> ", "# ",
// ">>> "): a first word that ends in one of these marks, with "PS " before it in PowerShell.
constexpr std::array<std::string_view, 4> kPromptMarks = {"$", "#", "%", ">"};

bool blank(char c) { return c == ' ' || c == '\t'; }

// Where the command starts on its line: after the line's start or a prompt ("$ ", "# ", "> ",
// "PS C:\\> ", "user@host:~$ "), and nowhere in a sentence.
bool at_prompt(std::string_view before) {
    std::size_t end = before.size();
    while (end > 0 && blank(before[end - 1])) --end;
    if (end == 0) return true;
    const char last = before[end - 1];
    return last == '$' || last == '#' || last == '>' || last == '%';
}

// The single word of an output line; empty when the line holds more.
Span only_word(std::string_view text, Span line) {
    std::size_t start = line.start, end = line.end;
    while (start < end && blank(text[start])) ++start;
    while (end > start && blank(text[end - 1])) --end;
    for (std::size_t p = start; p < end; ++p)
        if (blank(text[p])) return {};
    return Span{start, end};
}

bool names_credential(std::string_view rest) {
    for (std::size_t p = 0; p < rest.size();) {
        while (p < rest.size() && blank(rest[p])) ++p;
        const std::size_t start = p;
        while (p < rest.size() && !blank(rest[p])) ++p;
        std::string_view word = rest.substr(start, p - start);
        if (word.starts_with('-')) continue;
        while (!word.empty() && (word.front() == '"' || word.front() == '\'' || word.front() == '$')) word.remove_prefix(1);
        while (!word.empty() && (word.back() == '"' || word.back() == '\'' || word.back() == ')')) word.remove_suffix(1);
        const Holds holds = key_holds(word);
        if ((holds == Holds::Password || holds == Holds::Secret) && !key_about_credential(word)) return true;
    }
    return false;
}

// The row whose command the line runs, if any.
const Printing* printing(std::string_view text, Span line) {
    const std::string_view written = text.substr(line.start, line.end - line.start);
    for (const Printing& row : kPrintings) {
        const std::size_t at = written.find(row.command);
        if (at == std::string_view::npos) continue;
        if (row.where == Where::Prompt ? !at_prompt(written.substr(0, at)) : at > 0 && utf8::ascii_letter(written[at - 1]))
            continue;
        const std::size_t after = at + row.command.size();
        if (after < written.size() && !blank(written[after]) && row.needs != Needs::NamedValue && written[after] != '\'' &&
            written[after] != '"' && written[after] != ')')
            continue;
        const std::string_view rest = written.substr(after);
        if (row.needs == Needs::Mark && rest.find(row.mark) == std::string_view::npos) continue;
        if (!row.also.empty() && rest.find(row.also) == std::string_view::npos) continue;
        if (row.needs == Needs::NamedValue && !names_credential(rest)) continue;
        return &row;
    }
    return nullptr;
}

// A line's prompt: where the command after it starts (npos for a line with no prompt), whether it
// is "#" alone, as a comment or a heading starts too, and whether it is a database shell's
// ("sqlite>", "mysql>", "shop=#"), whose queries' rows are read elsewhere.
struct Prompt {
    std::size_t command = std::string_view::npos;
    bool bare = false;
    bool database = false;
};

Prompt prompt_of(std::string_view written) {
    Prompt out;
    std::size_t p = 0;
    while (p < written.size() && blank(written[p])) ++p;
    if (written.substr(p).starts_with("PS ")) p += 3;
    const std::size_t end = written.find_first_of(" \t", p);
    if (end == std::string_view::npos || end == p) return out;
    const std::string_view first = written.substr(p, end - p);
    const auto mark = std::find_if(kPromptMarks.begin(), kPromptMarks.end(), [&](std::string_view one) { return first.ends_with(one); });
    if (mark == kPromptMarks.end()) return out;
    const std::string_view before = first.substr(0, first.size() - mark->size());
    const bool letters = !before.empty() && std::all_of(before.begin(), before.end(), utf8::ascii_letter);
    out.database = (letters && *mark == ">" && before != "PS") || before.ends_with('=');
    out.bare = std::all_of(first.begin(), first.end(), [](char c) { return c == '#'; });
    out.command = end;
    while (out.command < written.size() && blank(written[out.command])) ++out.command;
    return out;
}

// A command's name as a shell or PowerShell runs it: "cat", "./show.sh", "/usr/bin/jq", "Get-Secret".
bool command_name(std::string_view word) {
    if (word.empty() || !(utf8::ascii_letter(word[0]) || word[0] == '.' || word[0] == '/')) return false;
    const bool verb_noun = word[0] >= 'A' && word[0] <= 'Z' && std::count(word.begin(), word.end(), '-') == 1;
    return std::all_of(word.begin(), word.end(), [&](char c) {
        return (c >= 'a' && c <= 'z') || utf8::ascii_digit(c) || c == '-' || c == '_' || c == '.' || c == '/' ||
               (verb_noun && utf8::ascii_letter(c));
    });
}

// What opens a command after a prompt: a command's name, or an expression of code that a shell of
// a language evaluates ("settings.STRIPE_SECRET", "[Environment]::GetEnvironmentVariable(…)").
bool opens_command(std::string_view word) {
    if (command_name(word)) return true;
    if (word.empty() || !(utf8::ascii_letter(word[0]) || word[0] == '[' || word[0] == '(' || word[0] == '$')) return false;
    return word.find_first_of(".([:") != std::string_view::npos;
}

// A command line read into its words: the words of every command on it (a pipe, ";", "&&" and
// "||" start another), where the last command starts, and whether the output goes to a file.
// The name of a file a command reads from or writes to is none of its words.
struct CommandLine {
    std::vector<CommandWord> words;
    std::vector<std::size_t> starts;  // the first word of each command
    bool to_file = false;
};

CommandLine read_command(std::string_view text, std::size_t start, std::size_t end) {
    CommandLine line;
    line.starts.push_back(0);
    bool target = false;  // the next word names a redirection's file
    for (std::size_t p = start; p < end;) {
        std::vector<CommandWord> words = command_words(text, p, end);
        if (!words.empty()) p = words.back().written.end;
        if (target && !words.empty()) words.erase(words.begin());
        target = false;
        const std::size_t word_end = p;
        line.words.insert(line.words.end(), words.begin(), words.end());
        while (p < end && command_gap(text[p])) ++p;
        if (p >= end) break;
        const char c = text[p];
        if (c == '|' || c == ';' || (c == '&' && p + 1 < end && text[p + 1] == '&')) {
            p += p + 1 < end && text[p + 1] == c ? 2 : 1;
            line.starts.push_back(line.words.size());
            continue;
        }
        if (c != '>' && c != '<') break;  // a quote left open: nothing more is read
        // The error stream's "2>" sends no output to a file.
        const bool glued = !line.words.empty() && line.words.back().written.end == word_end && word_end == p;
        const bool error_stream = glued && text.substr(line.words.back().written.start, 2) == "2>";
        if (glued && (error_stream || text[line.words.back().written.start] == '&')) line.words.pop_back();
        if (c == '>' && !error_stream) line.to_file = true;
        p += p + 1 < end && text[p + 1] == c ? 2 : 1;
        target = true;
    }
    return line;
}

bool names_by_key(std::string_view part) {
    const Holds holds = key_holds(part);
    return (holds == Holds::Password || holds == Holds::Secret) && !key_about_credential(part);
}

// Whether a command's word names a credential by its key words: a path
// ("/run/secrets/db_password", "/etc/app/api.key"), a key (".database.password",
// "[\"db\"][\"password\"]"), a variable, a called function ("keyring.get_password(…)") or an
// option's value ("--keys=database-password"). An option's own name says how the command runs,
// not what it reads.
bool word_names_credential(std::string_view word) {
    if (word.starts_with('-')) {
        const std::size_t equals = word.find('=');
        if (equals == std::string_view::npos) return false;
        word.remove_prefix(equals + 1);
    }
    const auto in_part = [](char c) { return utf8::ascii_letter(c) || utf8::ascii_digit(c) || c == '_' || c == '-' || c == '.'; };
    for (std::size_t p = 0; p < word.size();) {
        while (p < word.size() && !in_part(word[p])) ++p;
        const std::size_t start = p;
        while (p < word.size() && in_part(word[p])) ++p;
        std::string_view part = word.substr(start, p - start);
        while (!part.empty() && part.front() == '.') part.remove_prefix(1);
        while (!part.empty() && part.back() == '.') part.remove_suffix(1);
        if (part.empty()) continue;
        // A file's name read whole ("api.key"), and each of its words ("db_password.txt").
        if (part.find('.') != std::string_view::npos && names_by_key(part)) return true;
        for (std::size_t q = 0; q <= part.size();) {
            const std::size_t dot = std::min(part.find('.', q), part.size());
            if (dot > q && names_by_key(part.substr(q, dot - q))) return true;
            q = dot + 1;
        }
    }
    return false;
}

// A word that shows itself as code rather than prose: a path, a key, a variable, an option.
bool code_word(std::string_view word) { return word.find_first_of("/._$[(=:-") != std::string_view::npos; }

// What a command line's words name: a credential in its last command (the command whose output is
// shown), and a credential by a word written as code, anywhere on the line.
struct Naming {
    bool last = false;
    bool code = false;
};

Naming naming(std::string_view text, const CommandLine& line) {
    Naming out;
    const auto of = [&](Span span) { return text.substr(span.start, span.end - span.start); };
    for (std::size_t i = 0; i < line.words.size(); ++i) {
        const std::string_view inner = of(line.words[i].inner);
        bool names = word_names_credential(of(line.words[i].written).starts_with('-') ? of(line.words[i].written) : inner);
        // A tool named after what it keeps: "secret-tool", "Get-Secret".
        if (!names && i == 0) {
            for (const std::string& word : key_words(inner)) {
                const Holds holds = key_holds(word);
                names = names || holds == Holds::Password || holds == Holds::Secret;
            }
        }
        if (!names) continue;
        out.last = out.last || i >= line.starts.back();
        out.code = out.code || code_word(inner);
    }
    return out;
}

// A command that changes a file or the shell's state and prints nothing when it succeeds: what
// follows it is no output of the file it names ("chmod 600 /etc/app/api.key⏎Sprawdzone").
bool prints_nothing(std::string_view name) {
    static constexpr std::string_view kSilent[] = {"chmod", "chown", "chgrp", "rm",    "mv",     "cp",   "touch",
                                                   "mkdir", "ln",    "shred", "export", "unset", "source", "vi",
                                                   "vim",   "nano",  "setx"};
    return std::find(std::begin(kSilent), std::end(kSilent), name) != std::end(kSilent);
}

// The command the last command of a line runs, past "sudo" and its options.
std::string_view run_name(std::string_view text, const CommandLine& line) {
    const auto of = [&](std::size_t i) { return text.substr(line.words[i].inner.start, line.words[i].inner.end - line.words[i].inner.start); };
    std::size_t i = line.starts.back();
    if (i < line.words.size() && of(i) == "sudo")
        for (++i; i < line.words.size() && of(i).starts_with('-');) ++i;
    return i < line.words.size() ? of(i) : std::string_view();
}

// A command line whose last command reads what a credential's name names, its output not sent to a
// file: "$ cat /run/secrets/db_password", "PS C:\\> Get-Secret -Name SqlSa -AsPlainText",
// ">>> settings.STRIPE_SECRET", and with no prompt a command alone on its line, its name first and
// the credential named by a word of code ("cat /etc/app/api.key"). A "#" alone starts comments and
// headings too: after it the command is a name and more words.
bool names_secret_command(std::string_view written, const CommandLine& line, const Naming& named, bool prompted,
                          bool bare, std::string_view text) {
    if (!named.last || line.to_file || line.words.empty() || prints_nothing(run_name(text, line))) return false;
    const Span first = line.words.front().written;
    const std::string_view name = text.substr(first.start, first.end - first.start);
    if (prompted && !bare) return opens_command(name);
    // The name and the words after it, apart: "id;name;token_type" is a row of values.
    const bool apart = line.words.size() >= 2 && first.end < text.size() && blank(text[first.end]);
    if (!apart || !command_name(name)) return false;
    if (prompted) return true;
    const char last = written.back();
    return named.code && std::string_view(".,:;!?").find(last) == std::string_view::npos;
}

// A comment under a command that only repeats the key it printed ("# database-password"), as some
// commands print the key's name before its value.
bool repeats_key(std::string_view text, Span line, std::string_view command) {
    std::string_view written = utf8::trimmed(text.substr(line.start, line.end - line.start));
    if (!written.starts_with('#')) return false;
    written = utf8::trimmed(written.substr(1));
    // A key's name is short: a long word is sought on the command's line no further.
    return !written.empty() && written.size() <= kKeyLength && written.find_first_of(" \t") == std::string_view::npos &&
           word_names_credential(written) && command.find(written) != std::string_view::npos;
}

// The word of an output line without the quotes a language's shell prints a string in
// ("'whsec_…'").
Span unquoted(std::string_view text, Span word) {
    if (word.end - word.start < 3) return word;
    const char open = text[word.start];
    if ((open == '\'' || open == '"') && text[word.end - 1] == open) return Span{word.start + 1, word.end - 1};
    return word;
}

// A key's assignment printed whole ("db_password=", "DB_PASSWORD=x"): the value, if any, is the
// assignment's reader's, and the key's name is none.
bool key_assignment(std::string_view value) {
    const std::size_t equals = value.find('=');
    return equals != std::string_view::npos && equals > 0 && key_holds(value.substr(0, equals)) != Holds::Nothing;
}

// A word a command whose words name a credential prints in its output's place: the credential
// whatever its letters ("rubinowy", "MglistyPoranek"), unless it stands for none, tells a state
// or answers.
bool printed_word(std::string_view value, bool quoted) {
    return value.back() != ':' && value_in_its_place(value) && !stands_for_none(value, "password", quoted) &&
           !about_word(value) && !reply_word(value);
}

// A file's or key's name in small letters that names a credential ("db_password", "smtp-pass.txt"):
// what a command that lists them prints.
bool listed_name(std::string_view value) {
    const bool name = std::all_of(value.begin(), value.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || utf8::ascii_digit(c) || c == '_' || c == '-' || c == '.';
    });
    return name && key_holds(value) != Holds::Nothing;
}

// A number a command counts with ("grep -c password"): up to eight digits.
bool counted_number(std::string_view value) {
    return value.size() <= 8 && std::all_of(value.begin(), value.end(), utf8::ascii_digit);
}

// The value of the report's line labelled `label`: "Key Content            : x".
Span labelled_value(std::string_view text, Span line, std::string_view label) {
    std::size_t p = line.start;
    while (p < line.end && blank(text[p])) ++p;
    if (text.substr(p, line.end - p).substr(0, label.size()) != label) return {};
    p += label.size();
    while (p < line.end && blank(text[p])) ++p;
    if (p >= line.end || text[p] != ':') return {};
    return only_word(text, Span{p + 1, line.end});
}

}  // namespace printed_reading

std::vector<std::string_view> printed_secret_triggers() {
    std::vector<std::string_view> out;
    for (const printed_reading::Printing& row : printed_reading::kPrintings) {
        for (const std::string_view word : {row.command, row.mark, row.label, row.also})
            if (!word.empty()) out.push_back(word);
    }
    for (const std::string_view mark : printed_reading::kPromptMarks) out.push_back(mark);
    return out;
}

std::vector<SlotValue> printed_secrets(std::string_view text, const std::vector<Span>& lines) {
    using namespace printed_reading;
    std::vector<SlotValue> out;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string_view written = text.substr(lines[i].start, lines[i].end - lines[i].start);
        const Prompt prompt = prompt_of(written);
        const bool prompted = prompt.command != std::string_view::npos && !prompt.database;
        const bool bare = prompt.bare;
        std::size_t start = prompt.command != std::string_view::npos ? prompt.command : 0;
        while (start < written.size() && blank(written[start])) ++start;
        const Printing* row = printing(text, lines[i]);
        // A line of prose is no command: with no prompt, a command's name opens the line.
        if (!row && !prompted) {
            const std::size_t name_end = written.find_first_of(" \t", start);
            if (name_end == std::string_view::npos || prompt.database || !command_name(written.substr(start, name_end - start)))
                continue;
        }
        const CommandLine line = read_command(text, lines[i].start + start, lines[i].end);
        // What goes to a file is not shown.
        if (line.to_file) continue;
        const Naming named = naming(text, line);
        const bool generic = !row && !prompt.database && names_secret_command(written, line, named, prompted, bare, text);
        if (!row && !generic) continue;
        if (generic || row->label.empty()) {
            std::size_t next = i + 1;
            if (next + 1 < lines.size() && repeats_key(text, lines[next], written)) ++next;
            // A blank line under the command: it printed nothing.
            const std::string_view between = text.substr(lines[next - 1].end, lines[next].start - lines[next - 1].end);
            if (std::count(between.begin(), between.end(), '\n') > 1) continue;
            const Span whole = only_word(text, lines[next]);
            const Span word = unquoted(text, whole);
            const bool quoted = word.start != whole.start;
            const std::string_view value = text.substr(word.start, word.end - word.start);
            if (word.end <= word.start || value.front() == '$' || value.front() == '#' || key_assignment(value)) continue;
            // A name the command lists ("db_password" under "ls /run/secrets") is no output of a value.
            if (generic && (listed_name(value) || counted_number(value))) continue;
            // After a prompt, a command whose words of code name a credential prints it whatever
            // its letters; a plain word ("kubectl get secret", "pass ls") may name a kind, and a
            // command of the table may name the store ("get secret db-creds … {.data.username}"),
            // not the value read.
            const bool loose = prompted && named.code && (generic || row->needs == Needs::NamedValue);
            if (!key_value_credential(value, "password", Holds::Password, quoted) && !(loose && printed_word(value, quoted)))
                continue;
            out.push_back(SlotValue{word, true});
            i = next;
            continue;
        }
        const std::size_t last = std::min(lines.size(), i + 1 + kReportLines);
        for (std::size_t j = i + 1; j < last; ++j) {
            const Span word = labelled_value(text, lines[j], row->label);
            if (word.end <= word.start) continue;
            if (key_value_credential(text.substr(word.start, word.end - word.start), "password", Holds::Password, false))
                out.push_back(SlotValue{word, true});
            i = j;
            break;
        }
    }
    return out;
}

}  // namespace secrets
