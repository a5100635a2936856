#include "team/secrets/numbers/number_context.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/utf8.h"
#include "team/secrets/numbers/checks.h"
#include "team/secrets/numbers/number_structure.h"
#include "team/secrets/numbers/number_words.h"
#include "team/secrets/plain_words.h"

namespace secrets {
namespace {

using utf8::ascii_digit;
using utf8::ascii_letter;

// How far back a label is looked for, in bytes and in words that are no label.
constexpr std::size_t kLookBack = 120;
constexpr int kWordsBetween = 3;
constexpr int kNumbersBetween = 2;

// Words that stand between a label and its number without counting: "nr", "numer", "do".
constexpr std::array<std::string_view, 16> kTransparent = {"nr",  "numer", "numeru", "no",  "number", "do",
                                                           "vat", "ue",    "eu",     "i",   "lub",    "or",
                                                           "oraz", "albo", "and",    "the"};

// The word reduced for the tables: lower case, Polish letters without their marks.
std::string reduced(std::string_view word) {
    const bool ascii = std::all_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) return utf8::polish_base(utf8::folded(word));
    std::string out(word);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// What a row of the word table names, as a cue: the rows of logins, records and prepositions are
// read by the readings that look for them, and are no label of a kind.
Cue cue_of_names(Names names) {
    switch (names) {
        case Names::Contact: return Cue::Phone;
        case Names::Document:
        case Names::Quantity: return Cue::Document;
        case Names::Amount: return Cue::Amount;
        case Names::BankAccount: return Cue::Account;
        case Names::Pesel: return Cue::Pesel;
        case Names::Nip: return Cue::Nip;
        case Names::Card: return Cue::Card;
        case Names::Identity: return Cue::Identity;
        case Names::Cvv: return Cue::Cvv;
        case Names::Expiry: return Cue::Expiry;
        case Names::Login:
        case Names::Record:
        case Names::Source: return Cue::None;
    }
    return Cue::None;
}

// The row of a label word, when the word is a label of a kind.
const NumberWord* cue_entry(std::string_view word, std::string_view written = {}) {
    if (word.size() < 2) return nullptr;
    const NumberWord* entry = number_word(word, written);
    return entry != nullptr && cue_of_names(entry->names) != Cue::None ? entry : nullptr;
}

// What the table says a word is, beside the label words: nothing when it has no row.
std::optional<Names> names_of(std::string_view word, std::string_view written = {}) {
    const NumberWord* entry = number_word(word, written);
    if (entry == nullptr) return std::nullopt;
    return entry->names;
}

Cue cue_of_reduced(std::string_view word) {
    const NumberWord* entry = cue_entry(word);
    return entry ? cue_of_names(entry->names) : Cue::None;
}

// Two words that name a security code together, the nearer one second.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kCvvPairs = {
    {{"security", "code"}, {"kod", "bezpieczenstwa"}, {"kodu", "bezpieczenstwa"}}};

bool transparent(std::string_view word) {
    return std::find(kTransparent.begin(), kTransparent.end(), word) != kTransparent.end();
}

// The arrow of a key and its value ("'tax_id' => '...'", "$row->nip"), raw or escaped, that ends
// at `at`: its length, else 0. It parts a key from its value like a colon.
std::size_t arrow_before(std::string_view text, std::size_t at, std::size_t floor) {
    const std::string_view head = text.substr(floor, at - floor);
    for (const std::string_view arrow : {"=>", "->", "=&gt;", "-&gt;"})
        if (head.ends_with(arrow)) return arrow.size();
    return 0;
}

// The start of the UTF-8 character that ends at `at`.
std::size_t character_before(std::string_view text, std::size_t at, std::size_t floor) {
    std::size_t p = at - 1;
    while (p > floor && (static_cast<unsigned char>(text[p]) & 0xC0) == 0x80) --p;
    return p;
}

// A character read backwards: its class decides whether it joins a word, parts words or stops.
enum class Back : std::uint8_t { Letter, Digit, Part, Stop };

constexpr std::array<Back, 128> kAsciiBack = [] {
    std::array<Back, 128> classes{};
    classes.fill(Back::Stop);
    for (char c = 'a'; c <= 'z'; ++c) classes[static_cast<unsigned char>(c)] = Back::Letter;
    for (char c = 'A'; c <= 'Z'; ++c) classes[static_cast<unsigned char>(c)] = Back::Letter;
    for (char c = '0'; c <= '9'; ++c) classes[static_cast<unsigned char>(c)] = Back::Digit;
    for (const char c : std::string_view(" \t:.,;/-()#=*|\"'+_")) classes[static_cast<unsigned char>(c)] = Back::Part;
    return classes;
}();

Back back_class(std::string_view text, std::size_t start, std::size_t end) {
    const auto lead = static_cast<unsigned char>(text[start]);
    if (lead < 0x80) return kAsciiBack[lead];
    const utf8::Chars chars = utf8::decode(text.substr(start, end - start));
    if (chars.size() != 1) return Back::Stop;
    const char32_t c = chars[0];
    if (utf8::alphabetic(c)) return Back::Letter;
    if (utf8::white_space(c) || (c >= 0x2010 && c <= 0x2015)) return Back::Part;
    return Back::Stop;
}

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
constexpr std::array<std::string_view, 9> kBefore = {"$",   "\xE2\x82\xAC", "\xC2\xA3", "pln", "usd",
                                                    "eur", "gbp",          "z\xC5\x82", "z\xC5\x81"};

bool word_ends_at(std::string_view text, std::size_t at) {
    return at >= text.size() || !(ascii_letter(text[at]) || static_cast<unsigned char>(text[at]) >= 0x80);
}

// One space of any kind at `at` (a plain or no-break space, "&nbsp;"): its length, else 0.
std::size_t space_length_at(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(std::min(at, text.size()));
    if (rest.starts_with(' ')) return 1;
    if (rest.starts_with("\xC2\xA0")) return 2;
    if (rest.starts_with("\xE2\x80\xAF") || rest.starts_with("\xE2\x80\x89")) return 3;
    if (rest.starts_with("&nbsp;")) return 6;
    return 0;
}

std::size_t space_before(std::string_view text, std::size_t at) {
    const std::string_view head = text.substr(0, at);
    if (head.ends_with(' ')) return 1;
    if (head.ends_with("\xC2\xA0")) return 2;
    if (head.ends_with("\xE2\x80\xAF") || head.ends_with("\xE2\x80\x89")) return 3;
    if (head.ends_with("&nbsp;")) return 6;
    return 0;
}

// Where the last word of an ASCII key in camelCase or PascalCase starts: a capital after a small
// letter that has a letter before it ("vat|Id", "Nr|Kontrahenta"), 0 when there is none.
// Capitals run together stay one word ("NIPu", "PESELem"), and so does a lone small letter before
// a capital ("iPhone").
std::size_t last_camel_word(std::string_view word) {
    for (std::size_t k = word.size(); k-- > 2;) {
        const char c = word[k];
        if (c >= 'A' && c <= 'Z' && word[k - 1] >= 'a' && word[k - 1] <= 'z' && ascii_letter(word[k - 2])) return k;
    }
    return 0;
}

}  // namespace

Cue cue_of(std::string_view word) { return cue_of_reduced(reduced(word)); }

