// The words that decide what a number is, and what each names: a phone's label, a document's, a
// quantity's, an amount's, a personal number's, a person's account, a record's, or a preposition
// that points to a person. The readings in number_context find which word or structure governs a
// number; this table only says what that word means, so a new label is a new row.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace secrets {

// What a word beside a number names.
enum class Names : std::uint8_t {
    Contact,      // a phone: "tel", "komórka", "kontakt"
    Document,     // a document's or an identifier's number: "faktura", "order", "REGON"
    Quantity,     // what a count or a size is of: "liczba", "size", "bytes", "memory"
    Amount,       // a sum of money: "kwota", "saldo", "do zapłaty"
    BankAccount,  // a bank account: "konto", "rachunek", "IBAN"
    Pesel,
    Nip,
    Card,
    Identity,     // an identity document: "dowód", "passport", "mDowód"
    Cvv,
    Expiry,
    Login,        // a person's account or login: a phone used as one is still a phone ("user", "klient")
    Record,       // an identifier, a total or a count, read only where a phone would stand otherwise
    Source,       // a preposition that points to a person or a source ("od", "dla", "from"): it
                  // breaks a document's label's hold on the number after it
};

struct NumberWord {
    std::string_view word;  // lower case, Polish letters without their marks; capitals: only so written
    bool prefix;            // also the start of a longer word (its declensions)
    Names names;
    // How many words may stand between the label and its number: most name only the number right
    // after them, a serial number's label is so plain that it names a number a few words on too.
    int reach = 1;
};

// The row of a word: `reduced` is the word in lower case without marks, `written` as it stands in
// the text (for the rows that count only in capitals, "PO"). The first row that matches wins.
const NumberWord* number_word(std::string_view reduced, std::string_view written = {});

// Every row of the table, in its order.
std::span<const NumberWord> number_words();

// A word of a key's name ("elapsed_ns", "bytesSent", "seq") that makes the key's value a measure
// or a place in a sequence, never a phone. Lower case, Polish letters without their marks.
bool key_unit(std::string_view reduced_word);

// A verb whose object, after "nr", "numer", "no." or "#", is a number someone can be reached at:
// giving, leaving, dictating, writing down, changing, passing on, sending, receiving. Rows are the
// dictionaries' stems (lower case, Polish letters without their marks), so every person, gender
// and aspect of the verb is one row: "podała", "podałem", "podano" all stem to "podac".
bool contact_verb(std::string_view reduced_stem);

// Every word of the tables (the number words, the contact verbs' stems, the key units), as written
// in them: the triggers the growth audit repeats.
std::vector<std::string_view> number_word_triggers();

}  // namespace secrets
