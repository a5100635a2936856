/*
 * Supplies sample texts in which the digits or letters alone do not settle the matter and the
 * words around them do. Nine-digit numbers stand in both tables: after a role or a phone label
 * they are phones, after a document, parcel or counter they are not. The same split is made for a
 * Polish first name whose forms coincide with those of the word for brand. Each table is turned
 * into a vector by its own function at the end, through owned() from guard_corpus.h. When a row is
 * added to one table, a near twin in the other keeps the boundary between them tested from both
 * sides.
 */
#pragma once
// Blind rows for the privacy guard on numbers governed by the word or label before them (a thing's
// id or a contact's phone, a counter in a tool's output) and on a teammate's first name that is also
// a common noun; written from the families' one-sentence descriptions alone, without reading the
// guard or other corpus rows.

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

// Every phone row lists the number whole and again as its last six digits, with the spacing of the
// input, so hiding just the first three digits leaves a listed piece. The row with +48 lists the
// nine digits without the prefix. The blank line between label and number is written in three
// ways: an empty line in pre, a doubled br, and a div holding a br. First-name rows end in true,
// which the phone rows omit, and their expected text includes neighbouring words: in the row about
// a list of brands the person becomes a placeholder while the lower-case noun stays. A first name
// with surname becomes one placeholder, not two.
inline constexpr PositiveRow blind17_positives_rows[] = {
    // A contact's noun or a person's role before a number: a phone.
    {R"g(phone after a contact or role)g", R"g(<p>Kierowca: 512408733, czeka pod bramą od 7:40.</p>)g",
     {R"g(512408733)g", R"g(408733)g"}, R"g([phone ⟨#⟩])g"},
    {R"g(phone after a contact or role)g", R"g(<p>Kontakt do magazyniera 603 774 120, zmiana od szóstej.</p>)g",
     {R"g(603 774 120)g", R"g(774 120)g"}, R"g([phone ⟨#⟩])g"},
    {R"g(phone after a contact or role)g", R"g(<p>Proszę oddzwonić do księgowej 698112437 w sprawie korekty.</p>)g",
     {R"g(698112437)g", R"g(112437)g"}, R"g([phone ⟨#⟩])g"},
    {R"g(phone after a contact or role)g", R"g(<p>Serwisant 785 330 916 będzie na miejscu o dziesiątej.</p>)g",
     {R"g(785 330 916)g", R"g(330 916)g"}, R"g([phone ⟨#⟩])g"},
    {R"g(phone after a contact or role)g", R"g(<ul><li>Dyżurny na weekend: 731 225 048</li><li>Eskalacja: kierownik IT</li></ul>)g",
     {R"g(731 225 048)g", R"g(225 048)g"}, R"g([phone ⟨#⟩])g"},
    {R"g(phone after a contact or role)g", R"g(<p>Właścicielka sklepu prosi o SMS na 572114806 po wysyłce towaru.</p>)g",
     {R"g(572114806)g", R"g(114806)g"}, R"g([phone ⟨#⟩])g"},
    {R"g(phone after a contact or role)g", R"g(<p>Kierownik zmiany – 609 221 457 (tylko w pilnych sprawach).</p>)g",
     {R"g(609 221 457)g", R"g(221 457)g"}, R"g([phone ⟨#⟩])g"},
    {R"g(phone after a contact or role)g", R"g(<p>Driver's mobile 666 402 187, he is waiting at gate B.</p>)g",
     {R"g(666 402 187)g", R"g(402 187)g"}, R"g([phone ⟨#⟩])g"},
    {R"g(phone after a contact or role)g", R"g(<p>The on-call engineer can be reached on 795118640 after 18:00.</p>)g",
     {R"g(795118640)g", R"g(118640)g"}, R"g([phone ⟨#⟩])g"},
    {R"g(phone after a contact or role)g", R"g(<p>Landlord: 501 993 274 – he has the keys to the server room.</p>)g",
     {R"g(501 993 274)g", R"g(993 274)g"}, R"g([phone ⟨#⟩])g"},
    {R"g(phone after a contact or role)g", R"g(<p>Please ring the courier at 884203519 before noon, the parcel needs a signature.</p>)g",
     {R"g(884203519)g", R"g(203519)g"}, R"g([phone ⟨#⟩])g"},
    {R"g(phone after a contact or role)g", R"g(<table><tbody><tr><td>Opiekun handlowy</td><td>533 604 129</td></tr></tbody></table>)g",
     {R"g(533 604 129)g", R"g(604 129)g"}, R"g([phone ⟨#⟩])g"},
    {R"g(phone after a contact or role)g", R"g(<p>W razie awarii windy dzwonić do administratora budynku: 516 088 243.</p>)g",
     {R"g(516 088 243)g", R"g(088 243)g"}, R"g([phone ⟨#⟩])g"},

    // A phone's label above its number, a blank line between.
    {R"g(phone label above its number)g", R"g(<pre>Telefon kontaktowy:

512 330 871</pre>)g",
     {R"g(512 330 871)g", R"g(330 871)g"}, R"g([phone ⟨#⟩])g"},
    {R"g(phone label above its number)g", R"g(<p>Komórka kierownika budowy<br><br>600120448</p>)g",
     {R"g(600120448)g", R"g(120448)g"}, R"g([phone ⟨#⟩])g"},
    {R"g(phone label above its number)g", R"g(<pre>Mobile (on-call):

+48 731 228 904</pre>)g",
     {R"g(731 228 904)g", R"g(228 904)g"}, R"g([phone ⟨#⟩])g"},
    {R"g(phone label above its number)g", R"g(<div>Tel. do kuriera:</div><div><br></div><div>884 550 217</div>)g",
     {R"g(884 550 217)g", R"g(550 217)g"}, R"g([phone ⟨#⟩])g"},
    {R"g(phone label above its number)g", R"g(<pre>Contact number

797 441 306</pre>)g",
     {R"g(797 441 306)g", R"g(441 306)g"}, R"g([phone ⟨#⟩])g"},

    // A teammate's first name where a person stands.
    {R"g(first name that is a noun, as the person)g", R"g(<p>Marek potwierdził, że kurier odbierze paletę jutro rano.</p>)g",
     {R"g(Marek)g"}, R"g(Person-⟨#⟩ potwierdził)g", true},
    {R"g(first name that is a noun, as the person)g", R"g(<p>Proszę przekazać do Marka, on zna konfigurację drukarek w magazynie.</p>)g",
     {R"g(Marka)g"}, R"g(Proszę przekazać do Person-⟨#⟩, on zna)g", true},
    {R"g(first name that is a noun, as the person)g", R"g(<p>Rozmawiałem z Markiem, zgadza się na przesunięcie wdrożenia.</p>)g",
     {R"g(Markiem)g"}, R"g(Rozmawiałem z Person-⟨#⟩, zgadza)g", true},
    {R"g(first name that is a noun, as the person)g", R"g(<p>Marek Wójcik zgłosił to samo na czacie w zeszłym tygodniu.</p>)g",
     {R"g(Marek)g", R"g(Wójcik)g"}, R"g(Person-⟨#⟩ zgłosił)g", true},
    {R"g(first name that is a noun, as the person)g", R"g(<p>Dzięki, Marku, teraz działa!</p>)g",
     {R"g(Marku)g"}, R"g(Dzięki, Person-⟨#⟩, teraz)g", true},
    {R"g(first name that is a noun, as the person)g", R"g(<p>Zapytaj Marka o listę marek do importu.</p>)g",
     {R"g(Marka)g"}, R"g(Zapytaj Person-⟨#⟩ o listę marek do importu)g", true},
    {R"g(first name that is a noun, as the person)g", R"g(<ul><li>Odpowiedzialny: Marek</li><li>Termin: piątek</li></ul>)g",
     {R"g(Marek)g"}, R"g(Odpowiedzialny: Person-⟨#⟩)g", true},
};

