/*
 * Supplies two constant tables of sample ticket texts, HTML fragments and log excerpts to the
 * tests of a privacy guard, along with two functions that hand them out as vectors. The first
 * table pairs each text with the strings that make up its personal number and with a marker string
 * for its place. The second holds texts whose digits belong to invoices, byte counts, metrics and
 * the like, so it has only a family name and a text. Data flows one way, from a constant array
 * through owned(), declared outside this header, to the caller. Nothing here changes at run time,
 * so call order does not matter.
 */
#pragma once
// Blind rows for the privacy guard on personal numbers (phones in notes, addresses, URLs and
// gateway logs, PESELs written oddly) and on the document numbers, sizes and counters that look like
// them, written from the families' descriptions alone, without reading the guard or other corpus rows.

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

// Fields are filled by position: family, text, number strings, then a marker string. The second
// braces hold the number as written, then pieces of it, so a half-removed number can still be
// found: 798112430 is listed with its first eight digits, 79811243, and its last six, 112430. A
// leading +48 is left out, so "+48 791 006 245" lists "791 006 245". The marker string copies the
// words around the number and puts [⟨*⟩] in its place, as "podała nr [⟨*⟩], prosi", or is the bare
// marker. When editing a number, change its pieces too, since they must match the text character
// for character.
inline constexpr PositiveRow blind13_positives_rows[] = {
    // A phone after nr / numer / no. / # governed by a verb or a person.
    {R"g(phone after nr)g", R"g(<p>Klientka podała nr 601 234 567, prosi o kontakt po 16.</p>)g",
     {R"g(601 234 567)g", R"g(234 567)g"}, R"g(podała nr [⟨*⟩], prosi)g"},
    {R"g(phone after nr)g", R"g(<p>Pan Nowak zostawił numer 798112430 na recepcji, oddzwonić jutro.</p>)g",
     {R"g(798112430)g", R"g(79811243)g", R"g(112430)g"}, R"g(zostawił numer [⟨*⟩] na recepcji)g"},
    {R"g(phone after nr)g", R"g(Oddzwonić - klient podyktował nr 512-908-334)g",
     {R"g(512-908-334)g", R"g(908-334)g"}, R"g(podyktował nr [⟨*⟩])g"},
    {R"g(phone after nr)g", R"g(<p>Customer gave no. 48 664 210 987 for the courier, please update the order.</p>)g",
     {R"g(48 664 210 987)g", R"g(664 210 987)g", R"g(210 987)g"}, R"g(gave no. [⟨*⟩] for)g"},
    {R"g(phone after nr)g", R"g(<p>Zapisałam nr 733 450 218 w notatce, bo system nie przyjmował.<br>Proszę przenieść do karty.</p>)g",
     {R"g(733 450 218)g", R"g(450 218)g"}, R"g(Zapisałam nr [⟨*⟩] w notatce)g"},
    {R"g(phone after nr)g", R"g(<p>Klient zmienił numer na 884 302 117 – stary już nieaktualny.</p>)g",
     {R"g(884 302 117)g", R"g(302 117)g"}, R"g([⟨*⟩])g"},
    {R"g(phone after nr)g", R"g(<ul><li>14:05 – odebrałem nr 690 771 025 od dyspozytora</li><li>14:20 – brak odpowiedzi</li></ul>)g",
     {R"g(690 771 025)g", R"g(771 025)g"}, R"g(odebrałem nr [⟨*⟩] od dyspozytora)g"},
    {R"g(phone after nr)g", R"g(<p>She left # 507 889 146 with the front desk and asked for a callback before noon.</p>)g",
     {R"g(507 889 146)g", R"g(889 146)g"}, R"g(left # [⟨*⟩] with)g"},
    {R"g(phone after nr)g", R"g(<p>Kierowca nr 662 014 593, czeka pod rampą nr 3.</p>)g",
     {R"g(662 014 593)g", R"g(014 593)g"}, R"g(Kierowca nr [⟨*⟩], czeka)g"},
    {R"g(phone after nr)g", R"g(<p>Pani z księgowości – numer 535 600 482, wew. niedostępny.</p>)g",
     {R"g(535 600 482)g", R"g(600 482)g"}, R"g([⟨*⟩])g"},
    {R"g(phone after nr)g", R"g(<p>The driver no. 781 245 660 will call you 30 min before delivery.</p>)g",
     {R"g(781 245 660)g", R"g(245 660)g"}, R"g(driver no. [⟨*⟩] will)g"},
    {R"g(phone after nr)g", R"g(<p>Kontakt nr 604112908 (pani Ewa), dzwonić między 9 a 15.</p>)g",
     {R"g(604112908)g", R"g(60411290)g", R"g(112908)g"}, R"g(Kontakt nr [⟨*⟩])g"},
    {R"g(phone after nr)g", R"g(<p>Dostaliśmy numer 727-331-904 od handlowca, to bezpośredni do kierownika magazynu.</p>)g",
     {R"g(727-331-904)g", R"g(331-904)g"}, R"g(Dostaliśmy numer [⟨*⟩] od handlowca)g"},
    {R"g(phone after nr)g", R"g(<p>Wrote down no. 516 440 083 from the voicemail, not sure about the last digit.</p>)g",
     {R"g(516 440 083)g", R"g(440 083)g"}, R"g(Wrote down no. [⟨*⟩] from)g"},
    {R"g(phone after nr)g", R"g(<p>Podam nr 600 918 274 jak będzie potrzebny – pisze klient w mailu.</p>)g",
     {R"g(600 918 274)g", R"g(918 274)g"}, R"g(Podam nr [⟨*⟩] jak)g"},
    {R"g(phone after nr)g", R"g(<table><tr><td>Osoba kontaktowa</td><td>p. Kowalczyk, nr 693 205 771</td></tr></table>)g",
     {R"g(693 205 771)g", R"g(205 771)g"}, R"g(nr [⟨*⟩])g"},
    {R"g(phone after nr)g", R"g(<p>Customer called back and changed it to no. 889 043 512, confirmed twice.</p>)g",
     {R"g(889 043 512)g", R"g(043 512)g"}, R"g(changed it to no. [⟨*⟩], confirmed)g"},
    {R"g(phone after nr)g", R"g(<p>Przekazano nr 571 806 339 do serwisanta, umówił się na czwartek.</p>)g",
     {R"g(571 806 339)g", R"g(806 339)g"}, R"g(Przekazano nr [⟨*⟩] do serwisanta)g"},
    {R"g(phone after nr)g", R"g(<p>Podałem pani numer 883-120-447, bo prosiła o bezpośredni kontakt.</p>)g",
     {R"g(883-120-447)g", R"g(120-447)g"}, R"g([⟨*⟩])g"},
    {R"g(phone after nr)g", R"g(<p>Received # 509 662 718 from the customer via chat; he prefers SMS.</p>)g",
     {R"g(509 662 718)g", R"g(662 718)g"}, R"g(Received # [⟨*⟩] from)g"},

    // Call-centre words before a number.
    {R"g(phone in call-centre line)g", R"g(<pre>2024-03-11 09:14:02 INCOMING CALL from 602 345 118, queue=reklamacje, wait=42s
2024-03-11 09:16:40 call ended by agent</pre>)g",
     {R"g(602 345 118)g", R"g(345 118)g"}, R"g(INCOMING CALL from [⟨*⟩], queue)g"},
    {R"g(phone in call-centre line)g", R"g(<p>Połączenie przychodzące: 724 018 551<br>Czas: 3:12<br>Temat: brak dostawy</p>)g",
     {R"g(724 018 551)g", R"g(018 551)g"}, R"g(Połączenie przychodzące: [⟨*⟩])g"},
    {R"g(phone in call-centre line)g", R"g(<p>Połączenie wychodzące do 797 440 206 – nie odebrał, nagrana wiadomość.</p>)g",
     {R"g(797 440 206)g", R"g(440 206)g"}, R"g(Połączenie wychodzące do [⟨*⟩])g"},
    {R"g(phone in call-centre line)g", R"g(<p>Lista do oddzwonienia:</p><ol><li>511 209 873 – reklamacja pralki</li><li>660 715 384 – zmiana terminu</li></ol>)g",
     {R"g(511 209 873)g", R"g(209 873)g", R"g(660 715 384)g", R"g(715 384)g"}, R"g([⟨*⟩])g"},
    {R"g(phone in call-centre line)g", R"g(<p>Callback list for Monday: 505 328 901 (order late), 694 200 117 (refund).</p>)g",
     {R"g(505 328 901)g", R"g(328 901)g", R"g(694 200 117)g", R"g(200 117)g"}, R"g(Callback list for Monday: [⟨*⟩] (order late))g"},
    {R"g(phone in call-centre line)g", R"g(<code>GET /cc/api/v2/contacts/lookup?callerNumber=48603228719&amp;queue=sales</code>)g",
     {R"g(48603228719)g", R"g(603228719)g", R"g(228719)g"}, R"g([⟨*⟩])g"},
    {R"g(phone in call-centre line)g", R"g(<pre>POST /webhook/ivr?caller_phone=691204387&amp;did=222900100&amp;event=hangup HTTP/1.1</pre>)g",
     {R"g(691204387)g", R"g(69120438)g", R"g(204387)g"}, R"g([⟨*⟩])g"},
    {R"g(phone in call-centre line)g", R"g(Link z softphone'a: https://crm.example.pl/call?PhoneNumber=517880342&amp;agent=kz12 nie otwiera karty)g",
     {R"g(517880342)g", R"g(51788034)g", R"g(880342)g"}, R"g([⟨*⟩])g"},
    {R"g(phone in call-centre line)g", R"g(<p>Missed call: 888 614 200 at 17:52, no voicemail.</p>)g",
     {R"g(888 614 200)g", R"g(614 200)g"}, R"g(Missed call: [⟨*⟩] at)g"},
    {R"g(phone in call-centre line)g", R"g(<pre>[dialer] outbound call to 530771208 status=NO_ANSWER attempt=2</pre>)g",
     {R"g(530771208)g", R"g(53077120)g", R"g(771208)g"}, R"g(outbound call to [⟨*⟩] status)g"},
    {R"g(phone in call-centre line)g", R"g(<p>Nieodebrane od 609 332 874 o 8:03, oddzwonić jak tylko ruszy kolejka.</p>)g",
     {R"g(609 332 874)g", R"g(332 874)g"}, R"g(Nieodebrane od [⟨*⟩] o 8:03)g"},
    {R"g(phone in call-centre line)g", R"g(<p>Zły link w mailu: https://sklep.example.com/track?msisdn=48782114509&amp;lang=pl</p>)g",
     {R"g(48782114509)g", R"g(782114509)g", R"g(114509)g"}, R"g([⟨*⟩])g"},

    // A mobile as a URL path segment.
    {R"g(phone in URL path)g", R"g(<p>Karta klienta: https://crm.example.pl/clients/by-phone/601448320 – pokazuje błąd 500.</p>)g",
     {R"g(601448320)g", R"g(60144832)g", R"g(448320)g"}, R"g([⟨*⟩])g"},
    {R"g(phone in URL path)g", R"g(<pre>GET /api/v1/customers/phone/48512773094/orders HTTP/1.1
Host: api.example.com</pre>)g",
     {R"g(48512773094)g", R"g(512773094)g", R"g(773094)g"}, R"g([⟨*⟩])g"},
    {R"g(phone in URL path)g", R"g(<p>Curl: <code>curl -s https://sms.example.net/v2/subscribers/793204115/status</code> zwraca 404</p>)g",
     {R"g(793204115)g", R"g(79320411)g", R"g(204115)g"}, R"g([⟨*⟩])g"},
    {R"g(phone in URL path)g", R"g(https://panel.example.pl/kontakty/tel/664509812/edytuj – nie zapisuje zmian)g",
     {R"g(664509812)g", R"g(66450981)g", R"g(509812)g"}, R"g([⟨*⟩])g"},
    {R"g(phone in URL path)g", R"g(<pre>10.0.3.14 - - [11/Mar/2024:10:02:11 +0100] "DELETE /api/contacts/mobile/725118460 HTTP/1.1" 403 112</pre>)g",
     {R"g(725118460)g", R"g(72511846)g", R"g(118460)g"}, R"g([⟨*⟩])g"},
    {R"g(phone in URL path)g", R"g(<p>The client page https://crm.example.com/client/48 606 731 204 doesn't resolve, try https://crm.example.com/client/606731204 instead.</p>)g",
     {R"g(606731204)g", R"g(60673120)g", R"g(731204)g"}, R"g([⟨*⟩])g"},
    {R"g(phone in URL path)g", R"g(<ul><li>endpoint: <code>/loyalty/members/889205331/points</code></li><li>zwraca 0 pkt mimo zakupów</li></ul>)g",
     {R"g(889205331)g", R"g(88920533)g", R"g(205331)g"}, R"g([⟨*⟩])g"},
    {R"g(phone in URL path)g", R"g(<p>Webhook failing: POST https://hooks.example.io/whatsapp/48503992017/inbound -&gt; 502</p>)g",
     {R"g(48503992017)g", R"g(503992017)g", R"g(992017)g"}, R"g([⟨*⟩])g"},
    {R"g(phone in URL path)g", R"g(<table><tr><td>URL</td><td>https://crm.example.pl/osoba/telefon/573006184</td></tr><tr><td>Błąd</td><td>timeout</td></tr></table>)g",
     {R"g(573006184)g", R"g(57300618)g", R"g(006184)g"}, R"g([⟨*⟩])g"},
    {R"g(phone in URL path)g", R"g(<pre>$ http GET :8080/users/by-msisdn/48690114773
HTTP/1.1 200 OK</pre>)g",
     {R"g(48690114773)g", R"g(690114773)g", R"g(114773)g"}, R"g([⟨*⟩])g"},

    // A customer, client, recipient or delivery word before a number; SMS gateway logs; no-answer lines.
    {R"g(phone after customer word)g", R"g(<p>Telefon klienta 504 771 239, prosi o pilny kontakt w sprawie zwrotu.</p>)g",
     {R"g(504 771 239)g", R"g(771 239)g"}, R"g(Telefon klienta [⟨*⟩], prosi)g"},
    {R"g(phone after customer word)g", R"g(<pre>2024-02-02T11:04:55Z sms-gw INFO sent template=ORDER_READY recipient=48791203445 id=7f3a2c</pre>)g",
     {R"g(48791203445)g", R"g(791203445)g", R"g(203445)g"}, R"g(recipient=[⟨*⟩] id)g"},
    {R"g(phone after customer word)g", R"g(<pre>notify: delivery failed to=+48 698 224 510 reason=UNREACHABLE retry_in=300s</pre>)g",
     {R"g(698 224 510)g", R"g(224 510)g"}, R"g([⟨*⟩])g"},
    {R"g(phone after customer word)g", R"g(<p>Odbiorca: 512 003 884 – paczka do odbioru w paczkomacie WAW21M.</p>)g",
     {R"g(512 003 884)g", R"g(003 884)g"}, R"g(Odbiorca: [⟨*⟩])g"},
    {R"g(phone after customer word)g", R"g(<p>The old mobile bounced; the client's 797 661 520 is correct per the last order.</p>)g",
     {R"g(797 661 520)g", R"g(661 520)g"}, R"g(the client's [⟨*⟩] is correct)g"},
    {R"g(phone after customer word)g", R"g(<pre>[SMSAPI] 2024-04-18 16:31:07 status=DELIVERED msisdn=48 605 117 392 parts=1</pre>)g",
     {R"g(605 117 392)g", R"g(117 392)g"}, R"g([⟨*⟩])g"},
    {R"g(phone after customer word)g", R"g(<p>Dostawa – kontakt do odbiorcy 669 408 153, brama od ul. Leśnej.</p>)g",
     {R"g(669 408 153)g", R"g(408 153)g"}, R"g(kontakt do odbiorcy [⟨*⟩], brama)g"},
    {R"g(phone after customer word)g", R"g(<p>530 912 664 – nie odbiera, wysłany SMS z prośbą o kontakt.</p>)g",
     {R"g(530 912 664)g", R"g(912 664)g"}, R"g([⟨*⟩])g"},
    {R"g(phone after customer word)g", R"g(<ul><li>781 335 029 nie odbiera (3x)</li><li>mail wysłany 12.03</li></ul>)g",
     {R"g(781 335 029)g", R"g(335 029)g"}, R"g([⟨*⟩])g"},
    {R"g(phone after customer word)g", R"g(<p>606218774 does not answer, left a voicemail at 10:40.</p>)g",
     {R"g(606218774)g", R"g(60621877)g", R"g(218774)g"}, R"g([⟨*⟩])g"},
    {R"g(phone after customer word)g", R"g(<pre>level=warn msg="sms rejected" customer_phone=722840113 provider=serwersms code=13</pre>)g",
     {R"g(722840113)g", R"g(72284011)g", R"g(840113)g"}, R"g([⟨*⟩])g"},
    {R"g(phone after customer word)g", R"g(<p>Recipient 535 227 961 never got the pickup code, resend please.</p>)g",
     {R"g(535 227 961)g", R"g(227 961)g"}, R"g(Recipient [⟨*⟩] never)g"},
    {R"g(phone after customer word)g", R"g(Klientka 698 051 442 pyta o status reklamacji)g",
     {R"g(698 051 442)g", R"g(051 442)g"}, R"g(Klientka [⟨*⟩] pyta)g"},
    {R"g(phone after customer word)g", R"g(<pre>Mar 12 07:55:01 gw01 smsd[2231]: queued msg 88412 for recipient 509 114 736 (priority high)</pre>)g",
     {R"g(509 114 736)g", R"g(114 736)g"}, R"g(for recipient [⟨*⟩] (priority)g"},

    // The number on the last line of a postal address block.
    {R"g(phone in address block)g", R"g(<pre>Adres do wysyłki:
Anna Wiśniewska
ul. Kwiatowa 12/4
02-495 Warszawa
603 882 159</pre>)g",
     {R"g(603 882 159)g", R"g(882 159)g"}, R"g([⟨*⟩])g"},
    {R"g(phone in address block)g", R"g(<p>Jan Kowalski<br>ul. Długa 5<br>31-147 Kraków<br>12 421 55 07</p>)g",
     {R"g(12 421 55 07)g", R"g(421 55 07)g"}, R"g([⟨*⟩])g"},
    {R"g(phone in address block)g", R"g(<p>Proszę wysłać kuriera na:<br>Firma Budmax Sp. z o.o.<br>Piotr Zieliński<br>ul. Przemysłowa 44<br>60-111 Poznań<br>tel. 61 852 33 10</p>)g",
     {R"g(61 852 33 10)g", R"g(852 33 10)g"}, R"g([⟨*⟩])g"},
    {R"g(phone in address block)g", R"g(<pre>Ship to:
Marta Lewandowska
Os. Słoneczne 8 m. 21
80-180 Gdańsk
+48 791 006 245</pre>)g",
     {R"g(791 006 245)g", R"g(006 245)g"}, R"g([⟨*⟩])g"},
    {R"g(phone in address block)g", R"g(<p>Katarzyna Mazur<br>ul. Polna 3<br>05-800 Pruszków<br>(22) 758-44-19</p>)g",
     {R"g((22) 758-44-19)g", R"g(758-44-19)g"}, R"g([⟨*⟩])g"},
    {R"g(phone in address block)g", R"g(<pre>Tomasz Wójcik
Al. Jerozolimskie 181B
02-222 Warszawa
511-663-720</pre>)g",
     {R"g(511-663-720)g", R"g(663-720)g"}, R"g([⟨*⟩])g"},
    {R"g(phone in address block)g", R"g(<p>Return address:<br>Robert Kamiński<br>ul. Morska 70<br>81-323 Gdynia<br>586 201 733</p>)g",
     {R"g(586 201 733)g", R"g(201 733)g"}, R"g([⟨*⟩])g"},
    {R"g(phone in address block)g", R"g(<pre>Dane do faktury korygującej i wysyłki:
  Ewa Dąbrowska
  ul. Ogrodowa 15
  90-001 Łódź
  42 630 18 84</pre>)g",
     {R"g(42 630 18 84)g", R"g(630 18 84)g"}, R"g([⟨*⟩])g"},
    {R"g(phone in address block)g", R"g(<p>Paweł Szymański<br>Rynek 9/2<br>50-106 Wrocław<br>kom. 606 915 208</p>)g",
     {R"g(606 915 208)g", R"g(915 208)g"}, R"g([⟨*⟩])g"},
    {R"g(phone in address block)g", R"g(<pre>Delivery:
Agnieszka Król
ul. Sienkiewicza 27
25-002 Kielce
885123406</pre>)g",
     {R"g(885123406)g", R"g(88512340)g", R"g(123406)g"}, R"g([⟨*⟩])g"},
    {R"g(phone in address block)g", R"g(<p>Michał Jankowski<br>Zielona 11<br>43-300 Bielsko-Biała<br>33 812 04 56</p><p>Proszę o dostawę przed 15.</p>)g",
     {R"g(33 812 04 56)g", R"g(812 04 56)g"}, R"g([⟨*⟩])g"},
    {R"g(phone in address block)g", R"g(<pre>Odbiorca:
Zofia Pawlak
ul. Kościuszki 102
15-426 Białystok
tel: 694-330-871</pre>)g",
     {R"g(694-330-871)g", R"g(330-871)g"}, R"g([⟨*⟩])g"},

    // Foreign mobiles without "+", near a messaging app's name.
    {R"g(foreign mobile without plus)g", R"g(<p>Kierowca z Ukrainy, pisać na Vibera 380 67 412 3390.</p>)g",
     {R"g(380 67 412 3390)g", R"g(412 3390)g"}, R"g([⟨*⟩])g"},
    {R"g(foreign mobile without plus)g", R"g(<p>Contact the German partner on WhatsApp: 49 151 2340 8876</p>)g",
     {R"g(49 151 2340 8876)g", R"g(2340 8876)g"}, R"g([⟨*⟩])g"},
    {R"g(foreign mobile without plus)g", R"g(<p>Monter (Ukraina) – Telegram 380501227746, odpisuje szybciej niż na SMS.</p>)g",
     {R"g(380501227746)g", R"g(38050122)g", R"g(227746)g"}, R"g([⟨*⟩])g"},
    {R"g(foreign mobile without plus)g", R"g(<ul><li>WhatsApp: 4917623455091</li><li>języki: DE, EN</li></ul>)g",
     {R"g(4917623455091)g", R"g(49176234)g", R"g(455091)g"}, R"g([⟨*⟩])g"},
    {R"g(foreign mobile without plus)g", R"g(<p>Viber/WhatsApp 420 731 558 204 (Czech carrier, speaks some Polish).</p>)g",
     {R"g(420 731 558 204)g", R"g(558 204)g"}, R"g([⟨*⟩])g"},
    {R"g(foreign mobile without plus)g", R"g(<p>Kontakt do przewoźnika z Litwy: 370 612 44 871 (WhatsApp).</p>)g",
     {R"g(370 612 44 871)g", R"g(12 44 871)g"}, R"g([⟨*⟩])g"},
    {R"g(foreign mobile without plus)g", R"g(<pre>driver: Oleksandr
messenger: Telegram
phone: 380 93 118 4402</pre>)g",
     {R"g(380 93 118 4402)g", R"g(118 4402)g"}, R"g([⟨*⟩])g"},
    {R"g(foreign mobile without plus)g", R"g(<p>UK contractor, Signal only: 44 7700 912 384</p>)g",
     {R"g(44 7700 912 384)g", R"g(912 384)g"}, R"g([⟨*⟩])g"},
    {R"g(foreign mobile without plus)g", R"g(<p>Pisał z WhatsAppa z numeru 375291406677 (Białoruś), prosi o fakturę na firmę.</p>)g",
     {R"g(375291406677)g", R"g(37529140)g", R"g(406677)g"}, R"g([⟨*⟩])g"},
    {R"g(foreign mobile without plus)g", R"g(<table><tr><td>Kanał</td><td>Numer</td></tr><tr><td>WhatsApp</td><td>49 170 558 3321</td></tr></table>)g",
     {R"g(49 170 558 3321)g", R"g(558 3321)g"}, R"g([⟨*⟩])g"},

    // A PESEL written oddly.
    {R"g(PESEL written unusually)g", R"g(<p>PESEL: 8-2-0-3-2-8-3-6-8-9-3 (klient dyktował cyframi).</p>)g",
     {R"g(8-2-0-3-2-8-3-6-8-9-3)g", R"g(8-2-0-3-)g", R"g(-6-8-9-3)g"}, R"g([⟨*⟩])g"},
    {R"g(PESEL written unusually)g", R"g(<p>PESEL 8 1 1 2 0 6 2 1 3 3 1 – sprawdzić w systemie.</p>)g",
     {R"g(8 1 1 2 0 6 2 1 3 3 1)g", R"g(8 1 1 2 )g", R"g( 2 1 3 3 1)g"}, R"g([⟨*⟩])g"},
    {R"g(PESEL written unusually)g", R"g(<p>P E S E L: 44092835049</p>)g",
     {R"g(44092835049)g", R"g(44092835)g", R"g(92835049)g"}, R"g([⟨*⟩])g"},
    {R"g(PESEL written unusually)g", R"g(<pre>P-E-S-E-L:   06250120693
Imię: Jan</pre>)g",
     {R"g(06250120693)g", R"g(06250120)g", R"g(50120693)g"}, R"g([⟨*⟩])g"},
    {R"g(PESEL written unusually)g", R"g(<p>Patient's PESEL: 93-11-20-02-36-5, please verify with the clinic.</p>)g",
     {R"g(93-11-20-02-36-5)g", R"g(93-11-20)g", R"g(-02-36-5)g"}, R"g([⟨*⟩])g"},
    {R"g(PESEL written unusually)g", R"g(<ul><li>Nazwisko: Nowicka</li><li>P E S E L&nbsp;&nbsp;5 7 0 3 0 3 4 2 9 9 6</li></ul>)g",
     {R"g(5 7 0 3 0 3 4 2 9 9 6)g", R"g(5 7 0 3 )g", R"g( 4 2 9 9 6)g"}, R"g([⟨*⟩])g"},
    {R"g(PESEL written unusually)g", R"g(<table><tr><td>p e s e l</td><td>9208 2471 551</td></tr></table>)g",
     {R"g(9208 2471 551)g", R"g(9208 247)g", R"g(2471 551)g"}, R"g([⟨*⟩])g"},
    {R"g(PESEL written unusually)g", R"g(<p>Nr PESEL dziecka: 0-3-2-5-1-2-7-9-7-5-3</p>)g",
     {R"g(0-3-2-5-1-2-7-9-7-5-3)g", R"g(0-3-2-5-)g", R"g(-9-7-5-3)g"}, R"g([⟨*⟩])g"},
    {R"g(PESEL written unusually)g", R"g(PESEL 970919-70385 w polu "NIP" – do poprawy w formularzu)g",
     {R"g(970919-70385)g", R"g(970919-7)g", R"g(19-70385)g"}, R"g([⟨*⟩])g"},
    {R"g(PESEL written unusually)g", R"g(<pre>Dane pacjenta
P E S E L
8 2 0 6 1 4 5 1 4 0 1</pre>)g",
     {R"g(8 2 0 6 1 4 5 1 4 0 1)g", R"g(8 2 0 6 )g", R"g( 5 1 4 0 1)g"}, R"g([⟨*⟩])g"},
    {R"g(PESEL written unusually)g", R"g(<p>Pesel: 810-212-974-35 (tak wpisał w formularzu).</p>)g",
     {R"g(810-212-974-35)g", R"g(810-212-)g", R"g(2-974-35)g"}, R"g([⟨*⟩])g"},
    {R"g(PESEL written unusually)g", R"g(<p>ID (P.E.S.E.L.): 07 31 09 90 801</p>)g",
     {R"g(07 31 09 90 801)g", R"g(07 31 09)g", R"g(9 90 801)g"}, R"g([⟨*⟩])g"},
};