namespace {

// A word of a tax number's label other than "NIP", lower case without marks.
bool tax_word(std::string_view reduced_word) {
    static constexpr std::array<std::string_view, 20> kTax = {
        "vat",  "tax",     "tin",      "ust",     "kontrahent", "nabywc", "sprzedawc", "dostawc", "odbiorc", "platnik",
        "podatnik", "podatkow", "buyer", "seller", "supplier", "vendor", "contractor", "customer", "firma", "firmy"};
    return std::any_of(kTax.begin(), kTax.end(), [&](std::string_view start) {
        return reduced_word.starts_with(start) && (start.size() > 3 || reduced_word == start);
    });
}

// What the name of an element that opens right before a number says it holds: "<VatNumber>",
// "<phone_number>", "<idCardNo>". Its words are read from the last; a name of no label word (the
// tags of HTML) says nothing.
Cue tag_label(std::string_view tag) {
    std::size_t end = 1;
    while (end < tag.size() && end < 48 && (ascii_letter(tag[end]) || ascii_digit(tag[end]) || tag[end] == '_' || tag[end] == '-'))
        ++end;
    std::string_view name = tag.substr(1, end - 1);
    if (name.empty() || (end < tag.size() && tag[end] != '>' && tag[end] != ' ')) return Cue::None;
    if (const Cue whole = cue_of_reduced(reduced(name)); whole != Cue::None) return whole;
    std::string nearer;
    for (int words = 0; words < 4 && !name.empty(); ++words) {
        const std::size_t camel = last_camel_word(name);
        const std::size_t parted = name.find_last_of("_-");
        const bool snake = parted != std::string_view::npos && parted + 1 >= camel;
        const std::string word = reduced(name.substr(snake ? parted + 1 : camel));
        name = name.substr(0, snake ? parted : camel);
        if (word.empty()) continue;
        if ((word == "id" || word.starts_with("identit")) && nearer == "card") return Cue::Identity;
        // "vat_id", "TaxId": a tax number's id; "order_id": a document's.
        if (nearer == "id") return tax_word(word) ? Cue::Nip : Cue::Document;
        if (word == "id" && nearer.empty()) {
            nearer = word;
            continue;
        }
        const Cue cue = cue_of_reduced(word);
        if (cue == Cue::Card) {
            nearer = word;
            continue;
        }
        if (cue != Cue::None) return cue;
        if (tax_word(word)) return Cue::Nip;
        if (!nearer.empty() || !transparent(word)) nearer = word;
    }
    return nearer == "card" ? Cue::Card : nearer == "id" ? Cue::Document : Cue::None;
}

bool person_of_label_before(std::string_view text, std::size_t at);
bool number_to_call(std::string_view text, std::size_t at);
bool identifier_label_before(std::string_view text, std::size_t start);
Numbered governed_by_word(std::string_view text, std::size_t start);
bool total_label_before(std::string_view text, std::size_t start);

Cue cue_within(std::string_view text, std::size_t at, int words_between) {
    // "Zgłoszenie: klient podał nr 601234567": the verb governs its number before any label farther back.
    if (numbered_by(text, at) == Numbered::Contact) return Cue::Phone;
    const std::size_t floor = at > kLookBack ? at - kLookBack : 0;
    int between = 0;
    int numbers = 0;
    std::string nearer;    // the word read before, nearer the number
    std::string previous;  // the same, also when it is a word that does not count ("nr")
    // A card's name may stand between a security code and its label ("kod bezpieczeństwa karty"):
    // it names the card unless a security code's label follows.
    bool card = false;
    int after_card = 0;
    // An account's word right before the number waits for the word before it: "Stan konta",
    // "saldo konta" give the sum on the account, not its number.
    bool account = false;
    // A preposition that points to a person was read nearer the number than any label.
    bool source = false;
    // A call's direction was read right before: the word before it says whether a call is meant.
    bool direction = false;
    // A direction with no word before it ("Przychodzące: ...") names nothing else: a call, failing closed.
    const auto none = [&] { return card ? Cue::Card : account ? Cue::Account : direction ? Cue::Phone : Cue::None; };
    std::size_t p = at;
    while (p > floor) {
        const std::size_t c = character_before(text, p, floor);
        if (const std::size_t arrow = (text[p - 1] == '>' || text[p - 1] == ';') ? arrow_before(text, p, floor) : 0) {
            p -= arrow;
            continue;
        }
        // An HTML tag between label and number parts them like a space.
        if (text[p - 1] == '>') {
            // Only within the look-back: a text of many ">" costs no more than one.
            const std::size_t open = text.substr(floor, p - 1 - floor).rfind('<');
            if (open == std::string_view::npos || text.substr(floor + open, p - floor - open).find('\n') != std::string_view::npos)
                return none();
            // An element of XML named for what it holds labels the number right inside it.
            if (between == 0 && numbers == 0 && !card && ascii_letter(text[floor + open + 1]))
                if (const Cue named = tag_label(text.substr(floor + open, p - floor - open)); named != Cue::None) return named;
            p = floor + open;
            continue;
        }
        if (text[p - 1] == ';' && text.substr(floor, p - floor).ends_with("&nbsp;")) {
            p -= 6;
            continue;
        }
        // "Kontakt do kuriera (zlecenie 88123): 601234567": an aside in brackets names another
        // thing; the label before it governs the number after it.
        if (text[p - 1] == ')' && !card && !account) {
            const std::size_t open = text.substr(floor, p - 1 - floor).rfind('(');
            if (open != std::string_view::npos &&
                text.substr(floor + open, p - floor - open).find_first_of("\n)") == p - floor - open - 1) {
                p = floor + open;
                continue;
            }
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
        bool letters = false;
        while (word_start > floor) {
            const std::size_t b = character_before(text, word_start, floor);
            const Back inner = back_class(text, b, word_start);
            if (inner != Back::Letter && inner != Back::Digit) break;
            letters = letters || inner == Back::Letter;
            word_start = b;
        }
        if (!letters) {
            // A list of document numbers or amounts shares the label before its first: "faktury
            // 512 345 678 i 512 345 679".
            if (between > 0 || card || ++numbers > kNumbersBetween) return none();
            p = word_start;
            while (p > floor && (ascii_digit(text[p - 1]) || text[p - 1] == ' ' || text[p - 1] == '.' ||
                                 text[p - 1] == '-' || text[p - 1] == '/'))
                --p;
            continue;
        }
        std::string word = reduced(text.substr(word_start, p - word_start));
        // A key written in code joins its words ("vatId", "phoneNumber", "idCardNumber"): unless the
        // whole is a label ("WhatsApp"), its last word is read first and the rest after it. A key
        // whose last word names something else ("callTimeout") is no label of the number.
        if (const std::size_t last = last_camel_word(text.substr(word_start, p - word_start));
            last != 0 && cue_entry(word) == nullptr) {
            std::string tail = reduced(text.substr(word_start + last, p - word_start - last));
            if (cue_entry(tail) != nullptr || transparent(tail)) {
                word = std::move(tail);
                word_start += last;
            }
        }
        // "P E S E L: 0 2 2 7 ...": a label spelt out in letters parted by single spaces is one word.
        if (p - word_start == 1 && ascii_letter(text[word_start])) {
            std::string spelt(1, text[word_start]);
            std::size_t q = word_start;
            while (q >= floor + 2 && spelt.size() < 12 && text[q - 1] == ' ' && ascii_letter(text[q - 2]) &&
                   (q - 2 == floor || !ascii_letter(text[q - 3]))) {
                spelt.insert(spelt.begin(), text[q - 2]);
                q -= 2;
            }
            if (spelt.size() >= 3) {
                word = reduced(spelt);
                word_start = q;
            }
        }
        const std::string_view written = text.substr(word_start, p - word_start);
        p = word_start;
        if (ascii_digit(word.front())) return none();
        // "Połączenie przychodzące: ...": a call's direction names a phone only after a call's
        // noun; after a transfer's or a document's ("Przelew przychodzący") it is an adjective.
        if (!card && !account && call_direction(word)) {
            direction = true;
            continue;
        }
        if (std::exchange(direction, false) && call_noun(word)) return Cue::Phone;
        const NumberWord* entry = cue_entry(word, written);
        // "Przelewy24": digits glued to a word make a name, which no row's declensions cover.
        if (entry != nullptr && entry->word != word && ascii_digit(word.back())) entry = nullptr;
        Cue cue = entry ? cue_of_names(entry->names) : Cue::None;
        int reach = entry ? entry->reach : 1;
        // "Zgłoszenie od 601234567", "Paczka dla 601234567", "Case from 601234567": a preposition
        // that points to a person stands between a document's label and the number, right before
        // the number, and the number is the person's. It says nothing alone: a number after it is
        // read as any other. Farther from the number it belongs to a phrase of the label's own
        // ("Numer zamówienia od klienta: ...").
        if (!entry && !card && !account && names_of(word) == Names::Source) {
            source = source || between == 0;
            continue;
        }
        for (const auto& [first, second] : kCvvPairs)
            if (word == first && nearer == second) cue = Cue::Cvv;
        // "ID card", "identity card": an identity document, not a payment card.
        if ((word == "id" || word.starts_with("identit")) && nearer == "card") cue = Cue::Identity;
        // "S/N", "P/N": a serial or part number.
        if ((word == "s" || word == "p") && nearer == "n") cue = Cue::Document, reach = 3;
        // "pod nr", "pod numer", "na nr": where someone is reached, or where a text message goes.
        if ((word == "pod" || word == "na") && (previous == "nr" || previous == "numer")) cue = Cue::Phone;
        previous = word;
        if (account) {
            if (word == "stan" || word == "saldo" || word == "salda" || word == "stanu") return Cue::Amount;
            if (transparent(word)) continue;
            return Cue::Account;
        }
        if (card) {
            if (cue == Cue::Cvv || cue == Cue::Identity) return cue;
            if (cue != Cue::None || ++after_card > 1) return Cue::Card;
            nearer = std::move(word);
            continue;
        }
        if (cue == Cue::Card) {
            card = true;
            nearer = std::move(word);
            continue;
        }
        if (cue == Cue::Document && between == 0 && person_of_label_before(text, word_start)) return none();
        if ((cue == Cue::Document || cue == Cue::Amount) && source) return Cue::Phone;
        // "Numer do zgłoszenia: ...": the number one reports on, a phone.
        if (cue == Cue::Document && between == 0 && number_to_call(text, word_start)) return Cue::Phone;
        if (cue == Cue::Document || cue == Cue::Amount) return between <= reach ? cue : Cue::None;
        if (cue == Cue::Account && (word == "konta" || word == "konto" || word == "koncie")) {
            account = true;
            continue;
        }
        // A list shares its label: "telefon: 501234567 lub 601234567" gives two phone numbers, each
        // still judged by its own plan or checksum.
        if (cue != Cue::None) return cue;
        // "numer klienta": a customer's number, not the customer's phone.
        if ((word == "numer" || word == "nr") && (nearer == "klienta" || nearer == "kontrahenta" || nearer == "customer"))
            return between <= 1 ? Cue::Document : none();
        if (transparent(word)) continue;
        if (++between > words_between) return none();
        nearer = std::move(word);
    }
    return none();
}

}  // namespace

Cue cue_before(std::string_view text, std::size_t at) { return cue_within(text, at, kWordsBetween); }

bool amount_beside(std::string_view text, std::size_t start, std::size_t end) {
    // Decimal places: "250 000,00". Three digits or more after the comma are the next field of a
    // comma-separated row ("603456730,200,45"), not its decimals.
    if (end + 1 < text.size() && text[end] == ',' && ascii_digit(text[end + 1]) &&
        !(end + 3 < text.size() && ascii_digit(text[end + 2]) && ascii_digit(text[end + 3])))
        return true;
    const std::size_t after = end + space_length_at(text, end);
    const std::string_view rest = text.substr(std::min(after, text.size()));
    // Most numbers are followed by nothing a currency begins with.
    static constexpr std::string_view kFirsts = "zZpPeEuUgGcCtTmMrRnNbBkK$%\xE2\xC2";
    if (!rest.empty() && kFirsts.find(rest[0]) != std::string_view::npos) {
        for (const std::string_view word : kAfter) {
            if (!starts_with_folded(rest, word)) continue;
            const bool sign = !ascii_letter(word.front());
            if (sign || word_ends_at(text, after + word.size())) return true;
        }
    }
    const std::size_t before = start - space_before(text, start);
    const std::string_view head = text.substr(0, before);
    static constexpr std::string_view kLasts = "$\xAC\xA3nNdDrRpP\x82\x81";
    if (head.empty() || kLasts.find(head.back()) == std::string_view::npos) return false;
    for (const std::string_view word : kBefore) {
        if (!ends_with_folded(head, word)) continue;
        const bool sign = !ascii_letter(word.front());
        const std::size_t word_start = before - word.size();
        if (sign || word_start == 0 || !ascii_letter(text[word_start - 1])) return true;
    }
    return false;
}

bool not_a_phone(std::string_view text, std::size_t start, std::size_t end) {
    if (amount_beside(text, start, end)) return true;
    // A document label names only the number right after it; a serial number's a few words on.
    const Cue cue = cue_within(text, start, kWordsBetween);
    if (cue == Cue::Document || cue == Cue::Amount) return true;
    // With its country code a number is a phone whatever follows it.
    const bool country_code = text[start] == '+' || text.substr(start).starts_with("00");
    if (country_code || cue == Cue::Phone) return false;
    // A total's or a record's label, a key's siblings, a header above: "Razem: 512 345 678",
    // "Unique visitors: 690 128 447".
    if (identifier_label_before(text, start) || total_label_before(text, start) ||
        key_siblings(text, start, end) == Governs::Other || structure_over(text, start, end) == Governs::Other)
        return true;
    return count_after(text, end) || (one_number(text, start, end) && governed_by_word(text, start) == Numbered::Thing);
}

namespace {

// Units a number is measured in, lower case, as whole words: sizes, times, rates, pieces.
constexpr std::array<std::string_view, 46> kCountUnits = {
    "b",   "kb",  "mb",   "gb",   "tb",   "pb",  "kib", "mib", "gib", "tib", "bit",  "bits", "byte", "bps",  "kbps", "mbps",
    "gbps", "ms", "ns",   "sek",  "sec",  "secs", "min", "mins", "szt", "pcs", "px",   "pt",  "rpm",  "hz",   "khz",  "mhz",
    "ghz", "ops", "rps",  "qps",  "tps",  "km",  "cm",  "mm",  "kg",  "ml",  "kwh",  "wh",  "req",  "x"};

// Nouns whose genitive plural has no ending of its own ("512 345 678 sztuk"), lower case, no marks.
constexpr std::array<std::string_view, 17> kCounted = {"sztuk", "osob",  "razy",   "lat",   "dni",   "godzin",
                                                      "minut", "sekund", "stron", "faktur", "paczek", "wizyt",
                                                      "kart",  "tygodni", "miesiecy", "people", "times"};

// English words ending in "s" that are no plural noun.
constexpr std::array<std::string_view, 24> kNotPlural = {
    "this",  "does",   "goes",     "was",    "has",   "his",    "its",     "yes",
    "plus",  "thus",   "less",     "unless", "always", "perhaps", "sometimes", "besides",
    "thanks", "regards", "afterwards", "towards", "anyways", "whereas", "minus", "bonus"};

// Endings of the Polish genitive plural that other forms seldom have: "rekordów", "zamówień",
// "zdjęć", "transakcji", "wiadomości", "wierszy", "nowych".
constexpr std::array<std::string_view, 12> kGenitivePlural = {
    "\xC3\xB3w", "e\xC5\x84", "a\xC5\x84", "\xC4\x99\xC4\x87", "cji", "zji", "sji", "ii", "\xC5\x9B" "ci", "szy", "ych", "ich"};

bool unicode_letter_at(std::string_view text, std::size_t at, std::size_t* size) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        *size = 1;
        return ascii_letter(text[at]);
    }
    const std::string_view character = utf8::first_characters(text.substr(at), 1);
    *size = std::max<std::size_t>(1, character.size());
    const utf8::Chars chars = utf8::decode(character);
    return chars.size() == 1 && utf8::alphabetic(chars[0]);
}

