// The guard's corpus for a number the word right before it governs where no label of the table
// stands: a noun that names a thing (a payment, a report, a job, an inode) makes it that thing's
// id, judged by its dictionary stems; a contact's word, a person, a party one calls or a call's
// noun before a call's direction keep it a phone. Beside them the counters of tool output, a label
// above its number past a blank line, and the phones the earlier rows let through: a gateway's
// delivery, a customer's path, a country in brackets before a call's instruction, a call-detail
// export's caller.
#pragma once

#include <string>
#include <vector>

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

inline constexpr PositiveRow governed_ids_positives_rows[] = {
        // A call's direction after a call's noun is still a phone's cue.
        {"call direction", "Połączenie przychodzące 601235806 odrzucone", {"601235806"}, "przychodzące [phone ⟨#⟩] odrzucone"},
        {"call direction", "<p>Rozmowa wychodząca 601235807 trwała 3 min</p>", {"601235807"}, "wychodząca [phone ⟨#⟩] trwała"},
        {"call direction", "SMS przychodzący 601235808 bez treści", {"601235808"}, "przychodzący [phone ⟨#⟩] bez"},
        {"call direction", "Telefon przychodzący: 601235809, nieodebrany", {"601235809"}, "przychodzący: [phone ⟨#⟩],"},
        // Before a noun that names no thing the number stays a phone.
        {"noun before", "Serwis 601234561 czynny do 16", {"601234561"}, "Serwis [phone ⟨#⟩] czynny"},
        {"noun before", "<p>Magazyn: 601234562</p>", {"601234562"}, "Magazyn: [phone ⟨#⟩]</p>"},
        {"noun before", "Sąsiadka 601234563 odbierze paczkę", {"601234563"}, "Sąsiadka [phone ⟨#⟩] odbierze"},
        {"noun before", "W razie pytań 601234564", {"601234564"}, "pytań [phone ⟨#⟩]"},
        {"noun before", "Marek 601234565 oddzwoni", {"601234565"}, "[phone ⟨#⟩] oddzwoni"},
        {"noun before", "Landlord 601234566 wants the keys back", {"601234566"}, "Landlord [phone ⟨#⟩] wants"},
        {"noun before", "Specjalista 601234568 przyjedzie jutro", {"601234568"}, "Specjalista [phone ⟨#⟩] przyjedzie"},
        // The speaker's own word for the number, or a particle of a guess: failing closed.
        {"noun before", "Numer z ticketu, mój strzał 698 552 702, a może 698 552 703?", {"698 552 702", "698 552 703"},
         "strzał [phone ⟨#⟩], a może [phone ⟨#⟩]?"},
        {"noun before", "My guess 601234574, or maybe 601234575", {"601234574", "601234575"}, "guess [phone ⟨#⟩], or maybe [phone ⟨#⟩]"},
        // A gateway's delivery, a customer's path, a country in brackets before a call's instruction.
        {"leak", "<pre>2026-12-07 10:22:11 SmsGateway delivery 601234571 DELIVERED</pre>", {"601234571"},
         "delivery [phone ⟨#⟩] DELIVERED"},
        {"leak", "[2026-12-07 10:22:12] sms delivery 601234572 status=FAILED", {"601234572"}, "delivery [phone ⟨#⟩] status"},
        {"leak", "Ścieżka /klienci/601234573/zamowienia zwraca 500", {"601234573"}, "/klienci/[phone ⟨#⟩]/zamowienia"},
        {"leak", "<p>Błąd przy GET /customers/601234574/orders</p>", {"601234574"}, "/customers/[phone ⟨#⟩]/orders"},
        {"leak", "Kierowca (Ukraina) 380671234575 – dzwonić po 16", {"380671234575"}, "(Ukraina) [phone ⟨#⟩] –"},
        {"leak", "Driver (Germany) 4915123408876, please call after 4pm", {"4915123408876"}, "(Germany) [phone ⟨#⟩], please"},
        {"leak", "<pre>calldate,src,dst,duration,disposition\n2026-12-14 10:22:11,603456730,200,45,ANSWERED</pre>",
         {"603456730"}, "10:22:11,[phone ⟨#⟩],200"},
        // A customer's path in a full link, which the links' own pass reads.
        {"leak", "<p>Błąd 500 na https://crm.sklep.pl/klienci/601234576/zamowienia po zapisie</p>", {"601234576"},
         "/klienci/[phone ⟨#⟩]/zamowienia"},
        {"leak", "Open https://shop.example.com/admin/customers/601234577/edit to see it", {"601234577"},
         "/customers/[phone ⟨#⟩]/edit"},
        // An agent's noun that Polish declines as a person's, a party after a preposition.
        {"noun before", "Dealer 601234578 przyjedzie po 16", {"601234578"}, "Dealer [phone ⟨#⟩] przyjedzie"},
        {"noun before", "Zadzwoń do serwisu 601234579 przed wysyłką", {"601234579"}, "serwisu [phone ⟨#⟩] przed"},
        {"noun before", "Umów się ze mną 601234580 na jutro", {"601234580"}, "mną [phone ⟨#⟩] na"},
        // A role in a total's label.
        {"total", "<p>Dyżur łącznie z weekendem: 601 234 583</p>", {"601 234 583"}, "weekendem: [phone ⟨#⟩]"},
        // A counter's key that is someone's: a login's word last, a phone's header over the row.
        {"counter", "<pre>crm.customer   601234581   0</pre>", {"601234581"}, "crm.customer   [phone ⟨#⟩]"},
        {"counter", "<pre>| login | telefon |\n| jkowalski_pl | 601234582 |</pre>", {"601234582"}, "jkowalski_pl | [phone ⟨#⟩]"},
};
inline std::vector<Positive> governed_ids_positives() { return owned(governed_ids_positives_rows); }