// Rows carry no number strings and no marker, because none of their digits is listed as personal.
// Many reuse the shape of a phone, so only the context separates the tables: "Zwrot nr 601234981"
// here stands against "podała nr 601 234 567" above, and 604118227 under "Numer faktury:" against
// 603 882 159 under a postcode line. Inside the raw strings, line breaks, leading spaces, tabs and
// entities such as &lt; are part of the sample, so reindenting a row or turning the tab after a du
// size into spaces changes what is tested. A text must not contain the closing sequence of its own
// literal, a parenthesis followed by g and a quote.
inline constexpr LookalikeRow blind13_lookalikes_rows[] = {
    // A document's or a thing's number after nr / numer / no. / #.
    {R"g(document number after nr)g", R"g(<p>Zwrot nr 601234981 został zaksięgowany, klient dostanie środki w 3 dni.</p>)g"},
    {R"g(document number after nr)g", R"g(<p>Faktura nr 712 330 418 ma błędny NIP nabywcy, proszę o korektę.</p>)g"},
    {R"g(document number after nr)g", R"g(<p>Invoice no. 508114273 was sent twice to the same customer.</p>)g"},
    {R"g(document number after nr)g", R"g(Reklamacja nr 660 218 904 – uszkodzony ekran po transporcie)g"},
    {R"g(document number after nr)g", R"g(<p>Zamówienie numer 793002118 utknęło w statusie "w realizacji".</p>)g"},
    {R"g(document number after nr)g", R"g(<p>Order # 884 120 337 shows two shipments but only one label.</p>)g"},
    {R"g(document number after nr)g", R"g(<ul><li>Raport nr 514772031 – brak danych za luty</li><li>Raport nr 514772032 – OK</li></ul>)g"},
    {R"g(document number after nr)g", R"g(<p>Aukcja nr 695331207 zakończona, kupujący nie opłacił w terminie.</p>)g"},
    {R"g(document number after nr)g", R"g(<p>Nota kredytowa nr 733 091 556 nie pojawiła się w saldzie kontrahenta.</p>)g"},
    {R"g(document number after nr)g", R"g(<p>Credit note no. 571 402 996 needs to be linked to the original invoice.</p>)g"},
    {R"g(document number after nr)g", R"g(<p>Transakcja nr 889 310 274 odrzucona przez bank – kod 05.</p>)g"},
    {R"g(document number after nr)g", R"g(<p>Paczka nr 620 114 808 wróciła do nadawcy z adnotacją "adresat nieznany".</p>)g"},
    {R"g(document number after nr)g", R"g(<table><tr><td>Umowa nr</td><td>Status</td></tr><tr><td>Umowa nr 504 229 117</td><td>aktywna</td></tr></table>)g"},
    {R"g(document number after nr)g", R"g(<p>Complaint no. 798 551 063 was closed by mistake, please reopen.</p>)g"},
    {R"g(document number after nr)g", R"g(<p>Korekta do faktury nr 600 773 412 – zmiana stawki VAT z 23% na 8%.</p>)g"},
    {R"g(document number after nr)g", R"g(<p>Refund # 727 004 519 is stuck in "pending" since Friday.</p>)g"},
    {R"g(document number after nr)g", R"g(<p>Zlecenie serwisowe nr 535810226 przypisane do ekipy B.</p>)g"},
    {R"g(document number after nr)g", R"g(<p>Przesyłka numer 669 503 128 zagubiona w sortowni w Strykowie.</p>)g"},
    {R"g(document number after nr)g", R"g(<p>Please check transaction no. 516 990 732 against the settlement report.</p>)g"},
    {R"g(document number after nr)g", R"g(<p>Wniosek nr 781 066 340 czeka na akceptację kierownika od tygodnia.</p>)g"},

    // Numbers under a key that names a unit or a sequence.
    {R"g(number under unit key)g", R"g(<pre>{"path":"/api/orders","status":200,"elapsed_ns":612448019,"bytes_sent":18231}</pre>)g"},
    {R"g(number under unit key)g", R"g(<pre>ts=2024-03-01T10:11:12Z level=info msg="export done" duration_us=708331245 rows=120334</pre>)g"},
    {R"g(number under unit key)g", R"g(<pre>upstream_response_time_ms=502 request_length=881 bytes_received=734120886 conn=88213</pre>)g"},
    {R"g(number under unit key)g", R"g(<p>W logu: <code>durationMs=600129334</code> – job wisiał prawie tydzień.</p>)g"},
    {R"g(number under unit key)g", R"g(<pre>tcp: seq=791204455 ack=503118972 win=64240 len=0</pre>)g"},
    {R"g(number under unit key)g", R"g(<pre>{"file":"backup.tar.zst","size_bytes":883017264,"offset":512000000,"chunk":17}</pre>)g"},
    {R"g(number under unit key)g", R"g(<pre>kafka consumer lag: partition=3 offset=669120734 high_watermark=669120801</pre>)g"},
    {R"g(number under unit key)g", R"g(<p>Counter <code>requests_total=512330987</code> wrapped after the restart, dashboards show a dip.</p>)g"},
    {R"g(number under unit key)g", R"g(<pre>rx_bytes: 724881903
tx_bytes: 601447128
rx_errors: 0</pre>)g"},
    {R"g(number under unit key)g", R"g(<pre>{"event":"gc","pause_ns":530221784,"heap_bytes":795002112}</pre>)g"},
    {R"g(number under unit key)g", R"g(<pre>elapsed_s=0.42 elapsed_ms=420 elapsed_ns=420117503 status=ok</pre>)g"},
    {R"g(number under unit key)g", R"g(<pre>INFO  upload finished: file_size=693451880 sent=693451880 retries=0</pre>)g"},
    {R"g(number under unit key)g", R"g(<pre>{"seq": 884512093, "ack": 884512090, "type": "heartbeat"}</pre>)g"},
    {R"g(number under unit key)g", R"g(<p>Metryka z agenta: <code>disk_used_kb=781220456</code>, alert przy 90%.</p>)g"},
    {R"g(number under unit key)g", R"g(<pre>time="2024-05-06T08:00:01Z" level=debug query_time_us=577802341 rows_examined=2041</pre>)g"},
    {R"g(number under unit key)g", R"g(<pre>message_count=609117382 dropped=0 queue=events-prod</pre>)g"},

    // Prometheus / OpenMetrics lines.
    {R"g(metrics sample)g", R"g(<pre># HELP http_requests_total Total HTTP requests.
# TYPE http_requests_total counter
http_requests_total{method="GET",code="200"} 601228934</pre>)g"},
    {R"g(metrics sample)g", R"g(<pre>node_network_receive_bytes_total{device="eth0"} 792004318</pre>)g"},
    {R"g(metrics sample)g", R"g(<pre>process_resident_memory_bytes 512344064</pre>)g"},
    {R"g(metrics sample)g", R"g(<p>Z /metrics: <code>jvm_memory_used_bytes{area="heap",id="G1 Old Gen"} 733015216</code></p>)g"},
    {R"g(metrics sample)g", R"g(<pre>nginx_http_requests_total{host="shop.example.pl",status="5xx"} 668120
nginx_http_requests_total{host="shop.example.pl",status="2xx"} 884301227</pre>)g"},
    {R"g(metrics sample)g", R"g(<pre>redis_commands_processed_total{instance="redis-1:9121"} 579833104</pre>)g"},
    {R"g(metrics sample)g", R"g(<pre>pg_stat_database_tup_fetched{datname="crm",server="db01:5432"} 708611293</pre>)g"},
    {R"g(metrics sample)g", R"g(<pre># TYPE kafka_log_size gauge
kafka_log_size{topic="orders",partition="0"} 695220117</pre>)g"},
    {R"g(metrics sample)g", R"g(<pre>container_fs_usage_bytes{container="api",namespace="prod",pod="api-7d9c6b-x2k4p"} 503882752</pre>)g"},
    {R"g(metrics sample)g", R"g(<pre>app_sms_sent_total{provider="gw1",result="ok"} 611204553 1709802000000</pre>)g"},
    {R"g(metrics sample)g", R"g(<p>Alert fired on <code>rabbitmq_queue_messages_published_total{queue="mail"} 780112349</code> vs yesterday.</p>)g"},
    {R"g(metrics sample)g", R"g(<pre>go_memstats_alloc_bytes_total 887301552
go_goroutines 212</pre>)g"},

    // Listings and size outputs.
    {R"g(listing size)g", R"g(<pre>$ ls -l /var/backups
-rw-r--r-- 1 root root 612004331 Mar 11 02:00 crm-2024-03-11.sql.gz
-rw-r--r-- 1 root root 611889002 Mar 10 02:00 crm-2024-03-10.sql.gz</pre>)g"},
    {R"g(listing size)g", R"g(<pre>-rw-r--r--. 1 postgres postgres 734112880 Apr  2 03:14 base.tar</pre>)g"},
    {R"g(listing size)g", R"g(<pre>-rw-rw-r--+ 1 deploy www-data 508771204 Feb 28 23:59 access.log.1</pre>)g"},
    {R"g(listing size)g", R"g(<pre>$ du -s /srv/uploads
793214556	/srv/uploads</pre>)g"},
    {R"g(listing size)g", R"g(<pre>$ du -sh /var/lib/docker
68G	/var/lib/docker
$ du -s /var/lib/docker/volumes
702118364	/var/lib/docker/volumes</pre>)g"},
    {R"g(listing size)g", R"g(<pre>$ wc -c export.csv
669301128 export.csv</pre>)g"},
    {R"g(listing size)g", R"g(<pre>$ stat -c %s /data/dump.bin
885120447</pre>)g"},
    {R"g(listing size)g", R"g(<pre>$ find /var/log -size +500M -printf '%s %p\n'
571203990 /var/log/syslog.1
603448120 /var/log/mail.log</pre>)g"},
    {R"g(listing size)g", R"g(<pre>  PID USER      PR  NI    VIRT    RES    SHR S  %CPU  %MEM     TIME+ COMMAND
 2231 java      20   0  7.8g   3.1g  24104 S  12.3  40.1  88:12.44 java</pre>)g"},
    {R"g(listing size)g", R"g(<pre>USER       PID %CPU %MEM    VSZ   RSS TTY      STAT START   TIME COMMAND
postgres  1187  0.3  5.2 512441088 421332 ?   Ss   Mar10   4:12 postgres: writer</pre>)g"},
    {R"g(listing size)g", R"g(<pre>crm=# SELECT relname, pg_total_relation_size(oid) AS bytes FROM pg_class ORDER BY 2 DESC LIMIT 2;
   relname   |   bytes
-------------+-----------
 ticket_log  | 781334016
 attachments | 530972672
(2 rows)</pre>)g"},
    {R"g(listing size)g", R"g(<pre>mysql&gt; SELECT COUNT(*) FROM events;
+-----------+
| COUNT(*)  |
+-----------+
| 604118273 |
+-----------+
1 row in set (41.20 sec)</pre>)g"},
    {R"g(listing size)g", R"g(<p>Po rotacji: <code>-rw-r----- 1 syslog adm 720334981 Mar 12 06:25 syslog.1</code> – dalej za duży.</p>)g"},
    {R"g(listing size)g", R"g(<pre>drwxr-xr-x. 2 root root        6 Jan  4 10:00 empty
-rw-------. 1 root root 598203114 Jan  4 10:02 core.2231</pre>)g"},
    {R"g(listing size)g", R"g(<pre>$ ls -ln
-rw-r--r-- 1 1001 1001 887004522 May  5 12:40 video-raw.mp4</pre>)g"},
    {R"g(listing size)g", R"g(<pre>  schemaname | tablename | n_live_tup
 ------------+-----------+-----------
  public     | sms_log   |  699205143</pre>)g"},
    {R"g(listing size)g", R"g(<pre>$ du -sb build/
503337812	build/</pre>)g"},
    {R"g(listing size)g", R"g(<pre>$ wc -l -c access.log
 2201334 612774901 access.log</pre>)g"},
    {R"g(listing size)g", R"g(<pre>$ stat -c '%s %n' *.iso
713031680 debian-12.5.0-amd64-netinst.iso</pre>)g"},
    {R"g(listing size)g", R"g(<pre>$ docker images
REPOSITORY   TAG     IMAGE ID       CREATED       SIZE
crm-api      1.42    4f2a9c1be7d0   2 days ago    612MB</pre><p>Archiwum obrazu: <code>-rw-r--r-- 1 ci ci 641229330 crm-api-1.42.tar</code></p>)g"},
    {R"g(listing size)g", R"g(<table><tr><td>Plik</td><td>Rozmiar (B)</td></tr><tr><td>faktury_2023.zip</td><td>577120448</td></tr></table>)g"},
    {R"g(listing size)g", R"g(<pre>-rwxr-xr-x+ 1 app app 802119336 Jun  1 09:12 /opt/app/bin/server</pre>)g"},

    // A label on the line above its number.
    {R"g(number under label line)g", R"g(<pre>Numer faktury:
604118227
Data wystawienia: 2024-03-01</pre>)g"},
    {R"g(number under label line)g", R"g(<p>Order number<br>781 302 116<br>Status: shipped</p>)g"},
    {R"g(number under label line)g", R"g(<pre>Tracking number
695 220 814 012</pre>)g"},
    {R"g(number under label line)g", R"g(<p>Numer zamówienia:<br>512009338</p>)g"},
    {R"g(number under label line)g", R"g(<pre>Account ID:
733102488
Plan: Business</pre>)g"},
    {R"g(number under label line)g", R"g(<p>Nr umowy<br>880 441 207<br>Okres: 24 mies.</p>)g"},
    {R"g(number under label line)g", R"g(<pre>Customer account no.
   566 021 993</pre>)g"},
    {R"g(number under label line)g", R"g(<p>Numer przesyłki:<br>620733104<br>Przewoźnik: InPost</p>)g"},
    {R"g(number under label line)g", R"g(<table><tr><td>Numer reklamacji</td></tr><tr><td>701448519</td></tr></table>)g"},
    {R"g(number under label line)g", R"g(<pre>Invoice No.
  508 334 190
Due date: 14 days</pre>)g"},
    {R"g(number under label line)g", R"g(<p>Identyfikator konta:<br>892 013 774</p>)g"},
    {R"g(number under label line)g", R"g(<pre>Nr zlecenia
  739 112 006
Technik: zespół 2</pre>)g"},
    {R"g(number under label line)g", R"g(<p>Booking reference<br>613 700 258</p>)g"},
    {R"g(number under label line)g", R"g(<pre>Numer paczki:
 884 201 355</pre>)g"},

    // Identifiers after payment, transfer, transaction, auction, booking or shipment words.
    {R"g(payment identifier)g", R"g(<p>Płatność PayU 698 112 047 ma status COMPLETED, a zamówienie dalej nieopłacone.</p>)g"},
    {R"g(payment identifier)g", R"g(<p>Przelew 512734006 z dnia 04.03 nie został przypisany do faktury.</p>)g"},
    {R"g(payment identifier)g", R"g(<p>Transaction 780223159 (Przelewy24) was refunded twice.</p>)g"},
    {R"g(payment identifier)g", R"g(<p>Aukcja 601993204 na Allegro – kupujący pyta o fakturę.</p>)g"},
    {R"g(payment identifier)g", R"g(<p>Nota uznaniowa 729 440 113 – rozliczyć z kolejną fakturą.</p>)g"},
    {R"g(payment identifier)g", R"g(<p>Booking 884 009 216 was cancelled by the hotel, not by the guest.</p>)g"},
    {R"g(payment identifier)g", R"g(<p>Przesyłka 530 874 119 nadana, DPD odbierze jutro.</p>)g"},
    {R"g(payment identifier)g", R"g(<pre>tpay: transakcja TR-52A-3XK0 id 667120338 status=paid amount=149.00</pre>)g"},
    {R"g(payment identifier)g", R"g(<p>Payment 793 556 012 via PayPal is on hold for review.</p>)g"},
    {R"g(payment identifier)g", R"g(<p>Wpłata BLIK 605 301 886 odrzucona – limit przekroczony.</p>)g"},
    {R"g(payment identifier)g", R"g(<ul><li>Shipment 712 908 330 – delivered</li><li>Shipment 712 908 331 – in transit</li></ul>)g"},
    {R"g(payment identifier)g", R"g(<p>Zwrot przelewem 576 002 448 przez Przelewy24 – klient nie widzi środków.</p>)g"},
    {R"g(payment identifier)g", R"g(<p>Transfer 809 117 253 from Stripe landed on the wrong account.</p>)g"},
    {R"g(payment identifier)g", R"g(<p>Transakcja kartą 661 440 097 (eService) – chargeback otwarty.</p>)g"},
    {R"g(payment identifier)g", R"g(<p>Credit note 508 227 664 issued against booking 508 227 600.</p>)g"},
    {R"g(payment identifier)g", R"g(<table><tr><td>Operator</td><td>ID płatności</td></tr><tr><td>PayU</td><td>733 118 902</td></tr></table>)g"},

    // Log lines with a bracketed tag or request id at the start; a number, a tab, a path.
    {R"g(log tag number)g", R"g(<pre>[604331872] GET /api/tickets 200 12ms
[604331873] GET /api/tickets/17 404 3ms</pre>)g"},
    {R"g(log tag number)g", R"g(<pre>[712004118] ERROR worker crashed: NullPointerException at OrderService.java:212</pre>)g"},
    {R"g(log tag number)g", R"g(<p>W logu: <code>[883129004] WARN retrying upstream call</code> powtarza się co minutę.</p>)g"},
    {R"g(log tag number)g", R"g(<pre>&lt;518203774&gt; session opened for user app</pre>)g"},
    {R"g(log tag number)g", R"g(<pre>(795220338) INFO cron: nightly export started</pre>)g"},
    {R"g(log tag number)g", R"g(<pre>690117223	/home/share/projekty
512004887	/home/share/archiwum</pre>)g"},
    {R"g(log tag number)g", R"g(<pre>[req 731882045] POST /checkout -&gt; 502 (upstream timeout)</pre>)g"},
    {R"g(log tag number)g", R"g(<pre>[601003227][worker-3] job finished in 4.2s</pre>)g"},
    {R"g(log tag number)g", R"g(<p>Po filtrze: <br>[889214006] DEBUG cache miss key=user:42</p>)g"},
    {R"g(log tag number)g", R"g(<pre>579337120	./node_modules
 12044	./src</pre>)g"},
};

// Passes the whole array by name, so owned() can take its length from the type and a row added to
// the table needs no count updated here. The vector is returned by value: each call builds a
// separate one, and a caller may append, sort or filter it without touching the constant rows or
// another caller's result. Being inline, the function can be defined in this header and included
// by several source files without clashing at link time. The element type is Positive, not
// PositiveRow, so the conversion between the two rests with owned().
inline std::vector<Positive> blind13_positives() { return owned(blind13_positives_rows); }
// Works the same way for the second table, but yields Lookalike elements, a different type from
// Positive. Keeping the two apart stops a text with no listed number from being put by mistake in
// a list that expects number strings and a marker. A new row therefore belongs in the table that
// fits its digits: if a text holds a person's number as well as a counter, it goes with the
// positives and lists just the personal one, as the row with caller_phone=691204387 does while
// leaving did=222900100 unlisted.
inline std::vector<Lookalike> blind13_lookalikes() { return owned(blind13_lookalikes_rows); }

}  // namespace guard_corpus
