#include "team/secrets/numbers/number_words.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

namespace secrets {
namespace {

constexpr NumberWord kNumberWords[] = {
    // Phones.
    {"tel", false, Names::Contact}, {"telefon", true, Names::Contact}, {"phone", true, Names::Contact},
    {"mobile", false, Names::Contact}, {"mob", false, Names::Contact}, {"mobil", true, Names::Contact},
    {"kom", false, Names::Contact}, {"komor", true, Names::Contact}, {"cell", false, Names::Contact},
    {"fax", false, Names::Contact}, {"faks", true, Names::Contact}, {"sms", false, Names::Contact},
    {"whatsapp", true, Names::Contact}, {"gsm", false, Names::Contact}, {"dzwon", true, Names::Contact},
    {"zadzwon", true, Names::Contact}, {"oddzwon", true, Names::Contact}, {"ring", false, Names::Contact},
    {"reach", false, Names::Contact}, {"dial", false, Names::Contact}, {"call", false, Names::Contact}, {"kontakt", true, Names::Contact},
    {"contact", false, Names::Contact}, {"infolini", true, Names::Contact}, {"hotline", false, Names::Contact},
    {"biuro", false, Names::Contact}, {"biura", false, Names::Contact}, {"biurze", false, Names::Contact},
    {"sekretariat", true, Names::Contact}, {"recepcj", true, Names::Contact}, {"centrala", false, Names::Contact},
    {"centrali", false, Names::Contact}, {"numerem", false, Names::Contact},
    {"msisdn", false, Names::Contact}, {"caller", true, Names::Contact}, {"callback", false, Names::Contact},
    {"r\xC3\xBC" "ckruf", true, Names::Contact}, {"ruckruf", true, Names::Contact}, {"anruf", true, Names::Contact},
    {"appel", true, Names::Contact}, {"rappel", true, Names::Contact},
    // A call's direction and the messengers people give a number for.
    {"przychodzac", true, Names::Contact}, {"wychodzac", true, Names::Contact},
    {"viber", true, Names::Contact}, {"telegram", true, Names::Contact},
    // Documents: what follows is their number.
    {"fv", false, Names::Document}, {"faktur", true, Names::Document}, {"invoice", true, Names::Document},
    {"zamowien", true, Names::Document}, {"order", true, Names::Document}, {"zleceni", true, Names::Document},
    {"umow", true, Names::Document}, {"ref", false, Names::Document}, {"sygn", true, Names::Document},
    {"paragon", true, Names::Document}, {"dokument", true, Names::Document}, {"zglosz", true, Names::Document},
    {"ticket", true, Names::Document}, {"przesylk", true, Names::Document}, {"paczk", true, Names::Document},
    {"tracking", false, Names::Document}, {"transakcj", true, Names::Document}, {"proforma", false, Names::Document},
    {"korekt", true, Names::Document}, {"regon", false, Names::Document}, {"krs", false, Names::Document},
    {"wz", false, Names::Document}, {"pz", false, Names::Document}, {"id", false, Names::Document},
    {"sku", false, Names::Document}, {"ean", false, Names::Document}, {"isbn", false, Names::Document},
    {"build", false, Names::Document}, {"commit", false, Names::Document}, {"pr", false, Names::Document},
    {"seryjn", true, Names::Document, 3}, {"serial", true, Names::Document, 3}, {"sn", false, Names::Document, 3},
    {"imei", false, Names::Document, 3}, {"inwentarz", true, Names::Document, 3},
    {"katalogow", true, Names::Document, 3}, {"fabryczn", true, Names::Document, 3},
    {"referenc", true, Names::Document}, {"transaction", true, Names::Document},
    {"rezerwacj", true, Names::Document}, {"booking", true, Names::Document}, {"model", false, Names::Document},
    {"partia", false, Names::Document}, {"partii", false, Names::Document}, {"batch", false, Names::Document},
    {"lot", false, Names::Document}, {"licencj", true, Names::Document}, {"licens", true, Names::Document},
    {"licenc", true, Names::Document}, {"polisa", false, Names::Document}, {"polisy", false, Names::Document},
    {"polisie", false, Names::Document}, {"policy", false, Names::Document},
    {"asset", true, Names::Document, 3}, {"tag", false, Names::Document}, {"inventory", false, Names::Document, 3},
    {"ewidencyjn", true, Names::Document, 3}, {"szkod", true, Names::Document}, {"claim", true, Names::Document}, {"pid", false, Names::Document}, {"port", false, Names::Document},
    {"job", false, Names::Document, 3}, {"task", false, Names::Document}, {"issue", false, Names::Document},
    {"request", false, Names::Document}, {"session", false, Names::Document}, {"uuid", false, Names::Document},
    {"hash", false, Names::Document}, {"checksum", false, Names::Document}, {"crc", false, Names::Document},
    {"indeks", false, Names::Document}, {"index", false, Names::Document}, {"artykul", true, Names::Document},
    // What a count is a count of, before it: "Liczba rekordów: ...", "File size ...".
    {"liczb", true, Names::Quantity}, {"ilosc", true, Names::Quantity}, {"rozmiar", true, Names::Quantity},
    {"size", false, Names::Quantity}, {"count", false, Names::Quantity}, {"length", false, Names::Quantity},
    {"dlugosc", true, Names::Quantity}, {"records", false, Names::Quantity}, {"rows", false, Names::Quantity},
    {"bytes", false, Names::Quantity}, {"items", false, Names::Quantity}, {"rekord", true, Names::Quantity},
    {"wierszy", false, Names::Quantity}, {"bajt", true, Names::Quantity}, {"waga", false, Names::Quantity},
    {"weight", false, Names::Quantity}, {"licznik", true, Names::Quantity}, {"wyswietl", true, Names::Quantity},
    {"odslon", true, Names::Quantity}, {"odwiedzin", true, Names::Quantity}, {"klikniec", true, Names::Quantity},
    {"views", false, Names::Quantity}, {"visits", false, Names::Quantity}, {"clicks", false, Names::Quantity},
    {"hits", false, Names::Quantity}, {"counter", false, Names::Quantity}, {"wersj", true, Names::Document}, {"version", true, Names::Document},
    {"ver", false, Names::Document}, {"rev", false, Names::Document}, {"revision", false, Names::Document},
    {"release", false, Names::Document}, {"error", true, Names::Document}, {"errno", false, Names::Document},
    {"blad", false, Names::Document}, {"bledu", false, Names::Document}, {"status", false, Names::Document},
    // Amounts.
    {"budzet", true, Names::Amount}, {"budget", true, Names::Amount}, {"kwot", true, Names::Amount},
    {"amount", true, Names::Amount}, {"przychod", true, Names::Amount}, {"revenue", true, Names::Amount},
    {"koszt", true, Names::Amount}, {"cost", true, Names::Amount}, {"cena", false, Names::Amount},
    {"ceny", false, Names::Amount}, {"cenie", false, Names::Amount}, {"cene", false, Names::Amount},
    {"price", true, Names::Amount}, {"wartosc", true, Names::Amount}, {"suma", false, Names::Amount},
    {"sumy", false, Names::Amount}, {"sume", false, Names::Amount}, {"total", false, Names::Amount},
    {"saldo", false, Names::Amount}, {"salda", false, Names::Amount}, {"obrot", true, Names::Amount},
    {"zysk", true, Names::Amount}, {"profit", true, Names::Amount}, {"strat", true, Names::Amount},
    {"wynagrodzeni", true, Names::Amount}, {"dochod", false, Names::Amount},
    {"dochodu", false, Names::Amount}, {"dochody", false, Names::Amount}, {"dochodow", false, Names::Amount},
    {"wydatk", true, Names::Amount}, {"oplat", true, Names::Amount}, {"zaliczk", true, Names::Amount},
    {"kapital", true, Names::Amount},
    {"sprzedaz", true, Names::Amount}, {"sales", false, Names::Amount},
    // Personal numbers.
    {"pesel", true, Names::Pesel}, {"nip", true, Names::Nip},
    {"konto", false, Names::BankAccount}, {"konta", false, Names::BankAccount}, {"koncie", false, Names::BankAccount},
    {"rachun", true, Names::BankAccount}, {"iban", false, Names::BankAccount}, {"nrb", false, Names::BankAccount},
    // A transfer's own number; its other cases name the account it goes to ("Dane do przelewu").
    {"przelew", false, Names::Document}, {"transfer", false, Names::Document}, {"wplat", true, Names::Document},
    {"blik", false, Names::Document},
    {"account", false, Names::BankAccount}, {"przelew", true, Names::BankAccount},
    {"karta", false, Names::Card}, {"karty", false, Names::Card}, {"karte", false, Names::Card},
    {"karcie", false, Names::Card}, {"karta", false, Names::Card}, {"card", false, Names::Card},
    {"visa", false, Names::Card}, {"mastercard", false, Names::Card},
    {"identit", true, Names::Identity}, {"dowod", true, Names::Identity}, {"osobist", true, Names::Identity}, {"paszport", true, Names::Identity},
    {"passport", false, Names::Identity}, {"seria", false, Names::Identity}, {"serii", false, Names::Identity},
    {"cvv", false, Names::Cvv}, {"cvc", false, Names::Cvv}, {"cvv2", false, Names::Cvv},
    {"cvc2", false, Names::Cvv}, {"cvn", false, Names::Cvv}, {"csc", false, Names::Cvv},
    {"exp", false, Names::Expiry}, {"expir", true, Names::Expiry}, {"expires", false, Names::Expiry},
    {"wazn", true, Names::Expiry}, {"thru", false, Names::Expiry}, {"valid", false, Names::Expiry},
    // Labels teams write before an identifier that the rows above lack.
    {"zwrot", true, Names::Document}, {"wniosek", false, Names::Document}, {"wniosku", false, Names::Document}, {"wnioski", false, Names::Document},
    {"receipt", true, Names::Document}, {"document", true, Names::Document}, {"migration", true, Names::Document},
    {"migracj", true, Names::Document}, {"PO", false, Names::Document},
    {"nota", false, Names::Document}, {"noty", false, Names::Document}, {"nocie", false, Names::Document},
    {"aukcj", true, Names::Document}, {"auction", true, Names::Document},
    {"mdowod", true, Names::Identity},
    // Quantities under keys and in the columns of command output.
    {"users", false, Names::Quantity}, {"alloc", true, Names::Quantity}, {"heap", false, Names::Quantity},
    {"memory", false, Names::Quantity}, {"mem", false, Names::Quantity}, {"rss", false, Names::Quantity},
    {"vsz", false, Names::Quantity}, {"impression", true, Names::Quantity}, {"pageview", true, Names::Quantity},
    {"sessions", false, Names::Quantity}, {"used", false, Names::Quantity}, {"available", false, Names::Quantity},
    {"avail", false, Names::Quantity}, {"blocks", false, Names::Quantity}, {"pamiec", true, Names::Quantity},
    {"virt", false, Names::Quantity}, {"shr", false, Names::Quantity}, {"RES", false, Names::Quantity},
    // Amounts without a currency.
    {"zaplat", true, Names::Amount}, {"naleznosc", true, Names::Amount}, {"wynios", true, Names::Amount},
    {"wynosi", true, Names::Amount},
    // A person's account or login: the number is the person's, a phone when it is shaped as one.
    {"user", true, Names::Login}, {"login", true, Names::Login}, {"customer", true, Names::Login},
    {"client", true, Names::Login}, {"klient", true, Names::Login}, {"member", true, Names::Login},
    {"acct", false, Names::Login}, {"lead", false, Names::Login}, {"subscriber", true, Names::Login},
    {"uzytkownik", true, Names::Login}, {"abonent", true, Names::Login},
    // Where a ticket came from, or for whom a parcel is: a person.
    {"od", false, Names::Source}, {"z", false, Names::Source}, {"ze", false, Names::Source},
    {"dla", false, Names::Source}, {"from", false, Names::Source}, {"przez", false, Names::Source},
    // Identifiers, totals and records: they say "not a phone" only to a number that would be a phone
    // for want of anything else.
    {"uid", false, Names::Record},
    {"case", false, Names::Record}, {"sprawa", false, Names::Record}, {"sprawy", false, Names::Record},
    {"sprawie", false, Names::Record}, {"reklamacj", true, Names::Record}, {"incident", true, Names::Record},
    {"incydent", true, Names::Record}, {"pipeline", true, Names::Record}, {"workflow", true, Names::Record},
    {"run", false, Names::Record}, {"thread", true, Names::Record}, {"message", true, Names::Record},
    {"msg", false, Names::Record}, {"event", true, Names::Record}, {"trace", true, Names::Record},
    {"span", false, Names::Record}, {"offset", true, Names::Record}, {"seq", false, Names::Record},
    {"sequence", true, Names::Record}, {"timestamp", true, Names::Record}, {"ts", false, Names::Record},
    {"epoch", false, Names::Record}, {"nonce", false, Names::Record}, {"block", false, Names::Record},
    {"height", false, Names::Record}, {"tx", false, Names::Record}, {"txid", false, Names::Record},
    {"pn", false, Names::Record}, {"part", false, Names::Record}, {"kod", false, Names::Record},
    {"kodu", false, Names::Record}, {"code", false, Names::Record}, {"key", false, Names::Record},
    {"klucz", true, Names::Record}, {"shipment", true, Names::Record}, {"parcel", true, Names::Record},
    {"waybill", false, Names::Record}, {"delivery", false, Names::Record}, {"dostawy", false, Names::Record},
    {"wysylk", true, Names::Record}, {"nadani", true, Names::Record}, {"awizo", false, Names::Record},
    {"przewozow", true, Names::Record}, {"payment", true, Names::Record}, {"platnos", true, Names::Record},
    {"projekt", true, Names::Record}, {"project", true, Names::Record}, {"product", true, Names::Record},
    {"produkt", true, Names::Record}, {"towar", true, Names::Record}, {"item", false, Names::Record},
    {"article", true, Names::Record}, {"quote", false, Names::Record}, {"ofert", true, Names::Record},
    {"kontrakt", true, Names::Record}, {"contract", true, Names::Record},
    {"deal", false, Names::Record}, {"opportunity", false, Names::Record}, {"credit", false, Names::Record},
    // Totals: "Razem: ...", "Łącznie ...", "Stan konta: ...".
    {"razem", false, Names::Record}, {"lacznie", false, Names::Record}, {"stan", false, Names::Record},
    {"subtotal", false, Names::Record}, {"balance", false, Names::Record}, {"qty", false, Names::Record},
    {"quantity", false, Names::Record},
    // Verbs a count follows: "removed 660142375 dead row versions", "zaimportowano ...".
    {"removed", false, Names::Record}, {"deleted", false, Names::Record}, {"inserted", false, Names::Record},
    {"updated", false, Names::Record}, {"processed", false, Names::Record}, {"affected", false, Names::Record},
    {"scanned", false, Names::Record}, {"skipped", false, Names::Record}, {"imported", false, Names::Record},
    {"exported", false, Names::Record}, {"usunieto", false, Names::Record}, {"dodano", false, Names::Record},
    {"przetworzono", false, Names::Record}, {"zaimportowano", false, Names::Record}, {"wczytano", false, Names::Record},
    {"zaktualizowano", false, Names::Record},
    // A device before a number names its serial or model: "iPhone 601234567".
    {"iphone", false, Names::Record}, {"ipad", false, Names::Record}, {"device", true, Names::Record},
    {"urzadzeni", true, Names::Record},
    {"gid", false, Names::Record}, {"retry", true, Names::Record}, {"kontrahent", true, Names::Record},
};

// Stems of verbs whose "nr" is a phone: "klientka podała nr ...", "dostałem nr ... od recepcji".
constexpr std::string_view kContactVerbs[] = {
    // Giving and telling.
    "podac", "podawac", "dac", "dawac", "przekazac", "przekazywac", "dyktowac", "podyktowac", "wskazac", "wskazywac",
    "udostepnic", "udostepniac", "powiedziec", "mowic", "przeliterowac", "potwierdzic", "potwierdzac",
    // Leaving and writing down.
    "zostawic", "zostawiac", "pozostawic", "zapisac", "zapisywac", "zanotowac", "notowac", "wpisac", "wpisywac",
    "dopisac", "spisac",
    // Changing.
    "zmienic", "zmieniac", "zaktualizowac", "aktualizowac", "poprawic", "podmienic",
    // Passing on and sending.
    "przeslac", "przesylac", "podeslac", "wyslac", "wysylac", "przekierowac",
    // Receiving.
    "dostac", "dostawac", "otrzymac", "otrzymywac", "odebrac", "uzyskac", "wziac", "brac",
    // The same in English, as the dictionary stems them; its past forms stand on their own.
    "give", "gave", "given", "left", "provide", "send", "sent", "receive", "got", "wrote", "dictate", "confirm",
};

// Words of a key's name that make its value a measure or a place in a sequence: a unit
// ("elapsed_ns", "size_kb"), a time taken ("duration", "latency"), traffic ("bytesSent"), a
// sequence ("seq", "ack", "offset"). Read only inside a key right before its value, never as a
// word of prose, where "ms" or "us" are something else.
constexpr std::string_view kKeyUnits[] = {
    "ns", "us", "ms", "sec", "secs", "seconds", "millis", "micros", "nanos", "usec", "msec", "nsec",
    "bytes", "kb", "mb", "gb", "kib", "mib", "gib", "octets", "pct", "percent", "ratio",
    "duration", "elapsed", "latency", "took", "uptime", "runtime", "timeout", "ttl", "delay", "interval", "wait",
    "sent", "received", "recv", "rx", "tx", "written", "read", "reads", "writes", "bytessent", "bytesreceived",
    "seq", "ack", "sequence", "offset", "lsn", "xid", "epoch", "generation", "checkpoint", "watermark",
    "count", "cnt", "total", "sum", "size", "len", "length", "rows", "records", "items", "hits", "misses",
    "czas", "rozmiar", "liczba", "suma",
};

bool capitals(std::string_view word) { return !word.empty() && word.front() >= 'A' && word.front() <= 'Z'; }

// The table's lower-case words as a tree of their bytes, built once: a word is walked byte by
// byte, and of the rows met on the way (a prefix row whose word the walk has passed) and at its
// end (any row of exactly that word) the one first in the table is the one an ordered scan would
// find. A walk costs the word's length, not the table's.
class WordTree {
public:
    WordTree() {
        for (const NumberWord& entry : kNumberWords)
            if (!capitals(entry.word))
                for (const char c : entry.word)
                    if (class_of_[static_cast<unsigned char>(c)] == 0) class_of_[static_cast<unsigned char>(c)] = ++classes_;
        nodes_.emplace_back();
        children_.assign(classes_ + 1, 0);
        for (std::uint16_t row = 0; row < std::size(kNumberWords); ++row) {
            const NumberWord& entry = kNumberWords[row];
            if (capitals(entry.word)) continue;
            std::size_t node = 0;
            for (const char c : entry.word) node = child_or_new(node, class_of_[static_cast<unsigned char>(c)]);
            nodes_[node].word_row = std::min(nodes_[node].word_row, row);
            if (entry.prefix) nodes_[node].prefix_row = std::min(nodes_[node].prefix_row, row);
        }
    }