// The word of letters that starts at `at`, bounded.
std::string_view letters_at(std::string_view text, std::size_t at) {
    std::size_t end = at;
    std::size_t size = 0;
    while (end < text.size() && end - at < 40 && unicode_letter_at(text, end, &size)) end += size;
    if (end - at >= 40) return {};
    return text.substr(at, end - at);
}

bool lower_initial(std::string_view word) {
    const utf8::Chars chars = utf8::decode(utf8::first_characters(word, 1));
    return !chars.empty() && utf8::lowercase(chars[0]);
}

}  // namespace

bool count_after(std::string_view text, std::size_t end) {
    const std::size_t at = end + space_length_at(text, end);
    if (at >= text.size()) return false;
    const std::string_view word = letters_at(text, at);
    if (word.empty()) return false;
    const std::string folded = utf8::folded(word);
    if (std::find(kCountUnits.begin(), kCountUnits.end(), folded) != kCountUnits.end()) {
        // One letter is a unit only in its own case, and "x" only as "times" in lower case.
        return word.size() > 1 || word == "b" || word == "B" || word == "x";
    }
    // A unit such as "s", "m" or "h" stands also for words ("s. 12", "m. 5"): read no more than this.
    if (!lower_initial(word)) return false;
    const std::string base = utf8::polish_base(folded);
    if (std::find(kCounted.begin(), kCounted.end(), base) != kCounted.end()) return true;
    if (utf8::characters(word) < 4) return false;
    for (const std::string_view ending : kGenitivePlural)
        if (folded.ends_with(ending)) return true;
    // After 2, 3 or 4 (but 12 to 14) a Polish noun stands in the nominative plural: "562 rekordy",
    // "563 wiersze", "564 zamówienia". Adverbs in "-ie" ("pilnie") and the adjectives a phone is
    // described with ("czynny", "służbowy", "prywatne", "polski") are no count.
    const bool few = end >= 1 && text[end - 1] >= '2' && text[end - 1] <= '4' && !(end >= 2 && text[end - 2] == '1');
    const bool adjective = folded.ends_with("ny") || folded.ends_with("wy") || folded.ends_with("ne") ||
                           folded.ends_with("we") || folded.ends_with("ski") || folded.ends_with("cki");
    if (few && utf8::characters(word) >= 5 && !folded.ends_with("ie") && !adjective &&
        (folded.ends_with('y') || folded.ends_with('e') || folded.ends_with("ia") || folded.ends_with('i')))
        return true;
    const bool ascii = std::all_of(word.begin(), word.end(), [](char c) { return ascii_letter(c); });
    return ascii && folded.back() == 's' && !folded.ends_with("ss") && !folded.ends_with("us") &&
           !folded.ends_with("is") && std::find(kNotPlural.begin(), kNotPlural.end(), folded) == kNotPlural.end();
}

bool isolated_phone(std::string_view text, std::size_t start, std::size_t end) {
    return isolated(text, start, end) && !not_a_phone(text, start, end);
}

bool international_phone(std::string_view text, std::size_t start, std::size_t end) {
    return international(text, start, end) && !not_a_phone(text, start, end);
}

namespace {

// Someone's role or post, or the close of a signature, lower case without marks: the start of the
// word and its declensions.
constexpr std::array<std::string_view, 49> kRoles = {
    "kierowni", "dyzur",     "osoba",     "osoby",      "osobie",    "handlowc",  "handlowiec", "serwisant",
    "opiekun",  "koordynator", "przedstawiciel", "technik", "kurier",  "kierowc",   "magazynier", "wlasciciel",
    "prezes",   "dyrektor",  "ksiegow",   "sekretark",  "asystent",  "konsultant", "doradc",    "monter",
    "instalator", "dyspozytor", "portier", "zastepc",   "szef",      "brygadzist", "mistrz",    "menedzer",
    "manager",  "supervisor", "kierowca", "courier",    "technician", "engineer", "owner",     "representative",
    "coordinator", "person",  "pozdrawiam", "pozdrowienia", "regards", "sincerely", "pracownik", "on-call", "driver"};

// Words before a name that make one capitalised word a person: "Pan Jan", "pani Nowak", "Mr Smith".
constexpr std::array<std::string_view, 19> kHonorifics = {
    "pan", "pani", "pana", "panu", "panem", "pania", "panie", "panstwo", "mr", "mrs", "ms", "dr", "p",
    "herr", "herrn", "frau", "mister", "miss", "madame"};

bool role(std::string_view reduced_word) {
    return std::any_of(kRoles.begin(), kRoles.end(), [&](std::string_view start) { return reduced_word.starts_with(start); });
}

// A word that says where someone is reached: "Jan Kowalski pod 601...", "Becker unter 0151 ...".
bool link_word(std::string_view reduced_word) {
    static constexpr std::array<std::string_view, 7> kLinks = {"pod", "na", "on", "at", "unter", "under", "au"};
    return std::find(kLinks.begin(), kLinks.end(), reduced_word) != kLinks.end();
}

bool honorific(std::string_view reduced_word) {
    return std::find(kHonorifics.begin(), kHonorifics.end(), reduced_word) != kHonorifics.end();
}

// One word read backwards, and what parts it from the word or number after it.
struct BackWord {
    std::string_view text;
    std::string reduced;
    bool spaced = false;  // only spaces part it from the word after it
    bool colon = false;   // a colon parts it from what follows
    bool dot = false;     // a dot follows it directly ("p.", "J.")
};

// Words before `at`, read backwards over spaces, punctuation, HTML tags and at most `lines` line
// breaks, never further than `reach` bytes; a digit or any other sign ends the reading.
// Whether a key in camelCase is read as its words (a label's words) or whole (a name's).
enum class Keys : std::uint8_t { Whole, Split };

class BackWords {
public:
    BackWords(std::string_view text, std::size_t at, std::size_t reach, int lines, Keys keys = Keys::Whole)
        : text_(text), p_(at), floor_(at > reach ? at - reach : 0), lines_(lines), keys_(keys) {}

