// The guard's corpus for a number after "nr", "numer", "no." or "#", governed by the word before
// it: a verb of giving, leaving, changing or receiving, in any form, a person or a contact's word
// make it a phone, a noun names what it numbers. Beside them the numbers the structure governs
// where no word does (a key's unit or sequence, a metrics sample, a listing's size, a label the
// word list lacked) and the writings of a phone the earlier rows missed (a call's direction or
// outcome, a customer's verb, a delivery to someone, a messenger). Each family is laid as the
// cache holds it: plain, in a paragraph, with line breaks, in a preformatted block.
#pragma once

#include <string>
#include <vector>

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

inline constexpr PositiveRow numbered_positives_rows[] = {
        // A verb before "nr": every person, gender and aspect of it.
        {"verb before nr", "klientka podała nr 601234578, ale nie odbiera", {"601234578"}, "podała nr [phone ⟨#⟩], ale"},
        {"verb before nr", "klient podał nr 601234579", {"601234579"}, "podał nr [phone ⟨#⟩]"},
        {"verb before nr", "<p>Klient zostawił nr 601234580 do kontaktu</p>", {"601234580"}, "zostawił nr [phone ⟨#⟩] do"},
        {"verb before nr", "<p>Pani podała nr 601 234 582</p>", {"601 234 582"}, "podała nr [phone ⟨#⟩]</p>"},
        {"verb before nr", "dostałem nr 601234584 od recepcji", {"601234584"}, "dostałem nr [phone ⟨#⟩] od"},
        {"verb before nr", "<p>Magazyn przekazał nr 601234590 do kuriera</p>", {"601234590"}, "przekazał nr [phone ⟨#⟩] do"},
        {"verb before nr", "Zgłoszenie: klient podał nr 601234591 i prosi o kontakt", {"601234591"}, "podał nr [phone ⟨#⟩] i"},
        {"verb before nr", "<pre>Notatka z rozmowy\nKlient podyktował numer 601234592</pre>", {"601234592"}, "numer [phone ⟨#⟩]</pre>"},
        {"verb before nr", "Rozmowa 12:40<br>klientka zostawiła nr 698765431<br>oddzwonić po 15", {"698765431"}, "nr [phone ⟨#⟩]<br>"},
        {"verb before nr", "Podaliśmy nr 512345674 kurierowi", {"512345674"}, "nr [phone ⟨#⟩] kurierowi"},
        {"verb before nr", "<p>Klient zmienił nr 723456789 w profilu</p>", {"723456789"}, "zmienił nr [phone ⟨#⟩] w"},
        {"verb before nr", "Otrzymaliśmy nr 881234560 od handlowca", {"881234560"}, "nr [phone ⟨#⟩] od"},
        {"verb before nr", "Zanotowałam nr: 601234593", {"601234593"}, "nr: [phone ⟨#⟩]"},
        {"verb before nr", "klient podala nr 601234594 (bez polskich znakow)", {"601234594"}, "podala nr [phone ⟨#⟩]"},
        {"verb before nr", "Recepcja przesłała nr 221234567 do biura", {"221234567"}, "nr [phone ⟨#⟩] do"},
        {"verb before nr", "Customer gave no. 601234595 for the callback", {"601234595"}, "no. [phone ⟨#⟩] for"},
        {"verb before nr", "klient wpisał #601234596 w formularzu", {"601234596"}, "#[phone ⟨#⟩] w"},
        // A call's direction, a query's key, a call's outcome, a messenger after the number.
        {"call centre", "Połączenie przychodzące: 602345608 → kolejka Sprzedaż", {"602345608"}, "przychodzące: [phone ⟨#⟩] →"},
        {"call centre", "<p>Połączenie przychodzące z 602345610, czas 3 min</p>", {"602345610"}, "z [phone ⟨#⟩], czas"},
        {"call centre", "Status: 601234567 nie odbiera", {"601234567"}, "Status: [phone ⟨#⟩] nie odbiera"},
        {"call centre", "<p>Status: 698765432 poza zasięgiem, spróbować jutro</p>", {"698765432"}, "[phone ⟨#⟩] poza"},
        {"call centre", "Customer 601234567 reports missing loyalty points", {"601234567"}, "Customer [phone ⟨#⟩] reports"},
        {"call centre", "<pre>INFO SmsGateway - delivery to 601234567 id=88123 status=DELIVERED</pre>", {"601234567"},
         "delivery to [phone ⟨#⟩] id="},
        {"call centre", "SMS sent to 698765433, status queued", {"698765433"}, "sent to [phone ⟨#⟩], status"},
        {"call centre", "kontakt do kierowcy: 380671234567 (Viber)", {"380671234567"}, "kierowcy: [phone ⟨#⟩] (Viber)"},
        {"call centre", "<p>Viber: 0671234567</p>", {"0671234567"}, "Viber: [phone ⟨#⟩]</p>"},
        {"verb before nr", "<p>Our courier no. 781 245 661 calls before he comes</p>", {"781 245 661"}, "no. [phone ⟨#⟩] calls"},
        {"verb before nr", "Jotted down no. 516 440 084 during the call", {"516 440 084"}, "no. [phone ⟨#⟩] during"},
        {"verb before nr", "<p>Got # 509 662 719 from reception</p>", {"509 662 719"}, "# [phone ⟨#⟩] from"},
        {"call centre", "<p>Przewoźnik z Ukrainy – tylko Viberem 380 67 412 3391</p>", {"380 67 412 3391"}, "Viberem [phone ⟨#⟩]</p>"},
        {"call centre", "Partner from Berlin, WhatsApp: 49 151 2340 8877", {"2340 8877"}, "WhatsApp: [phone ⟨#⟩]"},
        // A link that names the number a phone, by its path's segment or its query's key.
        {"link", "https://panel.example.pl/kontakty/tel/664509813/edytuj nie działa", {"664509813"}, "/tel/[phone ⟨#⟩]/edytuj"},
        {"link", "<p>Karta: https://crm.example.pl/klienci/by-phone/601448321</p>", {"601448321"}, "by-phone/[phone ⟨#⟩]"},
        {"link", "Softphone otwiera https://crm.example.pl/call?PhoneNumber=517880343&amp;agent=kz", {"517880343"},
         "PhoneNumber=[phone ⟨#⟩]"},
        // A PESEL dictated digit by digit, and its label spelt out.
        {"pesel spelt", "<p>PESEL: 9-0-1-2-1-5-0-1-2-3-0 (klient dyktował)</p>", {"9-0-1-2-1-5-0-1-2-3-0"}, "PESEL: [pesel ⟨#⟩] (klient"},
        {"pesel spelt", "Nr PESEL matki: 4-4-0-5-1-4-0-1-3-5-9", {"4-4-0-5-1-4-0-1-3-5-9"}, "matki: [pesel ⟨#⟩]"},
        {"pesel spelt", "<pre>P E S E L: 9 0 1 2 1 5 0 1 2 3 0</pre>", {"9 0 1 2 1 5 0 1 2 3 0"}, "P E S E L: [pesel ⟨#⟩]</pre>"},
        // A landline closing an address block, as the cache holds it.
        {"address", "<pre>Jan Nowicki\nul. Długa 5\n00-001 Warszawa\n221234567</pre>", {"221234567"}, "Warszawa\n[phone ⟨#⟩]</pre>"},
        {"address", "<p>Ewa Kruk<br>ul. Polna 3<br>61-001 Poznań<br>618765433</p>", {"618765433"}, "Poznań<br>[phone ⟨#⟩]</p>"},
};
inline std::vector<Positive> numbered_positives() { return owned(numbered_positives_rows); }

