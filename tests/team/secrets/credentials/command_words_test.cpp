// The words each command on a line is given: read once for the line, they must be what a reading
// of the command's own would give, wherever the command stands (inside quotes, after a cut word,
// past the end of another command) and wherever its limit cuts the line. And through the scan,
// passwords of commands named again and again on one line.
#include "team/secrets/credentials/command_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "team/secrets/scan_shown.h"

namespace team_secrets_command_words_test {

using secrets::CommandWord;

std::string shown(std::string_view text, const std::vector<CommandWord>& words) {
    std::string out;
    for (const CommandWord& word : words)
        out += "[" + std::string(text.substr(word.written.start, word.written.end - word.written.start)) + "]";
    return out;
}

std::string repeated(std::string_view unit, std::size_t times) {
    std::string out;
    for (std::size_t n = 0; n < times; ++n) out += unit;
    return out;
}

// Lines as a ticket's text holds them: plain, in HTML blocks, with entities for quotes; and lines
// long enough that a reading drops the words behind it.
const std::vector<std::string> kLines = {
    "az az az az az az az az az az az az",
    "7z -pa 7z -pb 7z '-pc d' 7z -p\"e f\" 7z",
    "az 'x az 'x az 'x az 'x az",
    "az \"a 'b\" az 'c \"d' az \"e az 'f",
    "az &quot;x az&quot; az &#39;y az &#39; az &quot;z",
    "az &quot;never closed az az az az",
    "az a\"glued az\" az -p\"x az az",
    "az x | az y ; az z && az w > f az < g az",
    "az x\naz y\r\naz z\n\naz",
    "az\t\taz   az\t  az",
    "<p>az login -p Pw9<br>az login -p Pw9</p>",
    "<pre>7z a -pSecret9 x.7z\n7z x -pSecret9 x.7z</pre>",
    "<ul><li>az login -u u -p p</li><li>az</li></ul>",
    "az az abcdefghijklmnopqrstuvwxyz az az 'abcdefghijklmnop' az",
    "az a&&b az &amp;&amp; az &&az",
    "\"az\" 'az' az\"\" az'' az",
    repeated("az ", 700),
    repeated("7z -pa 'b az' ", 300),
    repeated("az 'x az \"y ", 300),
};

TEST(CommandWords, EveryCommandGetsWhatAReadingOfItsOwnGives) {
    // Short reaches cut the lines at every word, quote and entity; limits grow from left to right
    // as a pass over the text gives them, and stop at a line feed.
    for (const std::string& line : kLines) {
        for (const std::size_t reach : {1, 3, 5, 8, 13, 21, 64}) {
            secrets::CommandWords words(line);
            for (std::size_t at = 0; at < line.size(); ++at) {
                const std::size_t feed = std::min(line.find('\n', at), line.size());
                const std::size_t limit = std::min({line.size(), at + reach, feed});
                const std::vector<CommandWord> fresh = secrets::command_words(line, at, limit);
                const auto shared = words.after(at, limit);
                EXPECT_EQ(shown(line, std::vector<CommandWord>(shared.begin(), shared.end())), shown(line, fresh))
                    << line << " from " << at << " to " << limit;
            }
        }
    }
}

TEST(CommandWords, ALimitThatFallsStartsAgain) {
    const std::string line = "az 'a b' az c az";
    secrets::CommandWords words(line);
    const auto far = words.after(3, line.size());
    EXPECT_EQ(shown(line, std::vector<CommandWord>(far.begin(), far.end())), "['a b'][az][c][az]");
    for (const std::size_t limit : {line.size(), std::size_t{6}, std::size_t{9}, std::size_t{11}}) {
        const auto near = words.after(3, limit);
        EXPECT_EQ(shown(line, std::vector<CommandWord>(near.begin(), near.end())), shown(line, secrets::command_words(line, 3, limit)))
            << limit;
    }
}

TEST(CommandWords, PasswordsOfCommandsNamedAgainAndAgain) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"az login -u dev -p Az9Login2024x az login -u dev -p Az9Login2024y",
         "az login -u dev -p [password] az login -u dev -p [password]"},
        {"7z 7z 7z a -pSeven9Zip2024x x.7z", "7z 7z 7z a -p[password] x.7z"},
        {"az az az \"x az login -p Az9Login2024z\" az", "az az az \"x az login -p [password]\" az"},
        {"<p>7z a -pSeven9Zip2024y x.7z<br>7z x -pSeven9Zip2024y x.7z</p>",
         "<p>7z a -p[password] x.7z<br>7z x -p[password] x.7z</p>"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(scan_shown::shown(text), expected) << text;
}

}  // namespace team_secrets_command_words_test
