// Blind rows for the privacy guard: phones wherever they stand, credentials by the slot they fill (headings,
// columns, name/value pairs, escaped layers, hashes, device keys), tokens and private keys by their shape,
// names only in a person's place (logins made from names, MIME encoded words), and keys named "key" that hold
// no credential. Written from the families' descriptions alone, without reading the guard or the other corpus rows.
#pragma once

#include <string>
#include <vector>

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

inline constexpr PositiveRow blind10_positives_rows[] = {
        {R"g(mobile after nr)g", R"g(<p>SMS z kodem weryfikacyjnym nie przychodzi na nr 600610768 od wczoraj.</p>)g", {R"g(600610768)g"}, R"g(nr [phone ⟨#⟩])g"},
        {R"g(old and new mobile)g", R"g(<p>Prosimy o aktualizację kontaktu: stary 605239161, nowy 572870996.</p>)g", {R"g(605239161)g", R"g(572870996)g"}, R"g(stary [phone ⟨#⟩], nowy [phone ⟨#⟩])g"},
        {R"g(old and new mobile)g", R"g(<p>Zmiana telefonu w profilu: było 727545219 → jest 731009225</p>)g", {R"g(727545219)g", R"g(731009225)g"}, R"g(jest [phone ⟨#⟩])g"},
        {R"g(old and new mobile)g", R"g(<p>Please update my mobile from 690 310 226 to 883 892 025, thanks!</p>)g", {R"g(690 310 226)g", R"g(883 892 025)g", R"g(310 226)g"}, R"g(to [phone ⟨#⟩])g"},
        {R"g(mobile after a verb)g", R"g(<p>Customer called from 696459952 asking about the refund of order 4471.</p>)g", {R"g(696459952)g"}, R"g(from [phone ⟨#⟩] asking)g"},
        {R"g(mobile beside a first name)g", R"g(<p>Ewa 515026766 – ona zna szczegóły umowy.</p>)g", {R"g(515026766)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile beside a first name)g", R"g(<p>dzwoń do Krzyśka 538 944 211, on ma klucze do serwerowni</p>)g", {R"g(538 944 211)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile beside a first name)g", R"g(<p>Kontakt do kierowcy: Zbyszek, 458251485</p>)g", {R"g(458251485)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile beside a first name)g", R"g(<p>Marta: 458-388-475</p>)g", {R"g(458-388-475)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile after a recipient label)g", R"g(<p>Odbiorca paczki: 698552702</p>)g", {R"g(698552702)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile after a recipient label)g", R"g(<pre>Recipient: 508 974 516
Parcel locker: KRA12M</pre>)g", {R"g(508 974 516)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile after a recipient label)g", R"g(<p>Numer kontaktowy dla kuriera - 781628210</p>)g", {R"g(781628210)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile glued to its label)g", R"g(<p>tel.kom.502451081</p>)g", {R"g(502451081)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile with country code)g", R"g(<p>kom: +48450946637</p>)g", {R"g(450946637)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile with country code)g", R"g(<p>Kontakt: 0048 663 937 563 (po 16:00)</p>)g", {R"g(663 937 563)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile with country code)g", R"g(<p>Call me: +48-882-562-352</p>)g", {R"g(882-562-352)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile with country code)g", R"g(<p>Napisz na WhatsApp: https://wa.me/48502384764</p>)g", {R"g(502384764)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile with country code)g", R"g(<p>Signal: +48 880736743</p>)g", {R"g(880736743)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile with country code)g", R"g(<pre>BEGIN:VCARD
VERSION:3.0
FN:Serwis Północ
TEL;TYPE=CELL:+48781806287
END:VCARD</pre>)g", {R"g(781806287)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile with trunk zero)g", R"g(<p>Proszę dzwonić pod 0 538 724 813 w godzinach pracy.</p>)g", {R"g(538 724 813)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile with trunk zero)g", R"g(<p>tel. 0-514-137-249</p>)g", {R"g(514-137-249)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile with trunk zero)g", R"g(<p>Kontakt awaryjny 0698757670</p>)g", {R"g(698757670)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(landline with area code)g", R"g(<p>Sekretariat: (0-12) 421-33-87 wew. 14</p>)g", {R"g(421-33-87)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(landline with area code)g", R"g(<p>Biuro w Warszawie (0 22) 614 27 90, czynne 8-16.</p>)g", {R"g(614 27 90)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(landline with area code)g", R"g(<p>Recepcja: +48 58 341 22 09</p>)g", {R"g(341 22 09)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(landline with area code)g", R"g(<p>Proszę o kontakt z działem kadr: 071 342 18 55</p>)g", {R"g(342 18 55)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(landline with area code)g", R"g(<p>Hotline (61) 853-40-17</p>)g", {R"g(853-40-17)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile in a dump row)g", R"g(<pre>INSERT INTO `klienci` VALUES (20871,'Halina Kowalczyk','Poznań','532539023','2024-03-11'),(20872,'Roman Dąbrowski','Gniezno','780883187','2024-03-12');</pre>)g", {R"g(532539023)g", R"g(780883187)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile in a dump row)g", R"g(<pre>COPY public.kontrahenci FROM stdin;
17	Firma Remont-Bud	Leszno	693763854	t
\.</pre>)g", {R"g(693763854)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile in a dump row)g", R"g(<pre>1042,Barbara Sikora,Gdańsk,453211522,aktywny
1043,Adam Kruk,Sopot,,nieaktywny</pre>)g", {R"g(453211522)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile in a dump row)g", R"g(<pre>| 1043 | Sikora | 452787337 | VIP |</pre>)g", {R"g(452787337)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile in a dump row)g", R"g(<pre>1044;Sikora Barbara;728 203 586;Kraków;2024-05-02</pre>)g", {R"g(728 203 586)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile in a dump row)g", R"g(<pre>501	Hurtownia Lech	454869254	Poznań</pre>)g", {R"g(454869254)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile in a dump row)g", R"g(<table><tr><td>Hurtownia Lech</td><td>722772574</td><td>Poznań</td></tr></table>)g", {R"g(722772574)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile in a dump row)g", R"g(<pre>{"customer": "Adamski", "contact": "735693718", "vip": true}</pre>)g", {R"g(735693718)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile in a dump row)g", R"g(<pre>('Sklep Zielony', '537448346', 'ul. Lipowa 3'),</pre>)g", {R"g(537448346)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile in a shipping block)g", R"g(<p>Adres dostawy:<br>Barbara Sikora<br>ul. Lipowa 14/3<br>30-002 Kraków<br>513493382</p>)g", {R"g(513493382)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile in a shipping block)g", R"g(<pre>Ship to:
R. Adamski
Ogrodowa 12
60-101 Poznań
510 099 836</pre>)g", {R"g(510 099 836)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile in a shipping block)g", R"g(<p>Paczkomat WAW22A<br>Anna K.<br>505-118-043</p>)g", {R"g(505-118-043)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile in a log line)g", R"g(<pre>2024-06-12 10:41:02 INFO sms.gateway: OTP sent to 577514316 status=DELIVERED</pre>)g", {R"g(577514316)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile in a log line)g", R"g(<pre>[2024-06-12 10:41:07] gateway.ERROR: rejected msisdn=48664955060 code=4012</pre>)g", {R"g(664955060)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile in a log line)g", R"g(<pre>NOTICE[2231]: chan_sip.c: Call from '578460571' (10.0.4.12:5060) to extension '201' rejected</pre>)g", {R"g(578460571)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile after a preposition)g", R"g(<p>Klientka prosi o oddzwonienie pod 720 707 153 po 16:00.</p>)g", {R"g(720 707 153)g"}, R"g(pod [phone ⟨#⟩])g"},
        {R"g(mobile after a preposition)g", R"g(<p>Dzwonił pan z 573137689, nie przedstawił się.</p>)g", {R"g(573137689)g"}, R"g(z [phone ⟨#⟩])g"},
        {R"g(mobile after a preposition)g", R"g(<p>Jak coś to pisz na 515511527 :)</p>)g", {R"g(515511527)g"}, R"g(na [phone ⟨#⟩])g"},
        {R"g(mobile after a preposition)g", R"g(<p>Przelew BLIK na telefon 720027835 zamiast na konto.</p>)g", {R"g(720027835)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile in a chat)g", R"g(<pre>[10:12] Ola: podaj mi jeszcze raz numer
[10:13] Bartek: 787 154 896</pre>)g", {R"g(787 154 896)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile in a chat)g", R"g(<pre>[14:02] Tomek: ten klient z wczoraj to 733490955, oddzwonisz?</pre>)g", {R"g(733490955)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile standing alone)g", R"g(<p>Kontakt w razie awarii: 451-859-890 (dyżur)</p>)g", {R"g(451-859-890)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile standing alone)g", R"g(<p>Her number is 503 080 615, call after 5pm.</p>)g", {R"g(503 080 615)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile standing alone)g", R"g(<p>numer 534458251 jest nieaktywny od maja</p>)g", {R"g(534458251)g"}, R"g(numer [phone ⟨#⟩])g"},
        {R"g(mobile standing alone)g", R"g(<p>Zgłaszający: pan Zdzisław, 887634725</p>)g", {R"g(887634725)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile standing alone)g", R"g(<p>nowy nr: 513999627 (stary już nieaktualny)</p>)g", {R"g(513999627)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(two mobiles in a row)g", R"g(<p>Jeśli nie odbiorę: 504017667 lub 725698606.</p>)g", {R"g(504017667)g", R"g(725698606)g"}, R"g([phone ⟨#⟩] lub [phone ⟨#⟩])g"},
        {R"g(two mobiles in a row)g", R"g(<p>Kontakty do ekipy: 691510316, 457520876, 797004826</p>)g", {R"g(691510316)g", R"g(457520876)g", R"g(797004826)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile under a contact key)g", R"g(<pre>emergency_contact: 513357551
escalation: L2</pre>)g", {R"g(513357551)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(mobile standing alone)g", R"g(<p>787 264 788 nie odbiera, spróbuję jutro.</p>)g", {R"g(787 264 788)g"}, R"g([phone ⟨#⟩])g"},
        {R"g(pairs under a heading: list)g", R"g(<p>Konta testowe na UAT:</p><ul><li>admin / Mar310*qlts</li><li>operator / Grn208%fzojC</li></ul>)g", {R"g(Mar310*qlts)g", R"g(Grn208%fzojC)g"}, R"g(admin / [⟨*⟩])g"},
        {R"g(pairs under a heading: list)g", R"g(<p><strong>Test accounts</strong></p><ol><li>qa.lead : Ptk40*bnh</li><li>qa.junior : Uat43@xckt</li></ol>)g", {R"g(Ptk40*bnh)g", R"g(Uat43@xckt)g"}, R"g([⟨*⟩])g"},
        {R"g(pairs under a heading: list)g", R"g(<h3>Dane dostępowe (staging)</h3><ul><li>panel: https://staging.example.pl/admin</li><li>redaktor / Vx191#jt2Pd</li></ul>)g", {R"g(Vx191#jt2Pd)g"}, R"g(redaktor / [⟨*⟩])g"},
        {R"g(pairs under a heading: pre)g", R"g(<p>Użytkownicy testowi (login/hasło):</p><pre>kasjer1 Prd208!dgJJ
kierownik Vx206#jvm</pre>)g", {R"g(Prd208!dgJJ)g", R"g(Vx206#jvm)g"}, R"g([⟨*⟩])g"},
        {R"g(pairs under a heading: pre)g", R"g(<pre>Credentials:
  PROD  svc_report / Grn70@ioWD
  TEST  svc_report / Lis98@nqQ</pre>)g", {R"g(Grn70@ioWD)g", R"g(Lis98@nqQ)g"}, R"g(svc_report / [⟨*⟩])g"},
        {R"g(pairs under a heading: br list)g", R"g(<p>Loginy do panelu klienta:<br>kontrola1 / Prd887#nruh<br>kontrola2 / Ops200*shk</p>)g", {R"g(Prd887#nruh)g", R"g(Ops200*shk)g"}, R"g(kontrola1 / [⟨*⟩])g"},
        {R"g(pairs under a heading: table)g", R"g(<p>Konta serwisowe</p><table><tr><td>backup</td><td>Qa47!zvgC</td></tr><tr><td>monitoring</td><td>Sk200!njV</td></tr></table>)g", {R"g(Qa47!zvgC)g", R"g(Sk200!njV)g"}, R"g([⟨*⟩])g"},
        {R"g(pairs under a heading: table)g", R"g(<table><tr><th colspan="2">Demo logins</th></tr><tr><td>demo@shop</td><td>Mar94%jyZu</td></tr></table>)g", {R"g(Mar94%jyZu)g"}, R"g([⟨*⟩])g"},
        {R"g(pairs under a heading: collapsed block)g", R"g(<p><a href="#" class="collapsible collapsed">Dane logowania</a></p><div class="collapsed-text" style="display:none;"><p>sklep_admin / Qa314#czPc2<br>sklep_api / Ops887%fu5</p></div>)g", {R"g(Qa314#czPc2)g", R"g(Ops887%fu5)g"}, R"g([⟨*⟩])g"},
        {R"g(pairs under a heading: collapsed block)g", R"g(<div class="collapsed-text"><p>Accounts</p><pre>tester2/Dev48%cxeC</pre></div>)g", {R"g(Dev48%cxeC)g"}, R"g([⟨*⟩])g"},
        {R"g(account and password inline)g", R"g(<p>Dostęp do FTP: ftpuser/Srv47$jrct0</p>)g", {R"g(Srv47$jrct0)g"}, R"g([⟨*⟩])g"},
        {R"g(account and password inline)g", R"g(<p>Logowanie: serwis, Vx317!azvF0</p>)g", {R"g(Vx317!azvF0)g"}, R"g(serwis, [⟨*⟩])g"},
        {R"g(account and password inline)g", R"g(<p>Konto: biuro, pass Vx70@slTd</p>)g", {R"g(Vx70@slTd)g"}, R"g([⟨*⟩])g"},
        {R"g(account and password inline)g", R"g(<p>user backup pass Mar317%rfr0</p>)g", {R"g(Mar317%rfr0)g"}, R"g([⟨*⟩])g"},
        {R"g(account and password inline)g", R"g(<p>login: magazyn hasło Qa191*zoA2O</p>)g", {R"g(Qa191*zoA2O)g"}, R"g([⟨*⟩])g"},
        {R"g(account and password inline)g", R"g(<p>Panel WordPress – admin:Kot79*lvEes (zmienić po wdrożeniu!)</p>)g", {R"g(Kot79*lvEes)g"}, R"g([⟨*⟩])g"},
        {R"g(account and password inline)g", R"g(<p>Try logging in as support with Wrz41#ud5v</p>)g", {R"g(Wrz41#ud5v)g"}, R"g([⟨*⟩])g"},
        {R"g(password column: psql)g", R"g(<pre> id | username | password
----+----------+-------------
  1 | admin    | Prd44*zoL
  2 | ksiegowa | Srv203%dcJak
(2 rows)</pre>)g", {R"g(Prd44*zoL)g", R"g(Srv203%dcJak)g"}, R"g([⟨*⟩])g"},
        {R"g(password column: mysql box)g", R"g(<pre>+----+--------+--------------+
| id | login  | pwd          |
+----+--------+--------------+
|  1 | ops    | Prd204*siA   |
+----+--------+--------------+</pre>)g", {R"g(Prd204*siA)g"}, R"g([⟨*⟩])g"},
        {R"g(password column: mysql \G)g", R"g(<pre>*************************** 1. row ***************************
     id: 3
  login: kasjer
   pass: Ops47%wwzO
</pre>)g", {R"g(Ops47%wwzO)g"}, R"g([⟨*⟩])g"},
        {R"g(password column: csv)g", R"g(<pre>login,rola,password
magazyn,viewer,Vx43#mfzH
kadry,editor,Grn314#qocSO</pre>)g", {R"g(Vx43#mfzH)g", R"g(Grn314#qocSO)g"}, R"g([⟨*⟩])g"},
        {R"g(password column: tsv)g", R"g(<pre>user	pwd	note
recepcja	Ops200!eg7	komputer w holu</pre>)g", {R"g(Ops200!eg7)g"}, R"g([⟨*⟩])g"},
        {R"g(password column: semicolon export)g", R"g(<pre>Użytkownik;Hasło;Rola
ksiegowa2;Ops195#kf3K;viewer</pre>)g", {R"g(Ops195#kf3K)g"}, R"g([⟨*⟩])g"},
        {R"g(token column: csv)g", R"g(<pre>name,token,expires
ci-bot,pat_CI70HmRK30uwB1l2T70iLkJQWqQlz3oIeT6E,2025-01-31</pre>)g", {R"g(CI70HmRK30uwB1l2T70iLkJQWqQlz3oIeT6E)g"}, R"g([⟨*⟩])g"},
        {R"g(secret column: markdown table)g", R"g(<pre>| app | client_id | secret |
|-----|-----------|--------|
| crm | crm-web | mDoOJmWwwFz0CFhU4dTGgZ1SlzWJSbSg |</pre>)g", {R"g(mDoOJmWwwFz0CFhU4dTGgZ1SlzWJSbSg)g"}, R"g([⟨*⟩])g"},
        {R"g(name and value fields: HAR)g", R"g(<pre>"headers": [
  {"name": "Authorization", "value": "Bearer eyJhbGciOiJIUzI1NiJ9.sHuKsxLZAHpIZD1CP3gjorPdWhKPs1uUXim4Fot9.tGe2acFE9Ka2_PC90nsPhTWDJ7PQyjX0HAzSI1Mh9uK"},
  {"name": "Accept", "value": "application/json"}
]</pre>)g", {R"g(sHuKsxLZAHpIZD1CP3gjorPdWhKPs)g"}, R"g([⟨*⟩])g"},
        {R"g(name and value fields: HAR)g", R"g(<pre>{"name":"X-Api-Key","value":"AGc2HtLOMuUIYpUxBrZZetRM1NuA9Dz787TbnlJE"}</pre>)g", {R"g(AGc2HtLOMuUIYpUxBrZZetRM1NuA9Dz787TbnlJE)g"}, R"g([⟨*⟩])g"},
        {R"g(name and value fields: Postman)g", R"g(<pre>"basic": [
  {"key": "username", "value": "api_user", "type": "string"},
  {"key": "password", "value": "Ptk195@gkqnj", "type": "string"}
]</pre>)g", {R"g(Ptk195@gkqnj)g"}, R"g([⟨*⟩])g"},
        {R"g(name and value fields: Postman)g", R"g(<pre>{"key":"apiKey","value":"e1e2s0VuUVqz4yn2PZlH1r2F0c7Ltl9vUUFoK8H4M40l1gVc","type":"secret"}</pre>)g", {R"g(e1e2s0VuUVqz4yn2PZlH1r2F0c7Ltl9vUUFoK8H4M40l1gVc)g"}, R"g([⟨*⟩])g"},
        {R"g(name and value fields: Hadoop XML)g", R"g(<pre>&lt;property&gt;
  &lt;name&gt;javax.jdo.option.ConnectionPassword&lt;/name&gt;
  &lt;value&gt;Jzr44%glF&lt;/value&gt;
&lt;/property&gt;</pre>)g", {R"g(Jzr44%glF)g"}, R"g([⟨*⟩])g"},
        {R"g(name and value fields: .NET settings)g", R"g(<pre>&lt;setting name="SmtpPassword" serializeAs="String"&gt;
  &lt;value&gt;Wrz209*cob&lt;/value&gt;
&lt;/setting&gt;</pre>)g", {R"g(Wrz209*cob)g"}, R"g([⟨*⟩])g"},
        {R"g(name and value fields: .NET settings)g", R"g(<pre>&lt;add key="DbPassword" value="Wrz886@vsqV" /&gt;</pre>)g", {R"g(Wrz886@vsqV)g"}, R"g([⟨*⟩])g"},
        {R"g(name and value fields: k8s env)g", R"g(<pre>env:
  - name: DB_PASSWORD
    value: "Uat884%pyu"
  - name: DB_HOST
    value: db01</pre>)g", {R"g(Uat884%pyu)g"}, R"g([⟨*⟩])g"},
        {R"g(name and value fields: parameter store)g", R"g(<pre>{"Name": "/prod/crm/ApiSecret", "Type": "SecureString", "Value": "qEIXLF1d4L80KXlteKnfXNcawcXV5uQVHaCcpz3d"}</pre>)g", {R"g(qEIXLF1d4L80KXlteKnfXNcawcXV5uQVHaCcpz3d)g"}, R"g([⟨*⟩])g"},
        {R"g(escaped JSON in JSON)g", R"g(<pre>{"level":"debug","body":"{\"login\":\"ops\",\"password\":\"Brz75%li2FF\"}"}</pre>)g", {R"g(Brz75%li2FF)g"}, R"g([⟨*⟩])g"},
        {R"g(escaped JSON in JSON)g", R"g(<pre>"postData": {"mimeType": "application/json", "text": "{\"username\":\"kiosk\",\"pass\":\"Mar43$icdWh\"}"}</pre>)g", {R"g(Mar43$icdWh)g"}, R"g([⟨*⟩])g"},
        {R"g(escaped JSON in JSON)g", R"g(<pre>{"event":"{\"data\":\"{\\\"secret\\\":\\\"Lis884@mkPpo\\\"}\"}"}</pre>)g", {R"g(Lis884@mkPpo)g"}, R"g([⟨*⟩])g"},
        {R"g(form body in a log)g", R"g(<pre>POST /login body=username=kiosk&amp;password=Grn883#ivgKC&amp;remember=1</pre>)g", {R"g(Grn883#ivgKC)g"}, R"g([⟨*⟩])g"},
        {R"g(password hash: htpasswd)g", R"g(<pre>jenkins:$apr1$TtBuUKC7$JOVFurS52u3U/tdI0qn.cS</pre>)g", {R"g(TtBuUKC7$JOVFurS52u3U/tdI0qn.cS)g"}, R"g([⟨*⟩])g"},
        {R"g(password hash: shadow)g", R"g(<pre>deploy:$6$.075sR9j0upoHOJ2$JX3QrGyvDd5FeE5EMTUAA043OHYHn1nw85dHJu7fq52IWd0uvrfROgz8F2HyzBakt16SDfEHkUIvOPzoVIoZhe:19800:0:99999:7:::</pre>)g", {R"g(.075sR9j0upoHOJ2$JX3QrGyvDd5FeE5EMTUA)g"}, R"g([⟨*⟩])g"},
        {R"g(password hash: md5-crypt)g", R"g(<pre>enable secret 5 $1$j.C4nYth$qZjTJGZPA5s9qrzKkz4N4m</pre>)g", {R"g(j.C4nYth$qZjTJGZPA5s9qrzKkz4N4m)g"}, R"g([⟨*⟩])g"},
        {R"g(password hash: bcrypt in SQL)g", R"g(<pre>INSERT INTO `users` VALUES (1,'admin','$2y$10$npSzjj.lxEER3q1rFLsSAPKUOCHVrYDbabpx2bEW4u2/YD9Zahiyt','2024-01-05 10:00:00');</pre>)g", {R"g(npSzjj.lxEER3q1rFLsSAPKUOCHVrYDbabpx2bEW4u2/YD9Zahiyt)g"}, R"g([⟨*⟩])g"},
        {R"g(password hash: bcrypt in SQL)g", R"g(<pre> id | login | password_digest
----+------------+----------------
  4 | kadry | $2b$12$CJKXBH5x4SDQJN8H8jCyIjlQPMcHObpOfFKoq05vybC97NeL5HA1s</pre>)g", {R"g(CJKXBH5x4SDQJN8H8jCyIjlQPMcHObpOfFKoq05vybC97NeL5HA1s)g"}, R"g([⟨*⟩])g"},
        {R"g(password hash: phpass)g", R"g(<pre>(1,'admin','$P$BV2pME5CDcMoiLPYi1QbdcTTjmKTlWM','admin','biuro@example.pl')</pre>)g", {R"g(V2pME5CDcMoiLPYi1QbdcTTjmKTlWM)g"}, R"g([⟨*⟩])g"},
        {R"g(password hash: argon2)g", R"g(<pre>svc_sync:$argon2id$v=19$m=65536,t=3,p=4$IBzXXJQn2jAWW24jBLXOt2$XykLFMzoQhkNKnbNR1Oz+IjaBE7S/zKgOSJ/NfObMOE</pre>)g", {R"g(IBzXXJQn2jAWW24jBLXOt2$XykLFMzoQhkNKnbNR1Oz+IjaBE7S/zKgOSJ/NfObMOE)g"}, R"g([⟨*⟩])g"},
        {R"g(password hash: SSHA in LDIF)g", R"g(<pre>dn: uid=jkowal,ou=people,dc=example,dc=pl
userPassword: {SSHA}RQsryRo/C9hkT8c23bk95pt63f7aU3Xs</pre>)g", {R"g(RQsryRo/C9hkT8c23bk95pt63f7aU3Xs)g"}, R"g([⟨*⟩])g"},
        {R"g(device key: tacacs)g", R"g(<pre>tacacs-server host 10.20.0.5 key Ops201@ezT</pre>)g", {R"g(Ops201@ezT)g"}, R"g([⟨*⟩])g"},
        {R"g(device key: radius)g", R"g(<pre>radius-server host 10.1.1.12 auth-port 1812 acct-port 1813 key Kwt92@chd</pre>)g", {R"g(Kwt92@chd)g"}, R"g([⟨*⟩])g"},
        {R"g(device key: isakmp)g", R"g(<pre>crypto isakmp key Uat74*hcUZL address 203.0.113.5</pre>)g", {R"g(Uat74*hcUZL)g"}, R"g([⟨*⟩])g"},
        {R"g(device key: snmp community)g", R"g(<pre>snmp-server community c0mZB1BlWjhx RW 10</pre>)g", {R"g(c0mZB1BlWjhx)g"}, R"g([⟨*⟩])g"},
        {R"g(device key: FortiOS psk)g", R"g(<pre>config vpn ipsec phase1-interface
    edit "to-oddzial"
        set psksecret Uat98!juJ7
    next
end</pre>)g", {R"g(Uat98!juJ7)g"}, R"g([⟨*⟩])g"},
        {R"g(device key: Junos)g", R"g(<pre>set system login user noc authentication plain-text-password-value "Prd200!fry9L"</pre>)g", {R"g(Prd200!fry9L)g"}, R"g([⟨*⟩])g"},
        {R"g(device key: wpa_supplicant)g", R"g(<pre>network={
    ssid="Biuro-5G"
    psk="Vx201@pvIZ"
}</pre>)g", {R"g(Vx201@pvIZ)g"}, R"g([⟨*⟩])g"},
        {R"g(device key: hostapd)g", R"g(<pre>wpa_passphrase=Srv190*eggY8</pre>)g", {R"g(Srv190*eggY8)g"}, R"g([⟨*⟩])g"},
        {R"g(device key: PSK label)g", R"g(<p>SSID: Goscie, PSK: Uat319$gnSE</p>)g", {R"g(Uat319$gnSE)g"}, R"g([⟨*⟩])g"},
        {R"g(device key: Cisco user secret)g", R"g(<pre>username netadmin privilege 15 secret 0 Jzr71#xysUZ</pre>)g", {R"g(Jzr71#xysUZ)g"}, R"g([⟨*⟩])g"},
        {R"g(braced password in a connection string)g", R"g(<pre>Server=db01;Database=crm;User Id=crm_app;Password={Cr;m#KAHVL3};Encrypt=True;</pre>)g", {R"g(Cr;m#KAHVL3)g", R"g(m#KAHVL3)g"}, R"g([⟨*⟩])g"},
        {R"g(account key in a connection string)g", R"g(<pre>DefaultEndpointsProtocol=https;AccountName=stcrmprod;AccountKey=lTjYV9NFaPz1dgJuCdi25UnpO7nLin40zj94R4oDeFjMOkPkTGgYYYGKfFZU1tvZo0Tfj2KHwkEoJOSf1TuMr+==;EndpointSuffix=core.windows.net</pre>)g", {R"g(lTjYV9NFaPz1dgJuCdi25UnpO7nLin40zj94R4oD)g"}, R"g([⟨*⟩])g"},
        {R"g(plan diff of a password)g", R"g(<pre>  ~ resource "aws_db_instance" "main" {
      ~ master_password = "Kot96*egr" -&gt; "Zub42#yx4A5"
    }</pre>)g", {R"g(Kot96*egr)g", R"g(Zub42#yx4A5)g"}, R"g([⟨*⟩])g"},
        {R"g(basic auth in a proxy config)g", R"g(<pre>location /api/ {
    proxy_set_header Authorization "Basic YWRtaW46U3J2ODg5Kmdjc3A=";
}</pre>)g", {R"g(YWRtaW46U3J2ODg5Kmdjc3A=)g"}, R"g([⟨*⟩])g"},
        {R"g(password in a server config)g", R"g(<pre>fastcgi_param DB_PASSWORD "Dev73$fjX";</pre>)g", {R"g(Dev73$fjX)g"}, R"g([⟨*⟩])g"},
        {R"g(password piped to base64)g", R"g(<pre>$ echo -n 'deploy:Qa200%nxW' | base64</pre>)g", {R"g(Qa200%nxW)g"}, R"g([⟨*⟩])g"},
        {R"g(password set in SQL)g", R"g(<pre>SET PASSWORD FOR 'raport'@'localhost' = 'Jzr205%bvN';</pre>)g", {R"g(Jzr205%bvN)g"}, R"g([⟨*⟩])g"},
        {R"g(password set in SQL)g", R"g(<pre>ALTER USER 'app'@'%' IDENTIFIED BY 'Srv207@ocymL';</pre>)g", {R"g(Srv207@ocymL)g"}, R"g([⟨*⟩])g"},
        {R"g(remember-me cookie)g", R"g(<pre>Cookie: JSESSIONID=pybn0s28tso6o95mubuwdfmiuz; rememberMe=EWHfDGfmFl0KpaqvDLSkO0dRWkCSOxfbb3ceqR9aLpcEJWwaienVFTOjZuQT</pre>)g", {R"g(EWHfDGfmFl0KpaqvDLSkO0dRWkCSOx)g"}, R"g([⟨*⟩])g"},
        {R"g(remember-me cookie)g", R"g(<pre>Cookie: laravel_session=abc; remember_web_59ba36addc2b2f9401580f014c7f58ea4e30989d=eyJpdiI6UvjbJN88p10sH0WfIycufBYXhM4bYW5BdFknN2jZ0Wp7BigDMJ2bKPJFcOrbe5npWKHEiU4VuYKqknyl</pre>)g", {R"g(UvjbJN88p10sH0WfIycufBYXhM4bYW5BdFknN2jZ0W)g"}, R"g([⟨*⟩])g"},
        {R"g(remember-me cookie)g", R"g(<pre>wordpress_logged_in_8f3b2a7c9d1e=admin%7C1718000000%7CEPKBiE9PmBArH6zgP7osNrcmhrkpZ9kuRk5a3ZgIdQx%7Cb14fb9f3b80c39ec9beeda3fed22392169dea5bcc4a603060eaa196bacfe271e; path=/</pre>)g", {R"g(EPKBiE9PmBArH6zgP7osNrcmhrkpZ9kuRk5a3Zg)g"}, R"g([⟨*⟩])g"},
        {R"g(word between label and value)g", R"g(<p>Hasło tymczasowe dla nowej pracownicy: ic0mjd</p>)g", {R"g(ic0mjd)g"}, R"g([⟨*⟩])g"},
        {R"g(word between label and value)g", R"g(<p>hasło startowe do konta to Wrz208@ae0Q4</p>)g", {R"g(Wrz208@ae0Q4)g"}, R"g([⟨*⟩])g"},
        {R"g(word between label and value)g", R"g(<p>The password for the shared mailbox is now Sk205*xbz</p>)g", {R"g(Sk205*xbz)g"}, R"g([⟨*⟩])g"},
        {R"g(informal password label)g", R"g(<p>pwd dla bazy -&gt; Mar195!hkJMb</p>)g", {R"g(Mar195!hkJMb)g"}, R"g([⟨*⟩])g"},
        {R"g(informal password label)g", R"g(<p>haslo na serwer: Brz880$pr8</p>)g", {R"g(Brz880$pr8)g"}, R"g([⟨*⟩])g"},
        {R"g(safe and locker codes)g", R"g(<p>Kod do sejfu w serwerowni: 4821-9937</p>)g", {R"g(4821-9937)g"}, R"g([⟨*⟩])g"},
        {R"g(safe and locker codes)g", R"g(<p>Szafka nr 14, kod 73-91-28</p>)g", {R"g(73-91-28)g"}, R"g([⟨*⟩])g"},
        {R"g(safe and locker codes)g", R"g(<p>PIN do alarmu: 8-3-1-6</p>)g", {R"g(8-3-1-6)g"}, R"g([⟨*⟩])g"},
        {R"g(token by prefix: env line)g", R"g(<pre>GITLAB_DEPLOY_TOKEN=gldt-wh-gEPR0EnHLN4bczMKw</pre>)g", {R"g(ldt-wh-gEPR0EnHLN4bczMKw)g"}, R"g([⟨*⟩])g"},
        {R"g(token by prefix: yaml)g", R"g(<pre>ci:
  variables:
    runner_token: glrt-NqsgFvoEfQgpquUaBvvg
</pre>)g", {R"g(lrt-NqsgFvoEfQgpquUaBvvg)g"}, R"g([⟨*⟩])g"},
        {R"g(token by prefix: curl header)g", R"g(<pre>curl -s -H "X-Service-Auth: dckr_pat_Rj3XtOT2UtkuqgGAT4Q7CbBfE_Z" https://api.example.com/v1/me</pre>)g", {R"g(XtOT2UtkuqgGAT4Q7CbBfE_Z)g"}, R"g([⟨*⟩])g"},
        {R"g(token by prefix: export)g", R"g(<pre>$ export HF_TOKEN="hf_QoIo2586iB7PfzRAFCAy1P44mxQBAq6xEk"
$ ./deploy.sh --env prod</pre>)g", {R"g(7PfzRAFCAy1P44mxQBAq6xEk)g"}, R"g([⟨*⟩])g"},
        {R"g(token by prefix: in prose)g", R"g(<p>Wklejam token do testów: sk-ant-api03-p6NZtfJ49oUAvfupR17mhoOzum0hTjcPkkbwVNrOr7KLXffNLAfp6dyYsniilUOlMHg1jstn9j1AYRutMrIWcrmAzodEiAA – proszę nie commitować.</p>)g", {R"g(n9j1AYRutMrIWcrmAzodEiAA)g"}, R"g([⟨*⟩])g"},
        {R"g(token by prefix: env line)g", R"g(<pre>GROQ_API_KEY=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</pre>)g", {R"g(47c9fjflIYU4aXLvWpDP5L4t)g"}, R"g([⟨*⟩])g"},
        {R"g(token by prefix: yaml)g", R"g(<pre>ci:
  variables:
    pplx_key: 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
</pre>)g", {R"g(2Zl6tHJJW8zpx7t7TH3xELtn)g"}, R"g([⟨*⟩])g"},
        {R"g(token by prefix: curl header)g", R"g(<pre>curl -s -H "X-Service-Auth: r8_MVOmuW1rFQp7XlyuJ3W4YSsKQIzsYSOZlXMc0" https://api.example.com/v1/me</pre>)g", {R"g(lyuJ3W4YSsKQIzsYSOZlXMc0)g"}, R"g([⟨*⟩])g"},
        {R"g(token by prefix: export)g", R"g(<pre>$ export LINEAR_KEY="lin_api_xVxGnr12Z87r43V1QbJ0v5lKtcLhmUsLC6qryzkv"
$ ./deploy.sh --env prod</pre>)g", {R"g(QbJ0v5lKtcLhmUsLC6qryzkv)g"}, R"g([⟨*⟩])g"},
        {R"g(token by prefix: in prose)g", R"g(<p>Wklejam token do testów: dapid8f45e6f3ba3f3c178eee8723877ab99 – proszę nie commitować.</p>)g", {R"g(3ba3f3c178eee8723877ab99)g"}, R"g([⟨*⟩])g"},
        {R"g(token by prefix: env line)g", R"g(<pre>PLANETSCALE_TOKEN=pscale_tkn_geICnQGeQitoMulHQ5JkbgXClnIc_20zRy0M7mWa5lR</pre>)g", {R"g(kbgXClnIc_20zRy0M7mWa5lR)g"}, R"g([⟨*⟩])g"},
        {R"g(token by prefix: yaml)g", R"g(<pre>ci:
  variables:
    grafana_sa_token: glsa_spxhIbuw40IgDKdCSMFMuAgHDdnLDD1X_dd9e3156
</pre>)g", {R"g(MFMuAgHDdnLDD1X_dd9e3156)g"}, R"g([⟨*⟩])g"},
        {R"g(token by prefix: curl header)g", R"g(<pre>curl -s -H "X-Service-Auth: hvs.iEgWK1-SijUbxmEeC9Z2J-Adz2_i87n7N9jyecjU_9fnKenUvu2Ru834eWs8o8bw2B0aguJ4HQlZ9vDy714w_QfgsD" https://api.example.com/v1/me</pre>)g", {R"g(0aguJ4HQlZ9vDy714w_QfgsD)g"}, R"g([⟨*⟩])g"},
        {R"g(token by prefix: export)g", R"g(<pre>$ export DOPPLER_TOKEN="dp.st.prd.SdxwhvPYl6N3AgGcJOqh9lyoBhq0a8zNe0Pavz5Q"
$ ./deploy.sh --env prod</pre>)g", {R"g(JOqh9lyoBhq0a8zNe0Pavz5Q)g"}, R"g([⟨*⟩])g"},
        {R"g(token by prefix: in prose)g", R"g(<p>Wklejam token do testów: pul-d70d78c8ac1cd3274ff31bbf4e15d0771d212424 – proszę nie commitować.</p>)g", {R"g(4ff31bbf4e15d0771d212424)g"}, R"g([⟨*⟩])g"},
        {R"g(token by prefix: env line)g", R"g(<pre>FIGMA_TOKEN=figd_qqOY3Ht79FD7WWzaMuxwW9aI3xYYJ5mnZ3ZTEi4U</pre>)g", {R"g(MuxwW9aI3xYYJ5mnZ3ZTEi4U)g"}, R"g([⟨*⟩])g"},
        {R"g(token by prefix: yaml)g", R"g(<pre>ci:
  variables:
    circle_token: CCIPAT_OMrJgg8TU7QVHCAgajqeDt_7cd8ee4c8db809aa062c415a5d4494d4555b7195
</pre>)g", {R"g(062c415a5d4494d4555b7195)g"}, R"g([⟨*⟩])g"},
        {R"g(token by prefix: curl header)g", R"g(<pre>curl -s -H "X-Service-Auth: bkua_d3ff38bbb7b7085fcd549ab0860953badfab6366" https://api.example.com/v1/me</pre>)g", {R"g(cd549ab0860953badfab6366)g"}, R"g([⟨*⟩])g"},
        {R"g(token by shape: unknown prefix)g", R"g(<pre>client = Client("zk_live_yV2Vb690jpImkjTlaLByNJv7x7EPy4BO")</pre>)g", {R"g(jpImkjTlaLByNJv7x7EPy4BO)g"}, R"g([⟨*⟩])g"},
        {R"g(token by shape: unknown prefix)g", R"g(<pre>2024-06-12T10:41:02Z uploader: using qtk-p9eBHObct553CE1EUwd4FIqEgAxFpnHy3lr9bbMq for bucket faktury-prod</pre>)g", {R"g(Uwd4FIqEgAxFpnHy3lr9bbMq)g"}, R"g([⟨*⟩])g"},
        {R"g(token by shape: unknown prefix)g", R"g(<p>Nowy klucz od dostawcy: mlx_v2_8DDWEPtDhnvaj0e3zC1cNNlV2xeHOMdpRnOe</p>)g", {R"g(j0e3zC1cNNlV2xeHOMdpRnOe)g"}, R"g([⟨*⟩])g"},
        {R"g(token by shape: unknown prefix)g", R"g(<pre>https://hooks.example.net/ingest?key=brvk_o1lbr9ZPJORuO3DIQQxjwJ0N55gJ8kdkQ4EGH6f1gyFb&amp;src=crm</pre>)g", {R"g(wJ0N55gJ8kdkQ4EGH6f1gyFb)g"}, R"g([⟨*⟩])g"},
        {R"g(token by shape: unknown prefix)g", R"g(<pre>const sdk = init({ dsn: 'https://ingest.example.io', auth: 'cnry-prod-tc7qw9sd0w5c42lww80esfsnqi7wxiyd' });</pre>)g", {R"g(0w5c42lww80esfsnqi7wxiyd)g"}, R"g([⟨*⟩])g"},
        {R"g(token by shape: unknown prefix)g", R"g(<pre>[credentials]
plk = plk_d54TKQVLYxq4TNiNBTqXpozWPW0DzW7osY1m5xXl</pre>)g", {R"g(BTqXpozWPW0DzW7osY1m5xXl)g"}, R"g([⟨*⟩])g"},
        {R"g(token by shape: unknown prefix)g", R"g(<p>Klucz do API płatności (sandbox) vxa_sec_eBEqt2O3VsCYMOT47BSTBSP1GHDE8i</p>)g", {R"g(CYMOT47BSTBSP1GHDE8i)g"}, R"g([⟨*⟩])g"},
        {R"g(token by shape: unknown prefix)g", R"g(<pre>&gt; tgk login --with tgk1_ctWyU_gNrUyqI1cmRfvlBcvxnWXVqCjzydnOJTHPGwbqfb0X
Logged in.</pre>)g", {R"g(nWXVqCjzydnOJTHPGwbqfb0X)g"}, R"g([⟨*⟩])g"},
        {R"g(private key: time-stamped lines)g", R"g(<pre>2024-06-12T10:41:02.112Z -----BEGIN RSA PRIVATE KEY-----
2024-06-12T10:41:02.113Z MIIEpAIBAAKCAQEAZOGiHYpBwUSrnXhXVfHl90BEzRW5w02DTr26YS+f2spHesuM
2024-06-12T10:41:02.114Z EpnzWNFqShb723uckGN606JO7D+SoH4Zf6rXkJTy8G7uteLmY1TU+slgS+C5oRvf
2024-06-12T10:41:02.115Z /qkZiUitUEKumFeBO12c7BdVbJmYumw0PMtGV5d2JqZHHijcZ6udLGcjTUtyVKhz
2024-06-12T10:41:02.116Z hTF4hV5KZ3GdeqHbD8yrcqTwsgOWdzvCozqPy4/HDAcj3cSPwzYudDoOcjH1hX+Q
2024-06-12T10:41:02.117Z bJNZQbs/oVkCGaGhcPGNQD2414e+wrlsKEnofWgDLO++282744MZ43M0/I0i54ah
2024-06-12T10:41:02.118Z unOzakpxbyUiGfDz8RwxY3hz0FktceDeemQ1PmC7trHg1EB33J0kSk7Rn2NXo4Yq
2024-06-12T10:41:02.120Z -----END RSA PRIVATE KEY-----</pre>)g", {R"g(EpnzWNFqShb723uckGN606JO7D+SoH4Z)g", R"g(hTF4hV5KZ3GdeqHbD8yrcqTwsgOWdzvC)g"}, R"g([⟨*⟩])g"},
        {R"g(private key: build log lines)g", R"g(<pre>#9 0.411 -----BEGIN OPENSSH PRIVATE KEY-----
#9 0.412 MIIEpAIBAAKCAQEAgNEIqkLSZW8jJoE+cJ7bYuV230JCDsUj+c9QpOwNVtgLyw6A
#9 0.413 snwegb1CYrNaA16suQy03X0ysL7zYnvG/cTazRWYPheJRqaKc0MmDzbr4Qc2KWYD
#9 0.414 fEcrQz9MbyApl/6hE2C9slm9mxxP1yslIdvkmsBUy4QpGIs8vYg2UhOzVM9WCjGG
#9 0.415 n+sQLdJZ+/Midg842AzUGKhFzbk+F0HJNYnAD68qK9Py3piRszIz15vItyxjU2vA
#9 0.416 xg0EXlNzRGxtVoTQz8BbnYPZlgLcBEqjhEY634h7isGr29HozFcTXDxL0DQi+Tad
#9 0.417 5rEiCn0i43EGNg57WWp/AeFE06XGGl6sXKxHaRuxBkktatmZwqtswFMCCpm0d3cF
#9 0.420 -----END OPENSSH PRIVATE KEY-----</pre>)g", {R"g(snwegb1CYrNaA16suQy03X0ysL7zYnvG)g", R"g(xg0EXlNzRGxtVoTQz8BbnYPZlgLcBEqj)g"}, R"g([⟨*⟩])g"},
        {R"g(private key: time-stamped lines)g", R"g(<pre>Jun 12 10:41:02 ci01 runner[2211]: -----BEGIN PRIVATE KEY-----
Jun 12 10:41:02 ci01 runner[2211]: MIIEpAIBAAKCAQEAsdEaz2SoJ7U83RhtCIDbuKePe4tIWGAKDxKQfRKh0uFH3Ihe
Jun 12 10:41:02 ci01 runner[2211]: 5WijIE/kCnccR9CTj7JpnY9/tfGAA8nMBzeaYqXKhK9tzm5in4iVAYhaYglsf5HQ
Jun 12 10:41:02 ci01 runner[2211]: J1V1Co5xnTb3aVwObH/rgXMkpr1dV1V54lKpkY8Mv5WknFgs4SWU0fYFeA3pNtRc
Jun 12 10:41:02 ci01 runner[2211]: k11zOKp4w2fTvjPkdcUc+1TmRWTdAfVE+P+inw9bWGT7PuGpPDu3vx3bCVZ5bAzi
Jun 12 10:41:02 ci01 runner[2211]: Cxbd8nVYKZY2auxcj53YIqJKGIMAPvUsdYfvT0D7GFhLl+wYvn9XBZuzcDROy63w
Jun 12 10:41:02 ci01 runner[2211]: -----END PRIVATE KEY-----</pre>)g", {R"g(5WijIE/kCnccR9CTj7JpnY9/tfGAA8nM)g", R"g(J1V1Co5xnTb3aVwObH/rgXMkpr1dV1V5)g"}, R"g([⟨*⟩])g"},
        {R"g(private key: joined string literals)g", R"g(<pre>String key = "-----BEGIN PRIVATE KEY-----\n"
        + "MIIEpAIBAAKCAQEADHeKdWVHXliDVGwNH+54G30xLa+PrMHaQCn9RyvJf41ASHxE\n"
        + "AnxrpE1BuGIr4USCtbrOgk+OeshIZjGAHtDhM5UApq7JVUKloaDDYfhbpsM/f+wQ\n"
        + "3nq361MEWT21ccF2b8WWpSyZ1qnVTszL7IMq/iyIyboZFB9MAzYSifMh+Dmfk5fl\n"
        + "PrDqagl1vu52y6FZR3MiCEPPcL8xs+OBkJtAXDIFoFpwIsppPtsZJ9NF0oH57EKw\n"
        + "-----END PRIVATE KEY-----";</pre>)g", {R"g(AnxrpE1BuGIr4USCtbrOgk+OeshIZjGA)g", R"g(3nq361MEWT21ccF2b8WWpSyZ1qnVTszL)g"}, R"g([⟨*⟩])g"},
        {R"g(private key: joined string literals)g", R"g(<pre>PRIVATE_KEY = (
    "-----BEGIN EC PRIVATE KEY-----\n"
    "MIIEpAIBAAKCAQEAsipw+3M/XferK0FducDTpxwvq4DQONx/6HLR3wz5a79dwRcU\n"
    "d9+W0O8hdQ+YnUT2uofNdhlhZmzMzSkpiarXiZc9rEERGLRPmf+n7oZFca5Yg1Nj\n"
    "zc2cyY/FewDtf/Jey2AJlcg8Y0+DlP2Jm0ir5xGCb+G+j9BU5FlcnoxL0E3H0oVZ\n"
    "HXLBMtjDspS7PHe0IdIpfzWcUmVv7QHM16tXVwt6sZ2SNSOiloPncGQZebz5t0IZ\n"
    "-----END EC PRIVATE KEY-----\n"
)</pre>)g", {R"g(d9+W0O8hdQ+YnUT2uofNdhlhZmzMzSkp)g", R"g(zc2cyY/FewDtf/Jey2AJlcg8Y0+DlP2J)g"}, R"g([⟨*⟩])g"},
        {R"g(private key: one literal with escaped newlines)g", R"g(<pre>const key = '-----BEGIN RSA PRIVATE KEY-----\nMIIEpAIBAAKCAQEAaG/o6UN8KPxhLAckdnTFSYjdEtcHe+8bUYwAUrWy3EV/KHIs\niJoNdvqDvVvf/q1R60KPRkXHhBtT2onvswZZJxp+rbuSGXejfK1B5FxWgo/4kpBC\nz+Bk8oVJo86trd1oG5jkvpUCbC/EmRJXnpTO/ZSIeIeq8ByrsnWuwRMcR77qEBVD\n-----END RSA PRIVATE KEY-----';</pre>)g", {R"g(iJoNdvqDvVvf/q1R60KPRkXHhBtT2onv)g", R"g(z+Bk8oVJo86trd1oG5jkvpUCbC/EmRJX)g"}, R"g([⟨*⟩])g"},
        {R"g(private key: behind comment marks)g", R"g(<pre>/*
 * test key, do not use in prod
 * -----BEGIN RSA PRIVATE KEY-----
 * MIIEpAIBAAKCAQEADv60ZH+GW1DxE+uhQ0+5b167It7VIapTl26gg0zzVWdWf68R
 * 8nIOHnYg9t2HU6fUp8PuhSyJJ3BvCC4UFMAF8ReS09u1guczSf5OTNiMUvU45Ewg
 * SUnArvBrCtC693+Aok68nkVRohcBQiiJt753FPZvlaVOCGJJj73+Zcfl9EhTCrch
 * Lm2pbAg+7Q00oMDbk34w27cIEzLfQDu43Ezdu0V9bwgVwZvxIQg2nxPPSzJPRK7v
 * -----END RSA PRIVATE KEY-----
 */</pre>)g", {R"g(8nIOHnYg9t2HU6fUp8PuhSyJJ3BvCC4U)g", R"g(SUnArvBrCtC693+Aok68nkVRohcBQiiJ)g"}, R"g([⟨*⟩])g"},
        {R"g(private key: behind comment marks)g", R"g(<pre># -----BEGIN OPENSSH PRIVATE KEY-----
# MIIEpAIBAAKCAQEAiITYYRmSkQRu8XD9Ob14bofhua/QZwcHvNvt8IAnOZNCgpcC
# 6O8ZXGTyV3oIp5D0/nZ0DSg49OVGHQPz14PmMf64yoTnmclyihwQaOP8B4yJACo3
# pTHh8cqrzQmWRd3whCn5Xxd/JtZhwNuzBkmI7I9ED946WWh6isjIyYNpgyreNqzc
# L6ZebAtAslwE6x7ViP4s/A+gO6QPVj+GrLOWCb2x4Sqhhu0SrK0AWBskwvr3YFkQ
# -----END OPENSSH PRIVATE KEY-----</pre>)g", {R"g(6O8ZXGTyV3oIp5D0/nZ0DSg49OVGHQPz)g", R"g(pTHh8cqrzQmWRd3whCn5Xxd/JtZhwNuz)g"}, R"g([⟨*⟩])g"},
        {R"g(private key: base64-wrapped PEM)g", R"g(<pre>apiVersion: v1
kind: Secret
type: kubernetes.io/tls
data:
  tls.crt: LS0tLS1CRUdJTiBDRVJUSUZJQ0FURS0tLS0t
  tls.key: LS0tLS1CRUdJTiBSU0EgUFJJVkFURSBLRVktLS0tLQpNSUlFcEFJQkFBS0NBUUVBZGhUbWNielkrZDVzVEFQbWt3cEV0QnA1ZURGdmZQd1MwbVQwWVhPcTgrempLU21SClpScStWcEd0NGtQdmpRZU1XWEpqQjdkTE9zYTQvc0psNmZtUGNBVzZmY3Zocjg0c2JhNng1VDFMRm9EaWNvK20KNTJ2WURCUjZycHp4R2RuT1JEMXB1OWtTV0pXclc0aG5TWDdvLzFFSVdnUjJMTkg1NEtlVndkd0F1UlhiUFJnYwpxbVF4SlVRS0RhVytROFhGVmk1Y0kxRlcrVkFheHJaaDE0Tmw3bG9UZGlPUVRJT2pSV3RqRWFxYlVOa3NwbjdpClJTdlUzcDVueWxrVDQyWU14QUtZQmd0cVp5QzUzU0I0L1hqWWhpajFaL0ZOT0hzczhOMHBFY2RZVlljc3AxeFcKLS0tLS1FTkQgUlNBIFBSSVZBVEUgS0VZLS0tLS0K</pre>)g", {R"g(LQpNSUlFcEFJQkFBS0NBUUVBZGhUbWNielkrZDVzVEFQbWt3cE)g", R"g(MHBFY2RZVlljc3AxeFcKLS0tLS1FTkQgUlNBIFBS)g"}, R"g([⟨*⟩])g"},
        {R"g(private key: base64-wrapped PEM)g", R"g(<pre>SSH_DEPLOY_KEY_B64=LS0tLS1CRUdJTiBPUEVOU1NIIFBSSVZBVEUgS0VZLS0tLS0KTUlJRXBBSUJBQUtDQVFFQTdQYjlEQ1JsdjR4QWJiTFMvYXBNekVmZEFwUlFuN0RJNjZUNCtYWHJ6dlZuUUJiWQpoSFA4N09LMXRVbWNoSGN5Y0pQZHVPSGRrM0xKY2o5L0lzQmdnMGIrQTFlc3kvTVZ0RVZPZUNMYlpuZnlYeEVjCktIaGpIVTBLRlJHNWZrYXFEZjI1ZkVHVHo3UGk5WHB0N2prSjRVU2ZHK1Fhc1NOOUo1Qmw1Q2dhOFVSUFEvT0UKRCtLNDFtclNxTWtDdEJjd3N1QzRuWTRaSWRqVGxGdkZKTEVYNTFCN2hWUytrOXZMSTFkajF2MGsxUW5hYVR1dgotLS0tLUVORCBPUEVOU1NIIFBSSVZBVEUgS0VZLS0tLS0K</pre>)g", {R"g(LS0tLS0KTUlJRXBBSUJBQUtDQVFFQTdQYjlEQ1JsdjR4QWJiTF)g", R"g(MGsxUW5hYVR1dgotLS0tLUVORCBPUEVOU1NIIFBS)g"}, R"g([⟨*⟩])g"},
        {R"g(key material: JWK private members)g", R"g(<pre>{"kty":"RSA","kid":"sig-2024","n":"RPdzAebd08A3g88P5V87NHD99xfoNEkIYmUP5vJaHhXMJHAypXzbmPO7l3bB","e":"AQAB","d":"ej9eOP_OR0tY_vvdWlkCTitlstxPgMx9CPBM3KIE3VjWlHQot5MtIn2YvCApsLC4wA6aRg-kOFpHUATeyCn7EhqFT8a8rm9BXJeuOA_U8encCMLpSoPU8kzjaIAo_VKrJlxIcM0uR9Llth3AsiMw20-mLbAu_Dm-bczALvXJ107Qju0YATI98Fg34q2f0h0lHR_Wvykw1GAnteR5Yx9omGisLve8FWgeC0sJFdre8__YATwGFXVY1Av2clqMk-99JATEh4AyFCexfohZeEPGzI-NF24N7XaRwWOFvEREs9fKO6_G6IG_4I53LgRMijPuaxefWDlza-43C8gYpxQOLH","p":"ESLwfuo-DzFVMq3xIkgH3Z7Ul78PzZFsN0IwYpSiw53jRBX32-A4jq1iBPfjNNtKf8-L5LoCCm_qWb58h3AKHR5QRZwHpRVH-HyChHM09RmLaZ8bB3RcKMbr-_3l6IzBTiS-jIpp_Xt7ExwG7i_vQuaX9YCOWpTcMFx4mY3YABI"}</pre>)g", {R"g(ej9eOP_OR0tY_vvdWlkCTitlstxPgMx9CPBM3KIE)g", R"g(ESLwfuo-DzFVMq3xIkgH3Z7Ul78PzZFsN0IwYpSi)g"}, R"g([⟨*⟩])g"},
        {R"g(key material: JWK private members)g", R"g(<pre>{"kty": "oct", "alg": "HS256", "k": "tdCM9R2-30PBEdfANCRnkuwVFcv7Wh7ePEoziVR2AOw"}</pre>)g", {R"g(tdCM9R2-30PBEdfANCRnkuwVFcv7Wh7ePEoziVR2AOw)g"}, R"g([⟨*⟩])g"},
        {R"g(key material: JWK private members)g", R"g(<pre>{"kty":"EC","crv":"P-256","x":"qsm_DnXjAEz5ubz5YMBb8mRH8232jYJGU0db9ee_WxM","y":"9t0t7CLfIAZBL6LtytezyjYPeX2kARoHqgI0PObwVe7","d":"4J2JIRJzl_p4l3FGUYO9mzM6l9QrF2uPfZGyhCbi1ww"}</pre>)g", {R"g(4J2JIRJzl_p4l3FGUYO9mzM6l9QrF2uPfZGyhCbi1ww)g"}, R"g([⟨*⟩])g"},
        {R"g(key material: salt and nonce)g", R"g(<pre>encryption:
  salt: "ONB0wl2Hn26QZUD8NUHVomNo"
  iterations: 600000</pre>)g", {R"g(ONB0wl2Hn26QZUD8NUHVomNo)g"}, R"g([⟨*⟩])g"},
        {R"g(key material: salt and nonce)g", R"g(<pre>[crypto] nonce=d34b263b925909f00dd2151b7def7777 cipher=aes-256-gcm</pre>)g", {R"g(d34b263b925909f00dd2151b7def7777)g"}, R"g([⟨*⟩])g"},
        {R"g(key material: key bytes)g", R"g(<pre>AES_KEY=0x5aff69dc736d9246314c99b1c0bf905003f683a641d6a79412db8cf224bdd8f4</pre>)g", {R"g(5aff69dc736d9246314c99b1c0bf905003f683a6)g"}, R"g([⟨*⟩])g"},
        {R"g(key material: key bytes)g", R"g(<pre>static const uint8_t key[16] = { 0xe3, 0x89, 0x77, 0xa1, 0x6d, 0x28, 0xd0, 0xc7, 0x1a, 0x59, 0x14, 0x8c, 0x2e, 0x82, 0x1f, 0xbd };</pre>)g", {R"g(0xe3, 0x89, 0x77, 0xa1, 0x6d, )g"}, R"g([⟨*⟩])g"},
        {R"g(key material: key bytes)g", R"g(<pre>key = bytes.fromhex("2791e894a8148573bc5ce17b9d1ffd315b5bc9edbd94d9543580323322ad511f")</pre>)g", {R"g(2791e894a8148573bc5ce17b9d1ffd315b5bc9ed)g"}, R"g([⟨*⟩])g"},
        {R"g(key material: TOTP secret)g", R"g(<pre>otpauth://totp/VPN:serwis?secret=TUG4SU5IV3AEXSHRBWJ3SJOXRYVVVWMB&amp;issuer=VPN</pre>)g", {R"g(TUG4SU5IV3AEXSHRBWJ3SJOXRYVVVWMB)g"}, R"g([⟨*⟩])g"},
        {R"g(key material: key bytes)g", R"g(<pre>MASTER_ENCRYPTION_KEY: r7PWwXkldp5Y2Syf5rxhkSGpbuh0xp4QExc2Onmtftn=</pre>)g", {R"g(r7PWwXkldp5Y2Syf5rxhkSGpbuh0xp4QExc2Onmtftn=)g"}, R"g([⟨*⟩])g"},
        {R"g(random value under private-key)g", R"g(<pre>private-key: bDPT33yerRwEJ1ibW9g5eg2phbZe7Ohi+7MqetYGDY9v</pre>)g", {R"g(bDPT33yerRwEJ1ibW9g5eg2phbZe7Ohi+7MqetYGDY9v)g"}, R"g([⟨*⟩])g"},
        {R"g(random value under private-key)g", R"g(<pre>[Interface]
Address = 10.8.0.2/24
PrivateKey = NsZspihm9CXMdIPZB2sf3Lq7gn4qFwnPAp374MU+DWZ=
DNS = 1.1.1.1</pre>)g", {R"g(NsZspihm9CXMdIPZB2sf3Lq7gn4qFwnPAp374MU+DWZ=)g"}, R"g([⟨*⟩])g"},
        {R"g(random value under private-key)g", R"g(<pre>PRIVATE_KEY=006aabc6f4751e5fdb93f0b3d1defe2c148316d9d697ebc5ab717da4eb999595</pre>)g", {R"g(006aabc6f4751e5fdb93f0b3d1defe2c148316d9d697ebc5ab717da4eb999595)g"}, R"g([⟨*⟩])g"},
        {R"g(random value under private-key)g", R"g(<pre>{"privateKey": "M81cm2FMzDHveAQpGB0ZvAxbkhj4kXZzrCDk2JcSdAJfq90GDJL9", "network": "testnet"}</pre>)g", {R"g(M81cm2FMzDHveAQpGB0ZvAxbkhj4kXZzrCDk2JcSdAJfq90GDJL9)g"}, R"g([⟨*⟩])g"},
        {R"g(random value under private-key)g", R"g(<pre>wallet.private_key = 'Q+8I5SbsZxOkrpqSKlAwuEQN1h4p16yQqqIXEq81'</pre>)g", {R"g(Q+8I5SbsZxOkrpqSKlAwuEQN1h4p16yQqqIXEq81)g"}, R"g([⟨*⟩])g"},
        {R"g(surname alone as a person)g", R"g(<p>Brown approved the release notes yesterday.</p>)g", {R"g(Brown)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(surname alone as a person)g", R"g(<p>Smith is on call this week, ping him first.</p>)g", {R"g(Smith)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(surname alone as a person)g", R"g(<p>Mazur obiecała poprawkę do środy.</p>)g", {R"g(Mazur)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(surname alone as a person)g", R"g(<p>Per Wiśniewska: faktury idą od poniedziałku.</p>)g", {R"g(Wiśniewska)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(first name as a person)g", R"g(<p>Rozmawiałam z Emily, wdrożenie w piątek.</p>)g", {R"g(Emily)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(first name as a person)g", R"g(<p>Zofia zgłosiła błąd w raporcie sprzedaży.</p>)g", {R"g(Zofia)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(first name as a person)g", R"g(<p>Ask James about the VPN profile.</p>)g", {R"g(James)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(first name as a person)g", R"g(<p>Tomasz ma dziś urlop, zastępuje go Marek.</p>)g", {R"g(Tomasz)g", R"g(Marek)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(full name inflected)g", R"g(<p>Przekazane do Pawła Zielińskiego.</p>)g", {R"g(Zielińskiego)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(full name inflected)g", R"g(<p>Dostałem odpowiedź od Marka Wójcika.</p>)g", {R"g(Wójcika)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(login derived from a name)g", R"g(<p>Konto k.wisniewska zablokowane po 5 próbach.</p>)g", {R"g(k.wisniewska)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(login derived from a name)g", R"g(<pre>Access denied for FIRMA\zielinskip (LDAP)</pre>)g", {R"g(zielinskip)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(login derived from a name)g", R"g(<pre>$ ls -la /home/tlewandowski/.ssh</pre>)g", {R"g(tlewandowski)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(login derived from a name)g", R"g(<p>zalogowany jako wojcikm na terminalu 3</p>)g", {R"g(wojcikm)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(login derived from a name)g", R"g(<p>cc @z.mazur</p>)g", {R"g(z.mazur)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(login derived from a name)g", R"g(<pre>$ ssh j.smith@bastion01</pre>)g", {R"g(j.smith)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(login derived from a name)g", R"g(<pre>C:\Users\ebrown\AppData\Local\Temp\setup.log</pre>)g", {R"g(ebrown)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(login derived from a name)g", R"g(<pre>git log --author=pawel.zielinski --since=2024-06-01</pre>)g", {R"g(pawel.zielinski)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(login derived from a name)g", R"g(<pre>sudo -u tomasz.lewandowski crontab -l</pre>)g", {R"g(tomasz.lewandowski)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(login derived from a name)g", R"g(<p>Uprawnienia dla smithj w grupie deploy.</p>)g", {R"g(smithj)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(login derived from a name)g", R"g(<pre>CORP\mwojcik logged on to WS-0142</pre>)g", {R"g(mwojcik)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(MIME encoded word)g", R"g(<pre>From: =?utf-8?q?Pawe=C5=82_Zieli=C5=84ski?= &lt;serwis@example.pl&gt;</pre>)g", {R"g(Zieli)g", R"g(Pawe=C5=82)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(MIME encoded word)g", R"g(<pre>To: =?UTF-8?B?S2F0YXJ6eW5hIFdpxZtuaWV3c2th?=</pre>)g", {R"g(S2F0YXJ6eW5hIFdpxZtuaWV3c2th)g", R"g(niewska)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(MIME encoded word)g", R"g(<pre>From: =?iso-8859-2?Q?Pawe=B3_Zieli=F1ski?=</pre>)g", {R"g(Zieli)g", R"g(Pawe=B3)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(MIME encoded word)g", R"g(<pre>Cc: =?windows-1250?Q?Katarzyna_Wi=9Cniewska?=</pre>)g", {R"g(niewska)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(MIME encoded word)g", R"g(<pre>Reply-To: =?utf-8?b?TWFyZWsgV8OzamNpaw==?=</pre>)g", {R"g(TWFyZWsgV8OzamNpaw==)g", R"g(jcik)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(MIME encoded word)g", R"g(<pre>From: =?UTF-8?Q?Zofia_Mazur?= &lt;biuro@example.pl&gt;</pre>)g", {R"g(Zofia_Mazur)g", R"g(Mazur)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(MIME encoded word)g", R"g(<pre>Subject: Fwd: =?UTF-8?B?U3BvdGthbmllIHogRW1pbHkgQnJvd24=?=</pre>)g", {R"g(U3BvdGthbmllIHogRW1pbHkgQnJvd24=)g", R"g(Brown)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(MIME encoded word)g", R"g(<pre>From: =?UTF-8?Q?Katarzyna_Wi?= =?UTF-8?Q?=C5=9Bniewska?=</pre>)g", {R"g(Katarzyna)g", R"g(=C5=9Bniewska)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(MIME encoded word)g", R"g(<pre>X-Original-From: =?us-ascii?B?SmFtZXMgU21pdGg=?=</pre>)g", {R"g(SmFtZXMgU21pdGg=)g", R"g(Smith)g"}, R"g(Person-⟨#⟩)g", true},
};
inline std::vector<Positive> blind10_positives() { return owned(blind10_positives_rows); }

inline constexpr LookalikeRow blind10_lookalikes_rows[] = {
        {R"g(phone-shaped number the text names)g", R"g(<p>Nr zamówienia: 612845379 – wysłane kurierem.</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>Order #736201459 shipped on 2024-06-11.</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<pre>GET /api/orders?order_id=512730846 200 34ms</pre>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>Faktura VAT FV 604128735 czeka na zapłatę.</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>Invoice no. 789213564 is overdue by 14 days.</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>ID: 534812076</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>Ticket 667280341 został zamknięty.</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>Duplikat zgłoszenia #702418365.</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>REGON: 612398745, NIP: 527-104-38-92</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>KRS 0000512873</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>S/N: 718234905</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>Serial number 523917486 (drukarka w recepcji)</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>Asset tag 604882137 – laptop do zwrotu.</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>numer faktury 512093847 z dnia 03.06.2024</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>Rozmiar pliku: 612834705 B</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>Zużycie pamięci: 534982017 bytes</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>Czas odpowiedzi: 712093854 ms (timeout)</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>Kwota przelewu: 512384097 zł</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>Wartość kontraktu 512 384 097 PLN netto.</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>Stan licznika 604391827 kWh</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>Razem: 612490835</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>Łącznie: 538201947</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>Suma: 704839126</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>Total: 884120395</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>Stan konta: 512 093 846</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<pre>created_at=1712845093 updated_at=1712845107</pre>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>EAN 5906123450987</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>Nr przesyłki: 00612847305912</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<pre>Połączenie z 66.192.137.45 odrzucone.</pre>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>Wersja 5.128.430.7 wdrożona na produkcję.</p>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<pre>{"customer_id": 612093857, "status": "active"}</pre>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<pre>{"invoice_id": "734812960"}</pre>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<pre>order_id;kwota
612938470;129,99</pre>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<pre> user_id  | status
----------+--------
 698213047 | active</pre>)g"},
        {R"g(phone-shaped number the text names)g", R"g(<p>Zamówienie #5128 na kwotę 612,40 zł</p>)g"},
        {R"g(month beside a day, year or time)g", R"g(<pre>Jan  9 03:14:07 web02 sshd[8123]: Accepted publickey for deploy from 10.0.0.7 port 51522</pre>)g"},
        {R"g(month beside a day, year or time)g", R"g(<pre>Feb 11 22:05:41 db01 postgres[1021]: checkpoint complete</pre>)g"},
        {R"g(month beside a day, year or time)g", R"g(<pre>Date: Tue, 14 Jan 2025 09:12:44 +0100</pre>)g"},
        {R"g(month beside a day, year or time)g", R"g(<p>Certyfikat ważny do: 15-Jan-2026</p>)g"},
        {R"g(month beside a day, year or time)g", R"g(<p>Plan na Q1 (Jan–Mar 2026): migracja bazy.</p>)g"},
        {R"g(month beside a day, year or time)g", R"g(<pre>Last login: Wed Jan  8 09:13:22 2025 from 10.0.0.12</pre>)g"},
        {R"g(month beside a day, year or time)g", R"g(<p>Termin: 7 Jan 2026, 10:00 CET</p>)g"},
        {R"g(month beside a day, year or time)g", R"g(<pre>Set-Cookie: lang=pl; Expires=Thu, 09 Jan 2026 10:00:00 GMT; Path=/</pre>)g"},
        {R"g(month beside a day, year or time)g", R"g(<p>Raport za okres Jan 2025 – Dec 2025.</p>)g"},
        {R"g(time zone or region)g", R"g(<pre>TZ=Asia/Kolkata</pre>)g"},
        {R"g(time zone or region)g", R"g(<p>Region: Asia Pacific (Singapore)</p>)g"},
        {R"g(time zone or region)g", R"g(<pre>timezone: America/Denver</pre>)g"},
        {R"g(time zone or region)g", R"g(<p>Serwery w regionie Europe West i Asia East.</p>)g"},
        {R"g(font name)g", R"g(<p>W szablonie faktury zmieniono czcionkę na 'Times New Roman'.</p>)g"},
        {R"g(font name)g", R"g(<pre>font-family: Georgia, 'Times New Roman', serif;</pre>)g"},
        {R"g(patron of a street or an institution)g", R"g(<p>Adres: al. Jana Pawła II 27, 00-867 Warszawa</p>)g"},
        {R"g(patron of a street or an institution)g", R"g(<p>Dostawa do Szpitala im. Jana Pawła II w Krakowie.</p>)g"},
        {R"g(patron of a street or an institution)g", R"g(<p>Oddział przy ul. Tomasza Zana 38, Lublin.</p>)g"},
        {R"g(patron of a street or an institution)g", R"g(<p>Kościół św. Pawła, parking od strony rynku.</p>)g"},
        {R"g(patron of a street or an institution)g", R"g(<p>Szkoła Podstawowa nr 12 im. Jana Pawła II – dostawa laptopów.</p>)g"},
        {R"g(plain word in capitals or lowercase)g", R"g(<p>RĘKAWICE ROBOCZE – 20 par, KASKI BHP – 10 szt.</p>)g"},
        {R"g(plain word in capitals or lowercase)g", R"g(<p>KOPERTY BROWN KRAFT C4 – 100 szt.</p>)g"},
        {R"g(plain word in capitals or lowercase)g", R"g(<p>Polonez i mazur na balu firmowym – próba w czwartek.</p>)g"},
        {R"g(surname-word before its noun)g", R"g(<p>Brown bag lunch w piątek o 12:00 w sali B.</p>)g"},
        {R"g(surname-word before its noun)g", R"g(<p>Zmienić kolor nagłówka: Brown border (#6B4423).</p>)g"},
        {R"g(surname-word before its noun)g", R"g(<p>Dodać Smith chart do biblioteki wykresów RF.</p>)g"},
        {R"g(surname-word before its noun)g", R"g(<p>Brown noise generator w aplikacji do medytacji nie działa.</p>)g"},
        {R"g(surname-word before its noun)g", R"g(<p>Brownout on PDU 3 at 02:14, UPS took over.</p>)g"},
        {R"g(repository address)g", R"g(<pre>git clone git@github.com:acme-pl/sklep-api.git</pre>)g"},
        {R"g(repository address)g", R"g(<pre>remote: git@bitbucket.org:firma/portal-b2b.git</pre>)g"},
        {R"g(repository address)g", R"g(<pre>url = ssh://git@gitlab.example.pl:2222/infra/ansible.git</pre>)g"},
        {R"g(key name that names no credential)g", R"g(<pre>"sort_key": "created_at-2"</pre>)g"},
        {R"g(key name that names no credential)g", R"g(<pre>partitionKey = 'Region_EU_West_3'</pre>)g"},
        {R"g(key name that names no credential)g", R"g(<pre>&lt;entry key="org.gradle.parallel" value="true" /&gt;</pre>)g"},
        {R"g(key name that names no credential)g", R"g(<pre>const keyChars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";</pre>)g"},
        {R"g(key name that names no credential)g", R"g(<pre>"cacheKey": "UserProfile-v3.1"</pre>)g"},
        {R"g(key name that names no credential)g", R"g(<pre>primary_key: order_id</pre>)g"},
        {R"g(key name that names no credential)g", R"g(<pre>"i18nKey": "checkout.summary.total"</pre>)g"},
        {R"g(key name that names no credential)g", R"g(<pre>&lt;add key="PageSize" value="50" /&gt;</pre>)g"},
        {R"g(key name that names no credential)g", R"g(<pre>"s3_object_key": "reports/2024/Q2/SalesSummary-v2.pdf"</pre>)g"},
        {R"g(key name that names no credential)g", R"g(<pre>keyPath: 'orders.byDate'</pre>)g"},
        {R"g(key name that names no credential)g", R"g(<pre>hotkey: Ctrl+Shift+P</pre>)g"},
        {R"g(key name that names no credential)g", R"g(<pre>foreign_key: customer_id</pre>)g"},
        {R"g(key name that names no credential)g", R"g(<pre>translationKey = 'FORM_Label_Street_2'</pre>)g"},
        {R"g(key name that names no credential)g", R"g(<pre>&lt;entry key="ide.tooltip.initialDelay" value="300" /&gt;</pre>)g"},
        {R"g(key name that names no credential)g", R"g(<pre>alphabetKey = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"</pre>)g"},
        {R"g(credential word without a credential)g", R"g(<pre>  ~ master_password = (sensitive value)</pre>)g"},
        {R"g(credential word without a credential)g", R"g(<pre>password_min_length = 12
password_expiry_days = 90</pre>)g"},
        {R"g(credential word without a credential)g", R"g(<p>Hasło zostało zmienione przez użytkownika 12.06.2024.</p>)g"},
        {R"g(credential word without a credential)g", R"g(<p>Konta testowe: zobacz wpis QA-Accounts w sejfie haseł.</p>)g"},
        {R"g(credential word without a credential)g", R"g(<pre>secretName: tls-portal-example</pre>)g"},
        {R"g(credential word without a credential)g", R"g(<pre>token_ttl: 3600
refresh_token_ttl: 86400</pre>)g"},
        {R"g(credential word without a credential)g", R"g(<p>Role w systemie: admin / redaktor / czytelnik</p>)g"},
        {R"g(credential word without a credential)g", R"g(<p>Formularz ma pola login / hasło i przycisk „Zaloguj”.</p>)g"},
        {R"g(credential word without a credential)g", R"g(<pre> id | status
----+--------
  1 | active
  2 | locked</pre>)g"},
        {R"g(credential word without a credential)g", R"g(<p>Algorytm haseł: bcrypt, koszt 12.</p>)g"},
        {R"g(credential word without a credential)g", R"g(<pre>snmp-server location Serwerownia-2</pre>)g"},
        {R"g(credential word without a credential)g", R"g(<pre>radius-server dead-criteria time 5 tries 3</pre>)g"},
        {R"g(credential word without a credential)g", R"g(<pre>AuthType Basic
AuthName "Strefa admina"</pre>)g"},
        {R"g(credential word without a credential)g", R"g(<pre>ALTER USER 'app'@'%' PASSWORD EXPIRE INTERVAL 90 DAY;</pre>)g"},
        {R"g(shape that is no token)g", R"g(<pre>&lt;script src="app.js" integrity="sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU="&gt;&lt;/script&gt;</pre>)g"},
        {R"g(shape that is no token)g", R"g(<pre>"integrity": "sha512-s2+yK1zzEgHpvs9E5R6S3w6mTZh8OKZioTmkap3RD0yoicpvOd+swISsbuA7YlX7xfYVhLTcdYS/NWTgcgBxph=="</pre>)g"},
        {R"g(shape that is no token)g", R"g(<p>Naprawione w commicie 4e1f9a2c7b3d5f6e8a9b0c1d2e3f4a5b6c7d8e9f.</p>)g"},
        {R"g(shape that is no token)g", R"g(<p>fixed in a3f5c2e, released in v2.14.3</p>)g"},
        {R"g(shape that is no token)g", R"g(<p>Szczegóły: https://portal.example.pl/tickets/8c1e4f2a-3b5d-4c7e-9f1a-2b3c4d5e6f70</p>)g"},
        {R"g(shape that is no token)g", R"g(<pre>docker pull registry.example.pl/crm/api@sha256:66e92f38fbb0eb76037f1ce06dd0df02ed8c974579e291f7adad5b4725273098</pre>)g"},
        {R"g(shape that is no token)g", R"g(<pre>MD5 (instalator.msi) = 34c6d5545811d7f1a1f31d3ec22dbc1e</pre>)g"},
        {R"g(shape that is no token)g", R"g(<pre>6c8330ae6cf5a4f9507fc2f637e129907ddb421c6531e3d6f2c1077be223c11a  backup-2024-06-12.tar.gz</pre>)g"},
        {R"g(shape that is no token)g", R"g(<p>PaymentGatewayTimeoutException w CheckoutOrderProcessor.</p>)g"},
        {R"g(shape that is no token)g", R"g(<pre>feature_flag_checkout_v2_enabled = true</pre>)g"},
        {R"g(shape that is no token)g", R"g(<pre>tmp_export_orders_2024_06_q2.csv</pre>)g"},
        {R"g(shape that is no token)g", R"g(<pre>org.apache.commons.lang3.StringUtils</pre>)g"},
        {R"g(shape that is no token)g", R"g(<pre>npm install @types/node@20.11.5</pre>)g"},
        {R"g(shape that is no token)g", R"g(<pre>x-request-id: 3f2b8c9e-1d4a-4e6b-9a7c-2b5d8e0f1a3c</pre>)g"},
        {R"g(shape that is no token)g", R"g(<pre>trace_id=4bf92f3577b34da6a3ce929d0e0e4736 span_id=00f067aa0ba902b7</pre>)g"},
        {R"g(shape that is no token)g", R"g(<pre>Change-Id: I1d9bc0469230a4f9df1c30ed9dd62a26a6d17b15</pre>)g"},
        {R"g(shape that is no token)g", R"g(<p>Merge pull request #412 from feature/checkout-v2</p>)g"},
        {R"g(shape that is no token)g", R"g(<pre>class="btn btn-primary-lg js-submit-order"</pre>)g"},
        {R"g(shape that is no token)g", R"g(<pre>sk_store_locale = pl_PL</pre>)g"},
        {R"g(shape that is no token)g", R"g(<pre>SHA-1 fingerprint: 7D:D6:0F:95:17:BC:7F:0C:20:7A:77:43:FD:1F:20:DB:EE:64:58:76</pre>)g"},
        {R"g(shape that is no token)g", R"g(<p>Build 2024.06.12-rc3 (gałąź release/2.15)</p>)g"},
        {R"g(shape that is no token)g", R"g(<pre>ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIZnZV3+CwQ5osybAx+WtbR4T/1XWMdMuXCENrOWOWZKz deploy@ci01</pre>)g"},
        {R"g(amount, version, IP or date)g", R"g(<p>Kwota do zapłaty: 1 234,56 zł brutto.</p>)g"},
        {R"g(amount, version, IP or date)g", R"g(<p>Wersja 3.2.1-beta, build 20240612.</p>)g"},
        {R"g(amount, version, IP or date)g", R"g(<p>Serwer 10.12.4.201 odpowiada wolno od 14:05.</p>)g"},
        {R"g(amount, version, IP or date)g", R"g(<p>Spotkanie 12.06.2024 o 10:30, sala Orion.</p>)g"},
        {R"g(amount, version, IP or date)g", R"g(<p>Total: 4 870,00 EUR (3 pozycje)</p>)g"},
};
inline std::vector<Lookalike> blind10_lookalikes() { return owned(blind10_lookalikes_rows); }

}  // namespace guard_corpus