inline constexpr LookalikeRow governed_ids_lookalikes_rows[] = {
        // A call's direction after a transfer's or a document's noun.
        {"call direction", "Przelew przychodzący 601235800 od KRZAK SP. Z O.O."},
        {"call direction", "<p>Faktura przychodząca 601235802 z KSeF</p>"},
        {"call direction", "Dokument przychodzący 601235803 zarejestrowany"},
        {"call direction", "Płatność przychodząca 601235804 zaksięgowana"},
        {"call direction", "Przelew wychodzący 601235805 do dostawcy"},
        // A noun that names a thing, known to the dictionary or to the table.
        {"noun before", "Wypłata 601234617 odrzucona przez bank"},
        {"noun before", "<p>Obciążenie 601234621 z dnia 12.12</p>"},
        {"noun before", "Pobranie 601234622 – kwota 120,00 zł"},
        {"noun before", "Rata 601236003 opłacona"},
        {"noun before", "Dopłata 601236004 do zamówienia"},
        {"noun before", "Nadpłata 601236005 do zwrotu"},
        {"noun before", "<p>Windykacja 601236006 przekazana</p>"},
        {"noun before", "Kaucja 601236007 zwrócona"},
        {"noun before", "Raport 601234567 nie generuje się"},
        {"noun before", "inode 601234567 has bad extent"},
        {"noun before", "Refund 601234569 processed twice"},
        {"noun before", "<p>Deployment 601234570 rolled back</p>"},
        {"noun before", "Wdrożenie 601234571 wycofane"},
        {"noun before", "Import 601234572 zakończony błędem"},
        {"noun before", "Nota kredytowa 601234573 wystawiona"},
        // A noun in the case a preposition of a place or a source gives it; a thing's noun that ends
        // as an agent's does.
        {"noun before", "<p>Na liście 601236011 brakuje dwóch pozycji</p>"},
        {"noun before", "Z raportu 601236012 zniknęły wiersze"},
        {"noun before", "W tabeli 601236013 są duplikaty"},
        {"noun before", "Skaner 601236014 nie łączy się z WMS"},
        {"noun before", "Router 601236015 zrestartował się w nocy"},
        // Totals, sums and checksums.
        {"total", "Wynik: 512345678"},
        {"total", "<p>Zaległość: 512 345 678</p>"},
        {"total", "Suma kontrolna 601234567"},
        {"total", "Odsłony: 512345678"},
        {"total", "<p>Unique visitors: 690 128 447</p>"},
        {"total", "Wartość zamówień w Q4: 781 640 293"},
        {"total", "<pre>Razem netto:   518 702 339</pre>"},
        // Counters in tool output.
        {"counter", "<pre>2026-12-07 10:00:01 INFO GET /api time_taken=601234571 status=200</pre>"},
        {"counter", "<pre>        RX packets 512345697  bytes 601234597 (601.2 MB)</pre>"},
        {"counter", "<pre>docker inspect -f \"{{.Size}}\" shop:1.4.2\n601234605</pre>"},
        {"counter", "<pre>Active connections: 291\nserver accepts handled requests\n 601234567 601234568 512345678\nReading: 6 Writing: 179 Waiting: 106</pre>"},
        {"counter", "SET session:abc \"x\" EX 601234580"},
        {"counter", "<pre>/dev/mapper/vg-data  786432000 601234567 184997433  77% /data</pre>"},
        {"counter", "<pre>$ nstat -az TcpExtListenDrops\n#kernel\nTcpExtListenDrops               601236016          0.0</pre>"},
        {"counter", "<pre>| Innodb_rows_read | 601236017 |</pre>"},
        {"counter", "<pre>$ varnishstat -1\nMAIN.cache_hit          601236018       51.20 Cache hits</pre>"},
        {"counter", "<pre>$ cat /proc/vmstat\npgpgin 601236019\npgpgout 2210934</pre>"},
        // A label above its number, a blank line between.
        {"label above", "<pre>Nr zamówienia:\n\n601234609</pre>"},
        {"label above", "<pre>Nr zamówienia\n\n601234610</pre>"},
};
inline std::vector<Lookalike> governed_ids_lookalikes() { return owned(governed_ids_lookalikes_rows); }

}  // namespace guard_corpus
