// Cutting a text into search words. Letters are counted before folding (folding never changes how
// many there are), and the stemmer is asked about the lower-case piece, marks and all, because
// that is what its dictionary holds.
#include "team/meetings/words.h"

#include <algorithm>
#include <array>

#include "core/utf8.h"
#include "team/meetings/stemmer.h"

namespace meetings {

namespace {

constexpr std::array<std::string_view, 8> kStopWords = {"oraz", "team", "with", "from", "przez", "zespol", "zespolu", "zespole"};

bool stop_word(std::string_view word) {
    return std::find(kStopWords.begin(), kStopWords.end(), word) != kStopWords.end();
}

void add_piece(const utf8::Chars& piece, Words& out) {
    const std::size_t letters = utf8::count_alphabetic(piece);
    if (letters < 4) return;
    const std::string lower = utf8::encode(piece);
    std::string word = utf8::polish_base(lower);
    if (stop_word(word)) return;
    std::string stem = letters == 4 ? word : utf8::polish_base(meetings::stem(lower));
    out.insert(Word{std::move(word), std::move(stem)});
}

}  // namespace

Words words(std::string_view text) {
    Words out;
    const utf8::Chars lowered = utf8::decode(utf8::folded(text));
    utf8::Chars piece;
    for (const char32_t c : lowered) {
        if (utf8::alphanumeric(c)) {
            piece.push_back(c);
            continue;
        }
        add_piece(piece, out);
        piece.clear();
    }
    add_piece(piece, out);
    return out;
}

std::vector<std::string> stems(const Words& words) {
    std::vector<std::string> out;
    out.reserve(words.size() * 2);
    for (const Word& pair : words) {
        out.push_back(pair.word);
        out.push_back(pair.stem);
    }
    return out;
}

}  // namespace meetings
