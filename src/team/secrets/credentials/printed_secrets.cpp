// Every line is compared with the table once; an output is looked for on the next line, or within
// kReportLines lines for a report, so the pass is linear in the text.
#include "team/secrets/credentials/printed_secrets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/utf8.h"
#include "team/secrets/credentials/credential_key.h"

namespace secrets {
namespace printed_reading {

constexpr std::size_t kReportLines = 40;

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

// The prompts a copied command line starts with ("$ ", "user@host:~$ ", "PS C:\\> ", "C:\\> ", "# "):
// a first word that ends in one of these marks, with "PS " before it in PowerShell.
constexpr std::array<std::string_view, 5> kPromptMarks = {"$", "#", "%", ">", "&gt;"};

bool blank(char c) { return c == ' ' || c == '\t'; }

// Where the command starts on its line: after the line's start, a prompt ("$ ", "# ", "> ",
// "PS C:\\> ", "user@host:~$ ") or markup, and nowhere in a sentence.
bool at_prompt(std::string_view before) {
    std::size_t end = before.size();
    while (end > 0 && blank(before[end - 1])) --end;
    if (end == 0) return true;
    const char last = before[end - 1];
    return last == '$' || last == '#' || last == '>' || last == '%';
}

// The single word of an output line, without the markup around it; empty when the line holds more.
Span only_word(std::string_view text, Span line) {
    std::size_t start = line.start, end = line.end;
    while (start < end && (blank(text[start]) || text[start] == '<')) {
        if (text[start] == '<') {
            const std::size_t close = text.substr(0, end).find('>', start);
            if (close == std::string_view::npos) return {};
            start = close + 1;
        } else {
            ++start;
        }
    }
    while (end > start && (blank(text[end - 1]) || text[end - 1] == '>')) {
        if (text[end - 1] == '>') {
            const std::size_t open = text.substr(start, end - start).rfind('<');
            if (open == std::string_view::npos) return {};
            end = start + open;
        } else {
            --end;
        }
    }
    for (std::size_t p = start; p < end; ++p)
        if (blank(text[p]) || text[p] == '<') return {};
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

// Where the command after a line's prompt starts, or npos for a line with no prompt. Markup before
// the prompt is passed over ("<pre>$ …", "<code>PS C:\\> …").
std::size_t after_prompt(std::string_view written) {
    std::size_t p = 0;
    for (;;) {
        while (p < written.size() && blank(written[p])) ++p;
        if (p >= written.size() || written[p] != '<') break;
        const std::size_t close = written.find('>', p);
        if (close == std::string_view::npos) return std::string_view::npos;
        p = close + 1;
    }
    if (written.substr(p).starts_with("PS ")) p += 3;
    const std::size_t end = written.find_first_of(" \t", p);
    if (end == std::string_view::npos || end == p) return std::string_view::npos;
    const std::string_view first = written.substr(p, end - p);
    const auto mark = std::find_if(kPromptMarks.begin(), kPromptMarks.end(), [&](std::string_view one) { return first.ends_with(one); });
    if (mark == kPromptMarks.end()) return std::string_view::npos;
    // A database shell's prompt ("sqlite>", "mysql>", "shop=#"): its queries' rows are read elsewhere.
    const std::string_view before = first.substr(0, first.size() - mark->size());
    const bool letters = !before.empty() && std::all_of(before.begin(), before.end(), utf8::ascii_letter);
    if ((letters && (*mark == ">" || *mark == "&gt;")) || before.ends_with('=')) return std::string_view::npos;
    std::size_t command = end;
    while (command < written.size() && blank(written[command])) ++command;
    return command;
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

// Whether the command's output goes to a file: a ">" outside quotes that is not the error
// stream's ("2>/dev/null").
bool redirected(std::string_view command) {
    char quote = 0;
    for (std::size_t p = 0; p < command.size(); ++p) {
        const char c = command[p];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') quote = c;
        const bool greater = c == '>' || command.substr(p).starts_with("&gt;");
        if (greater && (p == 0 || command[p - 1] != '2')) return true;
    }
    return false;
}

// Whether a part of a command's word names a credential by its key words: a path
// ("/run/secrets/db_password"), a key (".database.password", "[\"db\"][\"password\"]"), an
// option's value ("--name=smtp-pass") or the command itself ("Get-Secret"). An option's own name
// says how the command runs, not what it reads.
bool word_names_credential(std::string_view word) {
    if (word.starts_with('-')) {
        const std::size_t equals = word.find('=');
        if (equals == std::string_view::npos) return false;
        word.remove_prefix(equals + 1);
    }
    for (std::size_t p = 0; p < word.size();) {
        while (p < word.size() && !(utf8::ascii_letter(word[p]) || utf8::ascii_digit(word[p]) || word[p] == '_' || word[p] == '-'))
            ++p;
        const std::size_t start = p;
        while (p < word.size() && (utf8::ascii_letter(word[p]) || utf8::ascii_digit(word[p]) || word[p] == '_' || word[p] == '-'))
            ++p;
        const std::string_view part = word.substr(start, p - start);
        if (part.empty()) continue;
        const Holds holds = key_holds(part);
        if ((holds == Holds::Password || holds == Holds::Secret) && !key_about_credential(part)) return true;
    }
    return false;
}

// A command at a prompt that reads something a credential's name names, its output not sent to a
// file: "$ cat /run/secrets/db_password", "$ jq -r '.database.password' prod.json",
// "PS C:\\> Get-Secret -Name SqlSa -AsPlainText".
bool names_secret_command(std::string_view written) {
    const std::size_t start = after_prompt(written);
    if (start == std::string_view::npos) return false;
    const std::string_view command = written.substr(start);
    const std::size_t name_end = std::min(command.find_first_of(" \t"), command.size());
    if (!command_name(command.substr(0, name_end)) || redirected(command)) return false;
    // A tool named after what it keeps: "secret-tool", "Get-Secret".
    for (const std::string& word : key_words(command.substr(0, name_end))) {
        const Holds holds = key_holds(word);
        if (holds == Holds::Password || holds == Holds::Secret) return true;
    }
    for (std::size_t p = name_end; p < command.size();) {
        while (p < command.size() && blank(command[p])) ++p;
        const std::size_t word = p;
        while (p < command.size() && !blank(command[p])) ++p;
        if (p > word && word_names_credential(command.substr(word, p - word))) return true;
    }
    return false;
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
        const Printing* row = printing(text, lines[i]);
        const bool named = !row && names_secret_command(text.substr(lines[i].start, lines[i].end - lines[i].start));
        if (!row && !named) continue;
        if (named || row->label.empty()) {
            const Span word = only_word(text, lines[i + 1]);
            const std::string_view value = text.substr(word.start, word.end - word.start);
            // A name the command lists ("db_password" under "ls /run/secrets") is no output of a value.
            if (word.end > word.start && value.front() != '$' && value.front() != '#' &&
                (!named || !(listed_name(value) || counted_number(value))) &&
                key_value_credential(value, "password", Holds::Password, false)) {
                out.push_back(SlotValue{word, true});
                ++i;
            }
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
