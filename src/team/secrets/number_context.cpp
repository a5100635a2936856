/*
 * Judges a number by its neighbourhood: labels are found by walking backwards from it word by
 * word, currencies by looking directly at both its sides. Each word on the way is reduced to
 * unmarked lower case and looked up in a fixed table, and the walk ends at the first label that
 * settles the matter, at a character that parts sentences or lines, or when its allowance of
 * words, numbers or bytes is used up. The phone checks at the end combine both looks with the
 * shape checks. Nothing is kept between calls.
 */
#include "team/secrets/number_context.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/utf8.h"
#include "team/secrets/checks.h"

namespace secrets {
namespace {

using utf8::ascii_digit;
using utf8::ascii_letter;

// How far back a label is looked for, in bytes and in words that are no label.
constexpr std::size_t kLookBack = 120;
// Unknown words that may be passed on the way to a label; the fourth ends the search. Words of
// `kTransparent` are not counted.
constexpr int kWordsBetween = 3;
// Earlier numbers of a list that may be passed on the way to the shared label; the third ends the
// search.
constexpr int kNumbersBetween = 2;

struct CueWord {
    std::string_view word;  // lower case, Polish letters without their marks
    bool prefix;            // also the start of a longer word (its declensions)
    Cue cue;
};

// Read from the top, the first match winning, so an entry must not be shadowed by an earlier
// prefix with another cue. Words have to be in the form `reduced` gives, or they never match. The
// prefix flag keeps short words strict: "kom" matches only itself, so "komputer" is no label,
// while "komor" also takes "komorkowy".
constexpr std::array kCueWords = {
    // Phones.
    CueWord{"tel", false, Cue::Phone}, CueWord{"telefon", true, Cue::Phone}, CueWord{"phone", true, Cue::Phone},
    CueWord{"mobile", false, Cue::Phone}, CueWord{"mob", false, Cue::Phone}, CueWord{"mobil", true, Cue::Phone},
    CueWord{"kom", false, Cue::Phone}, CueWord{"komor", true, Cue::Phone}, CueWord{"cell", false, Cue::Phone},
    CueWord{"fax", false, Cue::Phone}, CueWord{"faks", true, Cue::Phone}, CueWord{"sms", false, Cue::Phone},
    CueWord{"whatsapp", false, Cue::Phone}, CueWord{"gsm", false, Cue::Phone}, CueWord{"dzwon", true, Cue::Phone},
    CueWord{"zadzwon", true, Cue::Phone}, CueWord{"call", false, Cue::Phone}, CueWord{"kontakt", true, Cue::Phone},
    CueWord{"contact", false, Cue::Phone}, CueWord{"infolini", true, Cue::Phone}, CueWord{"hotline", false, Cue::Phone},
    CueWord{"biuro", false, Cue::Phone}, CueWord{"biura", false, Cue::Phone}, CueWord{"biurze", false, Cue::Phone},
    CueWord{"sekretariat", true, Cue::Phone}, CueWord{"recepcj", true, Cue::Phone}, CueWord{"centrala", false, Cue::Phone},
    CueWord{"centrali", false, Cue::Phone}, CueWord{"numerem", false, Cue::Phone},
    // Documents: what follows is their number.
    CueWord{"fv", false, Cue::Document}, CueWord{"faktur", true, Cue::Document}, CueWord{"invoice", true, Cue::Document},
    CueWord{"zamowien", true, Cue::Document}, CueWord{"order", true, Cue::Document}, CueWord{"zleceni", true, Cue::Document},
    CueWord{"umow", true, Cue::Document}, CueWord{"ref", false, Cue::Document}, CueWord{"sygn", true, Cue::Document},
    CueWord{"paragon", true, Cue::Document}, CueWord{"dokument", true, Cue::Document}, CueWord{"zglosz", true, Cue::Document},
    CueWord{"ticket", true, Cue::Document}, CueWord{"przesylk", true, Cue::Document}, CueWord{"paczk", true, Cue::Document},
    CueWord{"tracking", false, Cue::Document}, CueWord{"transakcj", true, Cue::Document}, CueWord{"proforma", false, Cue::Document},
    CueWord{"korekt", true, Cue::Document}, CueWord{"regon", false, Cue::Document}, CueWord{"krs", false, Cue::Document},
    CueWord{"wz", false, Cue::Document}, CueWord{"pz", false, Cue::Document}, CueWord{"id", false, Cue::Document},
    CueWord{"sku", false, Cue::Document}, CueWord{"ean", false, Cue::Document}, CueWord{"isbn", false, Cue::Document},
    CueWord{"build", false, Cue::Document}, CueWord{"commit", false, Cue::Document}, CueWord{"pr", false, Cue::Document},
    // Amounts.
    CueWord{"budzet", true, Cue::Amount}, CueWord{"budget", true, Cue::Amount}, CueWord{"kwot", true, Cue::Amount},
    CueWord{"amount", true, Cue::Amount}, CueWord{"przychod", true, Cue::Amount}, CueWord{"revenue", true, Cue::Amount},
    CueWord{"koszt", true, Cue::Amount}, CueWord{"cost", true, Cue::Amount}, CueWord{"cena", false, Cue::Amount},
    CueWord{"ceny", false, Cue::Amount}, CueWord{"cenie", false, Cue::Amount}, CueWord{"cene", false, Cue::Amount},
    CueWord{"price", true, Cue::Amount}, CueWord{"wartosc", true, Cue::Amount}, CueWord{"suma", false, Cue::Amount},
    CueWord{"sumy", false, Cue::Amount}, CueWord{"sume", false, Cue::Amount}, CueWord{"total", false, Cue::Amount},
    CueWord{"saldo", false, Cue::Amount}, CueWord{"salda", false, Cue::Amount}, CueWord{"obrot", true, Cue::Amount},
    CueWord{"zysk", true, Cue::Amount}, CueWord{"profit", true, Cue::Amount}, CueWord{"strat", true, Cue::Amount},
    CueWord{"wynagrodzeni", true, Cue::Amount}, CueWord{"dochod", true, Cue::Amount}, CueWord{"wydatk", true, Cue::Amount},
    CueWord{"oplat", true, Cue::Amount}, CueWord{"zaliczk", true, Cue::Amount}, CueWord{"kapital", true, Cue::Amount},
    CueWord{"sprzedaz", true, Cue::Amount}, CueWord{"sales", false, Cue::Amount},
    // Personal numbers.
    CueWord{"pesel", true, Cue::Pesel}, CueWord{"nip", true, Cue::Nip},
    CueWord{"konto", false, Cue::Account}, CueWord{"konta", false, Cue::Account}, CueWord{"koncie", false, Cue::Account},
    CueWord{"rachun", true, Cue::Account}, CueWord{"iban", false, Cue::Account}, CueWord{"nrb", false, Cue::Account},
    CueWord{"account", false, Cue::Account}, CueWord{"przelew", true, Cue::Account},
    CueWord{"karta", false, Cue::Card}, CueWord{"karty", false, Cue::Card}, CueWord{"karte", false, Cue::Card},
    CueWord{"karcie", false, Cue::Card}, CueWord{"karta", false, Cue::Card}, CueWord{"card", false, Cue::Card},
    CueWord{"visa", false, Cue::Card}, CueWord{"mastercard", false, Cue::Card},
    CueWord{"dowod", true, Cue::Identity}, CueWord{"osobist", true, Cue::Identity}, CueWord{"paszport", true, Cue::Identity},
    CueWord{"passport", false, Cue::Identity}, CueWord{"seria", false, Cue::Identity}, CueWord{"serii", false, Cue::Identity},
    CueWord{"cvv", false, Cue::Cvv}, CueWord{"cvc", false, Cue::Cvv}, CueWord{"cvv2", false, Cue::Cvv},
    CueWord{"cvc2", false, Cue::Cvv}, CueWord{"cvn", false, Cue::Cvv}, CueWord{"csc", false, Cue::Cvv},
    CueWord{"exp", false, Cue::Expiry}, CueWord{"expir", true, Cue::Expiry}, CueWord{"expires", false, Cue::Expiry},
    CueWord{"wazn", true, Cue::Expiry}, CueWord{"thru", false, Cue::Expiry}, CueWord{"valid", false, Cue::Expiry},
};

// Words that stand between a label and its number without counting: "nr", "numer", "do".
constexpr std::array<std::string_view, 16> kTransparent = {"nr",  "numer", "numeru", "no",  "number", "do",
                                                           "vat", "ue",    "eu",     "i",   "lub",    "or",
                                                           "oraz", "albo", "and",    "the"};

// The word reduced for the tables: lower case, Polish letters without their marks.
std::string reduced(std::string_view word) {
    // Plain ASCII words, the common case in the walk, are lowered byte by byte; only others pay
    // for Unicode folding and the removal of Polish marks.
    const bool ascii = std::all_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) return utf8::polish_base(utf8::folded(word));
    std::string out(word);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Expects a word already reduced. The length check also guarantees that `front()` below has a
// character to read, and the comparison of first letters spares most entries the full one.
Cue cue_of_reduced(std::string_view word) {
    if (word.size() < 2 || word.size() > 32) return Cue::None;
    for (const CueWord& entry : kCueWords) {
        if (entry.word.front() != word.front()) continue;
        if (word == entry.word || (entry.prefix && word.starts_with(entry.word))) return entry.cue;
    }
    return Cue::None;
}

// Two words that name a security code together, the nearer one second.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kCvvPairs = {
    {{"security", "code"}, {"kod", "bezpieczenstwa"}, {"kodu", "bezpieczenstwa"}}};

// Compares whole reduced words, so "Nr" counts once it has been lowered, but "nrb" is not taken
// for "nr".
bool transparent(std::string_view word) {
    return std::find(kTransparent.begin(), kTransparent.end(), word) != kTransparent.end();
}

// The start of the UTF-8 character that ends at `at`.
std::size_t character_before(std::string_view text, std::size_t at, std::size_t floor) {
    // Needs `at` above `floor`. It steps back over continuation bytes (10xxxxxx) but never below
    // `floor`, so when the look-back begins inside a character the result may itself be a
    // continuation byte.
    std::size_t p = at - 1;
    while (p > floor && (static_cast<unsigned char>(text[p]) & 0xC0) == 0x80) --p;
    return p;
}

// A character read backwards: its class decides whether it joins a word, parts words or stops.
enum class Back : std::uint8_t { Letter, Digit, Part, Stop };

// What is not listed stays Stop. The newline is among those, which keeps a label on the number's
// own line, and so are "!", "?" and "&". The array is built at compile time and covers ASCII only;
// `back_class` handles the higher bytes.
constexpr std::array<Back, 128> kAsciiBack = [] {
    std::array<Back, 128> classes{};
    classes.fill(Back::Stop);
    for (char c = 'a'; c <= 'z'; ++c) classes[static_cast<unsigned char>(c)] = Back::Letter;
    for (char c = 'A'; c <= 'Z'; ++c) classes[static_cast<unsigned char>(c)] = Back::Letter;
    for (char c = '0'; c <= '9'; ++c) classes[static_cast<unsigned char>(c)] = Back::Digit;
    for (const char c : std::string_view(" \t:.,;/-()#=*|\"'+_")) classes[static_cast<unsigned char>(c)] = Back::Part;
    return classes;
}();

// Classes the one character in [start, end). Beyond ASCII, letters join words, while white space
// and the dashes U+2010 to U+2015 part them; everything else stops the walk.
Back back_class(std::string_view text, std::size_t start, std::size_t end) {
    const auto lead = static_cast<unsigned char>(text[start]);
    if (lead < 0x80) return kAsciiBack[lead];
    const utf8::Chars chars = utf8::decode(text.substr(start, end - start));
    // Bytes that do not decode to exactly one character cannot be classed, so the walk ends there.
    if (chars.size() != 1) return Back::Stop;
    const char32_t c = chars[0];
    if (utf8::alphabetic(c)) return Back::Letter;
    if (utf8::white_space(c) || (c >= 0x2010 && c <= 0x2015)) return Back::Part;
    return Back::Stop;
}

// `word` must be lower case already. Only ASCII letters of the text are folded, which is why the
// currency tables spell the Polish "ł" in both cases, as the bytes C5 82 and C5 81.
bool starts_with_folded(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

bool ends_with_folded(std::string_view text, std::string_view word) {
    return text.size() >= word.size() && starts_with_folded(text.substr(text.size() - word.size()), word);
}

// Currency words and signs after an amount, lower case; a word must end where it ends.
constexpr std::array<std::string_view, 23> kAfter = {
    "z\xC5\x82", "z\xC5\x81", "zl", "pln", "eur", "euro", "usd", "gbp", "chf", "z\xC5\x82otych", "zlotych", "tys",
    "mln", "mld", "r/r", "rdr", "netto", "brutto", "\xE2\x82\xAC", "$", "\xC2\xA3", "%", "proc"};
// Currencies that may stand before an amount. The last byte of each entry must also be in `kLasts`
// in `amount_beside`, or the entry is never tried.
constexpr std::array<std::string_view, 9> kBefore = {"$",   "\xE2\x82\xAC", "\xC2\xA3", "pln", "usd",
                                                    "eur", "gbp",          "z\xC5\x82", "z\xC5\x81"};

// A digit or punctuation ends a word, and so does the end of the text. A byte from 0x80 up counts
// as a letter going on, without being decoded.
bool word_ends_at(std::string_view text, std::size_t at) {
    return at >= text.size() || !(ascii_letter(text[at]) || static_cast<unsigned char>(text[at]) >= 0x80);
}

// One space of any kind at `at` (a plain or no-break space, "&nbsp;"): its length, else 0.
std::size_t space_length_at(std::string_view text, std::size_t at) {
    // `substr` throws for a position past the end, hence the clamp; an `at` beyond the text gives
    // 0.
    const std::string_view rest = text.substr(std::min(at, text.size()));
    if (rest.starts_with(' ')) return 1;
    if (rest.starts_with("\xC2\xA0")) return 2;
    if (rest.starts_with("\xE2\x80\xAF") || rest.starts_with("\xE2\x80\x89")) return 3;
    if (rest.starts_with("&nbsp;")) return 6;
    return 0;
}

// The mirror of `space_length_at`: the length of one space that ends at `at`, by the same list of
// spellings. Both must know the same ones, or an amount would be recognised on one side of its
// currency only.
std::size_t space_before(std::string_view text, std::size_t at) {
    const std::string_view head = text.substr(0, at);
    if (head.ends_with(' ')) return 1;
    if (head.ends_with("\xC2\xA0")) return 2;
    if (head.ends_with("\xE2\x80\xAF") || head.ends_with("\xE2\x80\x89")) return 3;
    if (head.ends_with("&nbsp;")) return 6;
    return 0;
}

}  // namespace

Cue cue_of(std::string_view word) { return cue_of_reduced(reduced(word)); }

namespace {

// Walks from the number towards the start of the line. `p` is the end of what is still unread, and
// every branch that continues lowers it, so the loop ends at `floor` at the latest.
// `words_between` is how many unknown words may be passed: three for a plain label search, one
// when a phone is to be ruled out.
Cue cue_within(std::string_view text, std::size_t at, int words_between) {
    const std::size_t floor = at > kLookBack ? at - kLookBack : 0;
    int between = 0;
    int numbers = 0;
    std::string nearer;  // the word read before, nearer the number
    // A card's name may stand between a security code and its label ("kod bezpieczeństwa karty"):
    // it names the card unless a security code's label follows.
    bool card = false;
    // Words read since the card's name. One may be passed while a security code's label is looked
    // for; a second settles on the card.
    int after_card = 0;
    // Once a card's name has been passed, giving up means Card and not None, so every early exit
    // has to go through here.
    const auto none = [&] { return card ? Cue::Card : Cue::None; };
    std::size_t p = at;
    while (p > floor) {
        const std::size_t c = character_before(text, p, floor);
        // An HTML tag between label and number parts them like a space.
        if (text[p - 1] == '>') {
            // Only within the look-back: a text of many ">" costs no more than one.
            const std::size_t open = text.substr(floor, p - 1 - floor).rfind('<');
            // A ">" without its "<" in reach is no tag, and a tag spanning lines would carry the
            // search to another line; both end it.
            if (open == std::string_view::npos || text.substr(floor + open, p - floor - open).find('\n') != std::string_view::npos)
                return none();
            p = floor + open;
            continue;
        }
        // Has to come before the character classes: ";" would part words, "nbsp" would then be
        // counted as an unknown word, and "&" would stop the walk before the label.
        if (text[p - 1] == ';' && text.substr(floor, p - floor).ends_with("&nbsp;")) {
            p -= 6;
            continue;
        }
        const Back kind = back_class(text, c, p);
        if (kind == Back::Stop) return none();
        if (kind == Back::Part) {
            p = c;
            continue;
        }
        // A word: letters, and digits glued after them ("CVV2"); digits alone are a number.
        std::size_t word_start = p;
        while (word_start > floor && ascii_digit(text[word_start - 1])) --word_start;
        // Trailing digits have been taken already. If a letter or digit still precedes them, the
        // whole run is one word, so "CVV2" is read as a unit, while "512" leaves `letters` false
        // and is a number.
        bool letters = false;
        while (word_start > floor) {
            const std::size_t b = character_before(text, word_start, floor);
            const Back inner = back_class(text, b, word_start);
            if (inner != Back::Letter && inner != Back::Digit) break;
            letters = letters || inner == Back::Letter;
            word_start = b;
        }
        // In that example the walk from the second number passes "i", which is transparent, then
        // takes "512 345 678" as one number and reaches "faktury" with `between` still 0. An
        // unknown word nearer the number, or a card's name, would have ended the search here.
        if (!letters) {
            // A list of document numbers or amounts shares the label before its first: "faktury
            // 512 345 678 i 512 345 679".
            if (between > 0 || card || ++numbers > kNumbersBetween) return none();
            p = word_start;
            // Takes the remaining groups along, so a number written in groups uses up one of
            // `kNumbersBetween` and not one per group. A comma is not included, so numbers parted
            // by commas are counted singly.
            while (p > floor && (ascii_digit(text[p - 1]) || text[p - 1] == ' ' || text[p - 1] == '.' ||
                                 text[p - 1] == '-' || text[p - 1] == '/'))
                --p;
            continue;
        }
        std::string word = reduced(text.substr(word_start, p - word_start));
        p = word_start;
        // A run such as "12b" is a code or a quantity, not a word, and nothing beyond it is taken
        // as this number's label.
        if (ascii_digit(word.front())) return none();
        Cue cue = cue_of_reduced(word);
        // Reading runs backwards, so the second word of a pair is met first and waits in `nearer`.
        // For "security code 123", "code" is passed as an unknown word, then "security" completes
        // the pair.
        for (const auto& [first, second] : kCvvPairs)
            if (word == first && nearer == second) cue = Cue::Cvv;
        // For "kod bezpieczeństwa karty 123", "karty" sets `card`, "bezpieczenstwa" is the one
        // word allowed after it, and "kod" completes the pair and gives Cvv. Another label, or a
        // second unknown word, leaves the number to the card.
        if (card) {
            if (cue == Cue::Cvv) return cue;
            if (cue != Cue::None || ++after_card > 1) return Cue::Card;
            nearer = std::move(word);
            continue;
        }
        if (cue == Cue::Card) {
            card = true;
            nearer = std::move(word);
            continue;
        }
        // Such a label counts only with at most one unknown word between: "budżet projektu 500" is
        // an amount. Farther off it gives None at once, and labels behind it are not consulted.
        if (cue == Cue::Document || cue == Cue::Amount) return between <= 1 ? cue : Cue::None;
        // A list shares its label: "telefon: 501234567 lub 601234567" gives two phone numbers, each
        // still judged by its own plan or checksum.
        if (cue != Cue::None) return cue;
        // Tested after the cue, and `nearer` is left alone, so a transparent word does not part
        // the two words of a security code's label.
        if (transparent(word)) continue;
        if (++between > words_between) return none();
        nearer = std::move(word);
    }
    return none();
}

}  // namespace

// The wide search, for callers that want to know which kind of number a label announces.
Cue cue_before(std::string_view text, std::size_t at) { return cue_within(text, at, kWordsBetween); }

// Looks at the text after the number first, then before it. `start` and `end` must bound the
// number itself, because at most one space is skipped on either side.
bool amount_beside(std::string_view text, std::size_t start, std::size_t end) {
    // Decimal places: "250 000,00".
    if (end + 1 < text.size() && text[end] == ',' && ascii_digit(text[end + 1])) return true;
    // For "500 zł" with the number at [0, 3), `after` is 4 and `rest` begins at the currency.
    const std::size_t after = end + space_length_at(text, end);
    const std::string_view rest = text.substr(std::min(after, text.size()));
    // Most numbers are followed by nothing a currency begins with.
    static constexpr std::string_view kFirsts = "zZpPeEuUgGcCtTmMrRnNbBkK$%\xE2\xC2";
    // The filter must contain the first byte of every entry of `kAfter`, in both cases for
    // letters; a new entry whose first byte is missing here would never be compared.
    if (!rest.empty() && kFirsts.find(rest[0]) != std::string_view::npos) {
        for (const std::string_view word : kAfter) {
            if (!starts_with_folded(rest, word)) continue;
            // An entry that does not begin with a letter is a sign and counts whatever follows it.
            const bool sign = !ascii_letter(word.front());
            // Words must end: "500 europe" matches neither "eur", followed by "o", nor "euro",
            // followed by "p". "złotych" fails as "zł" for the same reason and is found by its own
            // entry.
            if (sign || word_ends_at(text, after + word.size())) return true;
        }
    }
    const std::size_t before = start - space_before(text, start);
    const std::string_view head = text.substr(0, before);
    static constexpr std::string_view kLasts = "$\xAC\xA3nNdDrRpP\x82\x81";
    // An empty head means the number opens the text; the check also protects `back()`. Otherwise
    // the last byte is a cheap filter, as on the other side.
    if (head.empty() || kLasts.find(head.back()) == std::string_view::npos) return false;
    for (const std::string_view word : kBefore) {
        if (!ends_with_folded(head, word)) continue;
        const bool sign = !ascii_letter(word.front());
        const std::size_t word_start = before - word.size();
        // A currency word must also begin a word: in "USD 500" it starts the text, while a letter
        // directly before it would make it the tail of a longer word. Signs need no such check.
        if (sign || word_start == 0 || !ascii_letter(text[word_start - 1])) return true;
    }
    return false;
}

// Tries the currency first, since it needs no walk. The nearest label decides: in "faktura, tel.
// 501234567" the walk ends at "tel" with Phone, so the invoice behind it does not rule the number
// out.
bool not_a_phone(std::string_view text, std::size_t start, std::size_t end) {
    if (amount_beside(text, start, end)) return true;
    // Only the label right before the number (one word may stand between) can say so.
    const Cue cue = cue_within(text, start, 1);
    return cue == Cue::Document || cue == Cue::Amount;
}

// The shape check runs first, so the words around are read only for a candidate that is not part
// of a longer run of digits or letters.
bool isolated_phone(std::string_view text, std::size_t start, std::size_t end) {
    return isolated(text, start, end) && !not_a_phone(text, start, end);
}

// Differs from `isolated_phone` in the shape check alone: `international` wants at least eight
// digits and rejects only a letter or digit directly beside the number, not a digit beyond a space
// or hyphen.
bool international_phone(std::string_view text, std::size_t start, std::size_t end) {
    return international(text, start, end) && !not_a_phone(text, start, end);
}

}  // namespace secrets