// The ids after a thing's noun all have nine digits and start with 5, 6 or 7, as most of the
// phones in the table above do, so length and first digit cannot separate them and the noun must.
// Counters stand in varied places: after a colon, in a column under a header, between pipes, or
// after a closing brace. In the xact_commit row the name is two lines above its number, so the
// word directly before it is no help. The labelled ids use the same three blank-line forms as the
// phones. The tabs in the nft row are part of the literal and should survive an editor's
// whitespace clean-up.
inline constexpr LookalikeRow blind17_lookalikes_rows[] = {
    // A thing's noun before a number in mobile ranges: the thing's id.
    {R"g(id after a thing's noun)g", R"g(<p>Klient pyta o status reklamacji 603118472, od dwóch tygodni bez odpowiedzi.</p>)g"},
    {R"g(id after a thing's noun)g", R"g(<p>Proszę o korektę polisy 512904336, błędna data początku ochrony.</p>)g"},
    {R"g(id after a thing's noun)g", R"g(<p>Zlecenie serwisowe 731220954 zamknięte bez protokołu.</p>)g"},
    {R"g(id after a thing's noun)g", R"g(<p>Na palecie 788341205 brakuje dwóch kartonów.</p>)g"},
    {R"g(id after a thing's noun)g", R"g(<p>W partii 695003118 są uszkodzone etykiety, do wstrzymania.</p>)g"},
    {R"g(id after a thing's noun)g", R"g(<p>Wniosek urlopowy 501447829 wisi w akceptacji od poniedziałku.</p>)g"},
    {R"g(id after a thing's noun)g", R"g(<p>Paragon 669120377 nie przeszedł do raportu dobowego.</p>)g"},
    {R"g(id after a thing's noun)g", R"g(<p>Rezerwację 725880416 trzeba przenieść na przyszły tydzień.</p>)g"},
    {R"g(id after a thing's noun)g", R"g(<p>Umowa 577203981 ma złą stawkę w aneksie nr 2.</p>)g"},
    {R"g(id after a thing's noun)g", R"g(<p>Dla kontenera 739554102 brakuje awizacji w systemie terminala.</p>)g"},
    {R"g(id after a thing's noun)g", R"g(<p>Licencji 789556012 nie da się aktywować na nowym laptopie.</p>)g"},
    {R"g(id after a thing's noun)g", R"g(<p>Z deklaracji 727645310 zniknęła pozycja 14 po zapisie.</p>)g"},
    {R"g(id after a thing's noun)g", R"g(<p>Zwrot 533102786 przyjęty na magazyn, ale środki nie wróciły do klienta.</p>)g"},
    {R"g(id after a thing's noun)g", R"g(<p>Voucher 514220693 was redeemed twice on the same order.</p>)g"},
    {R"g(id after a thing's noun)g", R"g(<p>The claim 783119046 was rejected by the insurer without a reason.</p>)g"},
    {R"g(id after a thing's noun)g", R"g(<p>Consignment 606340187 is stuck at the Poznań hub since Tuesday.</p>)g"},
    {R"g(id after a thing's noun)g", R"g(<p>Pipeline 579012384 failed on the deploy stage with exit code 137.</p>)g"},
    {R"g(id after a thing's noun)g", R"g(<p>Booking 790213564 shows the wrong check-in date in the confirmation e-mail.</p>)g"},

    // A counter's name before its number in a tool's output.
    {R"g(counter in tool output)g", R"g(<pre>$ redis-cli -h cache01 INFO stats
# Stats
total_connections_received:512448
total_commands_processed:603118442
keyspace_hits:578220913
keyspace_misses:12004</pre>)g"},
    {R"g(counter in tool output)g", R"g(<pre>$ ethtool -S eth0 | grep packets
     rx_packets: 788004512
     tx_packets: 691220348</pre>)g"},
    {R"g(counter in tool output)g", R"g(<pre>$ grep -E '^pg(fault|majfault)' /proc/vmstat
pgfault 691002345
pgmajfault 48811</pre>)g"},
    {R"g(counter in tool output)g", R"g(<pre> datname | xact_commit | xact_rollback
---------+-------------+---------------
 crm     |   723456119 |         10442</pre>)g"},
    {R"g(counter in tool output)g", R"g(<pre>mysql&gt; SHOW GLOBAL STATUS LIKE 'Com_select';
+---------------+-----------+
| Variable_name | Value     |
+---------------+-----------+
| Com_select    | 507711203 |
+---------------+-----------+</pre>)g"},
    {R"g(counter in tool output)g", R"g(<pre>$ varnishstat -1 -f MAIN.client_req
MAIN.client_req          781223904       121.34 Good client requests received</pre>)g"},
    {R"g(counter in tool output)g", R"g(<pre>GROUP    TOPIC   PARTITION  CURRENT-OFFSET  LOG-END-OFFSET  LAG
billing  orders  0          604551230       604551987       757</pre>)g"},
    {R"g(counter in tool output)g", R"g(<pre>$ echo stats | nc 127.0.0.1 11211 | grep get_
STAT get_hits 661020334
STAT get_misses 2210934</pre>)g"},
    {R"g(counter in tool output)g", R"g(<pre>table inet filter {
	counter http_in {
		packets 730011223 bytes 88120034511
	}
}</pre>)g"},
    {R"g(counter in tool output)g", R"g(<pre>nginx_http_requests_total{host="sklep.example.pl",status="200"} 579003112</pre>)g"},
    {R"g(counter in tool output)g", R"g(<pre>$ nstat -az IpExtInOctets
#kernel
IpExtInOctets                   730228114          0.0</pre>)g"},
    {R"g(counter in tool output)g", R"g(<table><tbody><tr><th>Metryka</th><th>Wartość</th></tr><tr><td>Przetworzone wiadomości</td><td>669230118</td></tr><tr><td>Błędy</td><td>12</td></tr></tbody></table>)g"},

    // An id's label above its number, a blank line between.
    {R"g(id label above its number)g", R"g(<pre>Numer polisy:

603445112</pre>)g"},
    {R"g(id label above its number)g", R"g(<p>Nr rezerwacji<br><br>725118903</p>)g"},
    {R"g(id label above its number)g", R"g(<pre>Tracking reference

788120445</pre>)g"},
    {R"g(id label above its number)g", R"g(<div>ID transakcji w bramce:</div><div><br></div><div>519003776</div>)g"},

    // A teammate's first name as a common noun.
    {R"g(first name as a common noun)g", R"g(<p>Lista marek w filtrze sklepu jest pusta po nocnym imporcie.</p>)g"},
    {R"g(first name as a common noun)g", R"g(<p>Pole marka w karcie produktu nie zapisuje się po edycji.</p>)g"},
    {R"g(first name as a common noun)g", R"g(<table><tbody><tr><th>Marka</th><th>Model</th><th>Ilość</th></tr><tr><td>Bosch</td><td>GSR 12V</td><td>4</td></tr></tbody></table>)g"},
    {R"g(first name as a common noun)g", R"g(<p>Import marek z pliku CSV pomija wiersze z polskimi znakami.</p>)g"},
    {R"g(first name as a common noun)g", R"g(<ul><li>Marka: Samsung</li><li>Model: QE55Q60C</li><li>Gwarancja: 24 miesiące</li></ul>)g"},
    {R"g(first name as a common noun)g", R"g(<p>Raport sprzedaży według marek pokazuje zera dla lutego.</p>)g"},
    {R"g(first name as a common noun)g", R"g(<p>Brak marki dla 120 produktów; uzupełnić pole Marka przed eksportem do porównywarki.</p>)g"},
    {R"g(first name as a common noun)g", R"g(<p>Kolumna „Marka” w eksporcie jest przesunięta o jedną w prawo.</p>)g"},
    {R"g(first name as a common noun)g", R"g(<pre>SELECT p.sku, m.nazwa AS marka FROM produkty p JOIN marki m ON m.id = p.marka_id;</pre>)g"},
};

// The number in the name keeps this pair apart from the other blind sets, which share the
// guard_corpus namespace, so a source file can include several of these headers at once. The table
// must stay declared above the function, since a name has to be visible before an ordinary
// function body uses it. std::vector is not included here directly and arrives through
// guard_corpus.h, so that include has to stay even though only row types and owned() seem to need
// it.
inline std::vector<Positive> blind17_positives() { return owned(blind17_positives_rows); }
// Hands over the numbers and nouns that are not personal data, as a separate vector instead of one
// mixed list with a flag. A caller therefore has to ask for both functions of this header to cover
// both sides: with the positives alone, masking every nine-digit number would look right, and with
// these rows alone, masking nothing would.
inline std::vector<Lookalike> blind17_lookalikes() { return owned(blind17_lookalikes_rows); }

}  // namespace guard_corpus