    const NumberWord* find(std::string_view word) const {
        std::uint16_t best = kNone;
        std::size_t node = 0;
        for (std::size_t at = 0; at < word.size(); ++at) {
            const std::uint8_t character = class_of_[static_cast<unsigned char>(word[at])];
            if (character == 0) break;
            node = children_[node * (classes_ + 1) + character];
            if (node == 0) break;
            best = std::min(best, at + 1 == word.size() ? nodes_[node].word_row : nodes_[node].prefix_row);
        }
        return best == kNone ? nullptr : &kNumberWords[best];
    }

private:
    static constexpr std::uint16_t kNone = 0xFFFF;
    struct Node {
        std::uint16_t word_row = kNone;    // the first row of exactly the word the walk spells here
        std::uint16_t prefix_row = kNone;  // the first prefix row among those
    };

    std::size_t child_or_new(std::size_t node, std::uint8_t character) {
        std::uint32_t& child = children_[node * (classes_ + 1) + character];
        if (child == 0) {
            child = static_cast<std::uint32_t>(nodes_.size());
            nodes_.emplace_back();
            children_.resize(children_.size() + classes_ + 1, 0);
        }
        return children_[node * (classes_ + 1) + character];
    }

    std::array<std::uint8_t, 256> class_of_{};  // 0: a byte no word of the table holds
    std::size_t classes_ = 0;
    std::vector<Node> nodes_;
    std::vector<std::uint32_t> children_;  // per node, its child by each byte's class; 0: none
};

}  // namespace

std::span<const NumberWord> number_words() { return kNumberWords; }

const NumberWord* number_word(std::string_view reduced, std::string_view written) {
    if (reduced.empty() || reduced.size() > 32) return nullptr;
    static const WordTree tree;
    static const std::vector<const NumberWord*> capital_rows = [] {
        std::vector<const NumberWord*> out;
        for (const NumberWord& entry : kNumberWords)
            if (capitals(entry.word)) out.push_back(&entry);
        return out;
    }();
    const NumberWord* found = tree.find(reduced);
    // The first row that matches wins, a capitals' row too: there are only a few of them.
    for (const NumberWord* entry : capital_rows)
        if (written == entry->word && (found == nullptr || entry < found)) return entry;
    return found;
}

std::vector<std::string_view> number_word_triggers() {
    std::vector<std::string_view> out;
    for (const NumberWord& entry : kNumberWords) out.push_back(entry.word);
    out.insert(out.end(), std::begin(kContactVerbs), std::end(kContactVerbs));
    out.insert(out.end(), std::begin(kKeyUnits), std::end(kKeyUnits));
    return out;
}

bool key_unit(std::string_view reduced_word) {
    return std::find(std::begin(kKeyUnits), std::end(kKeyUnits), reduced_word) != std::end(kKeyUnits);
}

bool contact_verb(std::string_view reduced_stem) {
    return std::find(std::begin(kContactVerbs), std::end(kContactVerbs), reduced_stem) != std::end(kContactVerbs);
}

}  // namespace secrets