    std::optional<BackWord> next() {
        BackWord word;
        word.spaced = !glued_;
        glued_ = false;
        while (p_ > floor_) {
            const char last = text_[p_ - 1];
            if (const std::size_t arrow = (last == '>' || last == ';') ? arrow_before(text_, p_, floor_) : 0) {
                p_ -= arrow;
                word.spaced = false;
                continue;
            }
            if (last == '>') {
                const std::size_t open = text_.substr(floor_, p_ - 1 - floor_).rfind('<');
                if (open == std::string_view::npos) return std::nullopt;
                p_ = floor_ + open;
                word.spaced = false;
                continue;
            }
            if (last == ';' && text_.substr(floor_, p_ - floor_).ends_with("&nbsp;")) {
                p_ -= 6;
                continue;
            }
            if (last == '\n') {
                if (--lines_ < 0) return std::nullopt;
                word.spaced = false;
                --p_;
                continue;
            }
            if (last == ' ' || last == '\t' || last == '\r') {
                --p_;
                continue;
            }
            if (std::string_view(":.,;()|/-*").find(last) != std::string_view::npos) {
                word.spaced = false;
                word.colon = word.colon || last == ':';
                word.dot = last == '.';
                --p_;
                continue;
            }
            const std::size_t c = character_before(text_, p_, floor_);
            const Back kind = back_class(text_, c, p_);
            if (kind == Back::Part) {  // other spaces and dashes
                // Only a space of another kind keeps the words a name's.
                const utf8::Chars chars = utf8::decode(text_.substr(c, p_ - c));
                word.spaced = word.spaced && chars.size() == 1 && utf8::white_space(chars[0]);
                p_ = c;
                continue;
            }
            if (kind != Back::Letter) return std::nullopt;
            std::size_t start = p_;
            while (start > floor_) {
                const std::size_t b = character_before(text_, start, floor_);
                if (back_class(text_, b, start) == Back::Letter) {
                    start = b;
                } else if (text_[b] == '-' && b > floor_ && ascii_letter(text_[b - 1])) {
                    start = b;  // a double-barrelled name: "Nowak-Kowalska"
                } else {
                    break;
                }
            }
            word.text = text_.substr(start, p_ - start);
            word.reduced = reduced(word.text);
            // A key is read as its words when its last word is a label's ("vatId", "taxNumber",
            // "NrKontrahenta"), not when it names something else ("vatRate").
            if (const std::size_t last = keys_ == Keys::Split ? last_camel_word(word.text) : 0;
                last != 0 && cue_of_reduced(word.reduced) == Cue::None) {
                std::string tail = reduced(text_.substr(start + last, p_ - start - last));
                if (cue_of_reduced(tail) != Cue::None || transparent(tail) || tax_word(tail)) {
                    start += last;
                    word.text = text_.substr(start, p_ - start);
                    word.reduced = std::move(tail);
                    glued_ = true;
                }
            }
            p_ = start;
            return word;
        }
        return std::nullopt;
    }

private:
    std::string_view text_;
    std::size_t p_;
    std::size_t floor_;
    int lines_;
    Keys keys_;
    bool glued_ = false;  // the word read last began inside a key
};

// Someone a document's label belongs to, right before it: "Odbiorca paczki: 601234567" is the
// parcel's recipient, and the number is the recipient's, not the parcel's.
bool person_of_label(std::string_view reduced_word) {
    static constexpr std::array<std::string_view, 6> kHolders = {"odbiorc", "nadawc", "adresat", "recipient", "sender", "consignee"};
    return role(reduced_word) ||
           std::any_of(kHolders.begin(), kHolders.end(), [&](std::string_view start) { return reduced_word.starts_with(start); });
}

bool person_of_label_before(std::string_view text, std::size_t at) {
    BackWords back(text, at, 40, 0, Keys::Split);
    const std::optional<BackWord> word = back.next();
    return word && word->spaced && person_of_label(word->reduced);
}

// "Numer do zgłoszenia", "nr do reklamacji", "telefon do zgłoszeń": the number one calls about a
// document, before the document's label.
bool number_to_call(std::string_view text, std::size_t at) {
    BackWords back(text, at, 40, 0, Keys::Split);
    const std::optional<BackWord> to = back.next();
    if (!to || !to->spaced || to->reduced != "do") return false;
    const std::optional<BackWord> number = back.next();
    return number && (number->reduced == "numer" || number->reduced == "nr");
}

// A capitalised word of letters that may be a name: "Jan", "Kowalski", "Nowak-Kowalska", "Łukasz".
bool name_like(std::string_view word) {
    const utf8::Chars chars = utf8::decode(word);
    if (chars.size() < 2 || !utf8::uppercase(chars[0])) return false;
    bool after_hyphen = false;
    for (std::size_t i = 1; i < chars.size(); ++i) {
        if (chars[i] == U'-') {
            after_hyphen = true;
            continue;
        }
        if (after_hyphen ? !utf8::uppercase(chars[i]) : !utf8::lowercase(chars[i])) return false;
        after_hyphen = false;
    }
    return !after_hyphen;
}

// A word that names something else than a person: a label, or a word that only links others.
bool label_word(const BackWord& word) {
    return cue_of_reduced(word.reduced) != Cue::None || transparent(word.reduced) || honorific(word.reduced) ||
           role(word.reduced);
}

// Two capitalised words joined by a space, as a first name and a surname are written, neither of
// them a label ("File Size", "Order Number"). Many names are plain words too ("Anna", "Marek",
// "Brown"), so the dictionary cannot tell them apart.
bool name_pair(const BackWord& first, const BackWord& second) {
    if (!first.spaced || !name_like(first.text) || !name_like(second.text)) return false;
    return !label_word(first) && !label_word(second);
}

// The person's name after a number, on its line: "601234567 (Jan Kowalski)", "| 601234567 | Jan
// Kowalski |".
bool name_after(std::string_view text, std::size_t end) {
    std::size_t p = end;
    const std::size_t limit = std::min(text.size(), end + 40);
    while (p < limit) {
        const char c = text[p];
        if (c == '<') {
            const std::size_t close = text.substr(0, limit).find('>', p);
            if (close == std::string_view::npos) return false;
            p = close + 1;
        } else if (std::string_view(" \t:,;()|/-").find(c) != std::string_view::npos) {
            ++p;
        } else {
            break;
        }
    }
    const std::string_view first = letters_at(text, std::min(p, text.size()));
    if (first.empty() || first.size() + p >= text.size() || text[p + first.size()] != ' ') return false;
    const std::string_view second = letters_at(text, p + first.size() + 1);
    if (second.empty()) return false;
    BackWord a{first, reduced(first), true, false, false};
    BackWord b{second, reduced(second), true, false, false};
    return name_pair(a, b);
}

// How far a delimited row and the lines above it are read for its header, in bytes and lines.
constexpr std::size_t kRowReach = 400;
constexpr int kRowsUp = 8;
constexpr std::size_t kTableReach = 1200;

// The cells of a delimited line, as far as `limit` cells; HTML tags and quotes around a cell are
// no part of it.
std::vector<std::string> cells_of(std::string_view line, char delimiter, std::size_t limit) {
    std::vector<std::string> cells(1);
    bool tag = false;
    for (const char c : line) {
        if (c == delimiter) {
            if (cells.size() == limit) break;
            cells.emplace_back();
        } else if (c == '<') {
            tag = true;
        } else if (c == '>') {
            tag = false;
        } else if (!tag && (ascii_letter(c) || ascii_digit(c) || c == '_' || static_cast<unsigned char>(c) >= 0x80)) {
            cells.back().push_back(c);  // the words of a header, without its quotes and dots
        } else if (!tag && c == ' ' && !cells.back().empty() && cells.back().back() != '_') {
            cells.back().push_back('_');  // "Nr zamówienia" is read as the key "nr_zamowienia"
        }
    }
    for (std::string& cell : cells) {
        if (!cell.empty() && cell.back() == '_') cell.pop_back();
        cell = reduced(cell);
    }
    return cells;
}

// A header cell naming who a row is about: a first name, a surname, a person.
bool person_column(std::string_view cell) {
    static constexpr std::array<std::string_view, 12> kPerson = {
        "imie", "nazwisk", "name", "firstname", "lastname", "first_name", "last_name", "osoba", "person",
        "pracownik", "employee", "vorname"};
    return std::any_of(kPerson.begin(), kPerson.end(), [&](std::string_view start) { return cell.starts_with(start); });
}

// The header of the delimited table a number stands in, the nearest line above with no digit in
// it, and the number's column under it.
struct Header {
    std::vector<std::string> cells;
    std::size_t column = 0;
    char delimiter = 0;
    std::size_t row_start = 0;
};

std::optional<Header> header_over(std::string_view text, std::size_t start, std::size_t end) {
    // Quotes and the spaces of a Markdown table ("| Kruk | 601234567 |") stand inside the cell.
    std::size_t before = start, after = end;
    if (before > 0 && (text[before - 1] == '"' || text[before - 1] == '\'')) --before;
    if (after < text.size() && (text[after] == '"' || text[after] == '\'')) ++after;
    for (int k = 0; k < 3 && before > 0 && text[before - 1] == ' '; ++k) --before;
    for (int k = 0; k < 3 && after < text.size() && text[after] == ' '; ++k) ++after;
    char delimiter = 0;
    for (const char c : std::string_view(";,\t|")) {
        if ((before > 0 && text[before - 1] == c) || (after < text.size() && text[after] == c)) {
            delimiter = c;
            break;
        }
    }
    if (delimiter == 0) return std::nullopt;
    const std::size_t floor = start > kRowReach ? start - kRowReach : 0;
    const std::size_t row = text.substr(floor, start - floor).rfind('\n');
    if (row == std::string_view::npos) return std::nullopt;
    const std::size_t row_start = floor + row + 1;
    const std::size_t column =
        static_cast<std::size_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(row_start),
                                            text.begin() + static_cast<std::ptrdiff_t>(start), delimiter));
    if (column > 32) return std::nullopt;
    // The header is looked for within a few lines above, never further than a bounded reach.
    const std::size_t top = row_start > kTableReach ? row_start - kTableReach : 0;
    std::size_t line_end = row_start - 1;  // the '\n' that ends the line above
    for (int up = 0; up < kRowsUp && line_end > top; ++up) {
        const std::size_t line_floor = top;
        const std::size_t open = text.substr(line_floor, line_end - line_floor).rfind('\n');
        if (open == std::string_view::npos && line_floor > 0) return std::nullopt;
        const std::size_t line_start = open == std::string_view::npos ? 0 : line_floor + open + 1;
        const std::string_view line = text.substr(line_start, line_end - line_start);
        if (std::any_of(line.begin(), line.end(), ascii_digit)) {
            if (line_start == 0) return std::nullopt;
            line_end = line_start - 1;
            continue;
        }
        std::vector<std::string> cells = cells_of(line, delimiter, 33);
        // The rule under a Markdown table's header ("|---|---|") has no words.
        if (std::all_of(cells.begin(), cells.end(), [](const std::string& cell) { return cell.empty(); })) {
            if (line_start == 0) return std::nullopt;
            line_end = line_start - 1;
            continue;
        }
        if (cells.size() <= column || cells.size() < 2) return std::nullopt;
        return Header{std::move(cells), column, delimiter, row_start};
    }
    return std::nullopt;
}

// A number in a cell of a delimited row ("Dariusz;Sikora;791663048;Gniezno") whose header names a
// phone over its column, or a number in a table of people ("imie;nazwisko;numer").
bool in_person_row(std::string_view text, std::size_t start, std::size_t end) {
    const std::optional<Header> header = header_over(text, start, end);
    if (!header) return false;
    const std::vector<std::string>& cells = header->cells;
    const char delimiter = header->delimiter;
    const std::size_t row_start = header->row_start;
    const std::string& over = cells[header->column];
    if (cue_of_reduced(over) == Cue::Phone) return true;
    if (!transparent(over) && over != "nr" && over != "number") return false;
    if (std::none_of(cells.begin(), cells.end(), [](const std::string& cell) { return person_column(cell); }))
        return false;
    // A plain "number" column is a phone only in a row that names someone: "Dariusz;Sikora;...".
    const std::size_t row_end = std::min(text.size(), start + kRowReach);
    const std::size_t line_after = text.substr(start, row_end - start).find('\n');
    const std::string_view row_text = text.substr(row_start, (line_after == std::string_view::npos ? row_end : start + line_after) - row_start);
    std::size_t from = 0;
    for (std::size_t cell = 0; cell <= 32 && from <= row_text.size(); ++cell) {
        std::size_t to = row_text.find(delimiter, from);
        if (to == std::string_view::npos) to = row_text.size();
        std::string_view value = row_text.substr(from, to - from);
        while (!value.empty() && (value.front() == ' ' || value.front() == '"')) value.remove_prefix(1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '"')) value.remove_suffix(1);
        if (name_like(value)) return true;
        from = to + 1;
    }
    return false;
}

