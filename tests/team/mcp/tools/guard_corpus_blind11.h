// Blind rows for the privacy guard: callers' and account phones, wrapped accounts, boxed PESELs, mDowód,
// and mobile-like sizes, ids and totals. Written from the families' descriptions alone, without reading the guard or the other corpus rows.
#pragma once

#include <string>
#include <vector>

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

// Supplies two constant tables of sample texts for exercising the privacy guard, one with personal
// numbers and one with numbers that merely resemble them, plus an accessor for each that turns the
// table into a vector. The texts are Polish and English ticket paragraphs, table cells, log lines
// and command output, grouped by a family label repeated on each row of the group. The tables
// share digit shapes on purpose: nine digits, plain or split 3-3-3, occur in both, so the
// surrounding words or syntax have to decide. Both accessors pass their table through the same
// owned helper and keep no state.
inline constexpr PositiveRow blind11_positives_rows[] = {
        {R"g(label then caller or recipient word)g", R"g(<p>Zgłoszenie od 693 418 207: klientka nie dostała kodu SMS do resetu hasła.</p>)g", {R"g(693 418 207)g", R"g(418 207)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(label then caller or recipient word)g", R"g(<p>Reklamacja od 512-640-388 dotycząca zamówienia 48213 – ekspres przyszedł z pękniętym zbiornikiem.</p>)g", {R"g(512-640-388)g", R"g(640-388)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(label then caller or recipient word)g", R"g(<p>Case from +48 784 205 913 – customer reports a double charge on invoice FV/2026/12/0412.</p>)g", {R"g(784 205 913)g", R"g(205 913)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(label then caller or recipient word)g", R"g(<p>Paczka dla 505331472, paczkomat KRA07M, nie została odebrana w terminie i wraca do nadawcy.</p>)g", {R"g(505331472)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(label then caller or recipient word)g", R"g(<p>Numer do zgłoszenia: 662 071 349</p><p>Klient prosi o kontakt po 16:00, w pracy nie odbiera.</p>)g", {R"g(662 071 349)g", R"g(071 349)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(label then caller or recipient word)g", R"g(<p>SMS od 731-558-026 o treści „STOP”, proszę wypisać z kampanii świątecznej.</p>)g", {R"g(731-558-026)g", R"g(558-026)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(label then caller or recipient word)g", R"g(<p>Proszę oddzwonić na 881 402 765 w sprawie zwrotu RMA-20931, klient czeka od wtorku.</p>)g", {R"g(881 402 765)g", R"g(402 765)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(label then caller or recipient word)g", R"g(<p>Klient kontaktował się przez 570 194 683 (WhatsApp), chce zmienić adres dostawy na paczkomat.</p>)g", {R"g(570 194 683)g", R"g(194 683)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(label then caller or recipient word)g", R"g(<p>Połączenie z numeru 457 803 126 przerwało się po 40 s, proszę o ponowny kontakt.</p>)g", {R"g(457 803 126)g", R"g(803 126)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(label then caller or recipient word)g", R"g(<p>Ticket raised from 796310584 via IVR, the caller could not confirm the PIN.</p>)g", {R"g(796310584)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(label then caller or recipient word)g", R"g(<p>Missed call from +48 535 902 417 at 09:12, no voicemail left.</p>)g", {R"g(535 902 417)g", R"g(902 417)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(label then caller or recipient word)g", R"g(Zgłoszenie od 721 603 948 – brak faktury za listopad)g", {R"g(721 603 948)g", R"g(603 948)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(label then caller or recipient word)g", R"g(Case from 604775219: parcel delivered to the wrong locker)g", {R"g(604775219)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(phone used as login or account id)g", R"g(<p>Konto 609 482 175 zablokowane po 5 nieudanych próbach logowania.</p>)g", {R"g(609 482 175)g", R"g(482 175)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(phone used as login or account id)g", R"g(<p>User 784 931 026 cannot log in to the mobile app since the 2.14 update.</p>)g", {R"g(784 931 026)g", R"g(931 026)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(phone used as login or account id)g", R"g(<pre>{"user": "518207364", "event": "login_failed", "attempt": 3}</pre>)g", {R"g(518207364)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(phone used as login or account id)g", R"g(<pre>{"login": 668310457, "status": "locked", "locked_at": "2026-12-07T10:42:01Z"}</pre>)g", {R"g(668310457)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(phone used as login or account id)g", R"g(<pre>2026-12-07T10:42:01Z WARN auth: invalid otp user=790216483 ip=10.0.4.17</pre>)g", {R"g(790216483)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(phone used as login or account id)g", R"g(<p>Problem z płatnością BLIK – klient (konto 533 870 142) widzi status „oczekuje” od godziny.</p>)g", {R"g(533 870 142)g", R"g(870 142)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(phone used as login or account id)g", R"g(<p>CRM: lead 697 045 281 z formularza kontaktowego przypisany do dwóch handlowców naraz.</p>)g", {R"g(697 045 281)g", R"g(045 281)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(phone used as login or account id)g", R"g(<p>Member 728114390 has loyalty points doubled after the account merge.</p>)g", {R"g(728114390)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(phone used as login or account id)g", R"g(<p>Subscriber 501-963-274 still receives SMS after unsubscribing twice.</p>)g", {R"g(501-963-274)g", R"g(963-274)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(phone used as login or account id)g", R"g(<pre>Dec  7 08:15:44 sso-01 sshd-portal[2211]: auth failure username=452318906 method=sms_otp</pre>)g", {R"g(452318906)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(phone used as login or account id)g", R"g(<p>Nie mogę zalogować się na konto 883 207 541, przy resecie hasła SMS nie przychodzi.</p>)g", {R"g(883 207 541)g", R"g(207 541)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(phone used as login or account id)g", R"g(<pre>[auth] 2026-12-07 08:15:44 session revoked account=606492813 reason=password_change</pre>)g", {R"g(606492813)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(phone label with another number in brackets)g", R"g(<p>Kontakt do kuriera (zlecenie 88123): 692 504 817</p>)g", {R"g(692 504 817)g", R"g(504 817)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(phone label with another number in brackets)g", R"g(<p>Telefon do klienta (zamówienie 331907): 511 683 420</p>)g", {R"g(511 683 420)g", R"g(683 420)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(phone label with another number in brackets)g", R"g(<p>Contact number (order 7741029): +48 603 258 914</p>)g", {R"g(603 258 914)g", R"g(258 914)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(phone label with another number in brackets)g", R"g(<p>Tel. odbiorcy (przesyłka 6209184431): 739-412-086</p>)g", {R"g(739-412-086)g", R"g(412-086)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(phone label with another number in brackets)g", R"g(<p>Nr telefonu serwisanta (zgłoszenie 4521): 578036291</p>)g", {R"g(578036291)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(phone label with another number in brackets)g", R"g(<p>Phone (RMA 20417): 667 920 153</p>)g", {R"g(667 920 153)g", R"g(920 153)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(phone label with another number in brackets)g", R"g(<p>Kontakt (faktura FV 2026/118): 793 605 248</p>)g", {R"g(793 605 248)g", R"g(605 248)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(phone label with another number in brackets)g", R"g(<pre>Telefon kierowcy (kurs 5512, auto WX 4821K): 885 147 302</pre>)g", {R"g(885 147 302)g", R"g(147 302)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(phone label with another number in brackets)g", R"g(<p>Mobile of the site manager (ticket #90215): 530 871 694</p>)g", {R"g(530 871 694)g", R"g(871 694)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(phone label with another number in brackets)g", R"g(<p>Numer kontaktowy (umowa 17/2026): 607-339-185</p>)g", {R"g(607-339-185)g", R"g(339-185)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(phone label with another number in brackets)g", R"g(<table><tr><td>Tel. (zlecenie 301554)</td><td>722 840 619</td></tr></table>)g", {R"g(722 840 619)g", R"g(840 619)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(recording or path named by caller)g", R"g(<p>Nagranie rozmowy w załączniku: 20261207_104201_694318205.wav</p>)g", {R"g(694318205)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(recording or path named by caller)g", R"g(<p>Recording: rec-512078463-20261207.mp3 (customer disputes what was agreed)</p>)g", {R"g(512078463)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(recording or path named by caller)g", R"g(<pre>/var/spool/asterisk/monitor/2026/12/07/out-781602349-6001-20261207-104201.wav</pre>)g", {R"g(781602349)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(recording or path named by caller)g", R"g(<pre>10.0.3.14 - - [07/Dec/2026:10:44:02 +0100] "GET /api/v2/contacts/by-phone/660493172 HTTP/1.1" 404 153</pre>)g", {R"g(660493172)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(recording or path named by caller)g", R"g(<pre>/var/spool/asterisk/monitor/2026/12/08/in-537291064-6003-20261208-091512.wav</pre>)g", {R"g(537291064)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(recording or path named by caller)g", R"g(<p>Proszę odsłuchać plik exten-6002-790418536-20261209-141133.wav, klient twierdzi, że nie zamawiał.</p>)g", {R"g(790418536)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(recording or path named by caller)g", R"g(<pre>s3://callcenter-recordings/2026/12/10/728305914_20261210T0815.ogg</pre>)g", {R"g(728305914)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(recording or path named by caller)g", R"g(<p>Link do nagrania: https://pbx.sklep-lipowy.pl/recordings/rec-887412063-20261211.mp3</p>)g", {R"g(887412063)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(recording or path named by caller)g", R"g(<pre>-rw-r----- 1 asterisk asterisk 482113 Dec 12 09:14 20261212_091402_605781934.wav</pre>)g", {R"g(605781934)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(recording or path named by caller)g", R"g(<pre>curl -s https://crm.internal/api/contacts/by-phone/516230947 | jq .owner</pre>)g", {R"g(516230947)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(recording or path named by caller)g", R"g(<p>Voicemail saved as vm_663902158_20261213_1702.wav, please call the customer back.</p>)g", {R"g(663902158)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(account number wrapped over lines)g", R"g(<p>Nr rachunku: PL38 1020 2892<br>2658 2610 5496 2429</p>)g", {R"g(2658 2610 5496 2429)g", R"g(2658)g", R"g(2610)g", R"g(5496)g", R"g(2429)g"}, R"g([iban ⟨#⟩])g"},
        {R"g(account number wrapped over lines)g", R"g(<pre>Dane do przelewu:
Odbiorca: Sklep Lipowy sp. z o.o.
Rachunek: 27 1140 2004
7621 5160 2761 3346
Tytułem: zwrot 44120</pre>)g", {R"g(7621 5160 2761 3346)g", R"g(7621)g", R"g(5160)g", R"g(2761)g", R"g(3346)g"}, R"g([iban ⟨#⟩])g"},
        {R"g(account number wrapped over lines)g", R"g(<p>Proszę o zwrot na konto:<br>PL55 1050 1445 8526<br>2044 5401 4453</p>)g", {R"g(2044 5401 4453)g", R"g(2044)g", R"g(5401)g", R"g(4453)g"}, R"g([⟨*⟩])g"},
        {R"g(account number wrapped over lines)g", R"g(<table><tr><td>Bank</td><td>Credit Agricole</td></tr><tr><td>IBAN</td><td>PL89 1940 1076<br>6829 6695 4208 8756</td></tr><tr><td>BIC</td><td>AGRIPLPR</td></tr></table>)g", {R"g(6829 6695 4208 8756)g", R"g(6829)g", R"g(6695)g", R"g(4208)g", R"g(8756)g"}, R"g([⟨*⟩])g"},
        {R"g(account number wrapped over lines)g", R"g(<p>Refund account: PL08 1240 1037 9464<br>6574 9928 9128, holder Piotr Grabowski</p>)g", {R"g(6574 9928 9128)g", R"g(6574)g", R"g(9928)g", R"g(9128)g"}, R"g([iban ⟨#⟩])g"},
        {R"g(account number wrapped over lines)g", R"g(<pre>IBAN: PL74 2490 1044 2061 9587
      4139 7639</pre>)g", {R"g(4139 7639)g", R"g(4139)g", R"g(7639)g"}, R"g([⟨*⟩])g"},
        {R"g(account number wrapped over lines)g", R"g(<p>Numer konta do zwrotu kaucji: 27 1090 1014<br>0650 3190 1449 7468</p>)g", {R"g(0650 3190 1449 7468)g", R"g(0650)g", R"g(3190)g", R"g(1449)g", R"g(7468)g"}, R"g([iban ⟨#⟩])g"},
        {R"g(account number wrapped over lines)g", R"g(<pre>Beneficiary: Hurtownia Kwiatkowski
Account no.: PL62 1160 0006
6261 8811 1484 7058
SWIFT: BIGBPLPW</pre>)g", {R"g(6261 8811 1484 7058)g", R"g(6261)g", R"g(8811)g", R"g(1484)g", R"g(7058)g"}, R"g([iban ⟨#⟩])g"},
        {R"g(account number wrapped over lines)g", R"g(<p>Rachunek klienta 60 1600 1462 4308<br>2365 0561 6542 – przelew wrócił z adnotacją „rachunek zamknięty”.</p>)g", {R"g(2365 0561 6542)g", R"g(2365)g", R"g(0561)g", R"g(6542)g"}, R"g([⟨*⟩])g"},
        {R"g(account number wrapped over lines)g", R"g(<p>Konto: PL76 1020 3219 0466<br>1134 3842 8912</p>)g", {R"g(1134 3842 8912)g", R"g(1134)g", R"g(3842)g", R"g(8912)g"}, R"g([iban ⟨#⟩])g"},
        {R"g(account number wrapped over lines)g", R"g(<pre>Nr rachunku:
PL48 1540 1030 9389 1044
4932 7122</pre>)g", {R"g(4932 7122)g", R"g(4932)g", R"g(7122)g"}, R"g([⟨*⟩])g"},
        {R"g(landline beside a name, no label)g", R"g(<p>Pan Grzegorz Malinowski, 22 614 38 27, prosi o fakturę zbiorczą za grudzień.</p>)g", {R"g(22 614 38 27)g", R"g(614 38 27)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(landline beside a name, no label)g", R"g(<p>Pani Ewa Dąbrowska, 124430186, zgłasza brak dostawy do biura.</p>)g", {R"g(124430186)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(landline beside a name, no label)g", R"g(<p>Adres dostawy:<br>Krzysztof Sadowski<br>ul. Ogrodowa 14/3<br>61-821 Poznań<br>61 852 40 17</p>)g", {R"g(61 852 40 17)g", R"g(852 40 17)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(landline beside a name, no label)g", R"g(<pre>Odbiorca:
Hanna Wróblewska
ul. Kościuszki 88
50-038 Wrocław
71 344 29 05</pre>)g", {R"g(71 344 29 05)g", R"g(344 29 05)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(landline beside a name, no label)g", R"g(<p>Mr Oliver Hartley, 58 301 77 42, asked for the delivery to be moved to Friday.</p>)g", {R"g(58 301 77 42)g", R"g(301 77 42)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(landline beside a name, no label)g", R"g(<p>Dorota Kamińska (księgowość), 42 637 15 90</p>)g", {R"g(42 637 15 90)g", R"g(637 15 90)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(landline beside a name, no label)g", R"g(<p>Ship to:<br>Harriet Collins<br>Hotel Wisła, ul. Nadbrzeżna 3<br>80-866 Gdańsk<br>583214906</p>)g", {R"g(583214906)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(landline beside a name, no label)g", R"g(<table><tr><td>Jan Wilczek</td><td>32 255 81 64</td></tr></table>)g", {R"g(32 255 81 64)g", R"g(255 81 64)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(landline beside a name, no label)g", R"g(<p>Rozmawiałem z panem Leszkiem Borowcem, 81 532 06 48 – potwierdził odbiór palety.</p>)g", {R"g(81 532 06 48)g", R"g(532 06 48)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(landline beside a name, no label)g", R"g(<p>Pani Irena Sobczak, 897461203, zgłasza brak ciepłej wody w lokalu 12.</p>)g", {R"g(897461203)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(landline beside a name, no label)g", R"g(<pre>Adres do wysyłki faktury:
Biuro Rachunkowe Sowa
ul. Mickiewicza 5
15-213 Białystok
(85) 744 12 39</pre>)g", {R"g(744 12 39)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(landline beside a name, no label)g", R"g(<p>Mrs Sophie Turner, 12 421 66 83</p><p>Wants the invoice re-issued to her company.</p>)g", {R"g(12 421 66 83)g", R"g(421 66 83)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(PESEL in character boxes)g", R"g(<p>PESEL: 7 8 0 3 1 4 4 1 2 7 9</p>)g", {R"g(7 8 0 3 1 4 4 1 2 7 9)g"}, R"g([pesel ⟨#⟩])g"},
        {R"g(PESEL in character boxes)g", R"g(<pre>Dane z formularza (pola kratkowe):
Nazwisko: S T E C
PESEL: 9 1 1 1 0 2 3 3 8 5 5</pre>)g", {R"g(9 1 1 1 0 2 3 3 8 5 5)g"}, R"g([pesel ⟨#⟩])g"},
        {R"g(PESEL in character boxes)g", R"g(<table><tr><td>PESEL</td><td>6 5 0 7 2 9 1 9 0 4 7</td></tr></table>)g", {R"g(6 5 0 7 2 9 1 9 0 4 7)g"}, R"g([pesel ⟨#⟩])g"},
        {R"g(PESEL in character boxes)g", R"g(<p>Wnioskodawca podał PESEL 8 3 1 2 3 0 5 6 1 2 9 w skanowanym formularzu.</p>)g", {R"g(8 3 1 2 3 0 5 6 1 2 9)g"}, R"g([pesel ⟨#⟩])g"},
        {R"g(PESEL in character boxes)g", R"g(<p>OCR z wniosku: numer PESEL 0 2 2 2 0 9 7 7 3 1 7, pozostałe pola nieczytelne.</p>)g", {R"g(0 2 2 2 0 9 7 7 3 1 7)g"}, R"g([pesel ⟨#⟩])g"},
        {R"g(PESEL in character boxes)g", R"g(<p>National ID (PESEL) from the scanned form: 5 6 0 1 1 7 2 0 4 8 4</p>)g", {R"g(5 6 0 1 1 7 2 0 4 8 4)g"}, R"g([pesel ⟨#⟩])g"},
        {R"g(PESEL in character boxes)g", R"g(<pre>PESEL:  9 9 0 4 0 5 8 2 6 4 1
Nr dowodu: (nieczytelny)</pre>)g", {R"g(9 9 0 4 0 5 8 2 6 4 1)g"}, R"g([pesel ⟨#⟩])g"},
        {R"g(PESEL in character boxes)g", R"g(<p>Pesel pacjenta: 7 0 0 9 2 3 6 1 9 3 2</p>)g", {R"g(7 0 0 9 2 3 6 1 9 3 2)g"}, R"g([pesel ⟨#⟩])g"},
        {R"g(PESEL in character boxes)g", R"g(<p>PESEL ucznia 0 5 3 1 2 7 1 0 2 6 5 – rodzic prosi o korektę w e-dzienniku.</p>)g", {R"g(0 5 3 1 2 7 1 0 2 6 5)g"}, R"g([pesel ⟨#⟩])g"},
        {R"g(PESEL in character boxes)g", R"g(<p>Zleceniobiorca: Bartosz Kaczmarek, PESEL 8 8 0 6 1 1 3 4 5 7 7</p>)g", {R"g(8 8 0 6 1 1 3 4 5 7 7)g"}, R"g([pesel ⟨#⟩])g"},
        {R"g(PESEL in character boxes)g", R"g(<p>Pole PESEL w PDF: 4 7 0 2 0 8 9 3 8 0 5 (skan z kratkami).</p>)g", {R"g(4 7 0 2 0 8 9 3 8 0 5)g"}, R"g([pesel ⟨#⟩])g"},
        {R"g(mDowód number)g", R"g(<p>Klient okazał mDowód nr ZZB 417302 przy odbiorze paczki.</p>)g", {R"g(417302)g", R"g(ZZB 417302)g"}, R"g([⟨*⟩])g"},
        {R"g(mDowód number)g", R"g(<p>numer mDowodu: ZZD590284</p>)g", {R"g(590284)g", R"g(ZZD590284)g"}, R"g([⟨*⟩])g"},
        {R"g(mDowód number)g", R"g(<p>Weryfikacja w aplikacji mObywatel – mDowód: ZZA 263917, ważny do 2031.</p>)g", {R"g(263917)g", R"g(ZZA 263917)g"}, R"g([⟨*⟩])g"},
        {R"g(mDowód number)g", R"g(<p>Customer verified with mDowód no. ZZE 831046 at the counter.</p>)g", {R"g(831046)g", R"g(ZZE 831046)g"}, R"g([⟨*⟩])g"},
        {R"g(mDowód number)g", R"g(<pre>typ_dokumentu=mDowód nr=ZZC 552918 status=zweryfikowany</pre>)g", {R"g(552918)g", R"g(ZZC 552918)g"}, R"g([⟨*⟩])g"},
        {R"g(mDowód number)g", R"g(<p>Nr mDowodu ZZF 704613 – proszę dopisać do umowy najmu.</p>)g", {R"g(704613)g", R"g(ZZF 704613)g"}, R"g([⟨*⟩])g"},
        {R"g(mDowód number)g", R"g(<p>Dokument tożsamości: mDowód ZZG 318560</p>)g", {R"g(318560)g", R"g(ZZG 318560)g"}, R"g([⟨*⟩])g"},
        {R"g(mDowód number)g", R"g(<p>Podany numer mDowodu (ZZH 649027) nie zgadza się z danymi w systemie.</p>)g", {R"g(649027)g", R"g(ZZH 649027)g"}, R"g([⟨*⟩])g"},
        {R"g(mDowód number)g", R"g(<p>mDowód seria i numer: ZZK 275804</p>)g", {R"g(275804)g", R"g(ZZK 275804)g"}, R"g([⟨*⟩])g"},
};
// Returns the vector by value, so each caller gets its own and may reorder or extend it without
// touching the constexpr table. Rows added to the table are picked up with no change here, because
// the array length is deduced from its initializer. Being inline, the definition can sit in a
// header that several translation units include.
inline std::vector<Positive> blind11_positives() { return owned(blind11_positives_rows); }

// Rows carry just a family and a text, with no fragments or marker. Each has a counterpart in
// shape among the positives: the total 603 418 275 is spaced like the phone 693 418 207, and
// heap_alloc=603979776 has the same key=value form as user=790216483. Whitespace is part of the
// data: raw strings keep line breaks, tabs and column padding, so reindenting a multi-line row
// changes the sample, for instance where a label stands on the line above its value. Quotes and
// backslashes need no escaping, but a text must not contain the closing sequence of a parenthesis,
// the letter g and a double quote.
inline constexpr LookalikeRow blind11_lookalikes_rows[] = {
        {R"g(sizes and counts in command output)g", R"g(<pre>-rw-r--r-- 1 postgres postgres 604318227 Dec  7 03:00 shop_20261207.sql.gz</pre>)g"},
        {R"g(sizes and counts in command output)g", R"g(<pre>$ ls -l /var/backups/
total 1177136
-rw-r----- 1 root backup 512904736 Dec  6 02:10 etc.tar.zst
-rw-r----- 1 root backup 693481025 Dec  7 02:10 home.tar.zst</pre>)g"},
        {R"g(sizes and counts in command output)g", R"g(<pre>Filesystem     1K-blocks      Used Available Use% Mounted on
/dev/sda1      1031018780 698213344 280392828  72% /data</pre>)g"},
        {R"g(sizes and counts in command output)g", R"g(<pre>$ df -B1 /boot
Filesystem      1B-blocks      Used Available Use% Mounted on
/dev/nvme0n1p1 1020702720 601374720 348758016  64% /boot</pre>)g"},
        {R"g(sizes and counts in command output)g", R"g(<pre>$ du -sb /srv/uploads/*
783214592	/srv/uploads/2025
509117440	/srv/uploads/2026</pre>)g"},
        {R"g(sizes and counts in command output)g", R"g(<pre>$ wc -l /var/log/nginx/access.log.1
602117384 /var/log/nginx/access.log.1</pre>)g"},
        {R"g(sizes and counts in command output)g", R"g(<p>Eksport jest za duży dla importera (limit 500 MB):</p><pre>$ wc -c export_produkty.csv
517603290 export_produkty.csv</pre>)g"},
        {R"g(sizes and counts in command output)g", R"g(<pre>$ free -b
               total        used        free      shared  buff/cache   available
Mem:      1004806144   603127808    88215552     4194304   313462784   401678336
Swap:      536866816    51380224   485486592</pre>)g"},
        {R"g(sizes and counts in command output)g", R"g(<pre>USER         PID %CPU %MEM       VSZ     RSS TTY   STAT START   TIME COMMAND
clickho+    1187 38.4 21.7 602851044 3561208 ?     Ssl  Dec06 812:14 /usr/bin/clickhouse-server --config=/etc/clickhouse-server/config.xml</pre>)g"},
        {R"g(sizes and counts in command output)g", R"g(<pre>elastic+    2231 12.5 48.2 726391812 7918224 ?     Ssl  Nov30 2011:47 /usr/share/elasticsearch/jdk/bin/java -Xms4g -Xmx4g</pre>)g"},
        {R"g(sizes and counts in command output)g", R"g(<pre>shop=# SELECT count(*) FROM events;
   count
-----------
 601882319
(1 row)</pre>)g"},
        {R"g(sizes and counts in command output)g", R"g(<pre>crm=# SELECT pg_database_size('crm');
 pg_database_size
------------------
        693104128
(1 row)</pre>)g"},
        {R"g(sizes and counts in command output)g", R"g(<pre> relname        | pg_total_relation_size
----------------+------------------------
 order_items    |              788529152
 audit_log      |              512040960
(2 rows)</pre>)g"},
        {R"g(sizes and counts in command output)g", R"g(<p>The nightly dump shrank overnight:</p><pre>-rw-r--r-- 1 backup backup 533201774 Dec  8 01:14 erp_full.dump
-rw-r--r-- 1 backup backup 881093467 Dec  7 01:12 erp_full.dump.1</pre>)g"},
        {R"g(sizes and counts in command output)g", R"g(<pre>$ wc -l events_*.jsonl
  512338094 events_2026-11.jsonl
  609120447 events_2026-12.jsonl
 1121458541 total</pre>)g"},
        {R"g(sizes and counts in command output)g", R"g(<pre>  File: /data/mysql/ibdata1
  Size: 786432000 	Blocks: 1536000    IO Block: 4096   regular file</pre>)g"},
        {R"g(sizes and counts in command output)g", R"g(<p>Katalog z miniaturami urósł do 725614080 bajtów:</p><pre>$ du -sb /var/www/media/thumbs
725614080	/var/www/media/thumbs</pre>)g"},
        {R"g(sizes and counts in command output)g", R"g(<pre>postgres=# select count(*) from sessions where expired;
   count
-----------
 537004126
(1 row)</pre>)g"},
        {R"g(sizes and counts in command output)g", R"g(<pre>$ df /var/lib/docker
Filesystem     1K-blocks      Used Available Use% Mounted on
/dev/sdb1      786418688 690012344  56378560  93% /var/lib/docker</pre>)g"},
        {R"g(identifier after a less common label)g", R"g(<p>Zwrot nr 605118240 przyjęty do magazynu, czeka na kontrolę jakości.</p>)g"},
        {R"g(identifier after a less common label)g", R"g(<p>Wniosek nr 512770394 został odrzucony automatycznie – brak załącznika.</p>)g"},
        {R"g(identifier after a less common label)g", R"g(<p>PO 784401276 not received in WMS, the supplier says it shipped on Friday.</p>)g"},
        {R"g(identifier after a less common label)g", R"g(<p>Kontrahent 530018822 zablokowany w SAP, nie da się zaksięgować faktury.</p>)g"},
        {R"g(identifier after a less common label)g", R"g(<pre>2026-12-07 02:00:13 ERROR Migration 601993117 failed: column "discount_code" already exists</pre>)g"},
        {R"g(identifier after a less common label)g", R"g(<pre>[scheduler] 2026-12-07 01:00:00 Job started for 698812004 (export_invoices)</pre>)g"},
        {R"g(identifier after a less common label)g", R"g(<pre>2026-12-07T11:02:44Z INFO [723004518] Processing order</pre>)g"},
        {R"g(identifier after a less common label)g", R"g(<pre>WARN webhook-dispatcher: Retrying 781230045 (attempt 2/5) after 30s</pre>)g"},
        {R"g(identifier after a less common label)g", R"g(<p>Receipt 882019374 shows the wrong VAT rate (23% instead of 8%).</p>)g"},
        {R"g(identifier after a less common label)g", R"g(<p>Faktura korygująca 501773628 nie pojawiła się w KSeF.</p>)g"},
        {R"g(identifier after a less common label)g", R"g(<p>Shipment 537902146 stuck in "label created" since Monday.</p>)g"},
        {R"g(identifier after a less common label)g", R"g(<pre>Batch 519204877 finished with 14 errors, see attached CSV.</pre>)g"},
        {R"g(identifier after a less common label)g", R"g(<p>Korekta do zwrotu nr 669240813 – klient odesłał inny model niż zamówiony.</p>)g"},
        {R"g(identifier after a less common label)g", R"g(<p>Wniosek urlopowy nr 727318005 wisi w akceptacji od tygodnia.</p>)g"},
        {R"g(identifier after a less common label)g", R"g(<p>PO 506617329 i PO 506617330 zdublowane po imporcie z EDI.</p>)g"},
        {R"g(identifier after a less common label)g", R"g(<p>Kontrahent 783920145 ma nieaktualny NIP w SAP, faktury odbijają się z KSeF.</p>)g"},
        {R"g(identifier after a less common label)g", R"g(<p>Receipt 604471928 was printed twice at POS 3.</p>)g"},
        {R"g(identifier after a less common label)g", R"g(<pre>[worker-4] Processing order 533617802 ... done in 412 ms</pre>)g"},
        {R"g(identifier after a less common label)g", R"g(<p>Shipment 723508816 was split into two parcels by the carrier.</p>)g"},
        {R"g(label above value, markdown table)g", R"g(<pre>Numer zamówienia
601558423
Status
wysłane</pre>)g"},
        {R"g(label above value, markdown table)g", R"g(<pre>Order ID:
  512094387
Amount: 249.99 PLN</pre>)g"},
        {R"g(label above value, markdown table)g", R"g(<pre>| Nr zamówienia | Kwota |
|---|---|
| 693215480 | 199,00 |
| 693215507 | 84,50 |</pre>)g"},
        {R"g(label above value, markdown table)g", R"g(<p>Nr faktury:<br>784306152</p>)g"},
        {R"g(label above value, markdown table)g", R"g(<pre>| Order | SKU | Qty |
|-------|-----|-----|
| 530772914 | KB-204-BLK | 2 |</pre>)g"},
        {R"g(label above value, markdown table)g", R"g(<pre>Numer zwrotu:

727004163</pre>)g"},
        {R"g(label above value, markdown table)g", R"g(<pre>Tracking number
   881630275
Carrier
   InPost</pre>)g"},
        {R"g(label above value, markdown table)g", R"g(<pre>| ID produktu | Kategoria | Stan |
|---|---|---|
| 509128473 | AGD | 14 |</pre>)g"},
        {R"g(label above value, markdown table)g", R"g(<pre>Invoice no.
605372918
Due date
2026-12-21</pre>)g"},
        {R"g(label above value, markdown table)g", R"g(<pre>| Zlecenie | Magazyn | Status |
|----------|---------|--------|
| 788410362 | WRO-2 | skompletowane |
| 788410379 | WRO-2 | w realizacji |</pre>)g"},
        {R"g(label above value, markdown table)g", R"g(<p>Numer paczki</p><p>690715342</p>)g"},
        {R"g(label above value, markdown table)g", R"g(<pre>Nr dokumentu WZ
518336027</pre>)g"},
        {R"g(label above value, markdown table)g", R"g(<pre>| PO | Supplier | Total |
|---|---|---|
| 602884719 | Drewnex | 8 120,00 |</pre>)g"},
        {R"g(label above value, markdown table)g", R"g(<pre>Numer reklamacji:
    734291805
Data przyjęcia:
    2026-12-04</pre>)g"},
        {R"g(label above value, markdown table)g", R"g(<pre>Order number
----------------
579204461</pre>)g"},
        {R"g(label above value, markdown table)g", R"g(<pre>| Nr zamówienia | Data | Kwota |
| --- | --- | --- |
| 661203548 | 2026-12-01 | 1 299,00 |</pre>)g"},
        {R"g(label above value, markdown table)g", R"g(<pre>Batch ID
453081627</pre>)g"},
        {R"g(label above value, markdown table)g", R"g(<pre>ID transakcji
797015264
Kwota
59,90</pre>)g"},
        {R"g(numbers as structured data)g", R"g(<pre>runtime stats: heap_alloc=603979776 heap_sys=880803840 num_gc=412</pre>)g"},
        {R"g(numbers as structured data)g", R"g(<pre>{"gid": 512334908, "name": "backup-operators"}</pre>)g"},
        {R"g(numbers as structured data)g", R"g(<pre>{"number": "693402871", "status": "paid", "total": 349.00}</pre>)g"},
        {R"g(numbers as structured data)g", R"g(<pre>{"value": 724566016, "unit": "bytes"}</pre>)g"},
        {R"g(numbers as structured data)g", R"g(<pre>resources:
  limits:
    memory: 536870912
    cpu: "500m"</pre>)g"},
        {R"g(numbers as structured data)g", R"g(<pre>&lt;Invoice&gt;&lt;DocumentNo&gt;784120553&lt;/DocumentNo&gt;&lt;Total&gt;1520.00&lt;/Total&gt;&lt;/Invoice&gt;</pre>)g"},
        {R"g(numbers as structured data)g", R"g(<p>W odpowiedzi z ERP: &lt;DocumentNo&gt;509338172&lt;/DocumentNo&gt; – ale w systemie go nie ma.</p>)g"},
        {R"g(numbers as structured data)g", R"g(<pre>UNH+1+INVOIC:D:96A:UN'
BGM+380+605213847+9'
DTM+137:20261207:102'</pre>)g"},
        {R"g(numbers as structured data)g", R"g(<pre>UNH+1+ORDERS:D:96A:UN'
BGM+220+518092736+9'
DTM+137:20261208:102'</pre>)g"},
        {R"g(numbers as structured data)g", R"g(<pre>docker pull registry.sklep-lipowy.pl/shop/app:601447382</pre>)g"},
        {R"g(numbers as structured data)g", R"g(<pre>containers:
  - name: worker
    image: ghcr.io/brightway/worker:723108845</pre>)g"},
        {R"g(numbers as structured data)g", R"g(<pre>process_resident_memory_bytes 693178368
go_memstats_heap_alloc_bytes 512803840</pre>)g"},
        {R"g(numbers as structured data)g", R"g(<pre>node_filesystem_avail_bytes{device="/dev/sda1",mountpoint="/"} 781025280</pre>)g"},
        {R"g(numbers as structured data)g", R"g(<pre>{"orderId": 530915726, "items": 3, "currency": "PLN"}</pre>)g"},
        {R"g(numbers as structured data)g", R"g(<pre>http_requests_total{code="200",route="/api/cart"} 502913448</pre>)g"},
        {R"g(numbers as structured data)g", R"g(<pre>INFO gc: heap_alloc=729810944 heap_inuse=788135936 next_gc=1073741824</pre>)g"},
        {R"g(numbers as structured data)g", R"g(<pre>{"shipment_id": 881203457, "weight_g": 1450}</pre>)g"},
        {R"g(numbers as structured data)g", R"g(<pre>[mysqld]
innodb_log_file_size=503316480
max_connections=400</pre>)g"},
        {R"g(numbers as structured data)g", R"g(<pre>&lt;Order&gt;&lt;OrderNumber&gt;603771529&lt;/OrderNumber&gt;&lt;Lines&gt;4&lt;/Lines&gt;&lt;/Order&gt;</pre>)g"},
        {R"g(totals and counts without currency)g", R"g(<p>Do zapłaty: 603 418 275</p>)g"},
        {R"g(totals and counts without currency)g", R"g(<p>Razem: 724 180 395</p>)g"},
        {R"g(totals and counts without currency)g", R"g(<p>Należność: 509 612 847 – prosimy o weryfikację, kwota wydaje się zawyżona o trzy rzędy.</p>)g"},
        {R"g(totals and counts without currency)g", R"g(<p>Obroty w grudniu wyniosły 788 302 615, o 12% więcej niż w listopadzie.</p>)g"},
        {R"g(totals and counts without currency)g", R"g(<p>Impressions: 601 774 208<br>Clicks: 4 218 903<br>CTR: 0,70%</p>)g"},
        {R"g(totals and counts without currency)g", R"g(<p>Pageviews: 537,902,114 (Nov), 512,880,406 (Oct)</p>)g"},
        {R"g(totals and counts without currency)g", R"g(<p>Saldo: 693 205 118</p>)g"},
        {R"g(totals and counts without currency)g", R"g(<p>Suma: 882 417 360</p>)g"},
        {R"g(totals and counts without currency)g", R"g(<p>Łączna wartość sprzedaży brutto: 601 993 420,55</p>)g"},
        {R"g(totals and counts without currency)g", R"g(<p>Total: 729 445 018 (all regions)</p>)g"},
        {R"g(totals and counts without currency)g", R"g(<pre>Razem netto:   518 702 339
VAT:           119 301 538
Razem brutto:  638 003 877</pre>)g"},
        {R"g(totals and counts without currency)g", R"g(<p>Saldo końcowe: -505 118 204</p>)g"},
        {R"g(totals and counts without currency)g", R"g(<p>Wartość zamówień w Q4: 781 640 293</p>)g"},
        {R"g(totals and counts without currency)g", R"g(<p>Unique visitors: 690 128 447</p>)g"},
        {R"g(totals and counts without currency)g", R"g(<p>Do zapłaty: 534 870 112,40</p>)g"},
        {R"g(totals and counts without currency)g", R"g(<p>Należność główna: 661 024 593, odsetki: 12 884 001</p>)g"},
        {R"g(totals and counts without currency)g", R"g(<pre>Impressions    Clicks
 786 015 332    9 104 227</pre>)g"},
        {R"g(totals and counts without currency)g", R"g(<p>Revenue YTD: 507 339 821</p>)g"},
};
// Works like the accessor for the positives, but yields the Lookalike type, which keeps the two
// sets apart at compile time: a row without fragments cannot slip into a list of positives. Each
// call builds a fresh vector, so a caller that loops over the rows repeatedly can hold on to one
// result.
inline std::vector<Lookalike> blind11_lookalikes() { return owned(blind11_lookalikes_rows); }

}  // namespace guard_corpus
