// What the words around a number say it is. People write a personal number after a label a few
// words back ("numer telefonu klienta: ..."), and an amount or a document number looks like a
// phone until the currency after it or the invoice label before it is read. Only the few words
// next to a candidate number are read, never the whole text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "team/secrets/numbers/number_structure.h"

namespace secrets {

// What a label word names.
enum class Cue : std::uint8_t { None, Phone, Document, Amount, Pesel, Nip, Account, Card, Identity, Cvv, Expiry };

// The cue of one word as written (any case, Polish letters with or without their marks).
Cue cue_of(std::string_view word);

// The nearest label within a few words before `at` on the same line: a label naming a personal
// number up to three words back, one naming an amount or a document only right before the number.
// A key written in code is read as its words ("vatId", "idCardNumber"), and an XML element right
// around the number by its name ("<VatNumber>").
// A list of numbers joined by "lub", "i", "," or "/" shares the label before its first.
Cue cue_before(std::string_view text, std::size_t at);

// A currency word or sign, "r/r", a percent sign or decimal places right after the number, or a
// currency right before it: the number is an amount.
bool amount_beside(std::string_view text, std::size_t start, std::size_t end);

// An amount, a count, or a number right after an invoice, order, serial-number or amount label:
// never a phone.
bool not_a_phone(std::string_view text, std::size_t start, std::size_t end);

// A unit or a counted noun right after the number: "512 345 678 rekordów", "601 234 567 B",
// "601234567 rows". A number that counts something is no phone.
bool count_after(std::string_view text, std::size_t end);

// A number after a country in brackets and before a call's instruction on its line: "Kierowca
// (Ukraina) 380671234567 – dzwonić po 16". Someone abroad is called on it.
bool country_then_call(std::string_view text, std::size_t start, std::size_t end);

// The stretch [start, end) is one number of nine to eleven digits, ungrouped or grouped by spaces
// or hyphens: not a date's or another number's tail read with it ("15.01.2026 601234567").
bool one_number(std::string_view text, std::size_t start, std::size_t end);

// A person beside a mobile number that has no phone label: a name ("Jan Kowalski", "Pan Jan",
// "J. Kowalski", "Herrn Becker unter") right before or after it, in brackets, in the next table cell
// or on the lines of a signature above it; or a role ("kierownik sklepu:", "Dyżur w weekend:",
// "handlowiec") a few words before, or anywhere in the phrase that ends in the colon before it; or
// a row of a delimited table of people whose header names the number's column.
bool beside_person(std::string_view text, std::size_t start, std::size_t end);

// "/klienci/601234567/zamowienia": a path's segment naming customers or contacts right before the
// number at `start`, which is then a person's, most often the phone they sign in with; in a full
// link too ("https://crm.example.pl/klienci/601234567/zamowienia").
bool under_people_path(std::string_view text, std::size_t start);

// A person's account or login right before the number: "Customer 601234567 reports", "user
// 601234567 logs". A word in "-s" after it is the person's verb, not what the number counts.
bool login_before(std::string_view text, std::size_t start);

// A person's role, a person ("sąsiadka", "landlord") or a person's account right before the
// number, nothing but spaces or a colon between: the word after the number is the person's verb
// ("odbierze", "wants"), not what the number counts.
bool person_before(std::string_view text, std::size_t start);

// What right after the number at `end` says someone is called on it: a call's outcome ("601234567
// nie odbiera", "no answer") or a messenger in brackets ("380671234567 (Viber)").
bool called_after(std::string_view text, std::size_t end);

// The text says that a number which would be a phone is something else: an identifier's, a
// count's or a total's label a few words before the run at [start, end) ("zamówienie", "order",
// "id", "Razem:"), "#" right before it, a word it is joined to by "-", "_", "/", an EDIFACT "+" or
// an image tag's ":", or a key, a column's header, a header on the line above or an SQL INSERT's
// column over it that names an identifier or a quantity, a counter's key opening its line in a
// tool's output, or a label of a sum or a count ended by the colon before it. A preposition that points to a person
// between the label and the number ("Zgłoszenie od ..."), and a person's account or login ("user",
// "konto"), leave it a phone. Only a bounded reach around the number is read.
bool said_otherwise(std::string_view text, std::size_t start, std::size_t end);
// The same, with the generic keys' siblings read by the text's own reader, which keeps what each
// object says for the other numbers in it.
bool said_otherwise(std::string_view text, std::size_t start, std::size_t end, KeySiblings& siblings);

// A label of a tax number a few words before `at` other than the word NIP: "VAT ID", "tax id",
// "TIN", "kontrahent", "nabywca", or "PL" as a word of its own. Only the checksum makes the number
// after it a NIP.
bool tax_label_before(std::string_view text, std::size_t at);

// The personal number a delimited table's header names over the column of the cell at [start, end):
// "nr_vat", "pesel", "id_card_no". Nothing for other columns or a number outside a table.
Cue column_cue(std::string_view text, std::size_t start, std::size_t end);

// "ID", "ID number", "national ID" right before `at`, not an order's or a transaction's id.
bool id_label_before(std::string_view text, std::size_t at);

// What the word before "nr", "numer", "no." or "#" right before `at` makes the number after it:
// a noun names the thing it numbers ("Zwrot nr", "Faktura #"), a verb of giving, leaving, changing
// or receiving ("podała nr", "dostałem nr", in any form, judged by its dictionary stems), a person
// ("Pani nr", "kurier nr") or a contact's word make it a phone. Any other verb, a word that says
// whose the number is ("mój nr"), or no such marker: nothing.
enum class Numbered : std::uint8_t { Nothing, Thing, Contact };
Numbered numbered_by(std::string_view text, std::size_t at);

// Checks of the rule table's phone rows: the shape check plus "not an amount or a document".
bool isolated_phone(std::string_view text, std::size_t start, std::size_t end);
bool international_phone(std::string_view text, std::size_t start, std::size_t end);

// The words of the tables that govern a number from beside it (roles, the markers of "nr", the
// words of a delivery, the call outcomes read after a number), as written in them: triggers the
// growth audit repeats.
std::vector<std::string_view> number_context_triggers();

}  // namespace secrets