bool beside_person_words(std::string_view text, std::size_t start, std::size_t end) {
    // A signature's lines: the name or the post a line or two above the number.
    BackWords back(text, start, 160, 2);
    std::optional<BackWord> nearer = back.next();
    if (!nearer) return name_after(text, end);
    // "Herrn Becker unter 0151 ...", "Jan Kowalski pod 601 ...": the word that says where someone
    // is reached stands between the person and the number.
    if (nearer->spaced && link_word(nearer->reduced)) {
        std::optional<BackWord> farther = back.next();
        if (farther && farther->spaced) nearer = std::move(farther);
    }
    // A phrase that ends in a colon right before the number is read whole: "Numer do Pana Jana z
    // magazynu:".
    const bool phrase = nearer->colon;
    const int words = phrase ? 8 : 4;
    // A name still may be a document's owner: "Numer zlecenia Jana Kowalskiego: ...".
    bool named = false;
    for (int read = 1; read <= words && nearer; ++read) {
        const Cue cue = cue_of_reduced(nearer->reduced);
        if (cue == Cue::Document || cue == Cue::Amount) return false;
        if (!named && (role(nearer->reduced) || (phrase && cue == Cue::Phone))) return true;
        std::optional<BackWord> farther = back.next();
        if (!farther) break;
        if (read == 1 && name_pair(*farther, *nearer)) named = true;
        // "Pan Jan", "p. Nowak", "J. Kowalski": right before the number, or anywhere in its phrase.
        if ((read == 1 || phrase) && name_like(nearer->text) && !label_word(*nearer) &&
            ((honorific(farther->reduced) && (farther->reduced != "p" || farther->dot)) || (farther->dot && utf8::characters(farther->text) == 1 &&
                                             utf8::uppercase(utf8::decode(farther->text)[0]))))
            named = true;
        nearer = std::move(farther);
    }
    return named || name_after(text, end);
}

// A word the table names an identifier, a total or a record by, rather than someone to call. It
// matters only to a number that is a phone unless the text says otherwise, so it never keeps a
// checksummed number from its own reading.
bool identifier_word(std::string_view reduced_word) {
    const std::optional<Names> names = names_of(reduced_word);
    return names == Names::Record;
}

// What a key, a column's header or an SQL column says its number is: an identifier, a count or an
// amount (true), or nothing of the kind. Its words are read as an element's name is.
bool names_identifier(std::string_view name) {
    std::string key(name.substr(0, std::min<std::size_t>(name.size(), 46)));
    std::erase_if(key, [](char c) { return c == '`' || c == '"' || c == '\'' || c == '[' || c == ']'; });
    if (key.empty()) return false;
    const Cue cue = tag_label("<" + key);
    if (cue == Cue::Document || cue == Cue::Amount) return true;
    if (cue != Cue::None) return false;
    // The last word of a key in snake_case or camelCase: "row_seq", "userKey".
    std::string_view last = key;
    if (const std::size_t parted = last.find_last_of("_-"); parted != std::string_view::npos) last.remove_prefix(parted + 1);
    if (const std::size_t camel = last_camel_word(last); camel != 0) last.remove_prefix(camel);
    const std::string word = reduced(last);
    return identifier_word(word) || identifier_word(reduced(key));
}

// How far back the column list of an SQL INSERT is looked for from a value of its tuples.
constexpr std::size_t kInsertReach = 600;

bool ends_with_word_folded(std::string_view head, std::string_view word) {
    if (!ends_with_folded(head, word)) return false;
    return head.size() == word.size() || !ascii_letter(head[head.size() - word.size() - 1]);
}

// The column an SQL INSERT names over the value at `start`, when the statement names its columns
// within reach: "INSERT INTO orders (id, total) VALUES (601234567, 10), (601234568, 20)" gives "id"
// for both. Empty when the value stands in no tuple, or the statement names no columns there.
std::string_view insert_column(std::string_view text, std::size_t start) {
    const std::size_t floor = start > kInsertReach ? start - kInsertReach : 0;
    std::size_t p = start;
    // The quote that opens the value itself.
    if (p > floor && (text[p - 1] == '\'' || text[p - 1] == '"')) --p;
    // Back to the tuple's "(", counting the commas outside quotes and brackets.
    std::size_t index = 0;
    int depth = 0;
    char quote = 0;
    bool counting = true;
    for (;;) {
        if (p <= floor) return {};
        const char c = text[--p];
        if (quote != 0) {
            if (c == quote && !(p > floor && text[p - 1] == '\\')) quote = 0;
            continue;
        }
        if (c == '\'' || c == '"' || c == '`') {
            quote = c;
        } else if (c == ')') {
            ++depth;
        } else if (c == ';') {
            return {};
        } else if (c == ',' && depth == 0 && counting) {
            ++index;
        } else if (c == '(') {
            // A call inside the value's tuple ("NOW()"), or the tuples before it, read through.
            if (depth > 0 && (--depth > 0 || counting)) continue;
            // The tuple opens here: before it stands "VALUES", or the tuple before it and a comma.
            counting = false;
            std::size_t q = p;
            while (q > floor && (text[q - 1] == ' ' || text[q - 1] == '\n' || text[q - 1] == '\t' || text[q - 1] == '\r')) --q;
            if (q > floor && text[q - 1] == ',') {
                --q;
                while (q > floor && (text[q - 1] == ' ' || text[q - 1] == '\n' || text[q - 1] == '\t' || text[q - 1] == '\r')) --q;
                if (q <= floor || text[q - 1] != ')') return {};
                p = q - 1;  // inside the tuple before, read through to its "("
                depth = 1;
                continue;
            }
            if (!ends_with_word_folded(text.substr(floor, q - floor), "values")) return {};
            q -= 6;
            while (q > floor && (text[q - 1] == ' ' || text[q - 1] == '\n' || text[q - 1] == '\t' || text[q - 1] == '\r')) --q;
            if (q <= floor || text[q - 1] != ')') return {};
            const std::size_t close = q - 1;
            const std::size_t open = text.substr(floor, close - floor).rfind('(');
            if (open == std::string_view::npos) return {};
            const std::string_view columns = text.substr(floor + open + 1, close - floor - open - 1);
            std::size_t from = 0;
            for (std::size_t k = 0; k < index; ++k) {
                from = columns.find(',', from);
                if (from == std::string_view::npos) return {};
                ++from;
            }
            const std::size_t comma = columns.find(',', from);
            std::string_view name = columns.substr(from, comma == std::string_view::npos ? comma : comma - from);
            while (!name.empty() && (name.front() == ' ' || name.front() == '\n')) name.remove_prefix(1);
            while (!name.empty() && (name.back() == ' ' || name.back() == '\n')) name.remove_suffix(1);
            return name;
        }
    }
}

// "#601234567", "nr # 601234567": a number after a hash sign is an entry's.
bool hash_before(std::string_view text, std::size_t start) {
    std::size_t p = start;
    if (p > 0 && text[p - 1] == ' ') --p;
    return p > 0 && text[p - 1] == '#';
}