inline constexpr LookalikeRow numbered_lookalikes_rows[] = {
        // A noun before "nr": the thing it numbers, whether or not the word list knows it.
        {"noun before nr", "Zwrot nr 601234567 przyjęty"},
        {"noun before nr", "<p>Faktura nr 601234567 do zapłaty</p>"},
        {"noun before nr", "Raport nr 601234567 gotowy"},
        {"noun before nr", "<p>Podanie nr 601234567 rozpatrzone</p>"},
        {"noun before nr", "Część nr 601234567 na magazynie"},
        {"noun before nr", "<pre>Protokół nr 512345678\nPodpisano 7.12</pre>"},
        {"noun before nr", "Skierowanie nr 698765432 wystawione"},
        {"noun before nr", "Invoice #601234567 paid"},
        {"noun before nr", "Receipt no. 601234567 printed"},
        // Keys that carry a unit or a sequence.
        {"key unit", "{\"elapsed_ns\": 601234567, \"rows\": 12}"},
        {"key unit", "<pre>{\"duration_ms\": 512345678}</pre>"},
        {"key unit", "{\"bytesSent\": 512345678, \"bytesReceived\": 601234567}"},
        {"key unit", "latency_us=601234567"},
        {"key unit", "<p>msg=\"compaction done\" duration=601234567</p>"},
        {"key unit", "seq=601234567 ack=512345678"},
        {"key unit", "<pre>time=2026-12-07T10:00:00Z level=info took_ms=698765432 path=/api</pre>"},
        {"key unit", "{\"offset\": 601234567, \"partition\": 3}"},
        {"key unit", "gc_pause_us: 512345678"},
        // Samples of the metrics exposition format.
        {"metrics", "http_requests_total{method=\"GET\",code=\"200\"} 601234567"},
        {"metrics", "node_network_receive_bytes_total{device=\"eth0\"} 601234567"},
        {"metrics", "<pre># TYPE process_resident_memory_bytes gauge\nprocess_resident_memory_bytes 512345678</pre>"},
        {"metrics", "go_memstats_alloc_bytes_total 698765432 1733565600000"},
        // Listings with a mode's marks.
        {"listing", "-rw-rw-r--. 1 oracle oinstall 512345678 Dec  7 03:00 redo01.log"},
        {"listing", "<pre>-rw-r--r--+ 1 root root 601234567 Dec  7 10:00 backup.tar.gz</pre>"},
        // Identifiers after words the table lacked.
        {"identifier", "Nota kredytowa 601234567"},
        {"identifier", "<p>Numer aukcji eBay: 601234567</p>"},
        {"identifier", "ID transakcji Przelewy24: 601234567"},
        {"identifier", "Przelew 601234567 zaksięgowany"},
        {"identifier", "<p>Nota korygująca 512345678 wystawiona</p>"},
        {"identifier", "Aukcja 698765432 zakończona"},
        {"identifier", "Kod rabatowy: 9-0-1-2-1-5-0-1-2-3-1"},
        {"identifier", "<p>Transfer 809 117 254 reached the supplier a day late</p>"},
        {"identifier", "Wpłata 605 301 887 zwrócona na kartę"},
        // Output quoted in a sentence, as an inline code element reads.
        {"code", "<p>Plik po rotacji: <code>-rw-r----- 1 syslog adm 720334982 Dec  7 06:25 syslog.1</code> nadal rośnie</p>"},
        {"code", "<p>Z metryk: <code>jvm_gc_pause_seconds_count{gc=\"G1\"} 733015217</code></p>"},
};
inline std::vector<Lookalike> numbered_lookalikes() { return owned(numbered_lookalikes_rows); }

}  // namespace guard_corpus