// "INV-601234567", "ORD_601234567", "/users/601234567", "601234567-A", "601234567.pdf": a number
// joined to a word by a hyphen, an underscore, a slash or an extension's dot is part of a name.
bool joined_to_word(std::string_view text, std::size_t start, std::size_t end) {
    const auto word_char = [](char c) { return ascii_letter(c) || ascii_digit(c); };
    if (start >= 2 && std::string_view("-_/\\").find(text[start - 1]) != std::string_view::npos && word_char(text[start - 2]))
        return true;
    // "BGM+220+601234567+9'": an element of an EDIFACT segment, between its "+" signs.
    if (start >= 2 && text[start - 1] == '+' && word_char(text[start - 2]) && end < text.size() &&
        std::string_view("+:'").find(text[end]) != std::string_view::npos)
        return true;
    // "registry.local/app:601234567": an image's tag after its name, glued to it by a colon.
    if (start >= 2 && text[start - 1] == ':' && ((text[start - 2] >= 'a' && text[start - 2] <= 'z') || ascii_digit(text[start - 2]))) {
        std::size_t p = start - 1;
        while (p > 0 && p + 80 > start && (word_char(text[p - 1]) || std::string_view("-._/").find(text[p - 1]) != std::string_view::npos)) --p;
        const std::string_view name = text.substr(p, start - 1 - p);
        // A login's key ("user:601234567") holds a person's number instead.
        std::string_view last = name.substr(std::min(name.size(), name.find_last_of("/.-_") + 1));
        const bool login = !last.empty() && names_of(reduced(last)) == Names::Login;
        if (name.size() >= 2 && !login && std::none_of(name.begin(), name.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            return true;
    }
    return end + 1 < text.size() && std::string_view("-_/\\.").find(text[end]) != std::string_view::npos &&
           ascii_letter(text[end + 1]);
}

// A label of an identifier, a count or an amount among the few words before the run: right
// before it, or as far as the words between are a name ("Numer zlecenia Jana Kowalskiego: ...").
// A phone's label or a person's role nearer the number says the opposite.
// Words before "nr" that say whose number it is or what kind of number, not what it numbers: "mój
// nr", "nowy nr", "podaj nr", "na nr", lower case without marks.
constexpr std::array<std::string_view, 40> kNotNumbered = {
    "moj",      "moja",     "moje",      "mojego",   "twoj",     "twoja",    "twojego",  "jego",     "jej",      "ich",
    "nasz",     "nasza",    "wasz",      "nowy",     "nowego",   "nowym",    "stary",    "starego",  "prywatny", "prywatnego",
    "sluzbowy", "sluzbowego", "inny",    "innego",   "ten",      "tego",     "zapasowy", "aktualny", "poprzedni", "podaj",
    "wpisz",    "zmien",    "mam",       "ma",       "masz",     "to",       "my",       "your",     "new",      "old"};

// The words that number what stands before them, lower case; "no" only with its dot ("no."), and
// "#" is read as a sign of its own.
constexpr std::array<std::string_view, 4> kNumberMarkers = {"nr", "numer", "no", "num"};

bool number_marker(const BackWord& word) {
    if (std::find(kNumberMarkers.begin(), kNumberMarkers.end(), word.reduced) == kNumberMarkers.end()) return false;
    return (word.reduced != "no" && word.reduced != "num") || word.dot;
}

// Whether a word is a form of a verb by its stems: every stem the dictionary gives it is an
// infinitive ("podała", "zostawił"), and the word itself is none of them, so that a noun ending as
// an infinitive does ("część", "sieć") is still a noun. A verbal noun has a stem of its own besides
// its verb's ("zamówienie": "zamówienie", "zamówić").
bool verb_form(std::string_view folded_word, const std::vector<std::string>& stems) {
    if (stems.empty()) return false;
    return std::all_of(stems.begin(), stems.end(), [&](const std::string& stem) {
        return stem.ends_with("\xC4\x87") && stem != folded_word;
    });
}

// A verb of giving, leaving, changing or receiving a number: a stem of the word is in the table,
// and no stem is a verbal noun ("podanie" is an application as much as a giving; Polish verbal
// nouns end in "-nie" or "-cie").
bool contact_verb_form(const std::vector<std::string>& stems) {
    bool any = false;
    for (const std::string& stem : stems) {
        if (stem.ends_with("nie") || stem.ends_with("cie")) return false;
        any = any || contact_verb(utf8::polish_base(stem));
    }
    return any;
}

}  // namespace

Numbered numbered_by(std::string_view text, std::size_t start) {
    std::optional<BackWord> governor;
    std::size_t at = start;
    if (hash_before(text, start)) {
        // The word before the sign, parted from it by a space.
        if (at > 0 && text[at - 1] == ' ') --at;
        --at;
    }
    BackWords back(text, at, 60, 0, Keys::Split);
    if (at == start) {
        const std::optional<BackWord> number = back.next();
        if (!number || !number_marker(*number)) return Numbered::Nothing;
    }
    governor = back.next();
    // "Wrote down no. ...", "Jotted down #...": whatever is written down is someone's number.
    if (governor && governor->reduced == "down" && governor->spaced) return Numbered::Contact;
    if (!governor || !governor->spaced || utf8::characters(governor->text) < 2) return Numbered::Nothing;
    const std::string& word = governor->reduced;
    if (const std::optional<Names> names = names_of(word, governor->text)) {
        if (*names == Names::Contact) return Numbered::Contact;
        if (*names == Names::Login || *names == Names::Source) return Numbered::Nothing;
    }
    if (role(word) || honorific(word)) return Numbered::Contact;
    if (std::find(kNotNumbered.begin(), kNotNumbered.end(), word) != kNotNumbered.end()) return Numbered::Nothing;
    if (transparent(word) || link_word(word)) return Numbered::Nothing;
    // "Jan Kowalski nr ...": a person's name, whose number it is.
    if (const std::optional<BackWord> before = back.next(); before && name_pair(*before, *governor)) return Numbered::Contact;
    const std::vector<std::string> stems = word_stems(governor->text);
    if (contact_verb_form(stems)) return Numbered::Contact;
    if (verb_form(utf8::folded(governor->text), stems)) return Numbered::Nothing;
    return Numbered::Thing;
}

namespace {

// Words of sending or delivering that "to" right before a number turns to the person it went to:
// "delivery to 601234567", "SMS sent to ...", lower case.
constexpr std::array<std::string_view, 12> kSentTo = {"delivery", "delivered", "sent",    "sending", "send",    "sms",
                                                      "message",  "forwarded", "calling", "call",    "dialing", "text"};

bool sent_to_before(BackWords back) {
    const std::optional<BackWord> to = back.next();
    if (!to || to->reduced != "to" || !to->spaced) return false;
    const std::optional<BackWord> sent = back.next();
    return sent && std::find(kSentTo.begin(), kSentTo.end(), sent->reduced) != kSentTo.end();
}

// Words that govern no number as a thing does, lower case without marks: prepositions, pronouns,
// particles and the words of a request, after which a number is someone's to call.
constexpr std::string_view kNoGovernor[] = {
    "pod",   "na",    "do",     "od",     "przy",   "za",     "przed", "nad",   "dla",    "przez",  "to",
    "jest",  "sa",    "mnie",   "mi",     "nam",    "nas",    "go",    "jej",   "ich",    "mu",     "jego",
    "mna",   "toba",  "soba",   "nim",    "nia",    "niej",   "nich",  "nimi",  "nami",   "wami",   "tobie",
    "sobie", "ciebie", "niego",
    "oraz",  "lub",   "albo",   "czy",    "tak",    "nie",    "tez",   "juz",   "jeszcze", "tylko", "prosze",
    "pilnie", "dzis", "jutro",  "teraz",  "tutaj",  "tam",    "oto",   "wg",    "np",     "tj",     "jak",
    "this",  "that",  "is",     "are",    "me",     "us",     "our",   "your",  "his",    "her",    "their",
    "via",   "for",   "with",   "please", "thanks", "here",   "now",   "asap",  "urgent",
    // Particles and adverbs of a guess or a sequence: "a może 698 552 702", "or maybe ...".
    "moze",  "chyba", "pewnie", "raczej", "wiec",   "czyli",  "ewentualnie", "najlepiej", "wlasnie", "potem",
    "wtedy", "znowu", "znow",   "dalej",  "zawsze", "ok",     "okay",  "no",    "maybe",  "perhaps", "probably",
    "or",    "and",   "also",   "then",   "again",  "still",  "just",  "only",  "else",   "either",
    // A guess at a number is a guess at someone's phone as much as at an id: "Strzał 698 552 702".
    "strzal", "typ",  "typuje", "guess",  "zgaduje"};

// Possessive pronouns, lower case without marks: a noun they own ("mój strzał", "my guess", "nasz
// nowy") is the speaker's word for the number, not a thing's name, so it stays failing closed.
constexpr std::string_view kPossessives[] = {
    "moj",  "moja",  "moje",   "mojego", "mojej", "moim",  "twoj",  "twoja",  "twoje", "twojego", "twojej",
    "nasz", "nasza", "nasze",  "naszego", "naszej", "wasz", "wasza", "wasze", "swoj",  "swoja",   "swoje",
    "swojego", "swojej", "my",  "mine",  "your",  "our",   "his",   "her",    "their", "its"};

// People by what they are to someone, lower case without marks, each the start of its forms: a
// number after them is theirs. The roles of a business are `role`'s.
constexpr std::string_view kPeople[] = {
    "mama",     "mamy",      "matk",      "tata",     "taty",     "ojc",      "ojciec",   "zona",     "zony",
    "maz",      "meza",      "brat",      "siostr",   "syn",      "corka",    "corki",    "babci",    "dziad",
    "wujek",    "ciocia",    "sasiad",    "sasiadk",  "kolega",   "kolezank", "znajom",   "przyjaci", "gosc",
    "pacjent",  "student",   "agent",     "uczen",    "kandydat", "doktor",   "pielegniar", "wlascicielk", "partner",
    "mother",   "father",    "wife",      "husband",  "brother",  "sister",   "son",      "daughter", "neighbour",
    "neighbor", "friend",    "landlord",  "tenant",   "patient",  "guest",    "visitor",  "nurse",    "assistant",
    "applicant", "consultant", "accountant", "boss",  "mom",      "mum",      "dad",      "emergency", "rodzic",
    "krewn",    "kuzyn",     "narzeczon", "chlopak",  "dziewczyn", "szwagr",  "tesc",     "ziec",     "synow",
    "wnuk",     "wnucz",     "ciotk",     "wujk",     "parent",   "guardian", "relative", "cousin",   "uncle",
    "aunt",     "girlfriend", "boyfriend"};

// Endings of nouns that name a person ("specjalista", "nauczyciel", "handlowiec", "lekarka",
// "dostawca", "mechanik", "informatyk", "dealer", "operator"). A thing's noun with such an ending
// is read as a person's: its number stays masked, as it was.
constexpr std::string_view kPersonEndings[] = {"ista", "ysta", "ciel", "owiec", "arka", "arz", "nik",
                                                            "ca",   "ik",   "yk",   "er",    "or",   "ant"};

bool person_noun(std::string_view reduced_word) {
    if (std::any_of(std::begin(kPeople), std::end(kPeople), [&](std::string_view start) { return reduced_word.starts_with(start); }))
        return true;
    return std::any_of(std::begin(kPersonEndings), std::end(kPersonEndings),
                       [&](std::string_view ending) { return reduced_word.ends_with(ending); });
}

// "Voucher", "Monitor", "Skaner": a noun that ends as an agent's does ("dealer", "operator") but
// that Polish declines as a thing: its plural in "-y" is a form of it and none in "-rzy" is, as a
// person's would be ("dealerzy", "operatorzy"). A word with neither plural stays a person's.
bool thing_by_plural(std::string_view reduced_word) {
    if (reduced_word.size() < 5 || !(reduced_word.ends_with("er") || reduced_word.ends_with("or")) ||
        !std::all_of(reduced_word.begin(), reduced_word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return false;
    const auto plural = [&](std::string_view ending) {
        const std::vector<std::string> stems = word_stems(std::string(reduced_word) + std::string(ending));
        return std::find(stems.begin(), stems.end(), reduced_word) != stems.end();
    };
    return plural("y") && !plural("zy");
}

// A person's noun as `person_noun` reads it, unless only its ending made it one and Polish declines
// it as a thing ("Voucher 514220693 was redeemed").
bool person_noun_by_stems(std::string_view reduced_word) {
    if (!person_noun(reduced_word)) return false;
    return std::any_of(std::begin(kPeople), std::end(kPeople), [&](std::string_view start) { return reduced_word.starts_with(start); }) ||
           !thing_by_plural(reduced_word);
}

// Prepositions of a place or a source, lower case without marks, that govern a thing's noun in
// another case than its own: "Na palecie ...", "W partii ...", "Z deklaracji ...". Those that point
// to whom one calls or writes ("do", "pod", "dla", "od", "u") or when ("po") are not among them.
constexpr std::string_view kPlacePrepositions[] = {"na", "w", "we", "z", "ze", "przy"};

// Nouns whose cases after such a preposition say when or why to call, or close a letter, rather
// than what the number is: "W tygodniu 601...", "W nocy 601...", "Z poważaniem 601...". Their
// lemmas, lower case with their marks, as the dictionary gives them.
constexpr std::string_view kWhenNouns[] = {
    "tydzień",    "noc",     "dzień",  "wieczór",  "ranek",    "rano",    "południe", "popołudnie", "przedpołudnie",
    "godzina",    "weekend", "czas",   "termin",   "raz",      "chwila",  "moment",   "poniedziałek", "wtorek",
    "środa",      "czwartek", "piątek", "sobota",  "niedziela", "sprawa", "przypadek", "potrzeba",  "wypadek",
    "poważanie",  "pozdrowienie", "góra", "kontakt"};

bool when_noun(const std::vector<std::string>& stems) {
    return std::any_of(stems.begin(), stems.end(), [](const std::string& stem) {
        return std::find(std::begin(kWhenNouns), std::end(kWhenNouns), stem) != std::end(kWhenNouns);
    });
}

// Only spaces and a colon between the word that ends at `from` and the number at `to`. Inline
// markup ("<b>Tel.</b> 601…") drops out of the text as it reads; a line's break or a cell's edge
// reads as a line feed or a tab, which parts the two.
bool plainly_before(std::string_view text, std::size_t from, std::size_t to) {
    int colons = 0;
    for (std::size_t p = from; p < to; ++p) {
        const char c = text[p];
        if (c == ':' && ++colons == 1) continue;
        if (c == ' ' || c == '\t') continue;
        if (text.substr(p).starts_with("\xC2\xA0")) {
            ++p;
            continue;
        }
        if (text.substr(p).starts_with("&nbsp;")) {
            p += 5;
            continue;
        }
        return false;
    }
    return true;
}

}  // namespace

bool one_number(std::string_view text, std::size_t start, std::size_t end) {
    if (start >= end || end > text.size() || end - start > 16) return false;
    int digits = 0;
    for (std::size_t p = start; p < end; ++p) {
        if (ascii_digit(text[p])) {
            ++digits;
        } else if (text[p] != ' ' && text[p] != '-') {
            return false;
        }
    }
    return digits >= 9 && digits <= 11;
}

namespace {

// A Polish adjective by its stems: each is a masculine adjective's lemma ("kredytowa" gives
// "kredytowy"), and it is written in small letters, as an adjective after its noun is.
bool adjective(const BackWord& word) {
    if (!lower_initial(word.text) || utf8::characters(word.text) < 4) return false;
    const std::vector<std::string> stems = word_stems(word.text);
    return !stems.empty() && std::all_of(stems.begin(), stems.end(), [](const std::string& stem) {
        return stem.ends_with('y') || stem.ends_with('i');
    });
}

// What the word right before the number makes it where no label of the table stands there, judged
// by its dictionary stems as the word before "nr" is: a noun in its own form ("Raport", "Wypłata",
// "Refund") names the thing the number is the id of; a contact's word, a person, a party one calls,
// a name, a verb, a word of a phrase or a word no dictionary knows leave it a phone. One adjective
// after the noun ("Nota kredytowa", "Przelew przychodzący") is read through.
Numbered governed_by_word(std::string_view text, std::size_t start) {
    BackWords back(text, start, 80, 0, Keys::Split);
    std::size_t to = start;
    std::optional<BackWord> word = back.next();
    for (int adjectives = 0; word; ++adjectives) {
        const std::size_t word_end = static_cast<std::size_t>(word->text.data() - text.data()) + word->text.size();
        if (!plainly_before(text, word_end, to)) return Numbered::Nothing;
        if (utf8::characters(word->text) < 2) return Numbered::Nothing;
        const std::string& reduced_word = word->reduced;
        // A call's direction is read through to its noun, which says whether a call is meant.
        if (adjectives == 0 && call_direction(reduced_word)) {
            to = static_cast<std::size_t>(word->text.data() - text.data());
            word = back.next();
            continue;
        }
        // A word of the table was read by the readings before this one, which know when it gives
        // way to the person it belongs to ("Odbiorca paczki", "nr do reklamacji").
        if (const std::optional<Names> names = names_of(reduced_word, word->text)) {
            const bool contact = *names == Names::Contact || *names == Names::Login || *names == Names::Source;
            return contact ? Numbered::Contact : Numbered::Nothing;
        }
        if (person_of_label(reduced_word) || role(reduced_word) || honorific(reduced_word) || link_word(reduced_word) || party(reduced_word) ||
            call_noun(reduced_word) || person_noun_by_stems(reduced_word) ||
            transparent(reduced_word))
            return Numbered::Contact;
        if (std::find(kNotNumbered.begin(), kNotNumbered.end(), reduced_word) != kNotNumbered.end() ||
            std::find(std::begin(kNoGovernor), std::end(kNoGovernor), reduced_word) != std::end(kNoGovernor))
            return Numbered::Nothing;
        if (adjectives == 0 && adjective(*word)) {
            to = static_cast<std::size_t>(word->text.data() - text.data());
            word = back.next();
            continue;
        }
        // "Jan Kowalski", "Marek": a person's name, whose number it is.
        if (name_like(word->text) && proper_noun(word->text)) return Numbered::Nothing;
        if (const std::optional<BackWord> before = BackWords(back).next(); before && name_pair(*before, *word))
            return Numbered::Nothing;
        const std::vector<std::string> stems = word_stems(word->text);
        if (stems.empty() || contact_verb_form(stems)) return Numbered::Nothing;
        const std::string folded = utf8::folded(word->text);
        // "Pobranie", "Obciążenie": a verbal noun the dictionary stems only to its verb names the
        // act, a thing with an id.
        const bool verbal_noun = (folded.ends_with("nie") || folded.ends_with("cie")) && utf8::characters(folded) >= 6;
        const bool verb = verb_form(folded, stems);
        if (verb && !verbal_noun) return Numbered::Nothing;
        // The noun in its own form, not a case another word governs ("W razie pytań ..."), unless a
        // preposition of a place or a source governs it ("Na palecie ...", "Z deklaracji ...").
        if (!verb && std::find(stems.begin(), stems.end(), folded) == stems.end()) {
            const std::optional<BackWord> preposition = BackWords(back).next();
            if (!preposition || !preposition->spaced || when_noun(stems) ||
                std::find(std::begin(kPlacePrepositions), std::end(kPlacePrepositions), preposition->reduced) ==
                    std::end(kPlacePrepositions))
                return Numbered::Nothing;
        }
        // "mój strzał 698 552 702": the speaker's own word for the number.
        if (const std::optional<BackWord> owner = BackWords(back).next();
            owner && std::find(std::begin(kPossessives), std::end(kPossessives), owner->reduced) != std::end(kPossessives))
            return Numbered::Nothing;
        return Numbered::Thing;
    }
    return Numbered::Nothing;
}

// "SmsGateway delivery 601234567 DELIVERED": a text message's delivery word before the number and
// its status right after it, as a gateway logs the number it delivered to.
bool delivered_to(std::string_view text, std::size_t start, std::size_t end) {
    static constexpr std::array<std::string_view, 8> kDelivery = {"delivery", "delivered", "dostarczenie", "dostarczono",
                                                                  "doreczenie", "sms",      "recipient",    "msisdn"};
    static constexpr std::array<std::string_view, 12> kStatuses = {"delivered", "undelivered", "failed",  "sent",
                                                                   "queued",    "pending",     "expired", "rejected",
                                                                   "accepted",  "status",      "dostarczon", "niedostarczon"};
    BackWords back(text, start, 40, 0, Keys::Split);
    const std::optional<BackWord> word = back.next();
    if (!word || !word->spaced || std::find(kDelivery.begin(), kDelivery.end(), word->reduced) == kDelivery.end())
        return false;
    std::size_t at = end;
    while (at < text.size() && at - end < 3 && (text[at] == ' ' || text[at] == '\t')) ++at;
    if (at == end) return false;
    const std::string_view next = letters_at(text, at);
    if (next.empty()) return false;
    const std::string status = reduced(next);
    return std::any_of(kStatuses.begin(), kStatuses.end(), [&](std::string_view one) { return status.starts_with(one); });
}

}  // namespace

bool under_people_path(std::string_view text, std::size_t start) {
    static constexpr std::array<std::string_view, 12> kPeoplePaths = {
        "klienci", "klient", "klientow", "customers", "customer", "clients", "kontakty", "contacts", "subscribers",
        "abonenci", "pacjenci", "patients"};
    if (start < 2 || text[start - 1] != '/') return false;
    std::size_t from = start - 1;
    while (from > 0 && start - from < 24 && (ascii_letter(text[from - 1]) || text[from - 1] == '-' || text[from - 1] == '_')) --from;
    if (from == 0 || text[from - 1] != '/') return false;
    const std::string segment = reduced(text.substr(from, start - 1 - from));
    return std::find(kPeoplePaths.begin(), kPeoplePaths.end(), segment) != kPeoplePaths.end();
}

bool person_before(std::string_view text, std::size_t start) {
    BackWords back(text, start, 40, 0, Keys::Split);
    const std::optional<BackWord> word = back.next();
    if (!word || !plainly_before(text, static_cast<std::size_t>(word->text.data() - text.data()) + word->text.size(), start))
        return false;
    return role(word->reduced) || person_noun(word->reduced) || names_of(word->reduced) == Names::Login;
}

namespace {

bool identifier_label_before(std::string_view text, std::size_t start) {
    if (numbered_by(text, start) == Numbered::Thing) return true;
    BackWords back(text, start, kLookBack, 0, Keys::Split);
    if (sent_to_before(back)) return false;
    int between = 0;
    bool names_only = true;
    for (int read = 0; read < 5; ++read) {
        const std::optional<BackWord> word = back.next();
        if (!word) return false;
        // "Przelew przychodzący 601235800": a call's direction is read through to its noun, which
        // says whether a call is meant.
        if (between == 0 && call_direction(word->reduced)) {
            const std::optional<BackWord> noun = BackWords(back).next();
            if (!noun || call_noun(noun->reduced)) return false;
            continue;
        }
        const NumberWord* entry = cue_entry(word->reduced, word->text);
        const Cue cue = entry ? cue_of_names(entry->names) : Cue::None;
        if (cue == Cue::Phone || role(word->reduced)) return false;
        // A person's account or login, or a preposition that points to a person, right before the
        // number: the number is someone's.
        if (!entry && between == 0) {
            const std::optional<Names> names = names_of(word->reduced);
            if (names == Names::Login || names == Names::Source) return false;
        }
        const bool identifier = cue == Cue::Document || cue == Cue::Amount || identifier_word(word->reduced);
        if (identifier) {
            // "nr do reklamacji 698765432": the number one calls about the document.
            if (between == 0 && number_to_call(text, static_cast<std::size_t>(word->text.data() - text.data()))) return false;
            if (between == 0 && cue == Cue::Document) {
                const std::optional<BackWord> owner = back.next();
                if (owner && person_of_label(owner->reduced)) return false;
            }
            return between <= (entry ? entry->reach : 1) || names_only;
        }
        if (transparent(word->reduced)) continue;
        names_only = names_only && name_like(word->text);
        ++between;
    }
    return false;
}

// The words of a label that names a sum, a total or a count, lower case without marks: Polish ones
// the start of their forms, English ones whole ("count" is no start of "country").
constexpr std::string_view kTotalStarts[] = {"razem",   "sum",    "lacznie", "laczna",  "laczny",    "lacznej",
                                              "lacznego", "wartosc", "liczb", "ilosc",  "odslon",    "wyswietlen",
                                              "obrot",   "przychod", "sprzedaz"};
constexpr std::string_view kTotalWords[] = {"total",  "totals", "count",   "counts", "unique", "views",  "pageviews",
                                            "visits", "revenue", "sales", "sum",    "grand",  "impressions", "clicks"};

// "Razem netto: 518 702 339", "Unique visitors: 690 128 447", "Wartość zamówień w Q4: 781 640 293":
// a label on the number's line, ended by a colon right before it, that names a sum, a total or a
// count. A contact's word or a role anywhere in it keeps the number a phone.
bool total_label_before(std::string_view text, std::size_t start) {
    std::size_t colon = start;
    while (colon > 0 && start - colon < 8 && (text[colon - 1] == ' ' || text[colon - 1] == '\t')) --colon;
    if (colon == 0 || text[colon - 1] != ':') return false;
    --colon;
    const std::size_t floor = colon > 80 ? colon - 80 : 0;
    std::size_t from = colon;
    while (from > floor && std::string_view("\n>.;|\t").find(text[from - 1]) == std::string_view::npos) --from;
    if (from == floor && floor > 0) return false;
    const std::string_view label = text.substr(from, colon - from);
    bool total = false;
    int words = 0;
    for (std::size_t p = 0; p < label.size();) {
        std::size_t size = 1;
        if (!unicode_letter_at(label, p, &size)) {
            p += size;
            continue;
        }
        const std::string_view word = letters_at(label, p);
        p += std::max<std::size_t>(word.size(), 1);
        if (++words > 6) return false;
        const std::string base = reduced(word);
        if (role(base) || names_of(base, word) == Names::Contact) return false;
        total = total ||
                std::any_of(std::begin(kTotalStarts), std::end(kTotalStarts), [&](std::string_view one) { return base.starts_with(one); }) ||
                std::find(std::begin(kTotalWords), std::end(kTotalWords), base) != std::end(kTotalWords);
    }
    return total;
}

// "kierowca_zmiany: 601234567": a role among a key's words makes the value a person's.
bool role_in_key(std::string_view key) {
    for (std::size_t p = 0; p < key.size();) {
        while (p < key.size() && !ascii_letter(key[p])) ++p;
        std::size_t q = p;
        while (q < key.size() && ascii_letter(key[q])) {
            ++q;
            if (q < key.size() && key[q] >= 'A' && key[q] <= 'Z' && key[q - 1] >= 'a' && key[q - 1] <= 'z') break;
        }
        if (q > p && role(reduced(key.substr(p, q - p)))) return true;
        p = q;
    }
    return false;
}

}  // namespace

bool said_otherwise(std::string_view text, std::size_t start, std::size_t end) {
    KeySiblings siblings(text);
    return said_otherwise(text, start, end, siblings);
}

bool said_otherwise(std::string_view text, std::size_t start, std::size_t end, KeySiblings& siblings) {
    // "klientka podała nr 601234578": a verb, a person or a contact before "nr" makes it a phone
    // whatever the words farther back name.
    const Numbered numbered = numbered_by(text, start);
    if (numbered == Numbered::Contact || delivered_to(text, start, end) || under_people_path(text, start)) return false;
    if (numbered == Numbered::Thing || hash_before(text, start) || joined_to_word(text, start, end)) return true;
    // A generic key is read from its siblings before the key itself.
    if (const Governs governs = siblings(start, end); governs != Governs::Nothing) return governs == Governs::Other;
    const Cue cue = cue_before(text, start);
    // An account's label over a number shaped as a phone names a person's account, not a bank's:
    // "Konto 601234567 zablokowane" is the phone the customer logs in with.
    if (cue == Cue::Document || cue == Cue::Amount) return true;
    if (cue == Cue::Phone) return false;
    if (total_label_before(text, start)) return true;
    // Where no word beside it governs the number, the layout may: the label on the line above, a
    // column's header, the siblings of a generic key.
    if (const Governs governs = structure_over(text, start, end); governs != Governs::Nothing)
        return governs == Governs::Other;
    if (identifier_label_before(text, start)) return true;
    // A key, a column or an SQL column named for an identifier. Only a value that opens a tuple or
    // follows a comma may stand in an INSERT.
    std::size_t before = start;
    if (before > 0 && (text[before - 1] == '\'' || text[before - 1] == '"')) --before;
    while (before > 0 && text[before - 1] == ' ') --before;
    if (before > 0 && (text[before - 1] == '(' || text[before - 1] == ','))
        if (const std::string_view column = insert_column(text, start); !column.empty()) return names_identifier(column);
    if (const std::optional<Header> header = header_over(text, start, end)) {
        const std::string& over = header->cells[header->column];
        if (names_identifier(over)) return true;
        // A plain "number" column is an identifier's unless its row names someone.
        if ((over == "nr" || over == "numer" || over == "number" || over == "no" || over == "num") &&
            !in_person_row(text, start, end))
            return true;
    }
    // A line of a tool's counters ("| Com_select | 507711203 |"): its key names what the number
    // counts, unless the table's header names a phone over it.
    if (const std::string_view key = counter_key(text, start, end); !key.empty() && !role_in_key(key) && !in_person_row(text, start, end))
        return true;
    return one_number(text, start, end) && governed_by_word(text, start) == Numbered::Thing;
}

bool login_before(std::string_view text, std::size_t start) {
    BackWords back(text, start, 40, 0, Keys::Split);
    const std::optional<BackWord> word = back.next();
    return word && word->spaced && names_of(word->reduced) == Names::Login;
}

namespace {

// What right after a number says someone is called on it: the call's outcome ("nie odbiera",
// "poza zasięgiem", "no answer") or the messenger it is for, in brackets ("(Viber)"); lower case,
// Polish letters without their marks, each the start of what follows.
constexpr std::array<std::string_view, 17> kCalledAfter = {
    "nie odbiera", "nie odpowiada", "niedostepn", "poza zasiegiem", "zajet",   "odrzuca",   "oddzwoni",
    "no answer",   "not answering", "unreachable", "voicemail",     "(viber",  "(whatsapp", "(telegram",
    "(signal",     "(sms",          "(tel"};

}  // namespace

bool called_after(std::string_view text, std::size_t end) {
    std::size_t at = end;
    while (at < text.size() && at - end < 4 && (text[at] == ' ' || text[at] == ',' || text[at] == '-')) ++at;
    if (at >= text.size() || at == end) return false;
    // Every row starts with a letter or "(", and folding leaves other ASCII as it is: most numbers
    // are followed by a digit or punctuation, which is settled without folding anything.
    const char first = text[at];
    if (static_cast<unsigned char>(first) < 0x80 && first != '(' && !utf8::ascii_letter(first)) return false;
    const std::string_view next = utf8::first_characters(text.substr(at), 16);
    const std::string reduced_next = utf8::polish_base(utf8::folded(next));
    return std::any_of(kCalledAfter.begin(), kCalledAfter.end(),
                       [&](std::string_view words) { return std::string_view(reduced_next).starts_with(words); });
}

bool country_then_call(std::string_view text, std::size_t start, std::size_t end) {
    // The country in brackets right before: "(Ukraina)", "(UA)", "(Germany)".
    std::size_t p = start;
    while (p > 0 && start - p < 3 && text[p - 1] == ' ') --p;
    if (p == start || p == 0 || text[p - 1] != ')') return false;
    const std::size_t close = p - 1;
    std::size_t open = close;
    while (open > 0 && close - open < 24 && text[open - 1] != '(') --open;
    if (open == 0 || text[open - 1] != '(' || open == close) return false;
    const std::string_view country = text.substr(open, close - open);
    const utf8::Chars chars = utf8::decode(country);
    if (chars.size() < 2 || !utf8::uppercase(chars[0]) ||
        !std::all_of(chars.begin(), chars.end(), [](char32_t c) { return utf8::alphabetic(c); }))
        return false;
    // A call's instruction after it on the line: "– dzwonić po 16", ", please call after 4pm".
    static constexpr std::array<std::string_view, 9> kCallWords = {"dzwon", "zadzwon", "oddzwon", "call", "ring",
                                                                   "phone", "kontakt", "contact", "tel"};
    const std::size_t limit = std::min(text.size(), end + 40);
    std::size_t at = end;
    for (int words = 0; words < 4 && at < limit; ++words) {
        std::size_t size = 1;
        while (at < limit && !unicode_letter_at(text, at, &size)) {
            if (text[at] == '\n' || text[at] == '<') return false;
            at += size;
        }
        const std::string_view word = letters_at(text, at);
        if (word.empty()) return false;
        const std::string base = reduced(word);
        if (std::any_of(kCallWords.begin(), kCallWords.end(), [&](std::string_view one) { return base.starts_with(one); }))
            return true;
        at += word.size();
    }
    return false;
}

bool beside_person(std::string_view text, std::size_t start, std::size_t end) {
    return beside_person_words(text, start, end) || in_person_row(text, start, end);
}

Cue column_cue(std::string_view text, std::size_t start, std::size_t end) {
    // Only a delimiter right beside the number makes it a cell: most numbers stand in prose.
    const bool cell = (start > 0 && std::string_view(";,\t|\"'").find(text[start - 1]) != std::string_view::npos) ||
                      (end < text.size() && std::string_view(";,\t|\"'").find(text[end]) != std::string_view::npos);
    if (!cell) return Cue::None;
    const std::optional<Header> header = header_over(text, start, end);
    if (!header) return Cue::None;
    const std::string& over = header->cells[header->column];
    if (over.empty() || over.size() > 40) return Cue::None;
    // A call-detail export ("calldate,src,dst,duration,disposition"): its source and caller
    // columns hold the numbers that called.
    const auto has = [&](std::string_view cell) {
        return std::find(header->cells.begin(), header->cells.end(), cell) != header->cells.end();
    };
    if ((over == "src" || over == "clid" || over == "callerid" || over == "caller_id") && has("dst") &&
        (has("calldate") || has("disposition") || has("duration") || has("billsec")))
        return Cue::Phone;
    const Cue named = tag_label("<" + over);
    return named == Cue::Nip || named == Cue::Pesel || named == Cue::Identity || named == Cue::Account ? named : Cue::None;
}

bool tax_label_before(std::string_view text, std::size_t at) {
    BackWords back(text, at, 80, 0, Keys::Split);
    std::optional<BackWord> word = back.next();
    // "PL 5261040828": the country's code of a VAT number.
    if (word && word->text == "PL" && word->spaced) return true;
    for (int read = 0; read < 3 && word; ++read, word = back.next()) {
        const Cue cue = cue_of_reduced(word->reduced);
        if (cue == Cue::Nip) return true;
        if (cue == Cue::Amount) return false;
        if (tax_word(word->reduced)) return true;
    }
    return false;
}

bool id_label_before(std::string_view text, std::size_t at) {
    BackWords back(text, at, 60, 0, Keys::Split);
    std::optional<BackWord> word = back.next();
    while (word && transparent(word->reduced)) word = back.next();
    if (!word || word->reduced != "id") return false;
    // "order ID", "ID transakcji" name something else's identifier.
    const std::optional<BackWord> before = back.next();
    return !before || cue_of_reduced(before->reduced) == Cue::None || cue_of_reduced(before->reduced) == Cue::Identity;
}

std::vector<std::string_view> number_context_triggers() {
    std::vector<std::string_view> out(kRoles.begin(), kRoles.end());
    out.insert(out.end(), kNumberMarkers.begin(), kNumberMarkers.end());
    out.insert(out.end(), kSentTo.begin(), kSentTo.end());
    out.insert(out.end(), kCalledAfter.begin(), kCalledAfter.end());
    return out;
}

}  // namespace secrets
